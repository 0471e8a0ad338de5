// The native side of the comparison with the WebAssembly build: runs recorded
// key sequences (the byte form of the key fuzz target: E0 x is the extended
// key x, E1 x the command x % 3, any other byte the key itself) through the
// page's session and prints what each run leaves.  The Node harness runs the
// same files through the .wasm and expects the same bytes.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "web/Sessao.h"

int main(int argc, char** argv) {
    for (int a = 1; a < argc; ++a) {
        std::ifstream arquivo(argv[a], std::ios::binary);
        if (!arquivo) {
            std::cerr << "retratos: não foi possível abrir \"" << argv[a] << "\"\n";
            return 1;
        }
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(arquivo), {}};
        TSessao sessao;
        sessao.DefinirSom(true, 64);
        std::string log;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            sessao.DefinirLogVazio(log.empty());
            if ((bytes[i] == 0xE0 || bytes[i] == 0xE1) && i + 1 < bytes.size()) {
                if (bytes[i] == 0xE0) sessao.Tecla(bytes[i + 1], true);
                else sessao.Comando(bytes[i + 1] % 3);
                ++i;
            } else {
                sessao.Tecla(bytes[i], false);
            }
            if (sessao.TomarLimpeza()) log.clear();
            log += sessao.TomarSaida();
        }
        std::cout << "== " << argv[a] << '\n' << sessao.Retrato(log);
    }
    return 0;
}
