// The Bach fugue of the test scores (29 measures, 4 parts, about 900
// notes): read from its bytes and segmented in each of the three ways.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "partitura/Analise.h"

namespace {

// Reads the whole file from the data folder's "reais" subfolder into a string; a file that cannot
// be opened leaves the string empty.
std::string Bytes(const char* nome) {
    std::ifstream f(std::string(QUIRAL_DADOS) + "/reais/" + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The bytes are loaded once, outside the loop, so each iteration times parsing from memory plus
// one segmentation, not the disk.
void LerESegmentar(benchmark::State& estado, const char* arquivo, TSegmentacao segmentacao) {
    const std::string bytes = Bytes(arquivo);
    for (auto _ : estado) {
        const TLeituraDePartitura l = LerPartitura(bytes);
        // A reading that fails stops the benchmark with its own cause as the error, rather than
        // timing the segmentation of nothing.
        if (!l.Valida) {
            estado.SkipWithError(l.Causa.c_str());
            return;
        }
        benchmark::DoNotOptimize(AnalisarPartitura(l.Partitura, segmentacao));
    }
}

// Times the parsing alone, so that the segmentation's share of LerESegmentar can be told apart.
void Ler(benchmark::State& estado, const char* arquivo) {
    const std::string bytes = Bytes(arquivo);
    for (auto _ : estado) benchmark::DoNotOptimize(LerPartitura(bytes));
}

// All three segmentations of one reading: what the desktop window does
// when the user switches between them.
void TresSegmentacoes(benchmark::State& estado, const char* arquivo) {
    const std::string bytes = Bytes(arquivo);
    for (auto _ : estado) {
        const TLeituraDePartitura l = LerPartitura(bytes);
        // All three segmentations run on the same reading, so the reading's cost is paid once per
        // iteration, not three times.
        for (const TSegmentacao s : {TSegmentacao{TModoDeSegmentacao::Acorde, 0},
                                     TSegmentacao{TModoDeSegmentacao::Compasso, 0},
                                     TSegmentacao{TModoDeSegmentacao::Janela, 4}})
            benchmark::DoNotOptimize(AnalisarPartitura(l.Partitura, s));
    }
}

// Windows over a score of many parts, 200 000 notes in all: each part's
// notes are found in one pass, so the time must not grow with the parts.
void JanelaEmMuitasPartes(benchmark::State& estado) {
    const int partes = int(estado.range(0));
    TPartitura p;
    p.Resolucao = 4;
    for (int i = 0; i < partes; ++i) p.Partes.push_back("P" + std::to_string(i));
    const int notas = 200000;
    // Note i goes to part i % partes, with times i / partes * 2 and two beyond, so the parts move
    // in lockstep. With 64 parts, notes 0..63 share times 0 and 2, and note 64 gets 2 and 4. The
    // third value, 40 + (i * 7) % 48, stays in 40..87.
    for (int i = 0; i < notas; ++i) p.Notas.push_back({i / partes * 2, i / partes * 2 + 2, 40 + (i * 7) % 48, i % partes});
    p.Compassos = {0};
    // Times grow with i, so the last note's end is the latest.
    p.Fim = p.Notas.back().Fim;
    for (auto _ : estado) benchmark::DoNotOptimize(AnalisarPartitura(p, {TModoDeSegmentacao::Janela, 3}));
    estado.SetItemsProcessed(estado.iterations() * notas);
}

}  // namespace

BENCHMARK_CAPTURE(Ler, mxl, "fuga.mxl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ler, midi, "fuga.mid")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LerESegmentar, mxl_acorde, "fuga.mxl", TSegmentacao{TModoDeSegmentacao::Acorde, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LerESegmentar, mxl_compasso, "fuga.mxl", TSegmentacao{TModoDeSegmentacao::Compasso, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LerESegmentar, mxl_janela4, "fuga.mxl", TSegmentacao{TModoDeSegmentacao::Janela, 4})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LerESegmentar, midi_acorde, "fuga.mid", TSegmentacao{TModoDeSegmentacao::Acorde, 0})
    ->Unit(benchmark::kMillisecond);
// Same as midi_acorde, but with the third field set to the fraction 0/1, which the other chord
// runs leave unset.
BENCHMARK_CAPTURE(LerESegmentar, midi_acorde_sem_tolerancia, "fuga.mid",
                  TSegmentacao{TModoDeSegmentacao::Acorde, 0, TFracaoDeSeminima{0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LerESegmentar, midi_compasso, "fuga.mid", TSegmentacao{TModoDeSegmentacao::Compasso, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LerESegmentar, midi_janela4, "fuga.mid", TSegmentacao{TModoDeSegmentacao::Janela, 4})
    ->Unit(benchmark::kMillisecond);
// The note count is the same for 1, 64 and 1024 parts, so any growth in time comes from the number
// of parts alone.
BENCHMARK(JanelaEmMuitasPartes)->Arg(1)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TresSegmentacoes, mxl, "fuga.mxl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TresSegmentacoes, midi, "fuga.mid")->Unit(benchmark::kMillisecond);
