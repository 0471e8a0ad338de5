// Fuzz target: the set-class input, as quiral-cli --classe, --comparar and
// --passos receive it and as the engine reads it (notes, class names, common
// names in any Unicode form, or bytes that are no text at all).
//
// Input: the first byte picks the command and --json; the rest is the text
// (for --comparar, two sets split at the first '|').  Properties:
//   - the engine's reading is valid or says why; a valid one names notes
//     0..11 whose mask is the set read;
//   - the program answers with status 0 and valid UTF-8 ending in LF (JSON
//     that parses, with --json), or refuses with status 2, nothing on
//     standard output and a message of lines that start with "quiral-cli: "
//     or "Use ", in valid UTF-8 without control characters, short enough.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "classes/Classes.h"
#include "cli/Cli.h"
#include "core/Citacao.h"
#include "fuzz/ExecucaoCli.h"
#include "fuzz/Verificar.h"

namespace {

void VerificarMensagem(const std::string& erro) {
    Verificar(!erro.empty(), "status 2 sem mensagem");
    Verificar(EUtf8Valido(erro), "mensagem com UTF-8 invalido: " + Mostrar(erro));
    std::istringstream linhas(erro);
    for (std::string l; std::getline(linhas, l);) {
        Verificar(l.starts_with("quiral-cli: ") || l.starts_with("Use "), "linha estranha na mensagem: " + Mostrar(l));
        Verificar(l.size() < 600, "linha longa demais na mensagem: " + Mostrar(l));
        for (const char c : l)
            Verificar(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "controle na mensagem: " + Mostrar(l));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0 || tamanho > 4096) return 0;
    std::string texto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);

    const TLeituraDeConjunto lida = LerConjuntoDeClasse(texto);
    if (lida.Valida) {
        for (const int n : lida.NotasDadas) Verificar(n >= 0 && n <= 11, "nota fora de 0 a 11: " + Mostrar(texto));
        Verificar(lida.NotasDadas.empty() || MascaraDe(lida.NotasDadas) == lida.Conjunto,
                  "notas e conjunto divergem: " + Mostrar(texto));
    } else {
        Verificar(!lida.Erro.empty(), "leitura invalida sem motivo: " + Mostrar(texto));
    }

    // An argument of a real command line cannot hold a NUL.
    std::erase(texto, '\0');
    std::vector<std::string> argumentos;
    switch (dados[0] % 3) {
        case 0: argumentos = {"--classe", texto}; break;
        case 1: {
            const std::size_t barra = texto.find('|');
            argumentos = {"--comparar", texto.substr(0, barra), barra == std::string::npos ? "0" : texto.substr(barra + 1)};
            break;
        }
        default: argumentos = {"--passos", texto}; break;
    }
    const bool json = (dados[0] & 4) != 0;
    if (json) argumentos.push_back("--json");
    std::istringstream entrada;
    const TSaidaCli r = ExecutarVerificado(argumentos, entrada);
    const std::string& s = r.Saida;
    if (r.Estado == 2) {
        VerificarMensagem(r.Erro);
        return 0;
    }
    Verificar(!s.empty() && s.back() == '\n', "saida sem LF no fim: " + Mostrar(s));
    Verificar(EUtf8Valido(s), "saida com UTF-8 invalido: " + Mostrar(s));
    if (json) Verificar(nlohmann::json::accept(s), "JSON invalido: " + Mostrar(s));
    return 0;
}
