// Prime form, normal form and interval vector of every pitch-class set: the
// work the subset listings do for each set they name.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/ColecaoNotas.h"

namespace {

// Builds all 4096 subsets of the twelve pitch classes, with bit p of the mask putting the token
// for p in, in ascending order. Mask 0 gives the empty set, and mask 5 (bits 0 and 2) gives {"0",
// "2"}.
std::vector<std::vector<std::string>> TodosOsConjuntos() {
    std::vector<std::vector<std::string>> conjuntos;
    for (unsigned mascara = 0; mascara < 4096; ++mascara) {
        std::vector<std::string> tokens;
        for (int p = 0; p < 12; ++p)
            if (mascara & (1u << p)) tokens.push_back(std::to_string(p));
        conjuntos.push_back(std::move(tokens));
    }
    return conjuntos;
}

template <typename Analise>
void Medir(benchmark::State& state, Analise analise) {
    // The sets are made before the timed loop, so only filling, analysing and releasing the
    // collection is timed.
    const auto conjuntos = TodosOsConjuntos();
    // One collection is reused for every set; each CriarComNotas is paired with a Liberar before
    // the next set fills it.
    TColecaoNumerica c;
    for (auto _ : state) {
        for (const auto& tokens : conjuntos) {
            c.CriarComNotas(static_cast<std::uint16_t>(tokens.size()), 12, false, tokens);
            analise(c);
            benchmark::DoNotOptimize(c.Notas.data());
            c.Liberar();
        }
    }
    // Each iteration goes through all 4096 sets, so the items-per-second rate counts sets.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 4096);
}

void BM_FormaPrima4096(benchmark::State& state) {
    Medir(state, [](TColecaoNumerica& c) { c.FormaPrima(); });
}
BENCHMARK(BM_FormaPrima4096)->Unit(benchmark::kMillisecond);

void BM_FormaNormal4096(benchmark::State& state) {
    Medir(state, [](TColecaoNumerica& c) { c.FormaNormal(); });
}
BENCHMARK(BM_FormaNormal4096)->Unit(benchmark::kMillisecond);

void BM_VetorIntervalar4096(benchmark::State& state) {
    Medir(state, [](TColecaoNumerica& c) { benchmark::DoNotOptimize(c.VetorIntervalar()); });
}
BENCHMARK(BM_VetorIntervalar4096)->Unit(benchmark::kMillisecond);

}  // namespace
