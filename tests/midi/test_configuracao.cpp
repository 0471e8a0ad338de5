// The settings file: its defaults, the positional reading, damaged files,
// safe writes, and the dialog's choices reaching the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTest>
#include <cstdlib>

#include "tests/midi/Apoio.h"
#include "midi/Configuracao.h"
#include "tests/UsuarioComum.h"

namespace fs = std::filesystem;

namespace {

const std::string Padrao = "[midi]\r\nstate=off\r\nentrada=0\r\nsaida=0\r\nvolume=64\r\nsaidanome=\r\n";

std::vector<std::string> ConteudoDaPasta(const fs::path& p) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(p)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

TEST(Ini, PrimeiroInicioGravaOsPadroesEAbreOsPrimeirosDispositivos) {
    TBancada b;
    b.Iniciar();
    EXPECT_EQ(LerArquivo(b.Arquivo), Padrao);
    EXPECT_FALSE(b.Midi->MidiLigado());
    EXPECT_EQ(b.Midi->Volume(), 64);
    EXPECT_EQ(b.Midi->Dialogo().TrackBar1->value(), 64);
    b.Midi->Ativar();
    EXPECT_EQ(b.Midi->Dialogo().EntradaMidi->currentIndex(), 0);
    EXPECT_EQ(b.Midi->Dialogo().SaidaMidi->currentIndex(), 0);
    EXPECT_TRUE(b.Entrada->Aberto());  // the keyboard works at once...
    b.Midi->Tocar(60, 64);
    EXPECT_TRUE(b.Saida->Enviadas.empty());  // ...while nothing sounds
    EXPECT_TRUE(b.Mensagens.empty());
}

TEST(Ini, PastaQueFaltaECriada) {
    QTemporaryDir raiz;
    const fs::path arquivo = fs::path(raiz.path().toStdString()) / "a" / "b" / "qrl2k1.ini";
    EXPECT_TRUE(CriarIniSeFaltar(arquivo));
    EXPECT_EQ(LerArquivo(arquivo), Padrao);
    EXPECT_FALSE(CriarIniSeFaltar(arquivo));
}

TEST(Ini, TextoDoIniEscreveSeisLinhasCrLf) {
    EXPECT_EQ(TextoDoIni({}), Padrao);
    EXPECT_EQ(TextoDoIni({true, -1, 3, 127, "Midi Through:Port-0 14:0"}),
              "[midi]\r\nstate=on\r\nentrada=-1\r\nsaida=3\r\nvolume=127\r\nsaidanome=Midi Through:Port-0 14:0\r\n");
    // A name can never break the file into more lines.
    EXPECT_EQ(TextoDoIni({false, 0, 1, 64, "a\r\nb\n"}), Ini("state=off", "0", "1", "64", "ab"));
    // Settings read from an older file are written back as they came.
    EXPECT_EQ(TextoDoIni({false, 0, 1, 64, std::nullopt}), Ini("state=off", "0", "1", "64"));
}

// Each value is read from its character position, whatever the key says.
TEST(Ini, LeituraPorPosicao) {
    struct Caso {
        std::string texto;
        TConfiguracaoMidi esperado;
    };
    const auto Antigo = std::nullopt;  // a file without the sixth line
    const Caso casos[] = {
        {Padrao, {false, 0, 0, 64, ""}},
        {"", {false, 0, 0, 64, ""}},  // an empty file keeps no settings: the defaults
        {Ini("state=on", "1", "2", "100"), {true, 1, 2, 100, Antigo}},
        {Ini("state=online", "0", "0", "64"), {true, 0, 0, 64, Antigo}},
        {Ini("state= on", "0", "0", "64"), {false, 0, 0, 64, Antigo}},
        {Ini("state=o", "0", "0", "64"), {false, 0, 0, 64, Antigo}},
        {Ini("", "0", "0", "64"), {false, 0, 0, 64, Antigo}},
        {Ini("xxxxxxon", "0", "0", "64"), {true, 0, 0, 64, Antigo}},
        {Ini("state=on", "-1", "-1", "0"), {true, -1, -1, 0, Antigo}},
        {Ini("state=on", "+3", " 4", "200"), {true, 3, 4, 200, Antigo}},
        {Ini("state=on", "0", "0", "99999999999999999999"), {true, 0, 0, 999999999, Antigo}},
        {"[midi]\nstate=on\nentrada=1\nsaida=1\nvolume=8", {true, 1, 1, 8, Antigo}},  // LF only, no last end
        {"qualquer\r\nstate=on\r\nENTRADA=5\r\nSAIDA=6\r\nVOLUME=7\r\nmais\r\n", {true, 5, 6, 7, Antigo}},
        {Ini("state=on", "0", "2", "64", "Midi Through 14:0"), {true, 0, 2, 64, "Midi Through 14:0"}},
        {"[midi]\nstate=on\nentrada=1\nsaida=1\nvolume=8\nsaidanome=Teclado\r\r\n", {true, 1, 1, 8, "Teclado"}},
        {Ini("state=on", "0", "2", "64", "") + "e mais\r\n", {true, 0, 2, 64, ""}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LerTextoDoIni(c.texto, "qrl2k1.ini"), c.esperado);
    }
}

// A file that cannot be read in its form: the message names the file and the
// line, and says what to do.
TEST(Ini, ArquivoDanificadoERecusadoComALinha) {
    struct Caso {
        std::string texto;
        std::string linha;
    };
    const Caso casos[] = {
        {"\r\n", "falta a linha 2"},
        {"[midi]\r\nstate=on\r\nentrada=0\r\n", "falta a linha 4"},
        {"[midi]\r\nstate=on\r\nentrada=0\r\nsaida=0\r\n", "falta a linha 5"},
        {Ini("state=on", "x", "0", "64"), "linha 3"},
        {Ini("state=on", "", "0", "64"), "linha 3"},
        {Ini("state=on", "0", "1.5", "64"), "linha 4"},
        {Ini("state=on", "0", "0", ""), "linha 5"},
        {Ini("state=on", "0", "0", "-"), "linha 5"},
        {Ini("state=on", "0", "0", "64 dB"), "linha 5"},
        {"[midi]\r\nstate=on\r\nsaida=0\r\nentrada=0\r\nvolume=64\r\n", "linha 3"},  // lines swapped
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            LerTextoDoIni(c.texto, "/casa/u/.config/quiral/qrl2k1.ini");
            ADD_FAILURE() << "aceito";
        } catch (const TErroConfiguracao& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("/casa/u/.config/quiral/qrl2k1.ini"), std::string::npos) << m;
            EXPECT_NE(m.find(c.linha), std::string::npos) << m;
            EXPECT_NE(m.find("Apague"), std::string::npos) << m;
        }
    }
}

// A settings file linked to /dev/null (no settings kept): the start reads
// the defaults, and what "On" writes goes where the link points, which stays.
TEST(Ini, LinkParaDevNullIniciaComOsPadroes) {
    TBancada b;
    fs::create_symlink("/dev/null", b.Arquivo);
    ASSERT_NO_THROW(b.IniciarEAtivar());
    EXPECT_FALSE(b.Midi->MidiLigado());
    EXPECT_EQ(b.Midi->Volume(), 64);
    b.Midi->Ligar();
    EXPECT_TRUE(b.Midi->MidiLigado());
    EXPECT_TRUE(b.Mensagens.empty());
    EXPECT_EQ(fs::read_symlink(b.Arquivo), "/dev/null");
    EXPECT_EQ(ConteudoDaPasta(b.Arquivo.parent_path()), std::vector<std::string>{"qrl2k1.ini"});
}

TEST(Ini, ArquivoDanificadoParaOInicioEFicaIntacto) {
    TBancada b;
    const std::string danificado = "[midi]\r\nstate=on\r\nentrada=um\r\n";
    EXPECT_THROW(b.Iniciar(danificado), TErroConfiguracao);
    EXPECT_EQ(LerArquivo(b.Arquivo), danificado);
    EXPECT_EQ(ConteudoDaPasta(b.Arquivo.parent_path()), std::vector<std::string>{"qrl2k1.ini"});
}

// "state=on" with a device index beyond the devices present: the index is
// "none", the output is off when it is the output's, and the file is left
// alone until it is next written.  Each side opens on its own.
TEST(Ini, IndiceAlemDosDispositivosViraMenosUm) {
    struct Caso {
        std::string entrada, saida;
        int indiceEntrada, indiceSaida;
    };
    const Caso casos[] = {
        {"2", "0", -1, 0}, {"0", "2", 0, -1}, {"300", "255", -1, -1}, {"-5", "1", -1, 1}, {"1", "1", 1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("entrada=" + c.entrada + " saida=" + c.saida);
        TBancada b;
        const std::string ini = Ini("state=on", c.entrada, c.saida, "64");
        b.Iniciar(ini);
        EXPECT_EQ(b.Midi->IndiceEntrada(), c.indiceEntrada);
        EXPECT_EQ(b.Midi->IndiceSaida(), c.indiceSaida);
        EXPECT_EQ(b.Midi->MidiLigado(), c.indiceSaida >= 0);
        b.Midi->Ativar();
        EXPECT_EQ(b.Entrada->Aberto(), c.indiceEntrada >= 0);
        EXPECT_EQ(b.Saida->Aberto(), c.indiceSaida >= 0);
        EXPECT_EQ(LerArquivo(b.Arquivo), ini);
    }
}

TEST(Ini, OnGuardaAEscolhaNaoConfirmadaDoDialogo) {
    TBancada b;
    b.IniciarEAtivar();
    auto& d = b.Midi->Dialogo();
    d.EntradaMidi->setCurrentIndex(1);
    d.SaidaMidi->setCurrentIndex(1);
    d.TrackBar1->setValue(100);
    EXPECT_EQ(LerArquivo(b.Arquivo), Padrao);  // moving the controls alone stores nothing
    EXPECT_EQ(b.Midi->Volume(), 64);
    b.Midi->Ligar();
    EXPECT_EQ(LerArquivo(b.Arquivo), Ini("state=on", "1", "1", "100", "Midi Through"));
    EXPECT_EQ(b.Midi->IndiceEntrada(), 1);
    EXPECT_EQ(b.Midi->Volume(), 100);
}

// "On" or "Off" before the application was ever activated (the dialog's
// lists not filled yet) store the devices and volume read at start, exactly
// as they would after the activation; never "no device".
TEST(Ini, OnEOffAntesDaPrimeiraAtivacaoGuardamOQueFoiLido) {
    struct Caso {
        std::string ini;
        bool ligar;
        std::string esperado;
    };
    const Caso casos[] = {
        {Ini("state=off", "1", "1", "100", "Midi Through"), true, Ini("state=on", "1", "1", "100", "Midi Through")},
        {Ini("state=on", "0", "1", "64", "Midi Through"), false, Ini("state=off", "0", "1", "64", "Midi Through")},
        // An older file without the name: the device's own name is stored.
        {Ini("state=off", "1", "0", "64"), true, Ini("state=on", "1", "0", "64", "Sintetizador")},
        // The volume as the dialog's track bar holds it.
        {Ini("state=off", "0", "0", "200", "Sintetizador"), true, Ini("state=on", "0", "0", "127", "Sintetizador")},
        // Devices that are not there are stored as "none", as before.
        {Ini("state=on", "-1", "5", "64", ""), false, Ini("state=off", "-1", "-1", "64", "")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ini);
        TBancada antes;
        antes.Iniciar(c.ini);
        c.ligar ? antes.Midi->Ligar() : antes.Midi->Desligar();
        EXPECT_EQ(LerArquivo(antes.Arquivo), c.esperado);
        EXPECT_TRUE(antes.Mensagens.empty());

        TBancada depois;
        depois.IniciarEAtivar(c.ini);
        c.ligar ? depois.Midi->Ligar() : depois.Midi->Desligar();
        EXPECT_EQ(LerArquivo(depois.Arquivo), c.esperado);

        // The first activation then opens the devices that were stored.
        EXPECT_EQ(antes.Midi->IndiceEntrada(), depois.Midi->IndiceEntrada());
        EXPECT_EQ(antes.Midi->IndiceSaida(), depois.Midi->IndiceSaida());
        EXPECT_EQ(antes.Midi->MidiLigado(), depois.Midi->MidiLigado());
        antes.Midi->Ativar();
        EXPECT_EQ(antes.Entrada->Aberto(), depois.Entrada->Aberto());
        EXPECT_EQ(antes.Saida->Aberto(), depois.Saida->Aberto());
        EXPECT_EQ(antes.Saida->ProdutoNome(), depois.Saida->ProdutoNome());
        EXPECT_EQ(antes.Midi->Dialogo().SaidaMidi->currentIndex(), depois.Midi->Dialogo().SaidaMidi->currentIndex());
    }
}

TEST(Ini, OkGravaFechaEReabreOsDispositivosEscolhidos) {
    TBancada b;
    b.IniciarEAtivar();
    b.Midi->Configurar();
    auto& d = b.Midi->Dialogo();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.windowTitle().toStdString(), "Configuração Midi");
    d.SaidaMidi->setCurrentIndex(1);
    d.TrackBar1->setValue(32);
    d.BitBtn1->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(LerArquivo(b.Arquivo), Ini("state=off", "0", "1", "32", "Midi Through"));
    const std::vector<std::string> esperado{"entrada: fechar", "saida: fechar", "entrada: nome Teclado USB",
                                            "saida: nome Midi Through", "entrada: abrir",
                                            "entrada: iniciar", "saida: abrir"};
    std::vector<std::string> passos;
    for (const auto& o : *b.Diario)
        if (o.find("indice") == std::string::npos) passos.push_back(o);
    EXPECT_EQ(passos, esperado);
    EXPECT_EQ(b.Saida->ProdutoNome(), "Midi Through");
    EXPECT_EQ(d.SaidaMidi->currentIndex(), 1);
}

// Choosing another device in the dialog switches to it at once, before it is
// stored, but only when a stored index names a device.
TEST(Ini, MudarDeDispositivoNoDialogoReabreSemGravar) {
    TBancada b;
    b.IniciarEAtivar();
    b.Midi->Dialogo().EntradaMidi->setCurrentIndex(1);
    b.Midi->EntradaMidiChange();
    EXPECT_EQ(b.Entrada->ProdutoNome(), "Midi Through");
    EXPECT_TRUE(b.Entrada->Aberto());
    EXPECT_EQ(LerArquivo(b.Arquivo), Padrao);

    TBancada c;
    c.IniciarEAtivar(Ini("state=off", "-1", "-1", "64"));
    c.Midi->Dialogo().EntradaMidi->setCurrentIndex(1);
    c.Midi->EntradaMidiChange();
    EXPECT_TRUE(c.Diario->empty());
}

TEST(Ini, GravacaoSeguraNaoDeixaTemporarios) {
    TBancada b;
    b.IniciarEAtivar();
    for (int i = 0; i < 3; ++i) {
        b.Midi->Ligar();
        b.Midi->Desligar();
    }
    EXPECT_EQ(ConteudoDaPasta(b.Arquivo.parent_path()), std::vector<std::string>{"qrl2k1.ini"});
    EXPECT_EQ(LerArquivo(b.Arquivo), Ini("state=off", "0", "0", "64", "Sintetizador"));
    EXPECT_TRUE(b.Mensagens.empty());
}

TEST(Ini, LinkSimbolicoContinuaLink) {
    QTemporaryDir pasta;
    const fs::path p(pasta.path().toStdString());
    GravarArquivo(p / "real.ini", Padrao);
    fs::create_symlink(p / "real.ini", p / "qrl2k1.ini");
    EscreverIni(p / "qrl2k1.ini", {true, 1, 1, 10});
    EXPECT_TRUE(fs::is_symlink(p / "qrl2k1.ini"));
    EXPECT_EQ(LerArquivo(p / "real.ini"), Ini("state=on", "1", "1", "10", ""));
}

// A folder that cannot hold the file: the calculator starts on the defaults,
// and every failed write is told, naming the file.
TEST(Ini, FalhaDeGravacaoEAvisadaENaoParaOInicio) {
    TBancada b;
    GravarArquivo(b.Arquivo.parent_path() / "bloqueio", "não é uma pasta");
    TOpcoesMidi o;
    const fs::path impossivel = b.Arquivo.parent_path() / "bloqueio" / "qrl2k1.ini";
    std::vector<std::string> mensagens;
    TLadoFalso lado;
    o.ArquivoIni = impossivel;
    o.Mensagem = [&](const std::string& m) { mensagens.push_back(m); };
    o.Esperar = [](int) {};
    TMidi midi(lado, std::make_unique<falso::TEntradaFalsa>("entrada", std::vector<std::string>{"E"}, nullptr),
               std::make_unique<falso::TSaidaFalsa>("saida", std::vector<std::string>{"S"}, nullptr), o);
    EXPECT_NO_THROW(midi.ini_Existe());
    EXPECT_NO_THROW(midi.ini_Ler());
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens[0].find("bloqueio"), std::string::npos) << mensagens[0];
    EXPECT_EQ(midi.Volume(), 64);
    midi.Ativar();
    midi.Ligar();
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_NE(mensagens[1].find(impossivel.string()), std::string::npos) << mensagens[1];
}

TEST(Ini, ArquivoSomenteLeituraNaoESubstituido) {
    if (RodadoComoUsuarioComum()) return;
    TBancada b;
    b.IniciarEAtivar();
    ::chmod(b.Arquivo.c_str(), 0444);
    b.Midi->Ligar();
    ASSERT_EQ(b.Mensagens.size(), 1u);
    EXPECT_NE(b.Mensagens[0].find(b.Arquivo.string()), std::string::npos) << b.Mensagens[0];
    EXPECT_EQ(LerArquivo(b.Arquivo), Padrao);
    ::chmod(b.Arquivo.c_str(), 0644);
}

TEST(Ini, ArquivoIlegivelNaoESubstituidoPelosPadroes) {
    if (RodadoComoUsuarioComum()) return;
    TBancada b;
    const std::string meu = Ini("state=on", "1", "1", "90");
    GravarArquivo(b.Arquivo, meu);
    ::chmod(b.Arquivo.c_str(), 0);
    EXPECT_THROW(b.Midi->ini_Existe(), TErroConfiguracao);
    ::chmod(b.Arquivo.c_str(), 0644);
    EXPECT_EQ(LerArquivo(b.Arquivo), meu);
}

// Where the file lives.
TEST(Ini, PastaDeConfiguracaoPeloAmbiente) {
    struct Caso {
        const char *quiral, *xdg, *casa;
        std::string esperado;
    };
    const Caso casos[] = {
        {"/tmp/qc", "/x", "/h", "/tmp/qc"},
        {nullptr, "/x", "/h", "/x/quiral"},
        {"", "/x", "/h", "/x/quiral"},
        {nullptr, nullptr, "/h", "/h/.config/quiral"},
        {nullptr, "relativo", "/h", "/h/.config/quiral"},
        {nullptr, "", "/h", "/h/.config/quiral"},
    };
    const char* nomes[] = {"QUIRAL_CONFIG_DIR", "XDG_CONFIG_HOME", "HOME"};
    std::optional<std::string> antes[3];
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(nomes[i])) antes[i] = v;
    for (const auto& c : casos) {
        const char* valores[] = {c.quiral, c.xdg, c.casa};
        for (int i = 0; i < 3; ++i)
            valores[i] ? setenv(nomes[i], valores[i], 1) : unsetenv(nomes[i]);
        EXPECT_EQ(PastaDeConfiguracao().string(), c.esperado);
        EXPECT_EQ(CaminhoDoIni().string(), c.esperado + "/qrl2k1.ini");
    }
    for (int i = 0; i < 3; ++i) antes[i] ? setenv(nomes[i], antes[i]->c_str(), 1) : unsetenv(nomes[i]);
}

// Settings written before the built-in synthesizer took index 0 (five
// lines) still choose the same port; settings written since (six lines)
// are read as written, the name winning over a renumbered index.
TEST(Ini, ArquivoAntigoContaAsPortasDoSistemaENovoEscolhePeloNome) {
    struct Caso {
        std::string ini;
        int indiceSaida;
        std::string aberta;
    };
    const Caso casos[] = {
        {Ini("state=on", "0", "0", "64"), 1, "Midi Through"},                    // was the first port
        {Ini("state=on", "0", "1", "64"), 2, "Sintetizador USB"},
        {Ini("state=on", "0", "2", "64"), -1, ""},                               // a port no longer there
        {Ini("state=on", "0", "-1", "64"), -1, ""},
        {Ini("state=on", "0", "0", "64", ""), 0, "Sintetizador interno"},        // the default file
        {Ini("state=on", "0", "0", "64", "Sintetizador interno"), 0, "Sintetizador interno"},
        {Ini("state=on", "0", "1", "64", "Sintetizador USB"), 2, "Sintetizador USB"},  // renumbered
        {Ini("state=on", "0", "1", "64", "Desconectado"), 1, "Midi Through"},    // gone: the index
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ini);
        TBancada b({"Teclado"}, {"Sintetizador interno", "Midi Through", "Sintetizador USB"});
        b.Saida->Proprios = 1;
        b.IniciarEAtivar(c.ini);
        EXPECT_EQ(b.Midi->IndiceSaida(), c.indiceSaida);
        EXPECT_EQ(b.Midi->MidiLigado(), c.indiceSaida >= 0);
        EXPECT_EQ(b.Saida->Aberto() ? b.Saida->ProdutoNome() : "", c.aberta);
        EXPECT_EQ(LerArquivo(b.Arquivo), c.ini);  // reading never rewrites
        // Once written again, the file is in the new form and says the same.
        b.Midi->Desligar();
        const std::string nome = c.indiceSaida >= 0 ? c.aberta : "";
        EXPECT_EQ(LerArquivo(b.Arquivo), Ini("state=off", "0", std::to_string(c.indiceSaida), "64", nome));
    }
}

}  // namespace

namespace {

TEST(Dialogo, AvisoDosDispositivosSoQuandoHa) {
    TBancada b;
    b.IniciarEAtivar();
    auto& d = b.Midi->Dialogo();
    b.Midi->Configurar();
    EXPECT_TRUE(d.Aviso->isHidden());
    b.Saida->AvisoFalso = "Sintetizador interno indisponível: sem som.";
    b.Midi->Configurar();
    EXPECT_FALSE(d.Aviso->isHidden());
    EXPECT_EQ(d.Aviso->text().toStdString(), b.Saida->AvisoFalso);
    d.close();
}

TEST(Dialogo, TextosEPassosDeQuatroNoVolume) {
    TBancada b;
    b.IniciarEAtivar();
    auto& d = b.Midi->Dialogo();
    EXPECT_EQ(d.Label1->text().toStdString(), "Entrada midi");
    EXPECT_EQ(d.Label2->text().toStdString(), "Saída midi");
    EXPECT_EQ(d.StaticText1->text().toStdString(), "Volume");
    b.Midi->Configurar();
    d.TrackBar1->setFocus();
    QTest::keyClick(d.TrackBar1, Qt::Key_Right);
    EXPECT_EQ(d.TrackBar1->value(), 68);
    QTest::keyClick(d.TrackBar1, Qt::Key_PageUp);
    EXPECT_EQ(d.TrackBar1->value(), 72);
    QTest::keyClick(d.TrackBar1, Qt::Key_End);
    EXPECT_EQ(d.TrackBar1->value(), 127);
    // Choosing in a list is a change: the devices are switched at once.
    b.Diario->clear();
    d.SaidaMidi->setCurrentIndex(1);
    emit d.SaidaMidi->activated(1);
    EXPECT_EQ(b.Saida->ProdutoNome(), "Midi Through");
    EXPECT_TRUE(b.Saida->Aberto());
    // Closing without OK stores nothing; the next activation brings the
    // stored choice back.
    d.close();
    EXPECT_EQ(LerArquivo(b.Arquivo), Padrao);
    b.Midi->Desativar();
    b.Midi->Ativar();
    EXPECT_EQ(d.SaidaMidi->currentIndex(), 0);
    EXPECT_EQ(b.Saida->ProdutoNome(), "Sintetizador");
}

}  // namespace
