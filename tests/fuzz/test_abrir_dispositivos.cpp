// Opening a log that is not a plain file: an endless device such as
// /dev/zero, or a named pipe nobody writes to.  The output window must answer
// with a message naming the file, not read forever, exhaust the memory or
// hang.  Each row runs LerLog in a child process with a memory cap and an
// alarm, so a fault shows as a failed row, never as a stuck or starved
// machine.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cstdlib>
#include <functional>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/ArquivoLog.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUIRAL_COM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIRAL_COM_ASAN 1
#endif
#endif

namespace {

// The child's verdict: 0 refused with a message naming the file, 1 accepted
// as if it were a log, 2 refused without naming it, 3 an exception (memory
// exhausted), 100 + n killed by signal n.
int LerNoFilho(const std::string& nome) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(5);
#if !defined(QUIRAL_COM_ASAN)
        const rlimit limite{512L << 20, 512L << 20};
        ::setrlimit(RLIMIT_AS, &limite);
#endif
        try {
            QStringList linhas;
            const TResultadoArquivo r = LerLog(QString::fromStdString(nome), linhas);
            ::_exit(r.Ok ? 1 : r.Erro.contains(QString::fromStdString(nome)) ? 0 : 2);
        } catch (...) {
            // In the program an exception here ends it (Qt does not pass
            // exceptions through its event loop).
            ::_exit(3);
        }
    }
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    if (WIFSIGNALED(estado)) return 100 + WTERMSIG(estado);
    return WEXITSTATUS(estado);
}

std::string Explicar(int v) {
    switch (v) {
        case 0: return "refused with a message naming the file";
        case 1: return "read as a log";
        case 2: return "refused without naming the file";
        case 3: return "exception while reading (memory exhausted): the program would end";
        default:
            return v - 100 == SIGALRM ? std::string("still reading after 5 s (hung or endless)")
                                      : "killed by signal " + std::to_string(v - 100) + " (crash or out of memory)";
    }
}

TEST(AbrirEspeciais, EndlessOrSilentSourcesAreRefused) {
    char modelo[] = "/tmp/quiral-abrir-XXXXXX";
    ASSERT_NE(::mkdtemp(modelo), nullptr);
    const std::string pasta = modelo;
    const std::string fifo = pasta + "/pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct TCaso {
        const char* Nome;
        std::string Arquivo;
        bool Infinito;  // reads without end: needs the memory cap
    };
    const TCaso casos[] = {
        {"endless device", "/dev/zero", true},
        {"named pipe without a writer", fifo, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
#if defined(QUIRAL_COM_ASAN)
        // The address sanitizer reserves the whole address space, so the
        // child cannot be given a memory cap: an endless read would take
        // gigabytes of a shared machine before the alarm.
        if (c.Infinito) continue;
#endif
        const int v = LerNoFilho(c.Arquivo);
        EXPECT_EQ(v, 0) << c.Arquivo << ": " << Explicar(v);
    }
    ::unlink(fifo.c_str());
    ::rmdir(pasta.c_str());
}

}  // namespace
