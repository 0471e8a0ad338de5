// Tonal pitch codes (modulus 96): t = 12 x letter + semitones from C, so that
// C sharp and D flat stay apart.  Letter and accidental decoding, the default
// spelling of a pitch class, tonal interval tokens and the Pythagorean pitch
// by which tonal collections are sorted.
#include <cmath>

#include "core/ColecaoNotas.h"
#include "core/Internos.h"

using namespace quiral_core_interno;

std::int32_t CodigoTonal(std::int32_t classe) {
    // Black keys spelled as sharps: C C# D D# E F F# G G# A A# B.
    const std::int64_t p = classe;
    std::int64_t codigo = p + 12 * (p / 2);
    if (p > 4 && p % 2 != 0) codigo += 12;
    return Embrulhar(codigo);
}

// The remainders below are taken in 0..m-1: the letter and accidental are
// only asked of values 0 or more, where that is the plain remainder, and a
// negative value must still land inside the tables.

std::int32_t TModuloNotas::GrauDaNota(std::int32_t v) const {
    if (Modulo == 12) {
        std::int64_t c = RestoPositivo(v, 12);
        if (c > 4) ++c;
        return static_cast<std::int32_t>(c / 2 + 1);
    }
    std::int64_t c = RestoPositivo(v, 96);
    if (c > 61) ++c;
    const std::int64_t grau = (c + 7) / 14 + 1;
    return grau == 8 ? 1 : static_cast<std::int32_t>(grau);
}

std::int32_t TModuloNotas::AcidenteDaNota(std::int32_t v) const {
    if (Modulo == 12) {
        switch (RestoPositivo(v, 12)) {
        case 0: case 2: case 4: case 5: case 7: case 9: case 11:
            return 8;
        default:
            return 9;
        }
    }
    const std::int64_t c = RestoPositivo(v, 96);
    if (c == 48) return 15;  // F with seven sharps, the one code past the pattern
    std::int64_t d = c;
    if (c > 34) ++d;
    if (c >= 90) ++d;
    std::int64_t acidente = d % 7 + 1;
    if ((d / 7) % 2 == 0) acidente += 7;
    return static_cast<std::int32_t>(acidente);
}

namespace quiral_core_interno {

double FrequenciaTonal(const TModuloNotas& modulo, std::int32_t v) {
    // Lowest octave of the natural letters by the chain of fifths from A at
    // 27.5 Hz.
    static const double pitagorica[8] = {0, 16.296296296292, 18.333333333343, 20.625,
                                         21.728395061742, 24.444444444438, 27.5, 30.9375};
    const int acidente = modulo.AcidenteDaNota(v) - 8;
    // Each sharp multiplies by the chromatic semitone 2187/2048.
    const double f = pitagorica[modulo.GrauDaNota(v)] * std::exp(acidente * 0.0656670345173325);
    // Octave number: truncated for values 0 or more; below 0 the octave is
    // taken downward, so that pitch keeps growing with the value (the letter
    // above is read from the remainder in 0..95).
    std::int64_t oitava = Quociente(v, modulo.Modulo);
    if (v < 0 && modulo.Modulo != 0 && v % modulo.Modulo != 0) --oitava;
    return f * std::exp(static_cast<double>(oitava) * 0.693147180560118);
}

}  // namespace quiral_core_interno

std::int32_t TColecaoNotas::IntervaloTonal(const std::string& token) const {
    // Two characters per quality, narrowest to widest: multiply diminished,
    // d, m, J, M, A, multiply augmented.
    static const std::string qualidades = "sd,pd,qd,td,dd,d ,m ,J ,M ,A ,dA,tA,qA,pA,sA,hA";
    // Base code of each interval number 1..8 (the quality adds 5..8).
    static const std::int64_t base[9] = {0, -6, 7, 21, 35, 49, 62, 76, 90};

    std::string t = Cortar(token);
    bool negativo = false;
    if (!t.empty() && t[0] == '-') {
        negativo = true;
        t.erase(0, 1);
    }
    std::size_t digitos = 0;
    while (digitos < t.size() && t[digitos] >= '0' && t[digitos] <= '9') ++digitos;
    // The interval number is an 8-bit count: 300 reads as 44.
    std::uint8_t numero = static_cast<std::uint8_t>(ValorInteiro(t.substr(0, digitos)));
    std::string qualidade = t.substr(digitos);
    if (qualidade.size() == 1) qualidade += ' ';

    // An interval number of 0 (a bare quality such as "M") names no
    // interval: it reads as no distance at all.
    if (numero == 0) return 0;

    std::int64_t oitavas = 0;
    while (numero > 8) {
        numero -= 7;
        ++oitavas;
    }
    const std::size_t lugar = qualidade.empty() ? std::string::npos : qualidades.find(qualidade);
    const std::int64_t posicao = lugar == std::string::npos ? 0 : static_cast<std::int64_t>(lugar) + 1;
    std::int64_t q = (posicao - 1) / 3;  // truncated toward zero: an unknown quality is index 0
    // Unisons, fourths, fifths and octaves have no major/minor pair.
    if ((numero == 1 || numero == 4 || numero == 5 || numero == 8) && q > 8) --q;
    if (q > 6) --q;
    const std::int64_t e = base[numero] + q;
    if (e == 96) ++oitavas;
    const std::int64_t valor = Resto(e, Modulo) + std::int64_t{Modulo} * oitavas;
    return Embrulhar(negativo ? -valor : valor);
}
