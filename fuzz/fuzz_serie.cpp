// Fuzz target: quiral-cli --serie and --relacionar with any text.
//
// Input: the first byte picks the command (bit 0: --relacionar, else
// --serie) and --json (bit 1); the rest is the text, and for --relacionar
// the part after the first '|' is the second set.  The program either prints
// its answer (status 0, ending in LF, JSON as one object when asked for) or
// refuses with status 2, a message on standard error and nothing on
// standard output.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "fuzz/ExecucaoCli.h"
#include "fuzz/Verificar.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0 || tamanho > 2048) return 0;
    std::string texto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    // An argument of a real command line cannot hold a NUL.
    std::erase(texto, '\0');
    const bool relacionar = dados[0] & 1, json = dados[0] & 2;
    std::vector<std::string> argumentos;
    if (relacionar) {
        const std::size_t barra = texto.find('|');
        argumentos = {"--relacionar", texto.substr(0, barra), barra == std::string::npos ? "" : texto.substr(barra + 1)};
    } else {
        argumentos = {"--serie", texto};
    }
    if (json) argumentos.push_back("--json");
    std::istringstream entrada;
    const TSaidaCli r = ExecutarVerificado(argumentos, entrada);
    const std::string& s = r.Saida;
    if (r.Estado == 2) {
        return 0;
    }
    Verificar(r.Erro.empty(), "mensagem com status 0: " + Mostrar(r.Erro));
    Verificar(!s.empty() && s.back() == '\n', "saida sem LF no fim: " + Mostrar(s));
    if (json) Verificar(s.front() == '{' && s.ends_with("}\n"), "JSON que nao e um objeto: " + Mostrar(s));
    return 0;
}
