// The MIDI service over fake devices: echo bytes, playing display lines, the
// MIDI keyboard, the menu and the opening and closing of the devices.
#include <gtest/gtest.h>

#include "tests/midi/Apoio.h"

namespace {

const std::string Ligado = Ini("state=on", "0", "0", "64");

TEST(Eco, PrimeiraNotaTerminaANota60EDepoisCadaNotaTerminaAAnterior) {
    TBancada b;
    b.IniciarEAtivar(Ini("state=on", "0", "0", "100"));
    ASSERT_TRUE(b.Midi->MidiLigado());
    b.Midi->Tocar(60, b.Midi->Volume());
    b.Midi->Tocar(64, b.Midi->Volume());
    EXPECT_EQ(b.Enviadas(), (std::vector<std::string>{"90 3C 00", "90 3C 64", "90 3C 00", "90 40 64"}));
    EXPECT_EQ(b.Midi->UltimaNota(), 64);
    EXPECT_TRUE(b.Mensagens.empty());
}

// Notes and velocities always leave within 0..127, whatever the settings
// file or the display text hold.
TEST(Eco, NotaEVelocidadeForaDaFaixaSaoLimitadas) {
    struct Caso {
        int nota, velocidade;
        std::string enviado;
    };
    const Caso casos[] = {
        {200, 64, "90 7F 40"}, {-5, 64, "90 00 40"}, {60, 200, "90 3C 7F"},
        {60, -1, "90 3C 00"},  {127, 127, "90 7F 7F"}, {0, 0, "90 00 00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("Tocar(" + std::to_string(c.nota) + ", " + std::to_string(c.velocidade) + ")");
        TBancada b;
        b.IniciarEAtivar(Ligado);
        b.Midi->Tocar(c.nota, c.velocidade);
        ASSERT_EQ(b.Enviadas().size(), 2u);
        EXPECT_EQ(b.Enviadas()[1], c.enviado);
    }
}

TEST(Eco, VolumeDoArquivoAcimaDe127SaiComo127) {
    TBancada b;
    b.IniciarEAtivar(Ini("state=on", "0", "0", "200"));
    EXPECT_EQ(b.Midi->Volume(), 200);  // kept as read until the file is next written
    EXPECT_EQ(b.Midi->Dialogo().TrackBar1->value(), 127);
    b.Calc.Linhas[Entrada] = " 0 4";
    b.Midi->TocarLinha(1);
    EXPECT_EQ(b.Enviadas(), (std::vector<std::string>{"90 3C 00", "90 3C 7F", "90 3C 00", "90 40 7F"}));
}

TEST(Eco, ComMidiDesligadoNadaSoaMasOTecladoMidiEntra) {
    TBancada b;
    b.IniciarEAtivar(Ini("state=off", "0", "0", "64"));
    ASSERT_FALSE(b.Midi->MidiLigado());
    b.Calc.Linhas = {" 0 4 7", " 0 4 7", " S{0 1 4}", " 0 3 7 (3-11)", "A"};
    b.Midi->Tocar(64, 64);
    for (int linha = 1; linha <= 3; ++linha) b.Midi->TocarLinha(linha);
    EXPECT_TRUE(b.Saida->Enviadas.empty());
    EXPECT_TRUE(b.Esperas.empty());
    b.Entrada->Chegar(0x90, 61, 90);
    TBancada::Entregar();
    EXPECT_EQ(b.Calc.Teclas, "1");
}

// A note key whose echo fails is reported, and the note is still entered
// (the calculator goes on after Tocar returns).
TEST(Eco, FalhaDoDispositivoViraMensagemSemExcecao) {
    TBancada b;
    b.Saida->RecusarAbrir = true;  // in use by another program: stays closed, quietly
    b.IniciarEAtivar(Ligado);
    EXPECT_TRUE(b.Mensagens.empty());
    EXPECT_NO_THROW(b.Midi->Tocar(62, 64));
    ASSERT_EQ(b.Mensagens.size(), 1u);
    EXPECT_NE(b.Mensagens[0].find("fechada"), std::string::npos) << b.Mensagens[0];
    EXPECT_EQ(b.Midi->UltimaNota(), 60);  // nothing sounded
}

// ---------------------------------------------------------------------------
// Play buttons

struct CasoLinha {
    int linha;
    std::string texto;
    std::vector<std::string> enviadas;  // note-ons with velocity, the note-offs between them omitted
};

void TocarLinha(const CasoLinha& c) {
    SCOPED_TRACE("linha " + std::to_string(c.linha) + " <" + c.texto + ">");
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.Calc.Linhas[static_cast<std::size_t>(c.linha)] = c.texto;
    b.Midi->TocarLinha(c.linha);
    std::vector<std::string> soadas;
    const auto todas = b.Enviadas();
    for (std::size_t i = 1; i < todas.size(); i += 2) soadas.push_back(todas[i]);
    EXPECT_EQ(soadas, c.enviadas);
    // Every note but the first ends the one before it.
    for (std::size_t i = 2; i < todas.size(); i += 2)
        EXPECT_EQ(todas[i], todas[i - 1].substr(0, 6) + "00");
    EXPECT_EQ(b.Esperas, std::vector<int>(c.enviadas.size(), TMidi::PausaEntreNotas));
    EXPECT_TRUE(b.Mensagens.empty());
}

TEST(Tocar, CadaLinhaDoVisorToca) {
    const CasoLinha casos[] = {
        {1, " 0 4 7", {"90 3C 40", "90 40 40", "90 43 40"}},
        {1, " 0 10 11", {"90 3C 40", "90 46 40", "90 47 40"}},
        {2, " S{0 1 4}", {"90 3C 40", "90 3D 40", "90 40 40"}},
        {2, " T(5)", {"90 41 40"}},
        {3, " 0 3 7 (3-11)", {"90 3C 40", "90 3F 40", "90 43 40"}},
        {3, " 5 9 0", {"90 41 40", "90 45 40", "90 3C 40"}},
        {3, " -99 100", {"90 00 40", "90 7F 40"}},  // kept within 0..127
        {1, "", {}},
    };
    for (const auto& c : casos) TocarLinha(c);
}

TEST(Tocar, TokenQueNaoENumeroParaALinhaComMensagem) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.Calc.Linhas[Resultado] = " 0 x 7";
    b.Midi->TocarLinha(3);
    EXPECT_EQ(b.Enviadas(), (std::vector<std::string>{"90 3C 00", "90 3C 40"}));
    ASSERT_EQ(b.Mensagens.size(), 1u);
    EXPECT_NE(b.Mensagens[0].find("\"x\""), std::string::npos) << b.Mensagens[0];
}

TEST(Tocar, ErroDoDispositivoNoMeioParaORestoDaLinha) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.Calc.Linhas[Entrada] = " 0 4 7";
    b.DuranteEspera = [&] { b.Saida->RecusarEnvio = true; };
    b.Midi->TocarLinha(1);
    EXPECT_EQ(b.Enviadas(), (std::vector<std::string>{"90 3C 00", "90 3C 40"}));
    EXPECT_EQ(b.Mensagens.size(), 1u);
    EXPECT_EQ(b.Esperas.size(), 1u);
}

// While a line plays, notes from the keyboard and the activation events wait
// for its end, then are handled in order.
TEST(Tocar, TecladoEAtivacaoEsperamOFimDaLinha) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.Calc.Linhas[Resultado] = " 0 3 7";
    std::string teclasDurante;
    b.DuranteEspera = [&] {
        if (b.Esperas.size() == 1) {
            b.Entrada->Chegar(0x90, 62, 80);
            b.Midi->Desativar();
            b.Midi->Ativar();
            TBancada::Entregar();
        }
        teclasDurante += b.Calc.Teclas;
    };
    b.Midi->TocarLinha(3);
    EXPECT_EQ(teclasDurante, "");
    EXPECT_EQ(b.Enviadas().size(), 6u);  // all three notes, the device never closed
    EXPECT_TRUE(b.Saida->Aberto());
    TBancada::Entregar();
    EXPECT_EQ(b.Calc.Teclas, "2");
}

// ---------------------------------------------------------------------------
// MIDI keyboard

TEST(Teclado, SoNoteOnNoCanal1ComVelocidadeEntra) {
    struct Caso {
        std::uint8_t status, nota, velocidade;
        std::string tecla;
    };
    const Caso casos[] = {
        {0x90, 60, 100, "0"}, {0x90, 61, 100, "1"}, {0x90, 70, 1, "A"},  {0x90, 82, 64, "A"},
        {0x90, 71, 64, "B"},  {0x90, 0, 64, "0"},   {0x90, 127, 64, "7"}, {0x91, 60, 100, ""},
        {0x9F, 60, 100, ""},  {0x80, 60, 64, ""},   {0xB0, 7, 100, ""},   {0xE0, 0, 64, ""},
        {0x90, 64, 0, ""},  // a note-off in disguise
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("status " + std::to_string(c.status) + " nota " + std::to_string(c.nota) +
                     " velocidade " + std::to_string(c.velocidade));
        TBancada b;
        b.IniciarEAtivar(Ini("state=off", "0", "0", "64"));
        b.Entrada->Chegar(c.status, c.nota, c.velocidade);
        TBancada::Entregar();
        EXPECT_EQ(b.Calc.Teclas, c.tecla);
    }
}

TEST(Teclado, UmaTeclaPressionadaESoltaEntraUmaVezEmOrdem) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    // A keyboard that ends notes with velocity 0, another with note-off.
    b.Entrada->Chegar(0x90, 60, 90);
    b.Entrada->Chegar(0x90, 60, 0);
    b.Entrada->Chegar(0x90, 67, 90);
    b.Entrada->Chegar(0x80, 67, 0);
    b.Entrada->Chegar(0x90, 64, 90);
    EXPECT_EQ(b.Calc.Teclas, "");  // delivered later, on the event loop
    TBancada::Entregar();
    EXPECT_EQ(b.Calc.Teclas, "074");
}

// A message box shown from inside TeclaProc (a failed echo) runs its own
// event loop: the keyboard must not re-enter the calculator meanwhile.
TEST(Teclado, NaoReentraNoProcessadorDuranteUmaMensagem) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.DuranteMensagem = [] { TBancada::Entregar(); };  // as a message box's own loop would
    int profundidade = 0, maxima = 0;
    b.Calc.DuranteTecla = [&] {
        ++profundidade;
        maxima = std::max(maxima, profundidade);
        if (b.Calc.Teclas.size() == 1) {
            b.Entrada->Chegar(0x90, 62, 80);
            b.Saida->RecusarEnvio = true;
            b.Midi->Tocar(60, 64);  // the echo fails: a message, with its event loop
        }
        --profundidade;
    };
    b.Entrada->Chegar(0x90, 60, 80);
    for (int i = 0; i < 3; ++i) TBancada::Entregar();
    EXPECT_EQ(maxima, 1);
    EXPECT_EQ(b.Calc.Teclas, "02");
    EXPECT_EQ(b.Mensagens.size(), 1u);
}

TEST(Teclado, EntradaFechadaNaoEntrega) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.Midi->Desativar();
    b.Entrada->Chegar(0x90, 60, 90);
    TBancada::Entregar();
    EXPECT_EQ(b.Calc.Teclas, "");
}

// ---------------------------------------------------------------------------
// Menu and devices

TEST(Menu, OnEOffLigamOsBotoesEGravam) {
    TBancada b;
    b.IniciarEAtivar();
    b.Calc.Linhas = {"", " 0 4", " T(5)", " 5 9", ""};
    b.Calc.Botoes.clear();
    b.Midi->Ligar();
    EXPECT_TRUE(b.Midi->MidiLigado());
    EXPECT_EQ(b.Calc.Botoes, (std::vector<std::string>{"ativar 1 < 0 4>", "ativar 2 < T(5)>", "ativar 3 < 5 9>"}));
    EXPECT_EQ(LerArquivo(b.Arquivo), Ini("state=on", "0", "0", "64", "Sintetizador"));
    b.Midi->Desligar();
    EXPECT_FALSE(b.Midi->MidiLigado());
    EXPECT_EQ(b.Calc.Botoes.back(), "desativar");
    EXPECT_EQ(LerArquivo(b.Arquivo), Ini("state=off", "0", "0", "64", "Sintetizador"));
    // The devices stay as they were: the switch only gates the sound.
    EXPECT_TRUE(b.Entrada->Aberto());
    EXPECT_TRUE(b.Saida->Aberto());
    EXPECT_TRUE(b.Mensagens.empty());
}

TEST(Menu, OnSemSaidaEscolhidaNaoFazNada) {
    TBancada b;
    const std::string ini = Ini("state=off", "0", "-1", "64");
    b.IniciarEAtivar(ini);
    ASSERT_EQ(b.Midi->IndiceSaida(), -1);
    b.Midi->Ligar();
    EXPECT_FALSE(b.Midi->MidiLigado());
    EXPECT_EQ(LerArquivo(b.Arquivo), ini);
    EXPECT_TRUE(b.Saida->Enviadas.empty());
}

TEST(Dispositivos, AtivarPreencheAsListasEAbreNaOrdem) {
    TBancada b;
    b.Iniciar(Ini("state=off", "1", "0", "64"));
    b.Midi->Ativar();
    const auto& d = b.Midi->Dialogo();
    ASSERT_EQ(d.EntradaMidi->count(), 2);
    EXPECT_EQ(d.EntradaMidi->itemText(0).toStdString(), "Teclado USB");
    EXPECT_EQ(d.EntradaMidi->currentIndex(), 1);
    ASSERT_EQ(d.SaidaMidi->count(), 2);
    EXPECT_EQ(d.SaidaMidi->currentText().toStdString(), "Sintetizador");
    const std::vector<std::string> aberturas(b.Diario->end() - 5, b.Diario->end());
    EXPECT_EQ(aberturas, (std::vector<std::string>{"entrada: nome Midi Through", "saida: nome Sintetizador",
                                                   "entrada: abrir", "entrada: iniciar", "saida: abrir"}));
    EXPECT_TRUE(b.Entrada->Aberto());
    EXPECT_TRUE(b.Saida->Aberto());
    EXPECT_EQ(b.Previsao, std::vector<bool>{true});

    b.Diario->clear();
    b.Midi->Desativar();
    EXPECT_EQ(*b.Diario, (std::vector<std::string>{"entrada: fechar", "saida: fechar"}));
    EXPECT_FALSE(b.Midi->PrevisaoTeclas());
    // Back to the application: reopened.
    b.Midi->Ativar();
    EXPECT_TRUE(b.Entrada->Aberto());
    EXPECT_TRUE(b.Saida->Aberto());
}

TEST(Dispositivos, SemDispositivoNenhumNadaAbreENadaQuebra) {
    TBancada b({}, {});
    b.Iniciar();
    b.Midi->Ativar();
    EXPECT_EQ(b.Midi->Dialogo().EntradaMidi->count(), 0);
    EXPECT_EQ(b.Midi->Dialogo().SaidaMidi->count(), 0);
    // An empty list says why it is empty.
    EXPECT_EQ(b.Midi->Dialogo().EntradaMidi->placeholderText().toStdString(), "Nenhum dispositivo MIDI encontrado");
    EXPECT_EQ(b.Midi->Dialogo().SaidaMidi->placeholderText().toStdString(), "Nenhum dispositivo MIDI encontrado");
    EXPECT_EQ(b.Midi->IndiceEntrada(), -1);
    EXPECT_EQ(b.Midi->IndiceSaida(), -1);
    EXPECT_FALSE(b.Midi->PrevisaoTeclas());
    EXPECT_TRUE(b.Previsao.empty());
    for (const auto& o : *b.Diario) EXPECT_EQ(o.find("abrir"), std::string::npos) << o;
    b.Midi->Ligar();
    EXPECT_FALSE(b.Midi->MidiLigado());
    b.Midi->Tocar(60, 64);
    b.Midi->Desligar();
    b.Midi->Desativar();
    EXPECT_TRUE(b.Mensagens.empty());
}

// A machine without any MIDI keyboard still sounds: the output opens alone,
// and the echo plays.
TEST(Dispositivos, SoSaidaSemEntradaAbreASaida) {
    TBancada b({}, {"Sintetizador"});
    b.Iniciar(Ini("state=on", "0", "0", "64"));
    b.Midi->Ativar();
    EXPECT_TRUE(b.Midi->MidiLigado());
    EXPECT_EQ(b.Midi->IndiceEntrada(), -1);
    EXPECT_EQ(b.Midi->Dialogo().EntradaMidi->count(), 0);
    EXPECT_EQ(b.Midi->Dialogo().SaidaMidi->count(), 1);
    EXPECT_EQ(b.Midi->Dialogo().EntradaMidi->placeholderText().toStdString(), "Nenhum dispositivo MIDI encontrado");
    EXPECT_TRUE(b.Midi->Dialogo().SaidaMidi->placeholderText().isEmpty()) << "a list with a device says nothing more";
    EXPECT_TRUE(b.Saida->Aberto());
    for (const auto& o : *b.Diario) EXPECT_EQ(o.find("entrada: abrir"), std::string::npos) << o;
    b.Midi->Tocar(64, 64);
    EXPECT_EQ(b.Enviadas(), (std::vector<std::string>{"90 3C 00", "90 40 40"}));
    EXPECT_TRUE(b.Mensagens.empty());
}

TEST(Dispositivos, IndiceMenosUmNaoAbreEsseLado) {
    TBancada b;
    b.Iniciar(Ini("state=off", "-1", "0", "64"));
    b.Midi->Ativar();
    EXPECT_EQ(b.Midi->Dialogo().EntradaMidi->currentIndex(), -1);
    EXPECT_FALSE(b.Entrada->Aberto());
    EXPECT_TRUE(b.Saida->Aberto());
    EXPECT_TRUE(b.Midi->PrevisaoTeclas());  // the computer keyboard still works
}

// The lists show a name that no device has any more (the devices changed
// after the dialog's lists were filled): reported, and nothing after the
// failed step is done.
TEST(Dispositivos, NomeQueSumiuEMensagemEParaAbertura) {
    TBancada b;
    b.IniciarEAtivar(Ligado);
    b.Midi->Desativar();
    b.Entrada->Nomes[0] = "Outro teclado";
    b.Midi->EntradaMidiChange();
    ASSERT_EQ(b.Mensagens.size(), 1u);
    EXPECT_NE(b.Mensagens[0].find("Teclado USB"), std::string::npos) << b.Mensagens[0];
    EXPECT_FALSE(b.Entrada->Aberto());
    EXPECT_FALSE(b.Saida->Aberto());
}

}  // namespace
