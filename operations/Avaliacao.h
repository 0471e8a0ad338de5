#pragma once
// The normal form and the class key of a pitch-class set, as the class
// listings show them, evaluated once per set and remembered.
//
// Both depend only on the set of pitch classes: the core's normal and prime
// forms first drop repetitions and sort, so a candidate's note order and
// repeated notes never change them.  There are only 4096 sets, and the large
// listings (every superset, every member of every class) meet the same sets
// over and over; each is evaluated through the operation routines the first
// time it is met, and looked up afterwards.
#include <cstdint>
#include <string>
#include <vector>

// A pitch-class set as a 12-bit mask: bit p for pitch class p.
using TMascara = std::uint16_t;

// The compact normal form ("A014" for 10 0 1 4): CompactarTexto of
// CalcularFormaNormal of the set.
const std::string& FormaCompactaDe(TMascara mascara);
// The compact class key ("012(3-1)", "01"): CompactarTexto of
// CalcularFormaPrima of the set.
const std::string& ChaveCompactaDe(TMascara mascara);

// The mask of some notes (any integers, taken as their pitch classes).
TMascara MascaraDe(const std::vector<int>& notas);
// The note text of a mask, ascending: " 0 1 4".
std::string TextoDaMascara(TMascara mascara);

// Forgets every remembered evaluation, so that the next listing evaluates
// its sets afresh (the cost of a listing's first run in a program).
void EsquecerAvaliacoes();
