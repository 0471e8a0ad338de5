// Subsets and supersets grouped by set class.
#include <map>
#include <set>

#include "tests/operations/Auxiliares.h"

namespace {

class Listagens : public ComSaida {
protected:
    std::vector<std::string> Executar(OperacaoDeLista rotina, const std::string& operando, const std::string& parametro) {
        saida.Texto.clear();
        Escrever(rotina(operando, parametro));
        return Linhas();
    }
};

using V = std::vector<std::string>;

TEST_F(Listagens, SubsetsOfTwoNotes) {
    EXPECT_EQ(Executar(SubconjuntosDeN, " 0 1 4", "2"), (V{"  [01]:   [01]", "  [03]:   [14]", "  [04]:   [04]"}));
}

TEST_F(Listagens, BAsSubsetAndAsContiguousSubset) {
    EXPECT_EQ(Executar(BComoSubconjunto, " 0 1 2 3", " 0 1 2"), (V{"  [012] (3-1):     [012] [123]"}));
    // Four segments hold the set 0 1 2; it is listed once.
    EXPECT_EQ(Executar(BComoSubconjuntoDiscreto, " 0 1 2 0 1 2", " 0 1 2"), (V{"  [012] (3-1):     [012]"}));
    // Segments follow the entered order: 0 1 2 are all there but not side by side.
    EXPECT_EQ(Executar(BComoSubconjuntoDiscreto, " 0 5 1 2 9 10 11", " 0 1 2"), (V{"  [012] (3-1):     [9AB]"}));
}

TEST_F(Listagens, NothingWhenBIsNotOnTheRightSide) {
    EXPECT_TRUE(Executar(BComoSubconjunto, " 0 1 2", " 0 1 2").empty());
    EXPECT_TRUE(Executar(BComoSubconjunto, " 0 1", " 0 1 2").empty());
    EXPECT_TRUE(Executar(BComoSubconjuntoDiscreto, " 0 1 2", " 0 1 2").empty());
    EXPECT_TRUE(Executar(BComoSuperconjunto, " 0 1 2", " 0 1 2").empty());
    EXPECT_TRUE(Executar(BComoSuperconjunto, " 0 1 2", " 0 4").empty());
    EXPECT_TRUE(Executar(BComoSubconjunto, " 0 1 2 3", " 0 4 8").empty());  // no subset of that class
    // An empty b has no class: nothing is listed.
    for (OperacaoDeLista rotina : {BComoSubconjunto, BComoSubconjuntoDiscreto, BComoSuperconjunto})
        EXPECT_TRUE(Executar(rotina, " 0 1 2", "").empty());
}

TEST_F(Listagens, BAsSuperset) {
    EXPECT_EQ(Executar(BComoSuperconjunto, " 0 4", " 0 4 7"), (V{"  [037] (3-11):    [047] [904]"}));
    // The aggregate as b: one class with one form.
    EXPECT_EQ(Executar(BComoSuperconjunto, " 3 5", " 0 1 2 3 4 5 6 7 8 9 10 11"),
              (V{"  [0123456789AB]:   [0123456789AB]"}));
    // An empty operand lists every member of b's class.
    EXPECT_EQ(Executar(BComoSuperconjunto, "", " 0 4 8"), (V{"  [048] (3-12):    [048] [159] [26A] [37B]"}));
}

TEST_F(Listagens, TenAndElevenAreLettersButClassNumbersStayDigits) {
    const auto linhas = Executar(BComoSubconjunto, " 10 11 1 2 4 5", " 0 1 3 4 6");
    ASSERT_FALSE(linhas.empty());
    EXPECT_EQ(linhas, (V{"  [01346] (5-10):    [AB124] [B1245]"}));
}

TEST_F(Listagens, LongClassesWrapAt78ColumnsUnderTheHeadWidth) {
    const auto linhas = Executar(SubconjuntosDeN, " 0 1 2 3 4 5 6 7 8 9 10 11", "3");
    ASSERT_GE(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], "  [012] (3-1):     [012] [B01] [AB0] [123] [234] [345] [456] [567] [678] ");
    EXPECT_EQ(linhas[1], std::string(19, ' ') + "[789] [89A] [9AB]");
    for (const std::string& linha : linhas) EXPECT_LE(linha.size(), 78u) << linha;
}

// Each line of a block: head, then its forms; returns form -> class key.
std::map<std::string, std::string> FormasListadas(const std::vector<std::string>& linhas, int* repetidas) {
    std::map<std::string, std::string> formas;
    std::string chave;
    for (const std::string& linha : linhas) {
        std::size_t i = 0;
        if (linha.rfind("  [", 0) == 0) {
            const std::size_t fim = linha.find(':');
            chave = linha.substr(0, fim);
            i = fim;
        }
        while ((i = linha.find('[', i)) != std::string::npos) {
            const std::size_t fim = linha.find(']', i);
            const std::string forma = linha.substr(i + 1, fim - i - 1);
            if (!formas.emplace(forma, chave).second) ++*repetidas;
            i = fim;
        }
    }
    return formas;
}

TEST_F(Listagens, AllSupersetsOfTheEmptySetAndAllSubsetsOfTheAggregate) {
    int repetidas = 0;
    const auto supers = FormasListadas(Executar(SuperconjuntosDeN, "", "u"), &repetidas);
    EXPECT_EQ(supers.size(), 4094u);  // every set of 1 to 11 notes, once
    const auto subs = FormasListadas(Executar(SubconjuntosDeN, " 0 1 2 3 4 5 6 7 8 9 10 11", "u"), &repetidas);
    EXPECT_EQ(subs.size(), 4082u);  // every set of 2 to 11 notes, once
    EXPECT_EQ(repetidas, 0);
    // Each form stands under its own class key.
    for (const auto& [forma, chave] : subs) {
        std::string texto;
        for (char c : forma) texto += " " + std::to_string(c == 'A' ? 10 : c == 'B' ? 11 : c - '0');
        std::string esperada = "  [" + CompactarTexto(CalcularFormaPrima(texto));
        const std::size_t p = esperada.find('(');
        if (p != std::string::npos) esperada = esperada.substr(0, p) + "] " + esperada.substr(p);
        else esperada += "]";
        ASSERT_EQ(chave, esperada) << forma;
    }
}

TEST_F(Listagens, SizeRules) {
    const std::string quatro = " 0 1 4 6";
    const auto todos = Executar(SuperconjuntosDeN, quatro, "u");
    EXPECT_EQ(Executar(SuperconjuntosDeN, quatro, "2"), todos);  // n not above the operand: all sizes
    EXPECT_EQ(Executar(SuperconjuntosDeN, quatro, "0"), todos);
    int repetidas = 0;
    const auto onze = Executar(SuperconjuntosDeN, quatro, "11");
    ASSERT_FALSE(onze.empty());
    EXPECT_EQ(onze[0].rfind("  [0123456789A]:   [", 0), 0u) << onze[0];
    EXPECT_EQ(FormasListadas(onze, &repetidas).size(), 8u);  // one of the 8 missing notes left out
    EXPECT_TRUE(Executar(SuperconjuntosDeN, quatro, "13").empty());
    // The aggregate is listed only when asked for by its size.
    EXPECT_EQ(Executar(SuperconjuntosDeN, quatro, "12"), (V{"  [0123456789AB]:   [0123456789AB]"}));

    const std::string cinco = " 0 1 2 4 7";
    const auto sub = Executar(SubconjuntosDeN, cinco, "u");
    EXPECT_EQ(Executar(SubconjuntosDeN, cinco, "0"), sub);
    EXPECT_EQ(Executar(SubconjuntosDeN, cinco, "5"), sub);
    EXPECT_EQ(Executar(SubconjuntosDeN, cinco, "9"), sub);
    EXPECT_EQ(FormasListadas(sub, &repetidas).size(), 10u + 10u + 5u);  // sizes 2, 3 and 4
    EXPECT_EQ(FormasListadas(Executar(SubconjuntosDeN, cinco, "3"), &repetidas).size(), 10u);
    EXPECT_TRUE(Executar(SubconjuntosDeN, " 0 1", "u").empty());
    EXPECT_TRUE(Executar(SubconjuntosDeN, "", "u").empty());
    EXPECT_TRUE(Executar(SubconjuntosDiscretosDeN, "", "u").empty());
}

TEST_F(Listagens, ContiguousSubsetsSkipSegmentsWithRepeatedClasses) {
    // The operand reads as 0 1 0 4 (adjacent 4 4 merged).  Segments of 3:
    // 0 1 0 (skipped: two notes), 1 0 4; of 2: 0 1, 1 0, 0 4.
    EXPECT_EQ(Executar(SubconjuntosDiscretosDeN, " 0 1 0 4 4", "u"),
              (V{"  [01]:   [01]", "  [04]:   [04]", "  [014] (3-3):     [014]"}));
    EXPECT_EQ(Executar(SubconjuntosDiscretosDeN, " 0 1 0 4 4", "3"), (V{"  [014] (3-3):     [014]"}));
}

TEST(CompactarTexto, LettersForTenAndElevenBeforeTheName) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {" 10 0 1 4", "A014"},
        {" 0 1 3 4 6 (5-10)", "01346(5-10)"},
        {" 0 1 2 (3-1)", "012(3-1)"},
        {" 9 10 11", "9AB"},
        {" 1 0", "10"},                 // the blank separates two notes
        {" 0 1 2 3 4 5 6 7 8 9 10 11", "0123456789AB"},
        {std::string(100, '7'), std::string(30, '7')},
        {"", ""},
        {"(11) 11", "(11)11"},
    };
    for (const auto& [texto, compacto] : casos) EXPECT_EQ(CompactarTexto(texto), compacto) << "[" << texto << "]";
}

TEST(ArvoreDeClasses, KeysInByteOrderFormsOncePerClassInOrderFound) {
    TArvoreClasses arvore;
    InserirForma(arvore, "B", "x");
    InserirForma(arvore, "01", "47");
    InserirForma(arvore, "A", "y");
    InserirForma(arvore, "01", "12");
    InserirForma(arvore, "01", "47");
    InserirForma(arvore, "0", "5");
    TLinhasDeLog linhas;
    EscreverClasses(arvore, 2, linhas);
    EXPECT_EQ(linhas, (V{"  [0]:    [5]", "  [01]:   [47] [12]", "  [A]:    [y]", "  [B]:    [x]"}));
    linhas.clear();
    EscreverClasses(TArvoreClasses{}, 2, linhas);  // an empty tree writes nothing
    EXPECT_TRUE(linhas.empty());
}

TEST(Enumeradores, CombinationsInLexicographicOrderAndSegmentsLeftToRight) {
    std::vector<std::string> vistos;
    auto anotar = [&](std::uint16_t candidato) {
        std::string t;
        for (int p = 0; p < 12; ++p)
            if (candidato & (1u << p)) t += std::to_string(p);
        vistos.push_back(t);
    };
    Combinar({1, 2, 3, 4}, 2)(anotar);
    EXPECT_EQ(vistos, (V{"12", "13", "14", "23", "24", "34"}));
    vistos.clear();
    Combinar({5, 6, 7}, 3)(anotar);
    Combinar({5, 6, 7}, 4)(anotar);
    Combinar({5, 6, 7}, 0)(anotar);
    EXPECT_EQ(vistos, (V{"567"}));
    vistos.clear();
    Combinar({3, 4}, 1, 0b1)(anotar);  // joined to the notes of the base
    EXPECT_EQ(vistos, (V{"03", "04"}));
    vistos.clear();
    Segmentar({1, 2, 3, 4}, 3)(anotar);
    Segmentar({1, 2}, 3)(anotar);
    EXPECT_EQ(vistos, (V{"123", "234"}));
}

// The listings group their classes by the place of the key and know a form
// by its set; the tree, keyed and compared by the texts, is the reference:
// every block must come out line for line as the tree writes it.
TEST(ArvoreDeClasses, ListingsWriteWhatTheTreeWrites) {
    // A segment is listed only when its notes are all different.
    auto pelaArvore = [](const TEnumerador& enumerar, int k, bool soDistintas = false) {
        TArvoreClasses arvore;
        enumerar([&](std::uint16_t c) {
            if (!soDistintas || Cardinalidade(c) == k) InserirForma(arvore, ChaveCompactaDe(c), FormaCompactaDe(c));
        });
        TLinhasDeLog linhas;
        EscreverClasses(arvore, k, linhas);
        return linhas;
    };
    // Entry order decides the order of the forms; repeated segments are
    // listed once.
    const std::vector<std::vector<int>> operandos = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {7, 2, 11, 4, 0, 9, 5}, {3, 8, 1, 6, 10}, {0, 4, 0, 4, 7, 0, 4}};
    for (const auto& notas : operandos) {
        std::string texto;
        for (int n : notas) texto += " " + std::to_string(n);
        for (int e = 2; e < static_cast<int>(notas.size()); ++e) {
            const std::string tamanho = std::to_string(e);
            EXPECT_EQ(SubconjuntosDiscretosDeN(texto, tamanho), pelaArvore(Segmentar(notas, e), e, true)) << texto << " dn " << e;
            std::vector<int> distintas;
            for (int n : notas)
                if (std::find(distintas.begin(), distintas.end(), n) == distintas.end()) distintas.push_back(n);
            if (e < static_cast<int>(distintas.size())) {
                EXPECT_EQ(SubconjuntosDeN(texto, tamanho), pelaArvore(Combinar(distintas, e), e)) << texto << " sn " << e;
            }
        }
    }
    // Every superset of the empty set: all 4,095 sets, the largest listing.
    TLinhasDeLog todas;
    for (int e = 1; e <= 11; ++e) {
        const TLinhasDeLog bloco = pelaArvore(Combinar({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, e), e);
        todas.insert(todas.end(), bloco.begin(), bloco.end());
    }
    EXPECT_EQ(SuperconjuntosDeN("", "u"), todas);
}

}  // namespace
