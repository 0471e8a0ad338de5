// Sets as masks, and the forms and vectors of a set.  The calculator's own
// normal and prime forms come from the core itself, so that the card can
// never disagree with what FN and FP show; Forte's and Rahn's are computed
// here from their definitions.
#include <algorithm>
#include <string>

#include "core/ColecaoNotas.h"
#include "classes/Classes.h"
#include "classes/Internos.h"

std::vector<int> NotasDaMascara(TMascara m) {
    std::vector<int> notas;
    for (int p = 0; p < 12; ++p)
        if (m & (1u << p)) notas.push_back(p);
    return notas;
}

TMascara MultiplicarMascara(TMascara m, int fator) {
    fator = ((fator % 12) + 12) % 12;
    TMascara r = 0;
    for (int p = 0; p < 12; ++p)
        if (m & (1u << p)) r |= static_cast<TMascara>(1u << (p * fator % 12));
    return r;
}

TMascara ComplementarMascara(TMascara m) { return static_cast<TMascara>(~m & kMascaraCheia); }

namespace {

// The core's collection holding the set, ascending, for FN and FP.
std::vector<int> PeloNucleo(TMascara m, void (TColecaoNotas::*operacao)()) {
    const std::vector<int> notas = NotasDaMascara(m);
    if (notas.empty()) return {};
    std::vector<std::string> tokens;
    for (const int n : notas) tokens.push_back(std::to_string(n));
    TColecaoNumerica colecao;
    colecao.CriarComNotas(static_cast<std::uint16_t>(notas.size()), 12, false, tokens);
    (colecao.*operacao)();
    return {colecao.Notas.begin(), colecao.Notas.end()};
}

}  // namespace

std::vector<TRotacao> Rotacoes(TMascara m) {
    const std::vector<int> notas = NotasDaMascara(m);
    const std::size_t n = notas.size();
    std::vector<TRotacao> rotacoes(n);
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t j = 0; j < n; ++j) {
            const int nota = notas[(r + j) % n];
            rotacoes[r].Notas.push_back(nota);
            rotacoes[r].Distancias.push_back((nota - notas[r] + 12) % 12);
        }
    }
    return rotacoes;
}

std::vector<int> ChaveDeEmpacotamento(const std::vector<int>& distancias, TConvencao convencao) {
    // The span first; then the distances from the first note in the order the
    // rule looks at them.  The smaller key is the better packed ordering.
    std::vector<int> chave;
    if (distancias.empty()) return chave;
    const std::size_t n = distancias.size();
    chave.push_back(distancias[n - 1]);
    if (convencao == TConvencao::Forte) {
        for (std::size_t j = 1; j + 1 < n; ++j) chave.push_back(distancias[j]);
    } else {
        for (std::size_t j = n - 1; j-- > 1;) chave.push_back(distancias[j]);
    }
    return chave;
}

std::vector<int> OrdemNormalDe(TMascara m, TConvencao convencao) {
    if (convencao == TConvencao::Quiral) return FormaNormalDe(m);
    const std::vector<TRotacao> rotacoes = Rotacoes(m);
    if (rotacoes.empty()) return {};
    std::size_t melhor = 0;
    std::vector<int> chaveMelhor = ChaveDeEmpacotamento(rotacoes[0].Distancias, convencao);
    for (std::size_t r = 1; r < rotacoes.size(); ++r) {
        std::vector<int> chave = ChaveDeEmpacotamento(rotacoes[r].Distancias, convencao);
        if (chave < chaveMelhor) {
            melhor = r;
            chaveMelhor = std::move(chave);
        }
    }
    return rotacoes[melhor].Notas;
}

std::vector<int> FormaNormalDe(TMascara m) { return PeloNucleo(m, &TColecaoNotas::FormaNormal); }

std::vector<int> TranspostaParaZero(const std::vector<int>& ordem) {
    std::vector<int> r;
    for (const int nota : ordem) r.push_back((nota - ordem.front() + 12) % 12);
    return r;
}

std::vector<int> FormaPrimaDe(TMascara m, TConvencao convencao) {
    if (convencao == TConvencao::Quiral) return PeloNucleo(m, &TColecaoNotas::FormaPrima);
    const std::vector<int> propria = TranspostaParaZero(OrdemNormalDe(m, convencao));
    const std::vector<int> inversa = TranspostaParaZero(OrdemNormalDe(InverterMascara(m, 0), convencao));
    // On a full tie both are the same notes; the set's own is kept.
    return ChaveDeEmpacotamento(inversa, convencao) < ChaveDeEmpacotamento(propria, convencao) ? inversa : propria;
}

TMascara MascaraDaFormaPrima(TMascara m, TConvencao convencao) {
    const std::vector<int> forma = FormaPrimaDe(m, convencao);
    return MascaraDe(forma);
}

std::array<int, 6> VetorIntervalarDe(TMascara m) {
    std::array<int, 6> v{};
    const std::vector<int> notas = NotasDaMascara(m);
    for (std::size_t i = 0; i < notas.size(); ++i)
        for (std::size_t j = i + 1; j < notas.size(); ++j) {
            const int d = notas[j] - notas[i];
            ++v[static_cast<std::size_t>(std::min(d, 12 - d) - 1)];
        }
    return v;
}

int ContarInversoesInvariantes(TMascara m) {
    int c = 0;
    for (int n = 0; n < 12; ++n) c += InverterMascara(m, n) == m;
    return c;
}
