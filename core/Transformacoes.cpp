// The ordered transformations: inversion, multiplication, retrograde,
// rotation, removal of repetitions, sorting by pitch and the complement.
// All work on the notes in place; positions are 1-based as everywhere in the
// collection's interface.
#include <algorithm>
#include <bit>
#include <cmath>

#include "core/ColecaoNotas.h"
#include "core/Internos.h"
#include "core/Mascara.h"

using namespace quiral_core_interno;

void TColecaoNotas::Inverter(const std::string& eixo) {
    const std::string t = Cortar(eixo, 12);
    const std::size_t barra = t.find('/');
    std::int64_t soma;
    if (barra != std::string::npos)
        soma = std::int64_t{ValorDaNota(t.substr(0, barra))} + ValorDaNota(t.substr(barra + 1));
    else
        soma = 2 * std::int64_t{ValorDaNota(t)};
    for (auto& nota : Notas) nota = Reduzir(Embrulhar(soma - nota));
}

void TColecaoNotas::Multiplicar(std::int32_t fator) {
    for (auto& nota : Notas) {
        // The pitch class is multiplied modulo 12 in either modulus; the
        // octave part of a value that was never reduced is carried over.
        const std::int64_t oitava = Quociente(nota, Modulo);
        std::int64_t v = (std::int64_t{nota} * fator) % 12;
        if (Modulo == 96) v = CodigoTonal(static_cast<std::int32_t>(v));
        nota = Embrulhar(v + std::int64_t{Modulo} * oitava);
    }
}

void TColecaoNotas::Retrogradar() {
    std::reverse(Notas.begin(), Notas.end());
}

void TColecaoNotas::Rodar(std::int32_t p) {
    const std::int64_t n = static_cast<std::int64_t>(Notas.size());
    if (n == 0) return;
    std::int64_t r = (n - p) % n;
    if (r == 0) return;
    if (r < 0) r += n;
    // In place, one held note per cycle: position j takes the note r places
    // behind it until the cycle closes.
    const std::int64_t g = MDC(static_cast<std::uint16_t>(n), static_cast<std::uint16_t>(r));
    if (g == 0) return;
    auto nota = [this](std::int64_t posicao) -> std::int32_t& {
        return Notas[static_cast<std::size_t>(posicao - 1)];
    };
    for (std::int64_t s = 1; s <= g; ++s) {
        const std::int32_t guardada = nota(s);
        std::int64_t j = s;
        for (std::int64_t passo = 1; passo < n / g; ++passo) {
            std::int64_t k = j - r;
            if (k <= 0) k += n;
            nota(j) = nota(k);
            j = k;
        }
        nota(j) = guardada;
    }
}

namespace {

bool Repete(std::uint8_t tipo, std::int32_t a, std::int32_t b) {
    switch (tipo) {
    case 1:
        return a == b;
    case 2: {
        // Same pitch class (remainder with its sign, so -1 and 11 differ) and
        // within four octaves of each other.
        const std::int64_t diferenca = std::int64_t{a} - b;
        return a % 12 == b % 12 && diferenca <= 48 && diferenca >= -48;
    }
    default:
        return false;
    }
}

}  // namespace

void TColecaoNotas::RemoverNota(std::int32_t posicao) {
    if (posicao < 1 || static_cast<std::size_t>(posicao) > Notas.size()) return;
    Notas.erase(Notas.begin() + (posicao - 1));
    Quantidade = static_cast<std::uint16_t>(Notas.size());
}

bool TColecaoNotas::MascaraDeClasses(unsigned& mascara) const {
    if (Modulo != 12 || !NotasSaoValores() || Notas.empty()) return false;
    mascara = 0;
    for (const std::int32_t nota : Notas) {
        if (nota < 0 || nota > 11) return false;
        mascara |= 1u << nota;
    }
    return true;
}

void TColecaoNotas::ExcluirRepeticoes(std::uint8_t tipo) {
    // Pitch classes 0..11: both kinds of repetition are equal values, and
    // the first occurrences are found in one pass.
    if (unsigned mascara = 0; (tipo == 1 || tipo == 2) && MascaraDeClasses(mascara)) {
        if (static_cast<std::size_t>(Cardinalidade(static_cast<TMascara>(mascara))) == Notas.size()) return;
        unsigned vistas = 0;
        std::size_t n = 0;
        for (const std::int32_t nota : Notas) {
            const unsigned bit = 1u << nota;
            if (vistas & bit) continue;
            vistas |= bit;
            Notas[n++] = nota;
        }
        Notas.resize(n);
        Quantidade = static_cast<std::uint16_t>(n);
        return;
    }
    // Each note is compared with every later one; a repetition is removed
    // and the note that moves into its place is compared in turn.
    for (std::size_t j = 1; j <= Notas.size(); ++j) {
        std::size_t i = j + 1;
        while (i <= Notas.size()) {
            if (Repete(tipo, Notas[i - 1], Notas[j - 1]))
                RemoverNota(static_cast<std::int32_t>(i));
            else
                ++i;
        }
    }
}

void TColecaoNotas::Ordenar(std::uint8_t modo) {
    // The analyses' common first step on a set of pitch classes (numeric
    // notes 0..11 in modulus 12): there both kinds of repetition are equal
    // values and the sort is by value, so the result is the distinct values
    // ascending, read off a 12-bit mask without comparing pairs.
    if (unsigned mascara = 0; (modo == 2 || modo == 3) && MascaraDeClasses(mascara)) {
        std::size_t n = 0;
        for (std::int32_t p = 0; p < 12; ++p)
            if (mascara & (1u << p)) Notas[n++] = p;
        if (n != Notas.size()) {
            Notas.resize(n);
            Quantidade = static_cast<std::uint16_t>(n);
        }
        return;
    }
    if (modo == 2) ExcluirRepeticoes(1);
    if (modo == 3) ExcluirRepeticoes(2);
    OrdenarTrecho(1, static_cast<std::int32_t>(Notas.size()));
}

void TColecaoNotas::OrdenarTrecho(std::int32_t l, std::int32_t r) {
    l = std::max<std::int32_t>(l, 1);
    r = std::min<std::int32_t>(r, static_cast<std::int32_t>(Notas.size()));
    auto nota = [this](std::int32_t posicao) -> std::int32_t& {
        return Notas[static_cast<std::size_t>(posicao - 1)];
    };
    // Hoare's partition on the middle value.  The smaller part is sorted by
    // recursion and the larger by the loop, so the depth stays logarithmic
    // whatever the input; the parts are disjoint, so the order in which they
    // are sorted does not change the result.
    while (l < r) {
        std::int32_t i = l;
        std::int32_t j = r;
        const std::int32_t pivo = nota(l + (r - l) / 2);
        do {
            while (i < r && MaisGrave(nota(i), pivo)) ++i;
            while (j > l && MaisGrave(pivo, nota(j))) --j;
            if (i <= j) {
                std::swap(nota(i), nota(j));
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - l < r - i) {
            if (l < j) OrdenarTrecho(l, j);
            l = i;
        } else {
            if (i < r) OrdenarTrecho(i, r);
            r = j;
        }
    }
}

bool TColecaoNotas::MaisGrave(std::int32_t x, std::int32_t y) const {
    // A numeric collection in modulus 12 writes a note as its decimal value
    // and reads it back unchanged, and its pitch grows strictly with the
    // value as long as the exponential neither overflows nor underflows
    // (well inside +-8000): there the comparison of the values is the
    // comparison of the pitches, without writing, reading and exp.  Sorting
    // is the busiest step of every analysis.
    constexpr std::int32_t limite = 8000;
    if (Modulo == 12 && NotasSaoValores() && x >= -limite && x <= limite && y >= -limite && y <= limite) return x < y;
    // Compared by the pitch of the written notes, so that a derived
    // collection with another notation sorts by how its notes sound.
    return Frequencia(EscreverNota(y)) > Frequencia(EscreverNota(x));
}

double TColecaoNotas::Frequencia(const std::string& token) const {
    const std::int32_t v = ValorDaNota(token);
    if (Modulo == 12) return 16.3515978312935 * std::exp(v / 12.0 * 0.693147180560118);
    return FrequenciaTonal(*this, v);
}

void TColecaoNotas::Complemento() {
    Ordenar(3);
    bool presente[12] = {};
    for (auto& nota : Notas) {
        nota %= 12;
        if (nota >= 0) presente[nota] = true;
    }
    std::vector<std::int32_t> novas;
    for (std::int32_t classe = 0; classe < 12; ++classe)
        if (!presente[classe]) novas.push_back(Modulo == 96 ? CodigoTonal(classe) : classe);
    Notas = std::move(novas);
    Quantidade = static_cast<std::uint16_t>(Notas.size());
}
