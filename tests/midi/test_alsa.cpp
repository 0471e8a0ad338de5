// The RtMidi components against the real ALSA sequencer: a virtual port of
// our own looped back to each component.  Skipped on machines without a
// sequencer (servers, containers, CI), where the components must simply
// offer no devices.  The components come from the build's module, as the
// program loads it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QThread>
#include <RtMidi.h>
#include <chrono>

#include "midi/DispositivosRtMidi.h"

namespace {

bool TemSequenciador() { return ::access("/dev/snd/seq", R_OK | W_OK) == 0; }

// Each index is selected in turn so that ProdutoNome reports that port's name. On a match the
// device is left selected at the returned index. With no match the result is -1 and the last index
// stays selected.
int Procurar(TDispositivoMidi& d, const std::string& parte) {
    for (int i = 0; i < d.Quantidade(); ++i) {
        d.SelecionarIndice(i);
        if (d.ProdutoNome().find(parte) != std::string::npos) return i;
    }
    return -1;
}

// With no sequencer, the warning must name /dev/snd/seq. Selecting by name and sending are
// expected to throw TErroMidi. Opening, starting and closing are expected to do nothing rather
// than fail.
TEST(Alsa, SemSequenciadorNaoHaDispositivosNemErros) {
    if (TemSequenciador()) GTEST_SKIP() << "este computador tem o sequenciador ALSA";
    TDispositivosMidi d = CriarDispositivosRtMidi("Quiral teste", QUIRAL_MODULO_RTMIDI);
    EXPECT_NE(d.Aviso.find("/dev/snd/seq"), std::string::npos) << d.Aviso;
    EXPECT_EQ(d.Entrada->Quantidade(), 0);
    EXPECT_EQ(d.Saida->Quantidade(), 0);
    EXPECT_THROW(d.Entrada->SelecionarNome("Qualquer"), TErroMidi);
    d.Entrada->Abrir();
    d.Entrada->Iniciar();
    EXPECT_FALSE(d.Entrada->Aberto());
    EXPECT_FALSE(d.Entrada->ProximoEvento());
    EXPECT_THROW(d.Saida->EnviarCurta(0x90, 60, 64), TErroMidi);
    d.Saida->Fechar();
}

TEST(Alsa, PortasVirtuaisEmLaco) {
    if (!TemSequenciador())
        GTEST_SKIP() << "sem o sequenciador ALSA (/dev/snd/seq): não há MIDI real para testar";
    // This RtMidiOut plays the keyboard feeding the component's input, and the RtMidiIn plays the
    // synthesizer receiving the component's output.
    RtMidiOut teclado(RtMidi::LINUX_ALSA, "Quiral laco");
    teclado.openVirtualPort("teclado virtual");
    RtMidiIn sintetizador(RtMidi::LINUX_ALSA, "Quiral laco");
    sintetizador.openVirtualPort("sintetizador virtual");

    TDispositivosMidi d = CriarDispositivosRtMidi("Quiral teste", QUIRAL_MODULO_RTMIDI);
    ASSERT_TRUE(d.Aviso.empty()) << d.Aviso;
    std::atomic<int> chegadas{0};
    // The counter is atomic, so the arrival callback can update it from another thread without a
    // data race.
    d.Entrada->AoChegar = [&] { ++chegadas; };

    ASSERT_GE(Procurar(*d.Entrada, "teclado virtual"), 0);
    // Procurar left the virtual port selected, so selecting by its full name tests SelecionarNome
    // and ends on the same port.
    d.Entrada->SelecionarNome(d.Entrada->ProdutoNome());
    d.Entrada->Abrir();
    ASSERT_TRUE(d.Entrada->Aberto());
    d.Entrada->Iniciar();
    const std::vector<unsigned char> nota{0x90, 61, 100};
    teclado.sendMessage(&nota);
    std::optional<TEventoMidi> e;
    // The sequencer delivers asynchronously, so this polls every 10 ms and gives up after 3 s.
    for (auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         !e && std::chrono::steady_clock::now() < fim;) {
        QThread::msleep(10);
        e = d.Entrada->ProximoEvento();
    }
    ASSERT_TRUE(e) << "a nota não chegou";
    EXPECT_EQ(e->Status, 0x90);
    EXPECT_EQ(e->Dado1, 61);
    EXPECT_EQ(e->Dado2, 100);
    EXPECT_GE(chegadas.load(), 1);

    ASSERT_GE(Procurar(*d.Saida, "sintetizador virtual"), 0);
    // Abrir opens the index that Procurar left selected; no name is selected here.
    d.Saida->Abrir();
    ASSERT_TRUE(d.Saida->Aberto());
    d.Saida->EnviarCurta(0x90, 64, 90);
    std::vector<unsigned char> recebida;
    for (auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         recebida.empty() && std::chrono::steady_clock::now() < fim;) {
        QThread::msleep(10);
        sintetizador.getMessage(&recebida);
    }
    EXPECT_EQ(recebida, (std::vector<unsigned char>{0x90, 64, 90}));
    d.Entrada->Fechar();
    d.Saida->Fechar();
    EXPECT_FALSE(d.Saida->Aberto());
    // A closed output must throw on sending instead of dropping the note silently.
    EXPECT_THROW(d.Saida->EnviarCurta(0x90, 64, 0), TErroMidi);
}

}  // namespace
