#pragma once
// Pitch-class sets as 12-bit masks (bit p for pitch class p), and the
// helpers that make, count and move them: shared by the class listings of the
// calculator and by the set-class engine.
#include <cstdint>
#include <span>

using TMascara = std::uint16_t;
constexpr TMascara kMascaraCheia = 0x0FFF;  // the twelve pitch classes

// The mask of some notes, each taken as its pitch class 0..11 (negative
// values too: -1 is 11).
TMascara MascaraDe(std::span<const std::int32_t> notas);
// How many pitch classes the set holds.
int Cardinalidade(TMascara m);

TMascara TransporMascara(TMascara m, int n);  // x -> x + n
TMascara InverterMascara(TMascara m, int n);  // x -> n - x  (TnI)
