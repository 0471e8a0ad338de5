/*
 * Keeps one count per exercise kind in a fixed array indexed by the kind's value, and derives the
 * totals, the kinds most often missed and a rounded percentage text from it.
 */
#include "exercicios/Placar.h"

#include <algorithm>

#include "idiomas/Idiomas.h"

void TPlacar::Registrar(TTipoExercicio tipo, bool certa) {
    TContagem& c = De(tipo);
    ++c.Feitas;
    c.Certas += certa;
}

TContagem TPlacar::Total() const {
    TContagem t;
    for (const auto& c : Contagens) {
        t.Certas += c.Certas;
        t.Feitas += c.Feitas;
    }
    return t;
}

std::vector<TTipoExercicio> TPlacar::MaisErrados() const {
    std::vector<TTipoExercicio> tipos;
    for (const auto& d : TiposDeExercicio())
        if (De(d.Tipo).Feitas > De(d.Tipo).Certas) tipos.push_back(d.Tipo);
    // Stable, so kinds with the same number of misses keep their order from TiposDeExercicio().
    std::stable_sort(tipos.begin(), tipos.end(), [this](TTipoExercicio a, TTipoExercicio b) {
        return De(a).Feitas - De(a).Certas > De(b).Feitas - De(b).Certas;
    });
    return tipos;
}

std::string TPlacar::Resumo(const TContagem& c) {
    // Rounds half up: 2 of 3 gives (200 + 1) / 3 = 67; nothing done gives 0.
    const int porcento = c.Feitas == 0 ? 0 : (c.Certas * 100 + c.Feitas / 2) / c.Feitas;
    return Formatar(Traduzir("{1} de {2} ({3} %)"), {std::to_string(c.Certas), std::to_string(c.Feitas), std::to_string(porcento)});
}
