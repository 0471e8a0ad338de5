// The set-class engine at its largest: the whole catalogue as JSON, and every
// class compared with every class.  Each should take well under a second.
#include <benchmark/benchmark.h>

#include "classes/Classes.h"
#include "classes/Json.h"
#include "classes/Serie.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The tables are built on first use; build them before timing anything.
const bool kAquecido = !Catalogo().empty();

void CatalogoEmJsonCompacto(benchmark::State& estado) {
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const std::string json = CatalogoEmJson();
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    estado.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(CatalogoEmJsonCompacto)->Unit(benchmark::kMillisecond);

// As quiral-cli --catalogo --json prints it.
void CatalogoEmJsonIndentado(benchmark::State& estado) {
    for (auto _ : estado) {
        const std::string json = CatalogoEmJson(-1, 2);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(CatalogoEmJsonIndentado)->Unit(benchmark::kMillisecond);

// The cards alone, without the JSON.
void CartoesDoCatalogoInteiro(benchmark::State& estado) {
    for (auto _ : estado) {
        const auto cartoes = CartoesDoCatalogo();
        benchmark::DoNotOptimize(cartoes.data());
    }
}
BENCHMARK(CartoesDoCatalogoInteiro)->Unit(benchmark::kMillisecond);

// All 224 x 224 comparisons of the prime forms, each from scratch.
void TodasAsComparacoes(benchmark::State& estado) {
    const auto classes = Catalogo();
    for (auto _ : estado) {
        double soma = 0;
        for (const TClasse& x : classes)
            for (const TClasse& y : classes) soma += CompararConjuntos(x.FormaPrima, y.FormaPrima).Rel.value_or(0);
        benchmark::DoNotOptimize(soma);
    }
    estado.counters["comparacoes"] = static_cast<double>(classes.size() * classes.size());
}
BENCHMARK(TodasAsComparacoes)->Unit(benchmark::kMillisecond);

// The same comparisons written as JSON.
void TodasAsComparacoesEmJson(benchmark::State& estado) {
    const auto classes = Catalogo();
    for (auto _ : estado) {
        std::size_t bytes = 0;
        for (const TClasse& x : classes)
            for (const TClasse& y : classes) bytes += ComparacaoEmJson(CompararConjuntos(x.FormaPrima, y.FormaPrima)).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(TodasAsComparacoesEmJson)->Unit(benchmark::kMillisecond);

// One card, as the terminal and the window ask for it.
void UmCartao(benchmark::State& estado) {
    for (auto _ : estado) benchmark::DoNotOptimize(MontarCartao(0x0891).Dft);
}
BENCHMARK(UmCartao)->Unit(benchmark::kMicrosecond);

// 10,000 random rows from a fixed seed, drawn once.
const std::vector<TSerie>& DezMilSeries() {
    static const std::vector<TSerie> series = [] {
        std::mt19937 gerador(12);
        std::vector<TSerie> s(10000);
        for (TSerie& serie : s) {
            for (int k = 0; k < 12; ++k) serie[static_cast<std::size_t>(k)] = k;
            std::shuffle(serie.begin(), serie.end(), gerador);
        }
        return s;
    }();
    return series;
}

// All 48 forms of each row.
void FormasDeDezMilSeries(benchmark::State& estado) {
    const auto& series = DezMilSeries();
    for (auto _ : estado)
        for (const TSerie& s : series) benchmark::DoNotOptimize(FormasDaSerie(s));
    estado.counters["series"] = static_cast<double>(series.size());
}
BENCHMARK(FormasDeDezMilSeries)->Unit(benchmark::kMillisecond);

// The whole card of each row (its 48 forms, matrix, segments, combinatoriality).
void CartoesDeDezMilSeries(benchmark::State& estado) {
    const auto& series = DezMilSeries();
    for (auto _ : estado)
        for (const TSerie& s : series) benchmark::DoNotOptimize(MontarCartaoDeSerie(s).Combinatorias.data());
    estado.counters["series"] = static_cast<double>(series.size());
}
BENCHMARK(CartoesDeDezMilSeries)->Unit(benchmark::kMillisecond);

}  // namespace
