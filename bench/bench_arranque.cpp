// What the user waits for when the desktop program starts: from the fork to
// the first window mapped on an X server of our own (Xvfb), paired run by run
// with an empty Qt 6 window (bench/janela_vazia.cpp), so that the ratio holds
// when the machine's speed drifts, and with a window that shows a menu bar
// and a line of text (bench/janela_texto.cpp): the floor of any window with
// text, which pays for the fonts the empty one never loads.  Each repetition
// is one such group; the median of the repetitions is the figure to quote.
//
//   bench_arranque [--benchmark_repetitions=N]
//
// QUIRAL_ARRANQUE_ANTES=/path/to/an/older/quiral adds that program to every
// group, for a before/after comparison: antes_ms, razao_antes (to the same
// group's empty window), cpu_antes_ms and razao_cpu_antes.
// QUIRAL_ARRANQUE_REPETICOES=N repeats each group N times instead of 7: on
// a machine whose speed wanders, a before/after of a few milliseconds needs
// some 25.
//
// Counters: ms (the program, also the benchmark's time), vazia_ms (the empty
// window of the same pair), razao (their ratio); cpu_ms, cpu_vazia_ms and
// razao_cpu the same for the processor time used (user and system), which a
// busy machine disturbs less; texto_ms, cpu_texto_ms, razao_texto and
// razao_cpu_texto against the window with text; rss_MB and rss_vazia_MB
// (peak resident memory); faltas, faltas_vazia, faltas_texto the minor page
// faults of each (on a virtual machine each costs microseconds, and they are
// much of the difference between the programs).  Each program is killed as soon as its window is up.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Relogio = std::chrono::steady_clock;

struct TMedida {
    double Ms = 0;
    double CpuMs = 0;  // user + system, up to about the mapping: steadier than Ms on a busy machine
    double RssMB = 0;
    double Faltas = 0;  // page faults served without reading the disk: mapping the libraries, first touches
};

// An X server of our own for the whole run, and a connection to it that
// watches every top-level window being mapped.
class TServidorX {
public:
    TServidorX() {
        int canal[2];
        if (::pipe(canal) != 0) throw std::runtime_error("pipe");
        Pid = ::fork();
        if (Pid == 0) {
            ::close(canal[0]);
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(nulo, 1);
            ::dup2(nulo, 2);
            const std::string fd = std::to_string(canal[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1600x1000x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(canal[1]);
        // Xvfb writes its display number once it takes connections.
        std::string numero;
        char c;
        while (::read(canal[0], &c, 1) == 1 && c != '\n') numero += c;
        ::close(canal[0]);
        if (numero.empty()) throw std::runtime_error("Xvfb não iniciou (o pacote xvfb está instalado?)");
        Tela = ":" + numero;
        Conexao = xcb_connect(Tela.c_str(), nullptr);
        if (xcb_connection_has_error(Conexao)) throw std::runtime_error("sem conexão com " + Tela);
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(Conexao)).data->root;
        const std::uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(Conexao, raiz, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(Conexao);
    }
    ~TServidorX() {
        if (Conexao) xcb_disconnect(Conexao);
        if (Pid > 0) {
            ::kill(Pid, SIGTERM);
            ::waitpid(Pid, nullptr, 0);
        }
    }

    // Starts the program and times it up to its first top-level window
    // mapped; then ends it.
    TMedida Medir(const std::string& programa, const fs::path& configuracao) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(Conexao)) std::free(e);  // the last run's
        const auto inicio = Relogio::now();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("DISPLAY", Tela.c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "xcb", 1);
            ::setenv("QUIRAL_CONFIG_DIR", configuracao.c_str(), 1);
            const int nulo = ::open("/dev/null", O_WRONLY);
            ::dup2(nulo, 1);
            ::dup2(nulo, 2);
            ::execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        bool mapeada = false;
        auto fim = inicio;
        pollfd p{xcb_get_file_descriptor(Conexao), POLLIN, 0};
        while (!mapeada && ::poll(&p, 1, 20000) > 0) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(Conexao)) {
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                    !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect && !mapeada) {
                    fim = Relogio::now();
                    mapeada = true;
                }
                std::free(e);
            }
            if (xcb_connection_has_error(Conexao)) break;
        }
        ::kill(pid, SIGKILL);
        rusage uso{};
        ::wait4(pid, nullptr, 0, &uso);
        if (!mapeada) throw std::runtime_error(programa + " não mostrou uma janela em 20 s");
        const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
        return {std::chrono::duration<double, std::milli>(fim - inicio).count(), ms(uso.ru_utime) + ms(uso.ru_stime),
                uso.ru_maxrss / 1024.0, static_cast<double>(uso.ru_minflt)};
    }

private:
    pid_t Pid = -1;
    std::string Tela;
    xcb_connection_t* Conexao = nullptr;
};

TServidorX& Servidor() {
    static TServidorX servidor;
    return servidor;
}

// The folder of settings every run shares, made at the first run.  The
// first start of each program writes them and warms the caches; it is not
// counted, as a user's second start would find them.
const fs::path& PastaDeConfiguracao() {
    static const fs::path pasta = [] {
        const fs::path p = fs::temp_directory_path() / ("quiral-bench-arranque-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return pasta;
}

// One group per repetition: the program, the older one if given, the empty
// window and the window with text, one after the other, so that all four
// see the same machine.
void Arranque(benchmark::State& estado, const std::string& programa, const std::string& antes) {
    TMedida medida, anterior, vazia, texto;
    auto medir = [](const std::string& p) { return Servidor().Medir(p, PastaDeConfiguracao()); };
    try {
        // The first start of each writes the settings and warms the caches.
        for (const std::string& p : {programa, antes, std::string(QUIRAL_JANELA_VAZIA), std::string(QUIRAL_JANELA_TEXTO)})
            if (!p.empty()) medir(p);
        for (auto _ : estado) {
            medida = medir(programa);
            if (!antes.empty()) anterior = medir(antes);
            vazia = medir(QUIRAL_JANELA_VAZIA);
            texto = medir(QUIRAL_JANELA_TEXTO);
            estado.SetIterationTime(medida.Ms / 1000.0);
        }
    } catch (const std::exception& e) {
        estado.SkipWithError(e.what());
    }
    auto razao = [](double a, double b) { return b > 0 ? a / b : 0; };
    estado.counters["ms"] = medida.Ms;
    estado.counters["vazia_ms"] = vazia.Ms;
    estado.counters["razao"] = razao(medida.Ms, vazia.Ms);
    estado.counters["cpu_ms"] = medida.CpuMs;
    estado.counters["cpu_vazia_ms"] = vazia.CpuMs;
    estado.counters["razao_cpu"] = razao(medida.CpuMs, vazia.CpuMs);
    estado.counters["texto_ms"] = texto.Ms;
    estado.counters["razao_texto"] = razao(medida.Ms, texto.Ms);
    estado.counters["cpu_texto_ms"] = texto.CpuMs;
    estado.counters["razao_cpu_texto"] = razao(medida.CpuMs, texto.CpuMs);
    estado.counters["rss_MB"] = medida.RssMB;
    estado.counters["rss_vazia_MB"] = vazia.RssMB;
    estado.counters["faltas"] = medida.Faltas;
    estado.counters["faltas_vazia"] = vazia.Faltas;
    estado.counters["faltas_texto"] = texto.Faltas;
    if (!antes.empty()) {
        estado.counters["antes_ms"] = anterior.Ms;
        estado.counters["razao_antes"] = razao(anterior.Ms, vazia.Ms);
        estado.counters["cpu_antes_ms"] = anterior.CpuMs;
        estado.counters["razao_cpu_antes"] = razao(anterior.CpuMs, vazia.CpuMs);
        estado.counters["faltas_antes"] = anterior.Faltas;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* antes = std::getenv("QUIRAL_ARRANQUE_ANTES");
    int repeticoes = 7;
    if (const char* n = std::getenv("QUIRAL_ARRANQUE_REPETICOES"); n && std::atoi(n) > 0) repeticoes = std::atoi(n);
    benchmark::RegisterBenchmark("BM_ArranqueAteAPrimeiraJanela",
                                 [antes = std::string(antes ? antes : "")](benchmark::State& s) {
                                     Arranque(s, QUIRAL_PROGRAMA, antes);
                                 })
        ->Iterations(1)
        ->Repetitions(repeticoes)
        ->UseManualTime()
        ->DisplayAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(PastaDeConfiguracao(), ec);
    return 0;
}
