// Fuzz target: quiral-cli with any key text, from -e or from standard input.
//
// Input: the first byte picks the output (log, --state or --display) and
// whether the text comes as one -e argument or on standard input; the rest
// is the text.  The program either prints its result (status 0, LF line
// ends, no CR) or refuses with status 2, a message on standard error and
// nothing on standard output.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "fuzz/ExecucaoCli.h"
#include "fuzz/Verificar.h"
#include "operations/Operacoes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0 || tamanho > 2048) return 0;
    std::string texto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    std::vector<std::string> argumentos;
    if (dados[0] & 1) argumentos.push_back("--state");
    else if (dados[0] & 2) argumentos.push_back("--display");
    std::istringstream entrada;
    if (dados[0] & 4) {
        // An argument of a real command line cannot hold a NUL.
        std::erase(texto, '\0');
        argumentos.push_back("-e");
        argumentos.push_back(texto);
    } else {
        entrada.str(texto);
    }
    const TSaidaCli r = ExecutarVerificado(argumentos, entrada);
    const std::string& s = r.Saida;
    if (r.Estado == 2) {
        return 0;
    }
    Verificar(s.find('\r') == std::string::npos, "CR na saida: " + Mostrar(s));
    Verificar(s.empty() || s.back() == '\n', "saida sem LF no fim: " + Mostrar(s));
    return 0;
}
