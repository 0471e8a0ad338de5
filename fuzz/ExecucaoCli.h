#pragma once
// quiral-cli run in-process under the rule every command keeps: status 0 or
// 2, and a status 2 with a message and nothing on standard output.  The
// targets check what is particular to their commands on what this returns.
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "fuzz/Verificar.h"

struct TSaidaCli {
    int Estado;
    std::string Saida, Erro;
};

inline TSaidaCli ExecutarVerificado(const std::vector<std::string>& argumentos, std::istringstream& entrada) {
    std::ostringstream saida, erro;
    const int status = ExecutarCli(argumentos, entrada, saida, erro, false);
    TSaidaCli r{status, saida.str(), erro.str()};
    Verificar(status == 0 || status == 2, "status inesperado " + std::to_string(status) + ": " + Mostrar(r.Erro));
    if (status == 2) {
        Verificar(r.Saida.empty(), "saida impressa junto com um erro: " + Mostrar(r.Saida));
        Verificar(!r.Erro.empty(), "status 2 sem mensagem");
    }
    return r;
}
