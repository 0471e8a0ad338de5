// The built-in synthesizer: what it costs to get ready, to render a played
// line, and how soon a note-on is heard in a rendering.
#include <benchmark/benchmark.h>

#include "som/Melodia.h"
#include "som/SaidaSintetizador.h"
#include "som/Sintetizador.h"

namespace {

// Loading the system's General MIDI SoundFont: what the desktop's device
// thread does on the first opening, and quiral-cli --wav on every run.
void BM_CarregarSoundFont(benchmark::State& estado) {
    for (auto _ : estado) {
        TSintetizador s;
        benchmark::DoNotOptimize(&s);
    }
}
BENCHMARK(BM_CarregarSoundFont)->Unit(benchmark::kMillisecond)->Iterations(7);

// Making the desktop's device: only a stat of the SoundFont, since the
// loading waits for the first opening, off the user-interface thread.
void BM_CriarDispositivo(benchmark::State& estado) {
    for (auto _ : estado) {
        TSaidaSintetizador s;
        benchmark::DoNotOptimize(&s);
    }
}
BENCHMARK(BM_CriarDispositivo)->Unit(benchmark::kMicrosecond);

// A three-note line into memory (1.5 s of sound and its release).
void BM_RenderizarLinha(benchmark::State& estado) {
    TSintetizador s;
    for (auto _ : estado) benchmark::DoNotOptimize(RenderizarMelodia(s, {60, 64, 67}, VolumePadrao));
}
BENCHMARK(BM_RenderizarLinha)->Unit(benchmark::kMillisecond);

// Frames from the note-on to the first non-zero sample, as a counter (the
// time is only the rendering of that stretch).
void BM_NotaAtePrimeiraAmostra(benchmark::State& estado) {
    TSintetizador s;
    double quadros = 0;
    for (auto _ : estado) {
        s.Enviar(0x90, 60, VolumePadrao);
        TAmostras a(2 * 512);
        s.Renderizar(a.data(), 512);
        std::size_t i = 0;
        while (i < a.size() && a[i] == 0) ++i;
        quadros = static_cast<double>(i / 2);
        s.Enviar(0x90, 60, 0);
        TAmostras cauda(2 * TaxaDeAmostragem * 3);  // let the release die away
        s.Renderizar(cauda.data(), TaxaDeAmostragem * 3);
    }
    estado.counters["quadros"] = quadros;
    estado.counters["ms"] = quadros * 1000.0 / TaxaDeAmostragem;
    estado.counters["buffer_ms"] = 1000.0 * QuadrosPorPeriodo * PeriodosDeAudio / TaxaDeAmostragem;
}
BENCHMARK(BM_NotaAtePrimeiraAmostra)->Iterations(5);

}  // namespace
