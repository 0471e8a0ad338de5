// Fuzz target: any bytes as the text of the settings file.
//
// The reader either gives settings or refuses with TErroConfiguracao, whose
// message names the file; no other exception, no crash.  Settings it gives
// must survive being written and read again unchanged, or the next start
// would not find what the user confirmed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Verificar.h"
#include "midi/Configuracao.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    const std::string arquivo = "/tmp/quiral-fuzz/qrl2k1.ini";
    TConfiguracaoMidi c;
    try {
        c = LerTextoDoIni(texto, arquivo);
    } catch (const TErroConfiguracao& e) {
        Verificar(std::string_view(e.what()).find("qrl2k1.ini") != std::string_view::npos,
                  std::string("a mensagem de erro nao diz qual arquivo: ") + e.what());
        return 0;
    }
    const std::string escrito = TextoDoIni(c);
    TConfiguracaoMidi relida;
    try {
        relida = LerTextoDoIni(escrito, arquivo);
    } catch (const TErroConfiguracao& e) {
        Verificar(false, "o arquivo escrito pelo programa nao pode ser lido de volta: " + Mostrar(escrito) + ": " + e.what());
    }
    Verificar(relida == c, "as configuracoes mudaram ao gravar e reler: " + Mostrar(escrito));
    return 0;
}
