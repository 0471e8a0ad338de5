// The set-class catalogue: names, and the properties that tie the tables to
// the prime forms of all 4096 pitch-class sets.
#include <map>
#include <set>

#include "tests/operations/Auxiliares.h"
#include "operations/Catalogo.h"

namespace {

// Each case pairs a prime-form text and a cardinality with the name expected back. The cardinality
// is passed apart from the text, so a text and a count that disagree, as " 0 1 2" with 4, must
// give an empty name.
TEST(NomeDaClasse, NamesOfKnownPrimeForms) {
    const std::vector<std::tuple<std::string, int, std::string>> casos = {
        {" 0 3 7", 3, "3-11"},         {" 0 1 2", 3, "3-1"},           {" 0 4 8", 3, "3-12"},
        {" 0 1 4 6", 4, "4-Z15"},      {" 0 1 3 7", 4, "4-Z29"},       {" 0 3 6 9", 4, "4-28"},
        {" 0 1 5 6 8", 5, "5-20"},     {" 0 1 2 4 7", 5, "5-Z36"},     {" 0 1 3 4 6", 5, "5-10"},
        {" 0 2 4 6 8 10", 6, "6-35"},  {" 0 2 3 6 7 9", 6, "6-Z29"},   {" 0 1 4 5 7 9", 6, "6-31"},
        {" 0 1 4 6 7 9", 6, "6-Z50"},  {" 0 2 3 4 5 8 9", 7, "7-Z18"}, {" 0 1 2 5 6 7 9", 7, "7-20"},
        {" 0 1 3 4 5 7 8 10", 8, "8-26"}, {" 0 1 2 3 5 6 7 9", 8, "8-Z29"},
        {" 0 1 2 3 4 5 6 7 8", 9, "9-1"}, {" 0 1 2 4 5 6 8 9 10", 9, "9-12"},
        // No name: not a row of its table, or a cardinality without a table.
        {" 0 1 3 7 8", 5, ""}, {" 0 1", 2, ""}, {" 0 1 2 3 4 5 6 7 8 9", 10, ""},
        {" 0 1 2", 4, ""}, {"", 3, ""}, {" 0", 3, ""},
    };
    // The int is narrowed to std::uint8_t to match the parameter, and the streamed text labels a
    // failing case with its operand and count.
    for (const auto& [forma, c, nome] : casos)
        EXPECT_EQ(NomeDaClasse(forma, static_cast<std::uint8_t>(c)), nome) << "[" << forma << "] " << c;
}

TEST(TabelaDeClasses, HasTheRowCountsOfEachCardinality) {
    // The counts are symmetric around 6 (3 with 9, 4 with 8, 5 with 7), and 12 + 29 + 38 + 50 + 38
    // + 29 + 12 gives the 208 checked below.
    const std::map<int, std::size_t> linhas = {{3, 12}, {4, 29}, {5, 38}, {6, 50}, {7, 38}, {8, 29}, {9, 12}};
    std::size_t total = 0;
    for (const auto& [c, n] : linhas) {
        EXPECT_EQ(TabelaDeClasses(c).size(), n) << c;
        total += TabelaDeClasses(c).size();
    }
    EXPECT_EQ(total, 208u);
    // Cardinalities 2 and 10 have no table, which matches the unnamed cases of the first test.
    EXPECT_TRUE(TabelaDeClasses(2).empty());
    EXPECT_TRUE(TabelaDeClasses(10).empty());
}

// The prime-form text of a row: " 0" and the row's pitch classes.
std::string FormaDaLinha(const TLinhaDeClasse& linha) { return " 0 " + std::string(linha.Forma); }

// The prime form without its name, and the name, of a set's FP result.
std::pair<std::string, std::string> FormaENome(const std::string& resultado) {
    // The name follows the form as " (name)". Example: " 0 3 7 (3-11)" has 13 characters and p is
    // 6, so the form is " 0 3 7" and the name is substr(8, 13 - 6 - 3 = 4), "3-11", without the
    // closing parenthesis.
    const std::size_t p = resultado.find(" (");
    // Without the suffix the whole result is the form and the name is empty, which is how unnamed
    // cardinalities are told apart below.
    if (p == std::string::npos) return {resultado, ""};
    return {resultado.substr(0, p), resultado.substr(p + 2, resultado.size() - p - 3)};
}

TEST(TabelaDeClasses, EveryPrimeFormOf3To9NotesIsExactlyOneRowAndEveryRowIsReached) {
    std::map<std::string, int> alcancadas;  // name -> sets that reached it
    // Every mask from 1 to 4095 is taken; only 0 is skipped.
    for (unsigned mascara = 1; mascara < 4096; ++mascara) {
        const int c = Cardinalidade(mascara);
        const auto [forma, nome] = FormaENome(CalcularFormaPrima(TextoDe(mascara)));
        // Sizes outside 3..9 have no table, so only an empty name is required. ASSERT stops at the
        // first failure rather than reporting thousands.
        if (c < 3 || c > 9) {
            ASSERT_EQ(nome, "") << TextoDe(mascara);
            continue;
        }
        int encontradas = 0;
        // Counting every match instead of stopping at the first also catches a form that stands in
        // two rows.
        for (const TLinhaDeClasse& linha : TabelaDeClasses(c))
            if (FormaDaLinha(linha) == forma) ++encontradas;
        ASSERT_EQ(encontradas, 1) << TextoDe(mascara) << " -> " << forma;
        ASSERT_NE(nome, "") << TextoDe(mascara);
        // Keyed by name, the map's final size counts the distinct names reached; 208 means every
        // row is produced by some set.
        ++alcancadas[nome];
    }
    EXPECT_EQ(alcancadas.size(), 208u);
}

// A row's own prime form must come back unchanged from the prime-form
// operation, named after the row.
TEST(TabelaDeClasses, EveryRowIsAPrimeFormNamedAfterItsRow) {
    for (int c = 3; c <= 9; ++c) {
        const auto tabela = TabelaDeClasses(c);
        for (std::size_t r = 0; r < tabela.size(); ++r) {
            // Example: row index 14 of the 4-table with Z set gives "4-Z15", since names count
            // rows from 1.
            const std::string esperado = std::to_string(c) + (tabela[r].Z ? "-Z" : "-") + std::to_string(r + 1);
            // The row's own form must come back unchanged plus the suffix, so each row must
            // already be a prime form.
            EXPECT_EQ(CalcularFormaPrima(FormaDaLinha(tabela[r])), FormaDaLinha(tabela[r]) + " (" + esperado + ")");
        }
    }
}

TEST(TabelaDeClasses, ZRowsAreExactlyThoseSharingTheirIntervalVector) {
    for (int c = 3; c <= 9; ++c) {
        const auto tabela = TabelaDeClasses(c);
        std::map<std::string, int> vetores;
        // The first pass counts how many rows of the table give each interval-vector text.
        for (const TLinhaDeClasse& linha : tabela) ++vetores[CalcularVetorIntervalar(FormaDaLinha(linha))];
        for (std::size_t r = 0; r < tabela.size(); ++r) {
            // A row must have Z set exactly when its vector count is above 1. A Z row with a
            // unique vector fails, and so does an unmarked row sharing one.
            const bool compartilhado = vetores[CalcularVetorIntervalar(FormaDaLinha(tabela[r]))] > 1;
            EXPECT_EQ(tabela[r].Z, compartilhado) << c << "-" << r + 1;
        }
    }
}

TEST(TabelaDeClasses, ComplementOfRowNIsRowNOfTheComplementaryTable) {
    // Z partners among the hexachords: 3-36, 4-37, ..., 29-50.
    const std::map<int, int> parceiros = {{3, 36},  {4, 37},  {6, 38},  {10, 39}, {11, 40},
                                          {12, 41}, {13, 42}, {17, 43}, {19, 44}, {23, 45},
                                          {24, 46}, {25, 47}, {26, 48}, {28, 49}, {29, 50}};
    // Both directions are stored, so either member of a pair finds the other.
    std::map<int, int> parceiro;
    for (const auto& [a, b] : parceiros) {
        parceiro[a] = b;
        parceiro[b] = a;
    }
    for (int c = 3; c <= 9; ++c) {
        const auto tabela = TabelaDeClasses(c);
        for (std::size_t r = 0; r < tabela.size(); ++r) {
            const int n = static_cast<int>(r) + 1;
            int esperado = n;
            // Only Z hexachords swap numbers; for any other row, tables c and 12-c are indexed
            // alike. Example: the complement of 6-Z3 must be named 6-Z36.
            if (c == 6 && tabela[r].Z) {
                ASSERT_TRUE(parceiro.count(n)) << "6-Z" << n << " has no partner";
                esperado = parceiro[n];
            }
            // 12 - c stays inside 3..9 as c does, so the complementary table is never empty.
            const auto complemento = TabelaDeClasses(12 - c);
            // The Z marker of the expected name is read from the complementary row, not from the
            // original one.
            const std::string nomeEsperado = std::to_string(12 - c) +
                                             (complemento[static_cast<std::size_t>(esperado - 1)].Z ? "-Z" : "-") +
                                             std::to_string(esperado);
            const auto [forma, nome] = FormaENome(CalcularFormaPrima(ComplementarConjunto(FormaDaLinha(tabela[r]))));
            EXPECT_EQ(nome, nomeEsperado) << "complement of " << c << "-" << n;
        }
    }
}

}  // namespace
