#pragma once
// The running score of a practice session, per kind of question: what the
// terminal drill, the desktop window and the page add up and report.
// Unreadable answers are not counted: the student is asked again.
#include <array>
#include <string>
#include <vector>

#include "exercicios/Exercicios.h"

struct TContagem {
    int Certas = 0;
    int Feitas = 0;
};

class TPlacar {
public:
    void Registrar(TTipoExercicio tipo, bool certa);
    const TContagem& De(TTipoExercicio tipo) const { return Contagens[static_cast<std::size_t>(tipo)]; }
    TContagem& De(TTipoExercicio tipo) { return Contagens[static_cast<std::size_t>(tipo)]; }
    TContagem Total() const;
    // The kinds with wrong answers, most wrong first (then in the order of
    // TiposDeExercicio()).
    std::vector<TTipoExercicio> MaisErrados() const;
    // "7 de 10 (70 %)", in the current language.
    static std::string Resumo(const TContagem& c);

private:
    std::array<TContagem, 8> Contagens{};
};
