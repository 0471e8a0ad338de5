/*
 * Gives a set's normal form, class key and key order by indexing, with its mask, the constant
 * tables of the included generated file. It also turns a mask into ascending note text or into a
 * note collection.
 */
#include "operations/Avaliacao.h"

#include "core/ColecaoNotas.h"

namespace {

#include "operations/TabelaDeAvaliacao.inc"

std::string_view Texto(const TTextoCurto& t) { return {t.Texto, t.Tamanho}; }

}  // namespace

std::string_view FormaCompactaDe(TMascara mascara) { return Texto(kFormas[mascara & kMascaraCheia]); }

std::string_view ChaveCompactaDe(TMascara mascara) { return Texto(kChaves[mascara & kMascaraCheia]); }

std::uint8_t OrdemDaChave(TMascara mascara) { return kOrdensDasChaves[mascara & kMascaraCheia]; }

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
    // Bit p stands for pitch class p, so scanning p upward gives ascending order: the mask with
    // bits 0, 1 and 4 gives " 0 1 4".
    for (int p = 0; p < 12; ++p)
        if (mascara & (1u << p)) conjunto.Notas[i++] = p;
    return conjunto;
}
