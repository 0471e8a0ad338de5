// Every routine takes any text: random bytes, huge numbers, very long
// operands.  Nothing may crash, overflow or run away; the sanitizer build
// turns any undefined behaviour here into a failure.
#include <random>

#include "tests/operations/Auxiliares.h"
#include "core/ColecaoNotas.h"

namespace {

// With soNotas the characters come from a small alphabet of digits, signs and punctuation, so the
// text often parses as notes. Otherwise any byte 0..255 may appear, NUL included.
std::string Aleatorio(std::mt19937& gerador, std::size_t tamanho, bool soNotas) {
    static const std::string alfabeto = " 0123456789-+/.AB()|u";
    std::string texto;
    for (std::size_t i = 0; i < tamanho; ++i) {
        if (soNotas)
            texto += alfabeto[gerador() % alfabeto.size()];
        else
            texto += static_cast<char>(gerador() % 256);
    }
    return texto;
}

void ExecutarTodas(const std::string& a, const std::string& b) {
    // Results are discarded; each call only has to return.
    for (OperacaoComParametro r : {TransporIntervalo, TransporNota, InverterEixo, InverterNota, RodarConjunto}) (void)r(a, b);
    for (OperacaoSimples r : {RetrogradarConjunto, MultiplicarPor7, MultiplicarPor5, ComplementarConjunto, ExcluirRepetidas,
                              CalcularVetorIntervalar, CalcularVetorDeIndices, CalcularFormaNormal, CalcularFormaPrima,
                              CalcularEixos, CalcularIntervalosOrdenados, CalcularClassesIntervalares,
                              CalcularSimetriaTransposicional, CalcularSimetriaInversional, CompactarTexto})
        (void)r(a);
    for (OperacaoDeSaida r : {EscreverMatrizDodecafonica, EscreverMatrizDeInversao, EscreverClasseDeConjuntos}) (void)r(a);
    for (OperacaoDeLista r : {BComoSuperconjunto, BComoSubconjunto, BComoSubconjuntoDiscreto, SuperconjuntosDeN,
                              SubconjuntosDeN, SubconjuntosDiscretosDeN})
        (void)r(a, b);
    (void)NomeDaClasse(a, static_cast<std::uint8_t>(b.size()));
    (void)TextoParaInteiro(a);
}

// The fixture supplies saida, whose Texto the tests clear after every run.
class Robustez : public ComSaida {};

TEST_F(Robustez, RandomTextsOfEveryKind) {
    // A fixed seed gives the same 300 pairs of texts on every run, so a failure can be reproduced.
    std::mt19937 gerador(20261215);
    for (int i = 0; i < 300; ++i) {
        // Even iterations use the note alphabet and odd ones raw bytes. a is under 64 characters
        // and b under 16.
        const bool soNotas = i % 2 == 0;
        const std::string a = Aleatorio(gerador, gerador() % 64, soNotas);
        const std::string b = Aleatorio(gerador, gerador() % 16, soNotas);
        ExecutarTodas(a, b);
        saida.Texto.clear();
    }
}

TEST_F(Robustez, ExtremeNumbersAndLongOperands) {
    std::string longo;
    for (int i = 0; i < 20000; ++i) longo += " " + std::to_string(i % 97);
    // Every text is paired with every text, itself included, so each value is tried as operand and
    // as parameter: 19 × 19 = 361 runs.
    const std::vector<std::string> textos = {
        "", " ", std::string(100000, ' '), std::string(100000, '9'), longo,
        " 2147483647 -2147483648", "-2147483648", "99999999999999999999", "-99999999999999999999",
        " 0 1 2 3 4 5 6 7 8 9 10 11", "u", "0/0/0/0", "I1/I2", "1.05", "3M", "-", "/", "(", ")",
    };
    for (const std::string& a : textos)
        for (const std::string& b : textos) {
            // Only the first 40 characters go into the trace, since some texts are 100000 long.
            SCOPED_TRACE("[" + a.substr(0, 40) + "] [" + b.substr(0, 40) + "]");
            ExecutarTodas(a, b);
            saida.Texto.clear();
        }
    // A long operand keeps its first 127 tokens.
    EXPECT_EQ(LerConjunto(longo).Tamanho(), 127);
}

TEST_F(Robustez, SegmentListingsOnTheLongestOperand) {
    // 127 notes, every size: at most 12-note segments can be listed.
    std::string operando;
    // Because 5 is coprime to 12, neighbours always differ and no adjacent repeat is merged, so
    // 127 tokens are kept. Any 12 consecutive values are all twelve pitch classes.
    for (int i = 0; i < 200; ++i) operando += " " + std::to_string((i * 5) % 12);
    Escrever(SubconjuntosDiscretosDeN(operando, "u"));
    const std::string log = saida.Texto;
    // The aggregate's line, one class holding one segment, shows that 12-note segments are
    // reached.
    EXPECT_NE(log.find("  [0123456789AB]:   [0123456789AB]"), std::string::npos) << "12-note segments listed";
    saida.Texto.clear();
    EXPECT_TRUE(BComoSubconjuntoDiscreto(operando, operando).empty());  // b as long as a: nothing
}

TEST(EscreverClasses, AStrayWidthIsBounded) {
    TArvoreClasses arvore;
    InserirForma(arvore, "01", "01");
    TLinhasDeLog linhas;
    // With a total under 1000 characters, neither call can have padded by the width given.
    EscreverClasses(arvore, 1000000000, linhas);
    EscreverClasses(arvore, -1000000000, linhas);
    std::size_t tamanho = 0;
    for (const auto& l : linhas) tamanho += l.size();
    EXPECT_LT(tamanho, 1000u);
}

}  // namespace
