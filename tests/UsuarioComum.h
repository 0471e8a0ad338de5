#pragma once
// Read-only files and folders stop everyone but root, and the tests often run
// as root (in containers, always).  A test of them starts with
//
//     if (RodadoComoUsuarioComum()) return;
//
// As root, that runs the same test again in a child process of this test
// program with the privileges of "nobody", reports its result here, and the
// test returns; as anyone else it returns false and the test goes on.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char** environ;

inline bool RodadoComoUsuarioComum() {
    if (::geteuid() != 0) return false;
    const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filtro = std::string("--gtest_filter=") + teste->test_suite_name() + "." + teste->name();
    uid_t uid = 65534;
    gid_t gid = 65534;
    if (const passwd* pw = ::getpwnam("nobody")) {
        uid = pw->pw_uid;
        gid = pw->pw_gid;
    }
    // Opened while still root: the child runs it by descriptor, whatever the
    // folders on the way let "nobody" reach.
    const int programa = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    int canal[2];
    if (programa < 0 || ::pipe(canal) != 0) {
        ADD_FAILURE() << "não foi possível preparar o processo sem privilégios";
        return true;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(canal[1], 1);
        ::dup2(canal[1], 2);
        ::close(canal[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
        char* argumentos[] = {const_cast<char*>("teste"), const_cast<char*>(filtro.c_str()), nullptr};
        ::fexecve(programa, argumentos, environ);
        ::_exit(127);
    }
    ::close(canal[1]);
    ::close(programa);
    std::string saida;
    char bloco[4096];
    for (ssize_t n; (n = ::read(canal[0], bloco, sizeof bloco)) > 0;) saida.append(bloco, static_cast<std::size_t>(n));
    ::close(canal[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "como o usuário " << uid << ":\n" << saida;
    // Passed, not skipped and not left out by the filter.
    EXPECT_NE(saida.find("[  PASSED  ] 1 test."), std::string::npos) << saida;
    EXPECT_EQ(saida.find("[  SKIPPED ]"), std::string::npos) << saida;
    return true;
}
