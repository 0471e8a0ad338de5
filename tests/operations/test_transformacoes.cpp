// The transformations that can be chained.
#include "tests/operations/Auxiliares.h"
#include "core/ColecaoNotas.h"

namespace {

// One call of a transformation: the routine's short name, the notes it works on, its parameter and
// the exact text it must return. Notes are written as a blank before each number, e.g. " 0 4 7".
struct Caso {
    const char* nome;
    std::string operando;
    std::string parametro;  // ignored by the routines without one
    std::string esperado;
};

// Maps each short name to its routine. R, M7, M5, C and ER take no parameter, so theirs is
// dropped. An unknown name records a non-fatal failure and returns an empty string, so that row
// also fails its comparison.
std::string Aplicar(const std::string& nome, const std::string& operando, const std::string& parametro) {
    if (nome == "Ix") return InverterEixo(operando, parametro);
    if (nome == "In") return InverterNota(operando, parametro);
    if (nome == "Rp") return RodarConjunto(operando, parametro);
    if (nome == "R") return RetrogradarConjunto(operando);
    if (nome == "M7") return MultiplicarPor7(operando);
    if (nome == "M5") return MultiplicarPor5(operando);
    if (nome == "C") return ComplementarConjunto(operando);
    if (nome == "ER") return ExcluirRepetidas(operando);
    ADD_FAILURE() << "unknown operation " << nome;
    return {};
}

// Each row is labelled with its call, e.g. "Ix([ 0 4 7], [2])", so a failure shows which row
// broke. EXPECT rather than ASSERT lets the later rows still run.
void Verificar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "([" + c.operando + "], [" + c.parametro + "])");
        EXPECT_EQ(Aplicar(c.nome, c.operando, c.parametro), c.esperado);
    }
}

TEST(Transformacoes, Inversions) {
    // The Ix rows fit n → 2k − n mod 12 for an axis k, and n → a + b − n for "a/b". For example,
    // axis 2 sends 7 to 4 − 7 = −3, which is 9, and "5/6" sends 0 to 11. That is why "6/5" gives
    // the same notes.
    Verificar({
        {"Ix", " 0 4 7", "0", " 0 8 5"},
        {"Ix", " 0 4 7", "2", " 4 0 9"},
        {"Ix", " 0 4 7", "5/6", " 11 7 4"},
        {"Ix", " 0 4 7", "6/5", " 11 7 4"},
        {"Ix", " 0 4 10", "10", " 8 4 10"},
        {"In", " 0 4 7", "7", " 7 3 0"},
        {"In", " 2 6 9", "2", " 2 10 7"},
        {"In", " 1 5", "10", " 10 6"},
        {"In", " 11 4", "11", " 11 6"},
        // The first note always lands on the note asked for, a negative or
        // oversized note standing for its pitch class.
        {"In", " 0 4 7", "-5", " 7 3 0"},
        {"In", " 3 4", "-2", " 10 9"},
        {"In", " 0 4 7", "1234567", " 7 3 0"},
    });
}

TEST(Transformacoes, Rotations) {
    // Rp moves the first p notes to the end, with p taken modulo the count: 4 on three notes acts
    // as 1, and −1 brings the last note to the front.
    Verificar({
        {"Rp", " 0 4 7", "1", " 4 7 0"},
        {"Rp", " 0 4 7", "-1", " 7 0 4"},
        {"Rp", " 0 4 7", "0", " 0 4 7"},
        {"Rp", " 0 4 7", "3", " 0 4 7"},
        {"Rp", " 0 4 7", "4", " 4 7 0"},
        {"Rp", " 0 1 2 3 4 5", "2", " 2 3 4 5 0 1"},
        {"Rp", " 0 4 7", "-99999999999", " 7 0 4"},  // saturated to -(2^31 - 1), which is -1 modulo 3
    });
}

TEST(Transformacoes, OrderKeepingOperations) {
    // M7 and M5 multiply each note modulo 12 in place, e.g. 3·7 = 21 → 9 and 3·5 = 15 → 3. ER
    // keeps the first occurrence of each note and does not sort.
    Verificar({
        {"R", " 0 4 7 11", "", " 11 7 4 0"},
        {"R", " 4 0 7", "", " 7 0 4"},  // not sorted
        {"M7", " 0 1 2 3", "", " 0 7 2 9"},
        {"M5", " 0 1 2 3", "", " 0 5 10 3"},
        {"ER", " 0 4 0 7 4", "", " 0 4 7"},
        {"ER", " 7 0 4", "", " 7 0 4"},
    });
}

TEST(Transformacoes, ComplementIsSortedAndCountsDistinctClasses) {
    // The result lists, in ascending order, the classes missing from the operand, so duplicates
    // change nothing. All twelve classes leave an empty string.
    Verificar({
        {"C", " 7 0 4", "", " 1 2 3 5 6 8 9 10 11"},
        {"C", " 0 4 0 7", "", " 1 2 3 5 6 8 9 10 11"},
        {"C", " 11 0 11", "", " 1 2 3 4 5 6 7 8 9 10"},
        {"C", " 0 1 2 3 4 5 6 7 8 9 10 11", "", ""},
    });
}

TEST(Transformacoes, EmptyOperandGivesEmptyResultEverywhere) {
    // Both an empty operand and one of blanks only must give "" for every routine, even with a
    // parameter that would otherwise shift the notes.
    for (const char* nome : {"Ix", "In", "Rp", "R", "M7", "M5", "C", "ER"}) {
        Verificar({{nome, "", "3", ""}});
        Verificar({{nome, "   ", "-1", ""}});
    }
}

}  // namespace
