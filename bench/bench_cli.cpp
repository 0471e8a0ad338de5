// What a user of quiral-cli waits for, end to end: the program started,
// its keys read, the log printed into a pipe and read to the end.
//
//   BM_Cli_Lote/<program>       every non-empty set (4,095) with FP FN Vi VI XS
//                               ST SI iO Ci CC MI, as a key file (200 KB of
//                               keys, 2.5 MB of log)
//   BM_Cat_Lote                 the I/O floor: cat moving the same log
//                               through the same pipe
//   BM_Cli_TeclaMaisLenta/<p>   the slowest key: Sn with "u" on the empty set,
//                               one whole process
//   BM_Cli_SemTecla/<p>         the same start without that key
//   BM_Cli_PorTecla/<p>         the slowest key's own cost, apart from the
//                               start: a key file with it 100 times, less
//                               the same file without it, divided by 100
//                               (counter ms_por_tecla)
//
// Goals: the batch at most 6 times the floor; the slowest key under 1 ms.
// Set QUIRAL_CLI_ANTERIOR to another quiral-cli (an older build) to time it
// side by side with this one in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the program with its standard output into a pipe read to the end;
// gives the number of bytes read and adds the process's own processor time
// (user + system, in seconds) to `cpu`: on a shared machine it varies less
// than the wall time.
std::size_t RodarPorPipe(const std::vector<std::string>& comando, double& cpu) {
    int tubo[2];
    if (pipe(tubo) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(tubo[1], STDOUT_FILENO);
        close(tubo[0]);
        close(tubo[1]);
        const int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, STDIN_FILENO);
        std::vector<char*> argv;
        for (const auto& a : comando) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(tubo[1]);
    static char bloco[1 << 16];
    std::size_t total = 0;
    for (ssize_t n; (n = read(tubo[0], bloco, sizeof bloco)) != 0;) {
        if (n < 0) break;
        total += static_cast<std::size_t>(n);
    }
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    cpu += static_cast<double>(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           static_cast<double>(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) throw std::runtime_error(comando[0] + " falhou");
    return total;
}

const fs::path& Pasta() {
    static const fs::path p = [] {
        const fs::path d = fs::temp_directory_path() / ("quiral-bench-cli-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return p;
}

// The batch as a key file: one line per set, cleared first.
const fs::path& ArquivoDoLote() {
    static const fs::path arquivo = [] {
        const char* const nomes = "0123456789AB";
        std::string texto;
        for (unsigned m = 1; m < 4096; ++m) {
            texto += "CLR";
            for (int v = 0; v < 12; ++v)
                if (m & (1u << v)) (texto += ' ') += nomes[v];
            texto += " FP FN Vi VI XS ST SI iO Ci CC MI\n";
        }
        const fs::path a = Pasta() / "lote.txt";
        std::ofstream(a, std::ios::binary) << texto;
        return a;
    }();
    return arquivo;
}

// The batch's log as this build prints it, for cat to move.
const fs::path& LogDoLote() {
    static const fs::path arquivo = [] {
        const fs::path a = Pasta() / "lote.log";
        const std::string comando = std::string("'") + QUIRAL_CLI + "' '" + ArquivoDoLote().string() + "' > '" +
                                    a.string() + "'";
        if (std::system(comando.c_str()) != 0) throw std::runtime_error("quiral-cli falhou no lote");
        return a;
    }();
    return arquivo;
}

// The slowest key again and again, each time on the set entered anew, as
// a key file; without it, the same file is the start, the entries and the
// clears alone.
constexpr int kVezes = 100;
const std::string kEntrada = "CLR 0 1 2 3 4 5 6 7 8 9 A B C";

const fs::path& ArquivoDeVezes(bool comTecla) {
    auto fazer = [](bool com, const char* nome) {
        std::string texto;
        for (int i = 0; i < kVezes; ++i) texto += kEntrada + (com ? " Sn =\n" : "\n");
        const fs::path a = Pasta() / nome;
        std::ofstream(a, std::ios::binary) << texto;
        return a;
    };
    static const fs::path com = fazer(true, "vezes.txt"), sem = fazer(false, "vezes-sem.txt");
    return comTecla ? com : sem;
}

void Medir(benchmark::State& state, const std::vector<std::string>& comando) {
    std::size_t bytes = 0;
    double cpu = 0;
    for (auto _ : state) bytes = RodarPorPipe(comando, cpu);
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
    state.counters["bytes_de_saida"] = static_cast<double>(bytes);
    state.counters["cpu_do_processo_ms"] =
        benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
}

const std::string kTeclaLenta = "0 1 2 3 4 5 6 7 8 9 A B C Sn";

// Both files in each iteration, side by side: the difference holds only
// the keys, whatever the machine's load did meanwhile.
void MedirPorTecla(benchmark::State& state, const std::string& programa) {
    using Relogio = std::chrono::steady_clock;
    double com = 0, sem = 0, cpu = 0;
    for (auto _ : state) {
        const auto t0 = Relogio::now();
        RodarPorPipe({programa, ArquivoDeVezes(false).string()}, cpu);
        const auto t1 = Relogio::now();
        RodarPorPipe({programa, ArquivoDeVezes(true).string()}, cpu);
        const auto t2 = Relogio::now();
        sem += std::chrono::duration<double>(t1 - t0).count();
        com += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ms_por_tecla"] = benchmark::Counter((com - sem) * 1000 / kVezes, benchmark::Counter::kAvgIterations);
    state.counters["ms_sem_a_tecla"] = benchmark::Counter(sem * 1000, benchmark::Counter::kAvgIterations);
}

void Registrar(const std::string& rotulo, const std::string& programa) {
    benchmark::RegisterBenchmark(("BM_Cli_Lote/" + rotulo).c_str(), [programa](benchmark::State& s) {
        Medir(s, {programa, ArquivoDoLote().string()});
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Cli_TeclaMaisLenta/" + rotulo).c_str(), [programa](benchmark::State& s) {
        Medir(s, {programa, "-e", kTeclaLenta + " ="});
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Cli_SemTecla/" + rotulo).c_str(), [programa](benchmark::State& s) {
        Medir(s, {programa, "-e", kTeclaLenta});
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Cli_PorTecla/" + rotulo).c_str(), [programa](benchmark::State& s) {
        MedirPorTecla(s, programa);
    })->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_Cat_Lote", [](benchmark::State& s) {
        Medir(s, {"cat", LogDoLote().string()});
    })->Unit(benchmark::kMillisecond)->UseRealTime();
    Registrar("este", QUIRAL_CLI);
    if (const char* anterior = std::getenv("QUIRAL_CLI_ANTERIOR"); anterior && *anterior)
        Registrar("anterior", anterior);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code e;
    fs::remove_all(Pasta(), e);
    return 0;
}
