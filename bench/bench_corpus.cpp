// A corpus as quiral-cli --analisar PASTA --resumo analyses it, the whole
// process timed from outside, on a corpus generated here: copies of the test
// fugue, 5 in 6 as a MIDI file and 1 in 6 as compressed MusicXML, in
// subfolders of 100 files.
//
//   BM_Corpus/<files>/<workers>   the run with --tarefas <workers>
//     counters: arquivos_por_s (files per second of wall time), pico_MB (the
//     process's peak resident memory), cpu_s (its user + system time)
//
// Goals: 1,200 files in under 5 s on 2 cores, about twice the files per
// second of one worker; the peak memory for 12,000 files within 20 % of that
// for 1,200 (the results are streamed, not kept).  The corpora are made once
// under the temporary folder and removed at the end (QUIRAL_BENCH_PASTA
// names another folder, kept).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TPasta {
    fs::path Caminho;
    bool Apagar = false;
    TPasta() {
        if (const char* p = std::getenv("QUIRAL_BENCH_PASTA")) {
            Caminho = p;
        } else {
            Caminho = fs::temp_directory_path() / ("quiral-bench-corpus-" + std::to_string(getpid()));
            Apagar = true;
        }
        fs::create_directories(Caminho);
    }
    ~TPasta() {
        std::error_code e;
        if (Apagar) fs::remove_all(Caminho, e);
    }
};

TPasta& Pasta() {
    static TPasta p;
    return p;
}

// The corpus of `total` files, made on first use.
const fs::path& Corpus(int total) {
    static std::map<int, fs::path> feitos;
    auto& pasta = feitos[total];
    if (!pasta.empty()) return pasta;
    pasta = Pasta().Caminho / ("corpus-" + std::to_string(total));
    if (!fs::exists(pasta / "pronto")) {
        const fs::path dados = QUIRAL_DADOS;
        for (int i = 0; i < total; ++i) {
            const bool xml = i % 6 == 5;
            char nome[64];
            std::snprintf(nome, sizeof nome, "%03d/fuga-%05d.%s", i / 100, i, xml ? "mxl" : "mid");
            fs::create_directories((pasta / nome).parent_path());
            fs::copy_file(dados / (xml ? "fuga.mxl" : "fuga.mid"), pasta / nome, fs::copy_options::overwrite_existing);
        }
        std::fclose(std::fopen((pasta / "pronto").c_str(), "w"));
    }
    return pasta;
}

struct TUso {
    double Parede = 0, Cpu = 0, PicoMB = 0;
};

// Runs the command with its outputs into /dev/null.
TUso Rodar(const std::vector<std::string>& comando) {
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, STDIN_FILENO);
        dup2(nulo, STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& a : comando) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    TUso r;
    r.Parede = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    r.Cpu = double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
    r.PicoMB = double(uso.ru_maxrss) / 1024.0;
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) throw std::runtime_error(comando[0] + " falhou");
    return r;
}

void BM_Corpus(benchmark::State& state) {
    const int total = int(state.range(0));
    const std::string tarefas = std::to_string(state.range(1));
    const fs::path& corpus = Corpus(total);
    TUso soma;
    double pico = 0;
    for (auto _ : state) {
        const TUso u = Rodar({QUIRAL_CLI, "--analisar", corpus.string(), "--resumo", "--tarefas", tarefas});
        state.SetIterationTime(u.Parede);
        soma.Parede += u.Parede;
        soma.Cpu += u.Cpu;
        pico = std::max(pico, u.PicoMB);
    }
    const double n = double(state.iterations());
    state.counters["arquivos_por_s"] = double(total) * n / soma.Parede;
    state.counters["cpu_s"] = soma.Cpu / n;
    state.counters["pico_MB"] = pico;
}

BENCHMARK(BM_Corpus)->Args({1200, 1})->Args({1200, 2})->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Corpus)->Args({12000, 2})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
