// quiral-cli run in-process: what the terminal's tests of each command family
// share (status, standard output and standard error of one command line).
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

struct TExecucao {
    int Estado = -1;
    std::string Saida, Erro;
};

// `texto`: what the command reads on standard input (--praticar, keys).
inline TExecucao Executar(const std::vector<std::string>& argumentos, const std::string& texto = "") {
    std::istringstream entrada(texto);
    std::ostringstream saida, erro;
    TExecucao r;
    r.Estado = ExecutarCli(argumentos, entrada, saida, erro, false);
    r.Saida = saida.str();
    r.Erro = erro.str();
    return r;
}

inline bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }
