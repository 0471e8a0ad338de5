#include "operations/Avaliacao.h"

#include <array>

#include "core/ColecaoNotas.h"
#include "operations/Operacoes.h"

namespace {

struct TAvaliacoes {
    std::array<std::string, 4096> Formas;
    std::array<std::string, 4096> Chaves;
};

TAvaliacoes Avaliar() {
    TAvaliacoes t;
    for (unsigned m = 1; m < 4096; ++m) {
        const auto mascara = static_cast<TMascara>(m);
        TColecaoNumerica normal = ConjuntoDaMascara(mascara);
        normal.FormaNormal();
        t.Formas[m] = CompactarTexto(EscreverConjunto(normal));
        if (!t.Chaves[m].empty()) continue;
        // The prime form names the set class, so every transposition and
        // inversion of the set has this same key: they are filled in at
        // once, and the prime form is computed once per class.
        const std::string chave = CompactarTexto(FormaPrimaComNome(ConjuntoDaMascara(mascara)));
        for (int k = 0; k < 12; ++k) {
            t.Chaves[TransporMascara(mascara, k)] = chave;
            t.Chaves[InverterMascara(mascara, k)] = chave;
        }
    }
    return t;
}

const TAvaliacoes& Avaliacoes() {
    static const TAvaliacoes tabela = Avaliar();
    return tabela;
}

}  // namespace

const std::string& FormaCompactaDe(TMascara mascara) { return Avaliacoes().Formas[mascara & kMascaraCheia]; }

const std::string& ChaveCompactaDe(TMascara mascara) { return Avaliacoes().Chaves[mascara & kMascaraCheia]; }

std::string TextoDaMascara(TMascara mascara) {
    std::string texto;
    for (int p = 0; p < 12; ++p)
        if (mascara & (1u << p)) {
            texto += ' ';
            texto += std::to_string(p);
        }
    return texto;
}

TColecaoNumerica ConjuntoDaMascara(TMascara mascara) {
    TColecaoNumerica conjunto;
    conjunto.Criar(static_cast<std::uint16_t>(Cardinalidade(mascara)), 12, false);
    std::size_t i = 0;
    for (int p = 0; p < 12; ++p)
        if (mascara & (1u << p)) conjunto.Notas[i++] = p;
    return conjunto;
}

