// The MIDI service over the real calculator: keyboard notes entering the set,
// their echo, playing what the calculator shows, and CriarServicoMidi as the
// program calls it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/midi/Apoio.h"
#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"
#include "midi/Midi.h"

namespace {

struct TComCalculadora {
    TVisorMemoria Visor;
    TEcoEncaminhado Eco;
    TSaidaTexto Log;
    TCalculadora Calc{Visor, Eco, Log};
    TLadoCalculadoraReal Lado{Calc};
    QTemporaryDir Pasta;
    std::shared_ptr<std::vector<std::string>> Diario = std::make_shared<std::vector<std::string>>();
    falso::TEntradaFalsa* Entrada = nullptr;
    falso::TSaidaFalsa* Saida = nullptr;
    std::vector<std::string> Mensagens;
    std::unique_ptr<TMidi> Midi;

    explicit TComCalculadora(const std::string& ini) {
        auto e = std::make_unique<falso::TEntradaFalsa>("entrada", std::vector<std::string>{"Teclado"}, Diario);
        auto s = std::make_unique<falso::TSaidaFalsa>("saida", std::vector<std::string>{"Sintetizador"}, Diario);
        Entrada = e.get();
        Saida = s.get();
        TOpcoesMidi o;
        o.ArquivoIni = std::filesystem::path(Pasta.path().toStdString()) / "qrl2k1.ini";
        o.Mensagem = [this](const std::string& m) { Mensagens.push_back(m); };
        o.Esperar = [](int) {};
        GravarArquivo(o.ArquivoIni, ini);
        Midi = std::make_unique<TMidi>(Lado, std::move(e), std::move(s), o);
        Eco.Destino = Midi.get();
        Midi->ini_Existe();
        Midi->ini_Ler();
        Midi->Ativar();
    }
    void Teclado(std::initializer_list<int> notas) {
        for (int n : notas) {
            Entrada->Chegar(0x90, static_cast<std::uint8_t>(n), 100);
            Entrada->Chegar(0x90, static_cast<std::uint8_t>(n), 0);
        }
        QCoreApplication::processEvents();
    }
};

TEST(Calculadora, TecladoMidiEntraONotasEOEcoSoaCadaUma) {
    TComCalculadora t(Ini("state=on", "0", "0", "90"));
    t.Teclado({48, 64, 79});
    EXPECT_EQ(t.Calc.Linhas[Entrada], " 0 4 7");
    EXPECT_EQ(Hex(t.Saida->Enviadas), (std::vector<std::string>{"90 3C 00", "90 3C 5A", "90 3C 00", "90 40 5A",
                                                                "90 40 00", "90 43 5A"}));
    // Two notes or more: the top line's play button is on, and plays them.
    EXPECT_TRUE(t.Visor.Tocar[0]);
    t.Saida->Enviadas.clear();
    t.Midi->TocarLinha(1);
    EXPECT_EQ(Hex(t.Saida->Enviadas), (std::vector<std::string>{"90 43 00", "90 3C 5A", "90 3C 00", "90 40 5A",
                                                                "90 40 00", "90 43 5A"}));
}

TEST(Calculadora, OnEOffLigamEDesligamOsBotoesDeTocar) {
    TComCalculadora t(Ini("state=off", "0", "0", "64"));
    t.Teclado({60, 64});
    EXPECT_EQ(t.Calc.Linhas[Entrada], " 0 4");
    EXPECT_FALSE(t.Visor.Tocar[0]);
    t.Midi->Ligar();
    EXPECT_TRUE(t.Visor.Tocar[0]);
    t.Midi->Desligar();
    EXPECT_FALSE(t.Visor.Tocar[0]);
}

TEST(Calculadora, EcoQueFalhaNaoPerdeANota) {
    TComCalculadora t(Ini("state=on", "0", "0", "64"));
    t.Saida->RecusarEnvio = true;
    t.Teclado({62});
    EXPECT_EQ(t.Calc.Linhas[Entrada], " 2");
    EXPECT_EQ(t.Mensagens.size(), 1u);
}

// As the desktop program starts it: the settings folder from the environment.
class CriarServico : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* v = std::getenv("QUIRAL_CONFIG_DIR")) Antes = v;
        setenv("QUIRAL_CONFIG_DIR", Pasta.path().toUtf8().constData(), 1);
        // Never a real sound card in the tests.
        setenv("QUIRAL_AUDIO_DRIVER", "nenhum", 1);
    }
    void TearDown() override {
        Antes ? setenv("QUIRAL_CONFIG_DIR", Antes->c_str(), 1) : unsetenv("QUIRAL_CONFIG_DIR");
        unsetenv("QUIRAL_AUDIO_DRIVER");
    }
    std::filesystem::path Arquivo() const {
        return std::filesystem::path(Pasta.path().toStdString()) / "qrl2k1.ini";
    }
    QTemporaryDir Pasta;
    std::optional<std::string> Antes;
    TVisorMemoria Visor;
    TEcoEncaminhado Eco;
    TSaidaTexto Log;
    TCalculadora Calc{Visor, Eco, Log};
};

TEST_F(CriarServico, CriaOArquivoPadraoEFuncionaComOuSemMidi) {
    auto servico = CriarServicoMidi(Calc, nullptr);
    ASSERT_TRUE(servico);
    Eco.Destino = servico.get();
    EXPECT_EQ(LerArquivo(Arquivo()), Ini("state=off", "0", "0", "64", ""));
    EXPECT_FALSE(servico->MidiLigado());
    servico->Ativar();
    Calc.TeclaProc(Teclas::Nota(3));
    EXPECT_EQ(Calc.Linhas[Entrada], " 3");
    servico->Desativar();
}

// The default settings sound on any machine: output 0 is the built-in
// synthesizer, so "On" works at once.  Without an audio device (as here) the
// notes go nowhere, quietly: no message box for every key, no hang.
TEST_F(CriarServico, ComOPadraoOnSoaNoSintetizadorInterno) {
    auto servico = CriarServicoMidi(Calc, nullptr);
    Eco.Destino = servico.get();
    auto& midi = static_cast<TMidi&>(*servico);
    servico->Ativar();
    ASSERT_GE(midi.Dialogo().SaidaMidi->count(), 1);
    EXPECT_EQ(midi.Dialogo().SaidaMidi->itemText(0).toStdString(), "Sintetizador interno");
    EXPECT_EQ(midi.Dialogo().SaidaMidi->currentIndex(), 0);
    servico->Ligar();
    EXPECT_TRUE(servico->MidiLigado());
    const std::string ini = LerArquivo(Arquivo());  // the input line depends on the machine
    EXPECT_NE(ini.find("state=on\r\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("\r\nsaida=0\r\nvolume=64\r\nsaidanome=Sintetizador interno\r\n"), std::string::npos) << ini;
    for (int n : {0, 4, 7}) Calc.TeclaProc(Teclas::Nota(n));
    EXPECT_EQ(Calc.Linhas[Entrada], " 0 4 7");
    EXPECT_TRUE(midi.MidiOutput1().Aberto());
    // Once the synthesizer has tried its audio device, the dialog says why it is mute.
    servico->Configurar();
    EXPECT_NE(midi.Dialogo().Aviso->text().toStdString().find("dispositivo de áudio"), std::string::npos)
        << midi.Dialogo().Aviso->text().toStdString();
    midi.Dialogo().close();
    servico->Desativar();
    EXPECT_FALSE(midi.MidiOutput1().Aberto());
}

TEST_F(CriarServico, ArquivoDanificadoLancaAMensagemCompleta) {
    const std::string danificado = "[midi]\r\nstate=on\r\nentrada=0\r\nsaida=zero\r\nvolume=64\r\n";
    GravarArquivo(Arquivo(), danificado);
    try {
        CriarServicoMidi(Calc, nullptr);
        FAIL() << "aceito";
    } catch (const TErroConfiguracao& e) {
        const std::string m = e.what();
        EXPECT_NE(m.find(Arquivo().string()), std::string::npos) << m;
        EXPECT_NE(m.find("linha 4"), std::string::npos) << m;
    }
    EXPECT_EQ(LerArquivo(Arquivo()), danificado);
}

}  // namespace
