// The calculator's own log writer, and calculators that live side by side:
// each owns its lines, its log and its pending header.
#include <thread>

#include "arquivos/Cp1252.h"
#include "tests/calculator/Bancada.h"

namespace {

TEST(EscritorDeLinhas, IndentsAndEndsWithCrLfAndSkipsEmptyTexts) {
    Bancada b;
    b.Calc.EscreverLinha("", 3);
    EXPECT_TRUE(b.Saida.Vazia());
    b.Calc.EscreverLinha("x", 2);
    b.Calc.EscreverLinha("y", 0);
    b.Calc.EscreverLinhas({"z", "", " w"});
    EXPECT_EQ(b.Saida.Texto, "  x\r\ny\r\nz\r\n w\r\n");
}

TEST(EscritorDeLinhas, ResultOnEmptyLogWritesTheOriginalFirst) {
    Bancada b;
    b.Calc.EscreverResultado(" 0 4 7", " FN", " 0 4 7");
    EXPECT_EQ(b.Log(), "Original:  0 4 7\n  FN:  0 4 7\n");
    EXPECT_FALSE(b.Calc.OriginalPendente);
    b.Calc.EscreverOriginal(" 0 4 7");  // same context: nothing more
    b.Calc.EscreverResultado(" 0 4 7", " Vi", CalcularVetorIntervalar(" 0 4 7"));
    b.Calc.EscreverResultado(" 0 4 7", " XS", CalcularEixos(" 0 4 7"));
    EXPECT_EQ(b.Log(), "Original:  0 4 7\n  FN:  0 4 7\n  Vi: 001110\n  XS:  \n");
}

TEST(EscritorDeLinhas, ResultWithoutPendingOriginalIsWrittenAlone) {
    Bancada b;
    b.Calc.OriginalPendente = false;
    b.Calc.EscreverLinha("earlier", 0);
    b.Calc.EscreverResultado(" 0 4 7", " T(5)", " 5 9 0");
    EXPECT_EQ(b.Log(), "earlier\n  T(5):  5 9 0\n");
}

TEST(EscritorDeLinhas, OriginalIsWrittenOncePerContextEvenAfterOtherText) {
    Bancada b;
    b.Calc.EscreverLinha("earlier", 0);
    b.Calc.EscreverOriginal(" 1 2");
    b.Calc.EscreverOriginal(" 1 2");
    b.Calc.OriginalPendente = true;  // a new context begins
    b.Calc.EscreverOriginal(" 3");
    EXPECT_EQ(b.Log(), "earlier\nOriginal:  1 2\nOriginal:  3\n");
}

TEST(EscritorDeLinhas, ALogThatKeepsNothingDropsLinesAndStaysEmpty) {
    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaNula nada;
    TCalculadora calc(visor, eco, nada);
    for (const char* t : {"0", "4", "7", "FP"}) calc.Pressionar(t);
    EXPECT_EQ(calc.Linhas[Resultado], " 0 3 7 (3-11)");
    for (const char* t : {"CC", "sn", "="}) calc.Pressionar(t);
    EXPECT_EQ(LetraDoEstado(calc), "Q");
    EXPECT_TRUE(nada.Vazia());
}

// Everything a run of keys leaves: state, lines, display, log, echo.
std::string Retrato(const Bancada& b) {
    std::string r = LetraDoEstado(b.Calc) + "|" + b.Calc.Historico.Texto + "|" + std::to_string(b.Calc.Historico.Contagem);
    for (const auto& l : b.Calc.Linhas) r += "|" + l;
    for (const auto& l : b.Calc.LinhasVisiveis()) r += "|" + l;
    for (int d : b.Calc.Deslocamentos) r += "|" + std::to_string(d);
    for (int n : b.Eco.Notas) r += "|" + std::to_string(n);
    r += b.Calc.OriginalPendente ? "|pendente" : "|";
    return r + "|" + b.Saida.Texto;
}

const char* const Roteiros[] = {
    "0 4 7 Ti 5 R = FP CC MI CLR 1 5 8 Ix 4 = iO ST XS VI",
    "0 1 3 7 sn 3 Sn = sb 0 4 = CLROUT 2 6 9 A Tn 3 In 7 C FN XY R M5 ER = SI",
    "0 1 2 3 4 5 6 7 8 9 A B > > < Ci MD CLRALL 5 7 9 0 2 dn = db 7 9 = BS BS",
    "0 4 8 Sb 0 1 4 8 = CLR 0 Sn = 0 1 Rp 1 - 3 Vi CLROUT CLR 3 4 Ti 5 BS 7 =",
};

// Two calculators in one process, driven by different keys in turn, end
// exactly as each does alone: nothing of one reaches the other.
TEST(DuasCalculadoras, TeclasAlternadasDaoOMesmoQueCadaUmaSozinha) {
    for (std::size_t i = 0; i < std::size(Roteiros); ++i) {
        const std::size_t j = (i + 1) % std::size(Roteiros);
        SCOPED_TRACE(std::string(Roteiros[i]) + " / " + Roteiros[j]);
        Bancada soA, soB;
        soA.Teclas(Roteiros[i]);
        soB.Teclas(Roteiros[j]);

        Bancada a, b;
        std::istringstream ta(Roteiros[i]), tb(Roteiros[j]);
        std::string ka, kb;
        bool maisA = true, maisB = true;
        while (maisA || maisB) {
            if ((maisA = static_cast<bool>(ta >> ka))) a.Teclas(ka);
            if ((maisB = static_cast<bool>(tb >> kb))) b.Teclas(kb);
        }
        EXPECT_EQ(Retrato(a), Retrato(soA));
        EXPECT_EQ(Retrato(b), Retrato(soB));
    }
}

// The same at once on two threads: the routines keep nothing of their own
// and the table of forms is shared read-only, so the results still match.
TEST(DuasCalculadoras, EmDuasLinhasDeExecucaoAoMesmoTempo) {
    std::vector<std::string> sozinhas;
    for (const char* r : Roteiros) {
        Bancada b;
        b.Teclas(r);
        sozinhas.push_back(Retrato(b));
    }
    std::vector<std::string> juntas(std::size(Roteiros));
    std::vector<std::thread> linhas;
    for (std::size_t i = 0; i < std::size(Roteiros); ++i)
        linhas.emplace_back([&, i] {
            for (int vez = 0; vez < 3; ++vez) {
                Bancada b;
                std::istringstream in(Roteiros[i]);
                std::string nome;
                while (in >> nome) b.Calc.Pressionar(nome);
                juntas[i] = Retrato(b);
            }
        });
    for (auto& t : linhas) t.join();
    EXPECT_EQ(juntas, sozinhas);
}

// Saved logs are Windows-1252: whatever the calculator writes into its log
// must be storable there, for every set and every key that writes.
TEST(EscritorDeLinhas, EveryLineTheKeysWriteFitsTheSavedFilesCodePage) {
    for (unsigned m = 1; m < 4096; ++m) {
        Bancada b;
        std::string teclas;
        for (int n = 0; n < 12; ++n)
            if (m & (1u << n)) teclas += std::to_string(n) + " ";
        b.Teclas(teclas + "FP FN Vi VI iO Ci MD CC SI ST MI XS Ti 5 R = Sb 0 = sb 1 =");
        const TCodificacaoCp1252 c = Utf8ParaCp1252(b.Saida.Texto);
        ASSERT_TRUE(c.Ok) << teclas << ": \"" << c.Caractere << "\" line " << c.Linha;
    }
    // The subset and superset listings, on a few sizes.
    for (const char* teclas : {"0 4 7 Sn 5 =", "0 1 2 3 4 5 sn 3 =", "0 3 6 9 dn 2 =", "0 2 4 db 0 2 ="}) {
        Bancada b;
        b.Teclas(teclas);
        EXPECT_TRUE(Utf8ParaCp1252(b.Saida.Texto).Ok) << teclas;
    }
}

}  // namespace
