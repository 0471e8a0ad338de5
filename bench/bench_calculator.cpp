// Speed of the keystroke processor: keys per second over a realistic script,
// and the slowest single keys (the listings of every superset or subset).
// Goal: no single key slower than 16 ms.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"

namespace {

// Sessions as a user types them: sets, chains of transformations, analyses,
// reports, a subset listing, backspace, scrolling, exchange and clearing.
const char* const Roteiro =
    "0 4 7 Ti 5 R = FP "
    "CLR 0 1 4 6 Ix 5 3 M7 Rp - 2 Vi "
    "CLR 2 6 9 A Tn 3 In 7 C FN "
    "CLR 0 3 7 Ti 7 XY R M5 ER = SI "
    "CLR 0 1 2 3 4 5 6 7 8 9 A B > > < Ci "
    "CLR 0 4 7 B MD "
    "CLR 1 5 8 Ix 4 = iO ST XS VI "
    "CLR 0 2 4 7 sn 3 "
    "CLR 0 4 8 sb 0 4 = "
    "CLR 0 1 3 7 Ti 5 BS BS 2 R BS M7 = CC "
    "CLR 5 7 9 0 2 dn = "
    "CLROUT ";

std::vector<const TDefinicaoTecla*> Teclas(const char* roteiro, std::vector<TComando>& comandos,
                                           std::vector<int>& posComando) {
    std::vector<const TDefinicaoTecla*> r;
    std::istringstream in(roteiro);
    std::string nome;
    while (in >> nome) {
        if (const auto* t = ProcurarTecla(nome)) {
            r.push_back(t);
        } else {
            comandos.push_back(*ProcurarComando(nome));
            posComando.push_back(static_cast<int>(r.size()));
            r.push_back(nullptr);
        }
    }
    return r;
}

void BM_RoteiroRealista(benchmark::State& state) {
    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);
    std::vector<TComando> comandos;
    std::vector<int> pos;
    const auto teclas = Teclas(Roteiro, comandos, pos);
    std::int64_t n = 0;
    for (auto _ : state) {
        std::size_t c = 0;
        for (const auto* t : teclas) {
            if (t) {
                calc.PressionarBotao(*t);
            } else {
                calc.Executar(comandos[c++]);
            }
        }
        n += static_cast<std::int64_t>(teclas.size());
    }
    state.SetItemsProcessed(n);
    state.counters["teclas_por_roteiro"] = static_cast<double>(teclas.size());
}
BENCHMARK(BM_RoteiroRealista)->Unit(benchmark::kMicrosecond);

// One completion key that runs a whole listing, from a prepared state.
void TeclaLenta(benchmark::State& state, const char* entrada, const char* operando, const char* token) {
    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);
    for (auto _ : state) {
        log.Texto.clear();
        calc.Estado = TEstado::EsperaTamanho;
        calc.Linhas = {operando, entrada, std::string(" C") + token, "", "BM"};
        calc.TeclaProc(Teclas::Completar);
        benchmark::DoNotOptimize(log.Texto.data());
    }
    state.counters["bytes_de_log"] = static_cast<double>(log.Texto.size());
}

// Sn with "u" on an empty set: 4,094 candidates, the slowest key there is.
void BM_SnUConjuntoVazio(benchmark::State& s) { TeclaLenta(s, " 0 1 2 3 4 5 6 7 8 9 10 11", "", " S("); }
// Sn with "u" on one note: 2,046 candidates.
void BM_SnUUmaNota(benchmark::State& s) { TeclaLenta(s, " 0", " 0", " S("); }
// sn with "u" on all twelve notes: 4,082 candidates.
void BM_snUDozeNotas(benchmark::State& s) {
    TeclaLenta(s, " 0 1 2 3 4 5 6 7 8 9 10 11", " 0 1 2 3 4 5 6 7 8 9 10 11", " s(");
}
BENCHMARK(BM_SnUConjuntoVazio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnUUmaNota)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_snUDozeNotas)->Unit(benchmark::kMillisecond);

// The same slowest key pressed as a user does: twelve notes, C, Sn, completion.
void BM_SnUPorTeclas(benchmark::State& state) {
    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);
    for (auto _ : state) {
        state.PauseTiming();
        log.Texto.clear();
        calc.LimparVisor();
        for (int v = 0; v < 12; ++v) calc.TeclaProc(Teclas::Nota(v));
        calc.Pressionar("C");
        calc.Pressionar("Sn");
        state.ResumeTiming();
        calc.TeclaProc(Teclas::Completar);
    }
}
BENCHMARK(BM_SnUPorTeclas)->Unit(benchmark::kMillisecond);

// Every non-empty set through the calculator as a user would type it: the
// notes, then each analysis and table key in turn (FP FN Vi VI XS ST SI iO
// Ci CC MI), 4,095 sets of 11 results each per iteration.
void BM_LoteDeAnalises(benchmark::State& state) {
    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);
    std::vector<const TDefinicaoTecla*> analises;
    for (const char* nome : {"FP", "FN", "Vi", "VI", "XS", "ST", "SI", "iO", "Ci", "CC", "MI"})
        analises.push_back(ProcurarTecla(nome));
    std::int64_t conjuntos = 0;
    for (auto _ : state) {
        for (unsigned mascara = 1; mascara < 4096; ++mascara) {
            calc.LimparTudo();
            for (int v = 0; v < 12; ++v)
                if (mascara & (1u << v)) calc.TeclaProc(Teclas::Nota(v));
            for (const auto* t : analises) calc.PressionarBotao(*t);
        }
        benchmark::DoNotOptimize(log.Texto.data());
        conjuntos += 4095;
    }
    state.SetItemsProcessed(conjuntos);
}
BENCHMARK(BM_LoteDeAnalises)->Unit(benchmark::kMillisecond);

}  // namespace
