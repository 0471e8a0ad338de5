// The heaviest listings of the operations layer, and CC, FP and FN over
// every set.  The table of forms they read is built on first use, once per
// process, before the first iteration is timed.
#include <benchmark/benchmark.h>

#include <string>

#include "operations/Avaliacao.h"
#include "operations/Operacoes.h"

namespace {

void Listagem(benchmark::State& estado, OperacaoDeLista rotina, const std::string& operando, const std::string& parametro) {
    std::size_t linhas = 0;
    for (auto _ : estado) {
        const TLinhasDeLog l = rotina(operando, parametro);
        linhas = l.size();
        benchmark::DoNotOptimize(l.data());
    }
    estado.counters["linhas"] = static_cast<double>(linhas);
}

void BM_SuperconjuntosTodosDoVazio(benchmark::State& estado) { Listagem(estado, SuperconjuntosDeN, "", "u"); }
void BM_SuperconjuntosTodosDeUmaNota(benchmark::State& estado) { Listagem(estado, SuperconjuntosDeN, " 5", "u"); }
void BM_SubconjuntosTodosDoAgregado(benchmark::State& estado) {
    Listagem(estado, SubconjuntosDeN, " 0 1 2 3 4 5 6 7 8 9 10 11", "u");
}

// CC on every one of the 4096 sets, one run per iteration.
void BM_ClasseDeConjuntosDeTodos(benchmark::State& estado) {
    for (auto _ : estado) {
        for (unsigned mascara = 0; mascara < 4096; ++mascara)
            benchmark::DoNotOptimize(EscreverClasseDeConjuntos(TextoDaMascara(static_cast<TMascara>(mascara))));
    }
}

// FP (and FN, for comparison) on every one of the 4096 sets.
void TodasAsAnalises(benchmark::State& estado, OperacaoSimples rotina) {
    for (auto _ : estado) {
        for (unsigned mascara = 0; mascara < 4096; ++mascara) benchmark::DoNotOptimize(rotina(TextoDaMascara(static_cast<TMascara>(mascara))));
    }
}
void BM_FormaPrimaDeTodos(benchmark::State& estado) { TodasAsAnalises(estado, CalcularFormaPrima); }
void BM_FormaNormalDeTodos(benchmark::State& estado) { TodasAsAnalises(estado, CalcularFormaNormal); }

}  // namespace

BENCHMARK(BM_SuperconjuntosTodosDoVazio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuperconjuntosTodosDeUmaNota)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubconjuntosTodosDoAgregado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClasseDeConjuntosDeTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormaPrimaDeTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormaNormalDeTodos)->Unit(benchmark::kMillisecond);
