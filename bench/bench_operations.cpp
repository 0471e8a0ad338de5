// The heaviest listings of the operations layer.  Each iteration writes its
// lines into a string log, cleared between iterations.
#include <benchmark/benchmark.h>

#include <string>

#include "Avaliacao.h"
#include "Operacoes.h"

namespace {

void Listagem(benchmark::State& estado, OperacaoDeLista rotina, const std::string& operando, const std::string& parametro) {
    TSaidaTexto saida;
    DefinirSaida(&saida);
    for (auto _ : estado) {
        saida.Texto.clear();
        rotina(operando, parametro);
        benchmark::DoNotOptimize(saida.Texto.data());
    }
    estado.counters["log_bytes"] = static_cast<double>(saida.Texto.size());
    DefinirSaida(nullptr);
}

// The same listings as the first run of a program sees them: every set they
// meet is evaluated afresh.
void ListagemFria(benchmark::State& estado, OperacaoDeLista rotina, const std::string& operando, const std::string& parametro) {
    TSaidaTexto saida;
    DefinirSaida(&saida);
    for (auto _ : estado) {
        estado.PauseTiming();
        EsquecerAvaliacoes();
        saida.Texto.clear();
        estado.ResumeTiming();
        rotina(operando, parametro);
        benchmark::DoNotOptimize(saida.Texto.data());
    }
    DefinirSaida(nullptr);
}

void BM_SuperconjuntosTodosDoVazio_Frio(benchmark::State& estado) { ListagemFria(estado, SuperconjuntosDeN, "", "u"); }
void BM_SuperconjuntosTodosDeUmaNota_Frio(benchmark::State& estado) { ListagemFria(estado, SuperconjuntosDeN, " 5", "u"); }
void BM_SubconjuntosTodosDoAgregado_Frio(benchmark::State& estado) {
    ListagemFria(estado, SubconjuntosDeN, " 0 1 2 3 4 5 6 7 8 9 10 11", "u");
}

void BM_SuperconjuntosTodosDoVazio(benchmark::State& estado) { Listagem(estado, SuperconjuntosDeN, "", "u"); }
void BM_SuperconjuntosTodosDeUmaNota(benchmark::State& estado) { Listagem(estado, SuperconjuntosDeN, " 5", "u"); }
void BM_SubconjuntosTodosDoAgregado(benchmark::State& estado) {
    Listagem(estado, SubconjuntosDeN, " 0 1 2 3 4 5 6 7 8 9 10 11", "u");
}

// CC on every one of the 4096 sets, one run per iteration.
void BM_ClasseDeConjuntosDeTodos(benchmark::State& estado) {
    TSaidaTexto saida;
    DefinirSaida(&saida);
    TLinhas linhas{};
    for (auto _ : estado) {
        for (unsigned mascara = 0; mascara < 4096; ++mascara) {
            linhas[Operando] = TextoDaMascara(static_cast<TMascara>(mascara));
            saida.Texto.clear();
            EscreverClasseDeConjuntos(linhas);
        }
        benchmark::DoNotOptimize(saida.Texto.data());
    }
    DefinirSaida(nullptr);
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
BENCHMARK(BM_SuperconjuntosTodosDoVazio_Frio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuperconjuntosTodosDeUmaNota_Frio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubconjuntosTodosDoAgregado_Frio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClasseDeConjuntosDeTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormaPrimaDeTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormaNormalDeTodos)->Unit(benchmark::kMillisecond);
