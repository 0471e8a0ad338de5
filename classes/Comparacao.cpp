// Comparing two sets: the similarity measures over interval vectors and over
// embedded subsets, and Forte's relations between classes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "classes/Classes.h"
#include "classes/Internos.h"

namespace {

// Subsets of 2 or more notes of a set of n notes.
double Total(int n) { return std::ldexp(1.0, n) - n - 1; }

int Pares(int n) { return n * (n - 1) / 2; }

// Inclusion in either direction, up to Tn and TnI.
bool Incluem(TMascara a, TMascara b) {
    return Cardinalidade(a) <= Cardinalidade(b) ? IncluidoAbstratamente(a, b) : IncluidoAbstratamente(b, a);
}

std::optional<std::string> Inclusao(bool xEmY, bool yEmX) {
    if (xEmY && yEmX) return "iguais";
    if (xEmY) return "x_em_y";
    if (yEmX) return "y_em_x";
    return std::nullopt;
}

std::optional<std::string> RelacaoR(const std::array<int, 6>& x, const std::array<int, 6>& y) {
    std::vector<std::size_t> diferentes;
    for (std::size_t i = 0; i < 6; ++i)
        if (x[i] != y[i]) diferentes.push_back(i);
    if (diferentes.size() == 6) return "R0";
    if (diferentes.size() != 2) return std::nullopt;
    const std::size_t i = diferentes[0], j = diferentes[1];
    return x[i] == y[j] && x[j] == y[i] ? "R1" : "R2";
}

}  // namespace

std::array<std::uint16_t, 224> ContarSubconjuntosPorClasse(TMascara m) {
    std::array<std::uint16_t, 224> contagem{};
    const auto& indices = IndicesDasClasses();
    m &= kMascaraCheia;
    // Every subset with at least two bits set: s & (s - 1) drops the lowest one.
    for (unsigned s = m; s != 0; s = (s - 1) & m)
        if ((s & (s - 1)) != 0) ++contagem[static_cast<std::size_t>(indices[s])];
    return contagem;
}

bool IncluidoAbstratamente(TMascara menor, TMascara maior) {
    for (int n = 0; n < 12; ++n)
        if ((TransporMascara(menor, n) & ~maior & kMascaraCheia) == 0 ||
            (InverterMascara(menor, n) & ~maior & kMascaraCheia) == 0)
            return true;
    return false;
}

TComparacao CompararConjuntos(TMascara x, TMascara y) {
    x &= kMascaraCheia;
    y &= kMascaraCheia;
    TComparacao c;
    c.ConjuntoX = x;
    c.ConjuntoY = y;
    c.X = ClasseDe(x).Nome + TipoDe(x);
    c.Y = ClasseDe(y).Nome + TipoDe(y);
    const int nx = Cardinalidade(x), ny = Cardinalidade(y);
    const int ix = IndiceDaClasse(x), iy = IndiceDaClasse(y);
    const auto vx = VetorIntervalarDe(x), vy = VetorIntervalarDe(y);

    // Interval-vector measures.
    double media = 0, produto = 0, normaX = 0, normaY = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        c.Sim += std::abs(vx[i] - vy[i]);
        media += vy[i] - vx[i];
        produto += vx[i] * vy[i];
        normaX += vx[i] * vx[i];
        normaY += vy[i] * vy[i];
    }
    if (Pares(nx) + Pares(ny) > 0) c.Asim = static_cast<double>(c.Sim) / (Pares(nx) + Pares(ny));
    media /= 6;
    double variancia = 0;
    for (std::size_t i = 0; i < 6; ++i) variancia += std::pow(vy[i] - vx[i] - media, 2);
    c.Icvsim = std::sqrt(variancia / 6);
    if (normaX > 0 && normaY > 0) {
        const double cosseno = std::clamp(produto / std::sqrt(normaX * normaY), -1.0, 1.0);
        c.Angulo = std::acos(cosseno) * 180 / std::numbers::pi;
    }

    // Measures over the embedded subsets.
    const auto ex = ContarSubconjuntosPorClasse(x), ey = ContarSubconjuntosPorClasse(y);
    double raizes = 0;
    double emAmbos = 0;
    for (std::size_t a = 0; a < ex.size(); ++a) {
        raizes += std::sqrt(static_cast<double>(ex[a]) * ey[a]);
        if (ex[a] > 0 && ey[a] > 0) emAmbos += ex[a] + ey[a];
    }
    const double tx = Total(nx), ty = Total(ny);
    if (tx > 0 && ty > 0) c.Rel = raizes / std::sqrt(tx * ty);
    if (tx + ty > 0) c.Atmemb = emAmbos / (tx + ty);

    // Forte's relations.
    if (nx == ny) {
        c.RelacaoZ = ix != iy && vx == vy;
        c.R = RelacaoR(vx, vy);
        // A class of n - 1 notes in both: for one or two notes it is the
        // empty set or the single note, which every such set holds.
        if (nx == 1 || nx == 2) {
            c.Rp = true;
        } else if (nx > 2) {
            for (std::size_t a = 0; a < ex.size() && !c.Rp; ++a)
                c.Rp = Catalogo()[a].Cardinalidade == nx - 1 && ex[a] > 0 && ey[a] > 0;
        }
    } else {
        const TMascara complemento = ComplementarMascara(y);
        const bool comY = Incluem(x, y), comComplemento = Incluem(x, complemento);
        c.K = comY || comComplemento;
        c.Kh = comY && comComplemento;
    }
    c.Complementares = Catalogo()[static_cast<std::size_t>(ix)].Complemento == iy;
    c.InclusaoLiteral = Inclusao((x & ~y) == 0, (y & ~x) == 0);
    c.InclusaoAbstrata = Inclusao(nx <= ny && IncluidoAbstratamente(x, y), ny <= nx && IncluidoAbstratamente(y, x));
    c.Relacao = RelacionarConjuntos(x, y);
    return c;
}
