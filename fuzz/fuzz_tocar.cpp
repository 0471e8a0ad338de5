// Fuzz target: the text of quiral-cli --tocar.
//
// Input: the text.  Properties: the reader gives notes that sound (within
// the piano's range, at most MaximoDeNotasParaTocar of them) and no error,
// or no notes and an error of one line without control characters; when it
// refuses, the program refuses too, with status 2, before any sound or file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "cli/Cli.h"
#include "core/Citacao.h"
#include "fuzz/Verificar.h"
#include "som/Melodia.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho > 4096) return 0;
    std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    const TMelodia m = LerTextoParaTocar(texto);
    if (m.Erro.empty()) {
        Verificar(m.Notas.size() <= MaximoDeNotasParaTocar, "notas demais: " + std::to_string(m.Notas.size()));
        for (const int n : m.Notas)
            Verificar(n >= NotaBase + NotaTocavelMaisGrave && n <= NotaBase + NotaTocavelMaisAguda,
                      "nota que nao soa: " + std::to_string(n) + " de " + Mostrar(texto));
        return 0;
    }
    Verificar(m.Notas.empty(), "notas junto com um erro: " + Mostrar(texto));
    Verificar(EUtf8Valido(m.Erro), "erro com UTF-8 invalido: " + Mostrar(m.Erro));
    for (const char c : m.Erro)
        Verificar(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "controle no erro: " + Mostrar(m.Erro));
    Verificar(m.Erro.size() < 400, "erro longo demais: " + Mostrar(m.Erro));

    std::erase(texto, '\0');
    if (!LerTextoParaTocar(texto).Erro.empty()) {
        std::istringstream entrada;
        std::ostringstream saida, erro;
        const int status =
            ExecutarCli({"--tocar", texto, "--wav", "/nao/existe/nunca.wav"}, entrada, saida, erro, false);
        Verificar(status == 2, "texto recusado com status " + std::to_string(status) + ": " + Mostrar(erro.str()));
        Verificar(saida.str().empty(), "saida impressa junto com um erro");
    }
    return 0;
}
