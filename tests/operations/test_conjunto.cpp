// Operand reading, result writing, number/text conversions, the log writer
// and the two transpositions.
#include <climits>

#include "tests/operations/Auxiliares.h"
#include "core/ColecaoNotas.h"

namespace {

struct CasoLeitura {
    std::string operando;
    int notasLidas;
    std::string escrito;  // EscreverConjunto right after LerConjunto
};

TEST(LerConjunto, KeepsTokensMergesOnlyAdjacentRepeatsAndCutsTokensToTwo) {
    const std::vector<CasoLeitura> casos = {
        {" 0 4 7", 3, " 0 4 7"},
        {"0 4 7", 3, " 0 4 7"},        // no leading blank
        {"   0 4 7", 3, " 0 4 7"},     // several leading blanks
        {" 0 0 4", 2, " 0 4"},         // adjacent repetition merged
        {" 0 4 0", 3, " 0 4 0"},       // a repetition further away stays
        {" 5 5 5 5", 1, " 5"},
        {" 0 00", 2, " 0 0"},          // merged by text, not by value
        {" 13 -1 4", 3, " 1 11 4"},    // reduced into 0..11
        {" 10 11", 2, " 10 11"},       // written in decimal, never A or B
        {" 123 4", 2, " 0 4"},         // "123" is read as "12"
        {" 0  4", 3, " 0 0 4"},        // two blanks make an empty token, read as 0
        {" 0 4 ", 2, " 0 4"},          // one trailing blank ends the last token
        {"", 0, ""},
        {"    ", 0, ""},
    };
    for (const CasoLeitura& c : casos) {
        SCOPED_TRACE("operand [" + c.operando + "]");
        const TColecaoNumerica lido = LerConjunto(c.operando);
        EXPECT_EQ(lido.Tamanho(), c.notasLidas);
        EXPECT_EQ(EscreverConjunto(lido), c.escrito);
    }
}

TEST(LerConjunto, KeepsAtMost127Tokens) {
    std::string longo;
    for (int i = 0; i < 300; ++i) longo += i % 2 ? " 1" : " 2";
    const TColecaoNumerica lido = LerConjunto(longo);
    EXPECT_EQ(lido.Tamanho(), 127);
    const std::string escrito = EscreverConjunto(lido);
    EXPECT_EQ(escrito.size(), 127u * 2);
    EXPECT_EQ(escrito.substr(0, 6), " 2 1 2");
}

TEST(EscreverConjunto, WritesTheNotesReadInTheirOrder) {
    const TColecaoNumerica lido = LerConjunto(" 7 0 4 4");
    EXPECT_EQ(EscreverConjunto(lido), " 7 0 4");
    EXPECT_EQ(lido.Tamanho(), 3);
}

TEST(TextoParaInteiro, ReadsSignedDecimalsAndSaturates) {
    const std::vector<std::pair<std::string, std::int32_t>> casos = {
        {"5", 5}, {"-5", -5}, {"  7", 7}, {"10", 10}, {"", 0}, {"-", 0}, {"+3", 3},
        {"99999999999", INT32_MAX}, {"-99999999999", -INT32_MAX},
    };
    for (const auto& [texto, valor] : casos) EXPECT_EQ(TextoParaInteiro(texto), valor) << "[" << texto << "]";
}

TEST(InteiroParaTexto, WritesDecimalCutToSixCharacters) {
    const std::vector<std::pair<std::int64_t, std::string>> casos = {
        {0, "0"}, {-7, "-7"}, {11, "11"}, {123456, "123456"}, {1234567, "123456"}, {-1234567, "-12345"},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(InteiroParaTexto(valor), texto) << valor;
}

struct CasoComParametro {
    OperacaoComParametro rotina;
    const char* nome;
    std::string operando;
    std::string parametro;
    std::string esperado;
};

void Verificar(const std::vector<CasoComParametro>& casos) {
    for (const CasoComParametro& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "([" + c.operando + "], [" + c.parametro + "])");
        EXPECT_EQ(c.rotina(c.operando, c.parametro), c.esperado);
    }
}

TEST(Transposicoes, ByIntervalAndOntoANote) {
    Verificar({
        {TransporIntervalo, "Ti", " 0 4 7", "5", " 5 9 0"},
        {TransporIntervalo, "Ti", " 0 4 7", "-5", " 7 11 2"},
        {TransporIntervalo, "Ti", " 0 4 7", "0", " 0 4 7"},
        {TransporIntervalo, "Ti", " 0 4 7", "-13", " 11 3 6"},
        {TransporIntervalo, "Ti", " 0 0 4 7", "0", " 0 4 7"},
        {TransporIntervalo, "Ti", " 0 4 0", "1", " 1 5 1"},
        {TransporIntervalo, "Ti", "", "5", ""},
        {TransporNota, "Tn", " 2 6 9", "10", " 10 2 5"},
        {TransporNota, "Tn", " 11 0", "0", " 0 1"},
        {TransporNota, "Tn", " 0 4 7", "-1", " 11 3 6"},
        {TransporNota, "Tn", "", "3", ""},
        // A note of seven digits is still the pitch class it stands for
        // (1234567 is 7 modulo 12), not a transposition cut to six digits.
        {TransporNota, "Tn", " 0 4 7", "1234567", " 7 11 2"},
    });
}

}  // namespace
