// The twelve-tone matrix, the inversion matrix and the set-class listing.
#include <set>

#include "tests/operations/Auxiliares.h"
#include "core/ColecaoNotas.h"

namespace {

// Runs an output routine on a cleared log and returns its lines.
class Tabelas : public ComSaida {
protected:
    std::vector<std::string> Executar(OperacaoDeSaida rotina, const std::string& operando) {
        // Clearing first keeps lines from an earlier call out of the result.
        saida.Texto.clear();
        Escrever(rotina(operando));
        return Linhas();
    }
};

TEST_F(Tabelas, TwelveToneMatrix) {
    // Row 1 is the series raised by one and row 11 by three, because the first column is the
    // inversion of the series on 0: 12 - 11 gives 1, and the last column entry is 12 - 9 = 3.
    const auto linhas = Executar(EscreverMatrizDodecafonica, " 0 11 7 8 3 1 2 10 6 5 4 9");
    ASSERT_EQ(linhas.size(), 12u);
    EXPECT_EQ(linhas[0], "   0 11  7  8  3  1  2 10  6  5  4  9");
    EXPECT_EQ(linhas[1], "   1  0  8  9  4  2  3 11  7  6  5 10");
    EXPECT_EQ(linhas[11], "   3  2 10 11  6  4  5  1  9  8  7  0");
    // Every row is a transposition of the series and the first column is
    // its inversion starting on its first note.
    for (std::size_t r = 0; r < 12; ++r) EXPECT_EQ(linhas[r].size(), 37u);
}

TEST_F(Tabelas, TwelveToneMatrixNeedsTwelveDistinctNotes) {
    const auto doze = Executar(EscreverMatrizDodecafonica, " 0 1 2 3 4 5 6 7 8 9 10 11");
    // A thirteenth note repeating the first leaves the matrix unchanged, while eleven notes give
    // nothing.
    EXPECT_EQ(Executar(EscreverMatrizDodecafonica, " 0 1 2 3 4 5 6 7 8 9 10 11 0"), doze);
    EXPECT_TRUE(Executar(EscreverMatrizDodecafonica, " 0 1 2 3 4 5 6 7 8 9 10").empty());
    EXPECT_TRUE(Executar(EscreverMatrizDodecafonica, "").empty());
}

TEST_F(Tabelas, InversionMatrix) {
    // Cell (row a, column b) is a + b mod 12: row 4, column 7 gives 11, and row 7, column 7 gives
    // 14 mod 12 = 2. In the next case, 10 + 10 = 20 gives 8.
    EXPECT_EQ(Executar(EscreverMatrizDeInversao, " 0 4 7"),
              (std::vector<std::string>{"     |  0  4  7", " \u2014\u2014\u2014\u2014|\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014",
                                        "   0 |  0  4  7", "   4 |  4  8 11", "   7 |  7 11  2"}));
    EXPECT_EQ(Executar(EscreverMatrizDeInversao, " 10 11 0"),
              (std::vector<std::string>{"     | 10 11  0", " \u2014\u2014\u2014\u2014|\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014\u2014",
                                        "  10 |  8  9 10", "  11 |  9 10 11", "   0 | 10 11  0"}));
    EXPECT_TRUE(Executar(EscreverMatrizDeInversao, "").empty());
}

TEST_F(Tabelas, SetClassMembers) {
    const auto triade = Executar(EscreverClasseDeConjuntos, " 0 4 7");
    ASSERT_EQ(triade.size(), 1u);
    // rfind at position 0 tests a prefix. Members use digits, with A and B for ten and eleven.
    EXPECT_EQ(triade[0].rfind("    [047] [158] [269] [37A] [48B] [590] [6A1] [7B2] [803] [914] [A25] [B36] [580] [691]", 0), 0u)
        << triade[0];
    // 23 is the width of the last four members: 4 × 5 bracketed characters plus 3 blanks.
    EXPECT_EQ(triade[0].substr(triade[0].size() - 23), "[148] [259] [36A] [47B]");
    // Reordering the operand does not change the listing. The augmented triad lists four members
    // and 0 1 6 7 lists six.
    EXPECT_EQ(Executar(EscreverClasseDeConjuntos, " 7 4 0"), triade);
    EXPECT_EQ(Executar(EscreverClasseDeConjuntos, " 0 4 8"), (std::vector<std::string>{"    [048] [159] [26A] [37B]"}));
    EXPECT_EQ(Executar(EscreverClasseDeConjuntos, " 0 1 6 7"),
              (std::vector<std::string>{"    [0167] [1278] [2389] [349A] [45AB] [56B0]"}));
    EXPECT_TRUE(Executar(EscreverClasseDeConjuntos, "").empty());
}

// For every set, the listing holds 24 / (number of Tn and TnI that map the
// set onto itself) members, all distinct and all of the set's class.
TEST_F(Tabelas, SetClassListingSizeMatchesTheSymmetriesOfEverySet) {
    for (unsigned mascara = 1; mascara < 4096; ++mascara) {
        const std::string texto = TextoDe(mascara);
        const auto linhas = Executar(EscreverClasseDeConjuntos, texto);
        ASSERT_EQ(linhas.size(), 1u) << texto;
        auto contar = [](const std::string& itens) {
            int n = 0;
            for (std::size_t i = 0; i < itens.size(); ++i)
                if (itens[i] == ' ' && i + 1 < itens.size() && itens[i + 1] != ' ') ++n;
            return n;
        };
        // The two counts together times the class size must be 24. If they add to 6, as the next
        // line expects of a set with four members, four members are required.
        const int simetrias = contar(CalcularSimetriaTransposicional(texto)) + contar(CalcularSimetriaInversional(texto));
        const std::string formaPrima = CalcularFormaPrima(texto);
        std::set<std::string> membros;
        std::size_t listados = 0;
        std::size_t i = 0;
        while ((i = linhas[0].find('[', i)) != std::string::npos) {
            const std::size_t fim = linhas[0].find(']', i);
            std::string membro;
            // Bracket characters are turned back into note text, A and B as 10 and 11, so members
            // can go through the form routines.
            for (std::size_t j = i + 1; j < fim; ++j) {
                const char c = linhas[0][j];
                membro += " " + std::to_string(c == 'A' ? 10 : c == 'B' ? 11 : c - '0');
            }
            ASSERT_EQ(CalcularFormaPrima(membro), formaPrima) << texto << ": " << membro;
            // Normal-form text makes equal sets equal strings, so the std::set below detects a
            // member listed twice.
            ASSERT_EQ(CalcularFormaNormal(membro), membro) << texto << ": member not in normal form";
            membros.insert(membro);
            ++listados;
            i = fim;
        }
        ASSERT_EQ(listados, membros.size()) << texto << ": a member listed twice";
        ASSERT_EQ(static_cast<int>(membros.size()) * simetrias, 24) << texto << ": " << linhas[0];
        ASSERT_EQ(linhas[0].rfind("    [", 0), 0u) << texto;
    }
}

}  // namespace

namespace {

// The listing built step by step on one collection, as it was first
// written: normal form, T1 eleven times, back to the set, I0, then T1 after
// each member; a member is added in brackets unless already listed.
std::string EntreColchetes(const TColecaoNotas& c) {
    // c.Nota indexes the digit table directly, so it must lie in 0..11.
    static constexpr char kDigitos[] = "0123456789AB";
    std::string texto = "[";
    for (int i = 1; i <= c.Tamanho(); ++i) texto += kDigitos[c.Nota(i)];
    return texto + "]";
}

void AcrescentarFormaNormal(TColecaoNumerica& c, std::string& linha) {
    // The normal form is taken before bracketing, so the search compares sets by their normal-form
    // text.
    c.FormaNormal();
    const std::string forma = EntreColchetes(c);
    // The search runs over the whole line; the brackets keep "[01]" from matching inside "[014]".
    if (linha.find(forma) == std::string::npos) linha += " " + forma;
}

std::string ClassePassoAPasso(const std::string& texto) {
    TColecaoNumerica c = LerConjunto(texto);
    // Repeats are removed before the first normal form, since the operand built below always
    // carries one.
    c.ExcluirRepeticoes(2);
    c.FormaNormal();
    std::string linha = " " + EntreColchetes(c);
    // Eleven T1 steps after the starting form give the twelve transpositions. The twelfth T1 after
    // the loop brings the set back to its start before I0.
    for (int k = 1; k <= 11; ++k) {
        c.Transpor("1");
        AcrescentarFormaNormal(c, linha);
    }
    c.Transpor("1");
    c.Inverter("0");
    // A T1 follows each append, covering the twelve transpositions of the inversion; forms already
    // listed are skipped, so symmetric sets list fewer.
    for (int i = 0; i <= 11; ++i) {
        AcrescentarFormaNormal(c, linha);
        c.Transpor("1");
    }
    // Three blanks plus the line's own leading blank give the four-blank start the listing test
    // checks.
    return "   " + linha;
}

TEST(ClasseDeConjuntos, SameLineAsTheStepByStepConstructionForEverySet) {
    for (unsigned mascara = 1; mascara < 4096; ++mascara) {
        // The operand in a scrambled order, with a repetition.
        std::string texto;
        for (int p = 11; p >= 0; --p)
            if (mascara & (1u << ((p * 7) % 12))) texto += " " + std::to_string((p * 7) % 12);
        // Repeats the first token, whose end is the blank found from position 1. For " 5 10 3" it
        // appends " 5"; for one note, find gives npos and the whole text is appended.
        texto += texto.substr(0, texto.find(' ', 1));
        // The routine's output must be exactly one line, equal to the step-by-step build.
        ASSERT_EQ(EscreverClasseDeConjuntos(texto), TLinhasDeLog{ClassePassoAPasso(texto)}) << texto;
    }
}

}  // namespace
