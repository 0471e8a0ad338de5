#pragma once
// The normal form and class key of each of the 4096 pitch-class sets (as
// masks, core/Mascara.h) as the class listings show them.
//
// Both depend only on the set of pitch classes: the core's normal and prime
// forms first drop repetitions and sort, so a candidate's note order and
// repeated notes never change them.  The large listings (every superset,
// every member of every class) meet the same sets over and over, so both are
// kept in one constant table for all 4096 sets, written by the core itself
// (operations/GerarAvaliacao.cpp, a collection filled straight from the
// mask) and compiled in: nothing to build at start, nothing shared to guard.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Mascara.h"

class TColecaoNumerica;

// The compact normal form ("A014" for 10 0 1 4): CompactarTexto of the
// normal form of the set.
std::string_view FormaCompactaDe(TMascara mascara);
// The compact class key ("012(3-1)", "01"): CompactarTexto of the prime form
// of the set with its name.
std::string_view ChaveCompactaDe(TMascara mascara);

// The place of the set's class key among the keys of all classes, in the
// byte order of ChaveCompactaDe: equal for the sets of one class, and in the
// order of their keys for sets of different classes.
std::uint8_t OrdemDaChave(TMascara mascara);

// The note text of a mask, ascending: " 0 1 4".
std::string TextoDaMascara(TMascara mascara);
// The set as a collection of its pitch classes, ascending, as the operand
// reader would give it for TextoDaMascara(mascara).
TColecaoNumerica ConjuntoDaMascara(TMascara mascara);
