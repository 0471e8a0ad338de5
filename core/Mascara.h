#pragma once
// Pitch-class sets as 12-bit masks (bit p for pitch class p), and the
// helpers that make, count and move them: shared by the class listings of the
// calculator and by the set-class engine.
#include <array>
#include <cstdint>
#include <span>

using TMascara = std::uint16_t;
constexpr TMascara kMascaraCheia = 0x0FFF;  // the twelve pitch classes

// The mask of some notes, each taken as its pitch class 0..11 (negative
// values too: -1 is 11).
TMascara MascaraDe(std::span<const std::int32_t> notas);
// How many pitch classes the set holds.  Counted by halves rather than by
// std::popcount: Debian's processor baseline has no population count, so
// that would be a library call for every set of the large listings.
constexpr int Cardinalidade(TMascara m) {
    unsigned v = m & kMascaraCheia;
    v = v - ((v >> 1) & 0x555u);
    v = (v & 0x333u) + ((v >> 2) & 0x333u);
    v = (v + (v >> 4)) & 0x0F0Fu;
    return static_cast<int>((v + (v >> 8)) & 0x1Fu);
}

// x -> x + n.  Here in the header so that the analyses, which move a set
// twelve times each, inline it.
constexpr TMascara TransporMascara(TMascara m, int n) {
    n = ((n % 12) + 12) % 12;
    const unsigned v = m & kMascaraCheia;
    return static_cast<TMascara>(((v << n) | (v >> (12 - n))) & kMascaraCheia);
}
namespace quiral_mascara_interno {
// x -> -x for every set (0 stays, p goes to 12 - p), made at compile time
// in Mascara.cpp: the comparisons and analyses invert sets millions of times.
extern const std::array<TMascara, 4096> kEspelhos;
}  // namespace quiral_mascara_interno

// x -> n - x  (TnI)
inline TMascara InverterMascara(TMascara m, int n) {
    return TransporMascara(quiral_mascara_interno::kEspelhos[m & kMascaraCheia], n);
}
