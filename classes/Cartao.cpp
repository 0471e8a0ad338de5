// The card of a set: everything the catalogue and the definitions say about
// its class and about the set itself.
#include <cmath>
#include <numbers>

#include "classes/Classes.h"
#include "classes/Internos.h"

namespace {

// Over n = 0..11: how many of the twelve images f(n) of the set equal it, and
// how many miss it altogether.
template <typename Imagem>
std::pair<int, int> ContarImagens(TMascara m, Imagem imagem) {
    // For m = {0,4,8} under Tn, the images equal m at n = 0, 4 and 8, giving 3. They miss m at the
    // other nine n, for example T1 = {1,5,9}. An empty mask counts 12 and 12.
    int iguais = 0, disjuntas = 0;
    for (int n = 0; n < 12; ++n) {
        const TMascara i = imagem(n);
        iguais += i == m;
        disjuntas += (i & m) == 0;
    }
    return {iguais, disjuntas};
}

}  // namespace

TCartaoDeClasse MontarCartao(TMascara m) {
    // Clears the bits above pitch class 11 before anything reads the mask.
    m &= kMascaraCheia;
    TCartaoDeClasse c;
    const auto classes = Catalogo();
    const TClasse& classe = ClasseDe(m);
    c.Conjunto = m;
    c.Notas = NotasDaMascara(m);
    c.Classe = IndiceDaClasse(m);
    c.Nome = classe.Nome;
    c.Tipo = TipoDe(m);
    c.FormaNormal = FormaNormalDe(m);
    c.FormaPrima = NotasDaMascara(classe.FormaPrima);
    c.FormaPrimaForte = NotasDaMascara(classe.FormaForte);
    c.FormaPrimaRahn = NotasDaMascara(classe.FormaRahn);
    c.VetorIntervalar = classe.VetorIntervalar;
    if (classe.ParceiroZ >= 0) c.ParceiroZ = classes[static_cast<std::size_t>(classe.ParceiroZ)].Nome;
    c.Complemento = classes[static_cast<std::size_t>(classe.Complemento)].Nome;

    // Transposing the multiplied masks gives the TnM and TnMI images.
    const TMascara m5 = MultiplicarMascara(m, 5);
    const TMascara m7 = MultiplicarMascara(m, 7);
    const auto t = ContarImagens(m, [&](int n) { return TransporMascara(m, n); });
    const auto ti = ContarImagens(m, [&](int n) { return InverterMascara(m, n); });
    const auto tm = ContarImagens(m, [&](int n) { return TransporMascara(m5, n); });
    const auto tmi = ContarImagens(m, [&](int n) { return TransporMascara(m7, n); });
    c.VetorDeInvariancia = {t.first, ti.first, tm.first, tmi.first, t.second, ti.second, tm.second, tmi.second};
    c.Simetria = {t.first, ti.first};
    // T0 always maps m onto itself, so the divisor is at least 1. {0,4,7}: 24 / (1 + 0) = 24.
    // {0,4,8}: 24 / (3 + 3) = 4.
    c.Membros = 24 / (t.first + ti.first);

    // Each note adds a unit vector at angle -2πkp/12. For {0,4,8} at k = 3 every angle is a
    // multiple of 2π, giving magnitude 3. An empty set gives 0.
    for (int k = 1; k <= 6; ++k) {
        double re = 0, im = 0;
        for (const int p : c.Notas) {
            const double angulo = -2 * std::numbers::pi * k * p / 12;
            re += std::cos(angulo);
            im += std::sin(angulo);
        }
        c.Dft[static_cast<std::size_t>(k - 1)] = std::hypot(re, im);
    }
    c.NomesComuns = NomesComunsDe(m);
    return c;
}

std::vector<TCartaoDeClasse> CartoesDoCatalogo(int cardinalidade) {
    std::vector<TCartaoDeClasse> cartoes;
    for (const TClasse& c : Catalogo())
        if (cardinalidade < 0 || c.Cardinalidade == cardinalidade) {
            cartoes.push_back(MontarCartao(c.FormaPrima));
            // Replaces the names of the prime form alone with those of the whole class.
            cartoes.back().NomesComuns = NomesComunsDaClasse(cartoes.back().Classe);
        }
    return cartoes;
}

std::string EscreverNotas(const std::vector<int>& notas) {
    std::string texto;
    for (const int n : notas) {
        if (!texto.empty()) texto += ' ';
        texto += std::to_string(n);
    }
    return texto;
}

double Arredondar(double valor, int casas) {
    const double escala = std::pow(10.0, casas);
    const double r = std::round(valor * escala) / escala;
    // A result that rounds to -0.0 compares equal to 0 and comes back as +0.0. For example,
    // -0.0004 at 3 places gives 0.0.
    return r == 0 ? 0.0 : r;
}
