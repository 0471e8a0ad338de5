#pragma once
// Pitch-class sets as 12-bit masks (bit p for pitch class p), and the one
// pair of helpers that moves them: shared by the class listings of the
// calculator and by the set-class engine.
#include <cstdint>

using TMascara = std::uint16_t;
constexpr TMascara kMascaraCheia = 0x0FFF;  // the twelve pitch classes

TMascara TransporMascara(TMascara m, int n);  // x -> x + n
TMascara InverterMascara(TMascara m, int n);  // x -> n - x  (TnI)
