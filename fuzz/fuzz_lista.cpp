// Fuzz target: any bytes as a corpus's list of files (--comparar-corpora).
//
// The reader either refuses with a cause or gives at most its limit of
// paths, none empty, none longer than a line may be; no crash, no hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "corpus/Percurso.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    std::vector<std::filesystem::path> caminhos;
    std::string erro;
    if (!LerListaDeArquivos(bytes, "/lista", caminhos, erro)) {
        if (erro.empty()) std::abort();
        return 0;
    }
    if (caminhos.size() > kMaximoDeLinhasDaLista) std::abort();
    for (const auto& c : caminhos) {
        const std::string s = c.string();
        if (s.empty() || s.find('\0') != std::string::npos || s.find('\n') != std::string::npos) std::abort();
        if (s.size() > kTamanhoMaximoDaLinhaDaLista + 7) std::abort();  // "/lista/" and the line
    }
    return 0;
}
