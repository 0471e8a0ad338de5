#pragma once
// Small helpers shared by the core's source files; not part of the API.
#include <cstdint>
#include <string>

#include "core/ColecaoNotas.h"

namespace quiral_core_interno {

// Tokens are short texts: everything the core takes in is read from its
// first 6 characters.
constexpr std::size_t TamanhoToken = 6;

inline std::string Cortar(const std::string& texto, std::size_t tamanho = TamanhoToken) {
    return texto.size() > tamanho ? texto.substr(0, tamanho) : texto;
}

// Remainder with the sign of the dividend (as the core's rules are written);
// a divisor of 0 leaves the value as it is rather than trapping.
inline std::int64_t Resto(std::int64_t v, std::int64_t m) { return m == 0 ? v : v % m; }

// Remainder in 0..m-1 whatever the sign of v; only where a table is indexed
// by it, so a negative value can never read outside the table.
inline std::int64_t RestoPositivo(std::int64_t v, std::int64_t m) {
    if (m == 0) return v;
    std::int64_t r = v % m;
    return r < 0 ? r + (m < 0 ? -m : m) : r;
}

// Quotient truncated toward zero; 0 for a divisor of 0.
inline std::int64_t Quociente(std::int64_t v, std::int64_t m) { return m == 0 ? 0 : v / m; }

// Notes are 32-bit: a computed value that leaves the range wraps, as it always
// did, instead of being undefined.
inline std::int32_t Embrulhar(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

// Pitch of a tonal value (any modulus but 12): the Pythagorean frequency of
// its letter, moved by its accidentals and octave.  Defined with the tonal
// codes.
double FrequenciaTonal(const TModuloNotas& modulo, std::int32_t v);

}  // namespace quiral_core_interno
