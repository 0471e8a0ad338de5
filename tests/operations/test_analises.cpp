// The analyses and the log line the front end writes for them.
#include "tests/operations/Auxiliares.h"
#include "core/ColecaoNotas.h"

namespace {

// One check: the operand text, the key of the routine to run, and the exact text that routine must
// return.
struct Caso {
    std::string operando;
    const char* chave;  // the operation key
    std::string esperado;
};

// Looks the key up by a linear search of the table; an unknown key fails the test and returns
// empty text, so the list of cases still runs to its end.
std::string Analisar(const std::string& chave, const std::string& operando) {
    // Keys are case-sensitive: "Vi" and "VI" name different routines.
    const std::vector<std::pair<std::string, OperacaoSimples>> rotinas = {
        {"Vi", CalcularVetorIntervalar},     {"VI", CalcularVetorDeIndices},
        {"FN", CalcularFormaNormal},         {"FP", CalcularFormaPrima},
        {"XS", CalcularEixos},               {"iO", CalcularIntervalosOrdenados},
        {"Ci", CalcularClassesIntervalares}, {"ST", CalcularSimetriaTransposicional},
        {"SI", CalcularSimetriaInversional},
    };
    for (const auto& [nome, rotina] : rotinas)
        if (nome == chave) return rotina(operando);
    ADD_FAILURE() << "unknown analysis " << chave;
    return {};
}

void Verificar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        // The trace names the key and the operand, so a failure inside a long list of cases points
        // to its row.
        SCOPED_TRACE(std::string(c.chave) + " of [" + c.operando + "]");
        EXPECT_EQ(Analisar(c.chave, c.operando), c.esperado);
    }
}

TEST(Analises, MajorTriadInAnyOrder) {
    // Ordered intervals follow the input order, closing back to the first note: " 7 0 4" gives 7→0
    // = 5, 0→4 = 4 and 4→7 = 3, shown as "5 4 (3)".
    Verificar({
        {" 0 4 7", "Vi", "001110"},
        {" 0 4 7", "VI", "101020021002"},
        {" 0 4 7", "FN", " 0 4 7"},
        {" 0 4 7", "FP", " 0 3 7 (3-11)"},
        {" 0 4 7", "XS", " "},
        {" 0 4 7", "iO", "4 3 (5)"},
        {" 0 4 7", "Ci", "4 3 (5)"},
        {" 0 4 7", "ST", " 0"},
        {" 0 4 7", "SI", ""},
        {" 7 0 4", "FN", " 0 4 7"},
        {" 7 0 4", "FP", " 0 3 7 (3-11)"},
        {" 7 0 4", "iO", "5 4 (3)"},
        {" 7 0 4", "Ci", "5 4 (3)"},
        {" 7 0 4", "Vi", "001110"},
    });
}

TEST(Analises, SymmetricalSets) {
    Verificar({
        {" 0 4 8", "Vi", "000300"},
        {" 0 4 8", "VI", "300030003000"},
        {" 0 4 8", "FP", " 0 4 8 (3-12)"},
        {" 0 4 8", "XS", " 0-6 2-8 4-10"},
        {" 0 4 8", "ST", " 0 4 8"},
        {" 0 4 8", "SI", " 0 4 8"},
        {" 0 4 8", "iO", "4 4 (4)"},
        {" 0 3 6 9", "XS", " 0-6 1/2-7/8 3-9 4/5-10/11"},
        {" 0 3 6 9", "ST", " 0 3 6 9"},
        {" 0 3 6 9", "FP", " 0 3 6 9 (4-28)"},
        {" 0 1 6 7", "Vi", "200022"},
        {" 0 1 6 7", "ST", " 0 6"},
        {" 0 1 6 7", "SI", " 1 7"},
        {" 0 1 6 7", "XS", " 0/1-6/7 3/4-9/10"},
        {" 0 2 4 6 8 10", "FP", " 0 2 4 6 8 10 (6-35)"},
        {" 0 2 4 6 8 10", "XS", " 0-6 1-7 2-8 3-9 4-10 5-11"},
        {" 0 2 4 6 8 10", "ST", " 0 2 4 6 8 10"},
    });
}

TEST(Analises, SmallAndLargeSets) {
    // Removing 0 and 6 leaves a set that still maps onto itself under T0, T6, I0 and I6.
    const std::string doze = " 0 1 2 3 4 5 6 7 8 9 10 11";
    const std::string dez = " 1 2 3 4 5 7 8 9 10 11";  // all but 0 and 6
    // Interval classes fold intervals above 6, so " 0 4 0" has ordered intervals 4 8 (0) but
    // classes 4 4 (0); a count of 12 shows as "C", as with the twelve-note set.
    Verificar({
        {" 0 1", "iO", "1 (11)"},
        {" 0 1", "Ci", "1 (1)"},
        {" 0 1", "FP", " 0 1"},
        {" 0 1", "SI", " 1"},
        {" 0 1", "XS", " 0/1-6/7"},
        {" 5", "iO", "(0)"},
        {" 5", "Ci", "(0)"},
        {" 5", "FN", " 5"},
        {" 5", "FP", " 0"},
        {" 5", "VI", "000000000010"},  // the pair (5, 5) sums to 10
        {" 5", "SI", " 10"},
        {" 5", "XS", " 5-11"},
        {" 5", "ST", " 0"},
        {" 0 4 0", "iO", "4 8 (0)"},
        {" 0 4 0", "Ci", "4 4 (0)"},
        {doze, "Vi", "CCCCC6"},
        {doze, "VI", "CCCCCCCCCCCC"},
        {doze, "ST", doze},
        {doze, "SI", doze},
        {doze, "FP", doze},
        {dez, "Vi", "888885"},
        {dez, "ST", " 0 6"},
        {dez, "SI", " 0 6"},
        {dez, "XS", " 0-6 3-9"},
        {dez, "FP", " 0 1 2 3 4 6 7 8 9 10"},
        {" 0 1 2 3 4 5 6 7 8 9 10 11 0", "ST", doze},  // a repeated note is counted once
    });
}

TEST(Analises, EmptyOperandGivesEmptyText) {
    // Every one of the nine keys gives empty text for an empty operand.
    for (const char* chave : {"Vi", "VI", "FN", "FP", "XS", "iO", "Ci", "ST", "SI"}) Verificar({{"", chave, ""}});
}

// ST and SI list exactly the Tn and TnI that map the set onto itself, for
// every set: checked against the definition on all 4095 non-empty sets.
TEST(Analises, SymmetriesAgreeWithTheDefinitionOnEverySet) {
    // Each mask from 1 to 4095 is one non-empty set, with bit p standing for pitch class p.
    for (unsigned mascara = 1; mascara < 4096; ++mascara) {
        std::string st, si;
        for (int k = 0; k < 12; ++k) {
            unsigned t = 0, i = 0;
            for (int p = 0; p < 12; ++p)
                if (mascara & (1u << p)) {
                    // Tk sends p to (p + k) mod 12.
                    t |= 1u << ((p + k) % 12);
                    // TkI sends p to (k − p) mod 12; adding 12 keeps the value non-negative before
                    // the %.
                    i |= 1u << ((k - p + 12) % 12);
                }
            // k runs upward, so the expected text lists the indices in ascending order, as in " 0
            // 4 8".
            if (t == mascara) st += " " + std::to_string(k);
            if (i == mascara) si += " " + std::to_string(k);
        }
        const std::string texto = TextoDe(mascara);
        // ASSERT stops at the first wrong mask, so one bug cannot flood the output with thousands
        // of failures.
        ASSERT_EQ(CalcularSimetriaTransposicional(texto), st) << texto;
        ASSERT_EQ(CalcularSimetriaInversional(texto), si) << texto;
    }
}

}  // namespace
