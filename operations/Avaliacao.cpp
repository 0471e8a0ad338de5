#include "Avaliacao.h"

#include <array>
#include <optional>

#include "Operacoes.h"

namespace {
std::array<std::optional<std::string>, 4096> formas;
std::array<std::optional<std::string>, 4096> chaves;
}  // namespace

std::string TextoDaMascara(TMascara mascara) {
    std::string texto;
    for (int p = 0; p < 12; ++p)
        if (mascara & (1u << p)) {
            texto += ' ';
            texto += std::to_string(p);
        }
    return texto;
}

TMascara MascaraDe(const std::vector<int>& notas) {
    unsigned mascara = 0;
    for (int nota : notas) mascara |= 1u << (((nota % 12) + 12) % 12);
    return static_cast<TMascara>(mascara);
}

const std::string& FormaCompactaDe(TMascara mascara) {
    std::optional<std::string>& forma = formas[mascara & 0xFFFu];
    if (!forma) forma = CompactarTexto(CalcularFormaNormal(TextoDaMascara(mascara & 0xFFFu)));
    return *forma;
}

const std::string& ChaveCompactaDe(TMascara mascara) {
    const unsigned conjunto = mascara & 0xFFFu;
    std::optional<std::string>& chave = chaves[conjunto];
    if (chave) return *chave;
    // The prime form names the set class, so every transposition and
    // inversion of the set has this same key: they are filled in at once,
    // and the prime form is computed once per class instead of once per set.
    const std::string encontrada = CompactarTexto(CalcularFormaPrima(TextoDaMascara(static_cast<TMascara>(conjunto))));
    for (int k = 0; k < 12; ++k) {
        unsigned transposto = 0, invertido = 0;
        for (int p = 0; p < 12; ++p)
            if (conjunto & (1u << p)) {
                transposto |= 1u << ((p + k) % 12);
                invertido |= 1u << ((k - p + 12) % 12);
            }
        if (!chaves[transposto]) chaves[transposto] = encontrada;
        if (!chaves[invertido]) chaves[invertido] = encontrada;
    }
    return *chave;
}

void EsquecerAvaliacoes() {
    for (auto& forma : formas) forma.reset();
    for (auto& chave : chaves) chave.reset();
}
