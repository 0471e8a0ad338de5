// Normal form, prime form, interval and index vectors, inversion axes and the
// interval between two notes.  The prime form is the key under which the
// set-class catalogue names a class, so its tie-breaks are kept to the
// letter.
#include <bit>
#include <cmath>
#include <cstdlib>

#include "core/ColecaoNotas.h"
#include "core/Internos.h"
#include "core/Mascara.h"

using namespace quiral_core_interno;

void TColecaoNotas::Sucessao(TColecaoNotas& s) const {
    const std::size_t n = Notas.size();
    s.Criar(static_cast<std::uint16_t>(n), 12, false);
    s.Notas.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t seguinte = Notas[(i + 1) % n];
        std::int64_t intervalo = (seguinte - Notas[i]) % 12;
        if (intervalo < 0) intervalo += 12;
        s.Notas[i] = static_cast<std::int32_t>(intervalo);
    }
}

std::int32_t TColecaoNotas::MelhorRotacao() {
    const std::int64_t n = static_cast<std::int64_t>(Notas.size());
    if (n == 0) return 0;
    auto s = [this](std::int64_t posicao) { return Notas[static_cast<std::size_t>(posicao - 1)]; };

    // A largest interval: the last one when it is among the largest, else
    // the first of them.
    std::int64_t c = n;
    for (std::int64_t i = 1; i <= n; ++i)
        if (s(c) < s(i)) c = i;

    // Another largest interval wins only when, walking back from both
    // together, it first meets a larger interval (the ordering that starts
    // after it closes in a smaller span).  Full ties keep the earlier one.
    for (std::int64_t j = 1; j <= n; ++j) {
        if (j == c || s(j) != s(c)) continue;
        std::int64_t l = j;
        std::int64_t k = c;
        do {
            l = l == 1 ? n : l - 1;
            k = k == 1 ? n : k - 1;
        } while (s(l) == s(k) && l != j && k != c);
        if (s(k) < s(l)) c = j;
    }
    Rodar(static_cast<std::int32_t>(c));
    return static_cast<std::int32_t>(c);
}

void TColecaoNotas::FormaNormal() {
    Ordenar(3);
    TColecaoNotas sucessao;
    Sucessao(sucessao);
    Rodar(sucessao.MelhorRotacao());
    sucessao.Liberar();
}

namespace {

// Sum of the partial sums of a succession: the sum of the notes of its
// ordering transposed to begin on 0, plus the full circle.
std::int64_t SomaDasSomas(const std::vector<std::int32_t>& s) {
    std::int64_t parcial = 0;
    std::int64_t total = 0;
    for (const std::int32_t intervalo : s) {
        parcial += intervalo;
        total += parcial;
    }
    return total;
}

}  // namespace

void TColecaoNotas::FormaPrima() {
    Ordenar(3);
    if (Notas.empty()) return;
    TColecaoNotas sucessao;
    Sucessao(sucessao);

    // The set's normal order...
    sucessao.MelhorRotacao();
    const std::int32_t a = sucessao.Notas[0];
    const std::int64_t p = SomaDasSomas(sucessao.Notas);

    // ...against its inversion's (the succession read backwards).
    sucessao.Retrogradar();
    sucessao.MelhorRotacao();
    const std::int32_t b = sucessao.Notas[0];
    const std::int64_t q = SomaDasSomas(sucessao.Notas);

    // Smaller sum of notes first, then the smaller first interval; a full
    // tie keeps the inversion, which then has the same notes.
    if (q > p || (q == p && b > a)) {
        sucessao.Retrogradar();
        sucessao.MelhorRotacao();
    }

    Notas[0] = 0;
    for (std::size_t i = 1; i < Notas.size(); ++i)
        Notas[i] = Embrulhar(std::int64_t{Notas[i - 1]} + sucessao.Notas[i - 1]);
    if (Modulo == 96)
        for (std::size_t i = 1; i < Notas.size(); ++i) Notas[i] = CodigoTonal(Notas[i]);
    sucessao.Liberar();
}

std::string TColecaoNotas::VetorIntervalar() {
    Ordenar(3);
    unsigned long long contagem[7] = {};
    if (unsigned m = 0; MascaraDeClasses(m)) {
        // Distinct pitch classes: the pairs k semitones apart are the notes
        // found again in the set moved up by k (the tritone's pairs twice).
        const auto mascara = static_cast<TMascara>(m);
        for (int k = 1; k <= 6; ++k)
            contagem[k] = static_cast<unsigned>(Cardinalidade(mascara & TransporMascara(mascara, k)));
        contagem[6] /= 2;
    } else {
        for (std::size_t i = 0; i < Notas.size(); ++i)
            for (std::size_t d = 0; d < i; ++d) {
                const std::int64_t diferenca = std::int64_t{Notas[i]} - Notas[d];
                std::int64_t x = (diferenca < 0 ? -diferenca : diferenca) % 12;
                if (x > 6) x = 12 - x;
                if (x >= 1) ++contagem[x];
            }
    }
    std::string vetor;
    for (int classe = 1; classe <= 6; ++classe) vetor += DigitoDeContagem(static_cast<unsigned>(contagem[classe]));
    return vetor;
}

std::string TColecaoNotas::VetorDeIndices() {
    Ordenar(3);
    unsigned long long contagem[12] = {};
    if (unsigned m = 0; MascaraDeClasses(m)) {
        // Distinct pitch classes: the ordered pairs summing to s are the
        // notes that the inversion x -> s - x sends onto a note of the set.
        const auto mascara = static_cast<TMascara>(m);
        for (int soma = 0; soma < 12; ++soma)
            contagem[soma] = static_cast<unsigned>(Cardinalidade(mascara & InverterMascara(mascara, soma)));
    } else {
        for (std::size_t i = 0; i < Notas.size(); ++i)
            for (std::size_t j = 0; j < Notas.size(); ++j)
                ++contagem[RestoPositivo(std::int64_t{Notas[i]} + Notas[j], 12)];
    }
    std::string vetor;
    for (int soma = 0; soma < 12; ++soma) vetor += DigitoDeContagem(static_cast<unsigned>(contagem[soma]));
    return vetor;
}

std::string TColecaoNotas::EixosDeSimetria() {
    const std::string vetor = VetorDeIndices();
    // The inversion with sum k maps the set onto itself when it sends every
    // note onto a note: its counter equals the number of notes.
    const char todas = DigitoDeContagem(Quantidade);
    auto nome = [this](std::int32_t classe) {
        return EscreverNota(Modulo == 96 ? CodigoTonal(classe) : classe);
    };
    std::string eixos;
    for (std::int32_t k = 0; k < 12; ++k) {
        if (vetor[static_cast<std::size_t>(k)] != todas) continue;
        // Even sums pass through p and p + 6; odd sums pass between p and q
        // and between their tritones.
        const std::int32_t p = k / 2;
        const std::int32_t q = static_cast<std::int32_t>(std::lround((k + 0.4) / 2));
        const std::int32_t p2 = (p + 6) % 12;
        const std::int32_t q2 = (q + 6) % 12;
        if (k % 2 == 0)
            eixos += " " + nome(p) + "-" + nome(p2);
        else
            eixos += " " + nome(p) + "/" + nome(q) + "-" + nome(p2) + "/" + nome(q2);
    }
    return eixos.empty() ? " " : eixos;
}

std::string TColecaoNotas::Intervalo(TModoIntervalo modo, const std::string& primeira,
                                     const std::string& segunda) const {
    return IntervaloEntre(modo, ValorDaNota(primeira), ValorDaNota(segunda));
}

std::string TColecaoNotas::IntervaloEntre(TModoIntervalo modo, std::int32_t primeira, std::int32_t segunda) const {
    const std::int64_t m = Modulo;
    std::int64_t x = std::int64_t{segunda} - primeira;
    switch (modo.Tipo) {
    case 0:
        // Shortest signed interval; the tritone keeps the sign of the
        // remainder.
        x = Resto(x, m);
        if (std::llabs(x) > m / 2 && m != 0) x = x > 0 ? x - m : x + m;
        break;
    case 1:
        x = Resto(x, m);
        break;
    case 3: {
        // Octaves and steps written as o.ss (17 steps in modulus 12: 1.05).
        // Built from whole hundredths rather than printf("%4.2f"), which
        // would write a decimal comma under a Portuguese locale.
        const std::int64_t centesimos = Quociente(x, m) * 100 + (m == 0 ? x : x % m);
        const std::int64_t absoluto = centesimos < 0 ? -centesimos : centesimos;
        const std::string fracao = std::to_string(100 + absoluto % 100).substr(1);
        std::string texto = (centesimos < 0 ? "-" : "") + std::to_string(absoluto / 100) + "." + fracao;
        if (texto.size() < 4) texto.insert(0, 4 - texto.size(), ' ');
        return Cortar(texto);
    }
    default:
        break;
    }
    if (x < 0 && !modo.ComSinal) {
        if (modo.Tipo != 0 && Circular)
            x += 12;  // 12 whatever the modulus
        else
            x = -x;
    }
    return Cortar(std::to_string(x));
}
