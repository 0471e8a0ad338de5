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

#include "fuzz/Verificar.h"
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
    // Only characters 7 and 8 of the second line say whether MIDI is on.
    {
        const std::size_t fim1 = texto.find('\n');
        std::string_view l2 = fim1 == std::string_view::npos ? std::string_view() : texto.substr(fim1 + 1);
        l2 = l2.substr(0, l2.find('\n'));
        if (!l2.empty() && l2.back() == '\r') l2.remove_suffix(1);
        const bool on = l2.size() >= 8 && l2.substr(6, 2) == "on";
        Verificar(c.Ligado == on, "state lido errado da linha [" + Mostrar(l2) + "]");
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
