#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "idiomas/Idiomas.h"

int main(int argc, char** argv) {
    // The streams keep buffers of their own instead of going through C's
    // stdio at every write: a long log is written in large blocks.
    std::ios::sync_with_stdio(false);
    DefinirIdioma(IdiomaDoAmbiente());
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    return ExecutarCli(argumentos, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) != 0);
}
