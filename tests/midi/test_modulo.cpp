// The RtMidi module as the program finds and opens it: the program built
// here finds the module built here, and when the module cannot be had the
// components have no devices and the warning names the file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "midi/DispositivosRtMidi.h"

namespace {

namespace fs = std::filesystem;

TEST(ModuloRtMidi, OProgramaDaCompilacaoEncontraOModuloDaCompilacao) {
    const fs::path modulo = ModuloRtMidiDe(QUIRAL_PROGRAMA);
    ASSERT_TRUE(fs::exists(modulo)) << modulo;
    EXPECT_TRUE(fs::equivalent(modulo, QUIRAL_MODULO_RTMIDI)) << modulo;
    // Always the same place beside the program, never the current folder.
    EXPECT_TRUE(modulo.is_absolute()) << modulo;
}

TEST(ModuloRtMidi, OModuloDaCompilacaoAbre) {
    const TDispositivosMidi d = CriarDispositivosRtMidi("Quiral teste", QUIRAL_MODULO_RTMIDI);
    // Devices, or the sequencer's absence said from inside the module.
    EXPECT_EQ(d.Aviso.find("quiral-rtmidi.so"), std::string::npos) << d.Aviso;
    ASSERT_TRUE(d.Entrada);
    ASSERT_TRUE(d.Saida);
}

// The program still runs without the module (or RtMidi, which the module
// needs): no devices, and one warning that says which file failed.
TEST(ModuloRtMidi, SemOModuloNaoHaDispositivosEOAvisoNomeiaOArquivo) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const fs::path raiz = pasta.path().toStdString();
    const fs::path naoElf = raiz / "texto" / "quiral-rtmidi.so";
    fs::create_directories(naoElf.parent_path());
    std::ofstream(naoElf) << "não é um módulo\n";
    const struct {
        const char* Caso;
        fs::path Modulo;
    } casos[] = {
        {"arquivo em falta", raiz / "nada" / "quiral-rtmidi.so"},
        {"arquivo que não é um módulo", naoElf},
        // A library that opens but has no entry point of ours.
        {"outra biblioteca", QUIRAL_OUTRA_BIBLIOTECA},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TDispositivosMidi d = CriarDispositivosRtMidi("Quiral teste", c.Modulo);
        EXPECT_NE(d.Aviso.find("o módulo MIDI não pôde ser carregado"), std::string::npos) << d.Aviso;
        EXPECT_NE(d.Aviso.find(c.Modulo.string()), std::string::npos) << d.Aviso;
        EXPECT_NE(d.Aviso.find("as portas MIDI ficam indisponíveis"), std::string::npos) << d.Aviso;
        ASSERT_TRUE(d.Entrada);
        ASSERT_TRUE(d.Saida);
        EXPECT_EQ(d.Entrada->Quantidade(), 0);
        EXPECT_EQ(d.Saida->Quantidade(), 0);
        EXPECT_THROW(d.Saida->SelecionarNome("Qualquer"), TErroMidi);
        d.Entrada->Abrir();
        d.Entrada->Iniciar();
        EXPECT_FALSE(d.Entrada->ProximoEvento());
        EXPECT_THROW(d.Saida->EnviarCurta(0x90, 60, 64), TErroMidi);
    }
}

}  // namespace
