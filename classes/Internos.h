#pragma once
// Shared between the engine's own files; not part of its interface.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classes/Classes.h"

// One rotation of a set's ascending notes, with the distance of each note
// from its first note (the last distance is the span).
struct TRotacao {
    std::vector<int> Notas;
    std::vector<int> Distancias;
};

// Every rotation, starting on each note in ascending order.
std::vector<TRotacao> Rotacoes(TMascara m);
// The comparison key of an ordering under Forte's or Rahn's rule (the span,
// then the distances the rule looks at, in order): smaller is better packed.
std::vector<int> ChaveDeEmpacotamento(const std::vector<int>& distancias, TConvencao convencao);
// An ordering moved to begin on 0.
std::vector<int> TranspostaParaZero(const std::vector<int>& ordem);

// The class index of every mask (IndiceDaClasse as a table), for loops
// that look up thousands of sets.
const std::array<std::int16_t, 4096>& IndicesDasClasses();

// Pitch classes 0-11 separated by blanks or commas (A and B for 10 and 11),
// kept as written: the reader of sets and of rows.
TLeituraDeConjunto LerListaDeNotas(std::string_view texto);

// Pitch classes separated by single blanks: "0 4 7".
std::string EscreverNotas(const std::vector<int>& notas);

// The card's numbers as shown: 3 decimals (the angle 2), never "-0".
double Arredondar(double valor, int casas);
