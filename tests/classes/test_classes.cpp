// The set-class engine: properties over all 4096 sets, the known values of
// the measures, the catalogue read back by name, the reader of sets, the
// worked prime form and the JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "arquivos/Cp1252.h"
#include "core/ColecaoNotas.h"
#include "classes/Classes.h"
#include "classes/Json.h"
#include "classes/Texto.h"
#include "operations/Operacoes.h"

namespace {

// Reads the text with the reader under test. An invalid read is recorded as a failure but does not
// stop the test. The notes come back in ascending order, as the reading cases show (for example,
// "A B 0" gives 0 10 11).
std::vector<int> Notas(std::string_view texto) {
    const TLeituraDeConjunto l = LerConjuntoDeClasse(texto);
    EXPECT_TRUE(l.Valida) << texto << ": " << l.Erro;
    return NotasDaMascara(l.Conjunto);
}

// Goes from text to mask through the note list, so class names and common names such as "3-11B" or
// "tríade maior" also give a mask.
TMascara Conjunto(std::string_view texto) { return MascaraDe(Notas(texto)); }

// Joins the notes with single blanks, with no leading blank, so {0,4,7} gives "0 4 7" and an empty
// list gives "".
std::string Texto(const std::vector<int>& notas) {
    std::string t;
    for (const int n : notas) t += (t.empty() ? "" : " ") + std::to_string(n);
    return t;
}

// The core's own analysis of a set: its collection after an operation.
TColecaoNumerica NoNucleo(TMascara m) {
    // The notes become decimal tokens, which is how the core's collection is fed. Its own prime
    // form, normal form and vector can then be checked against the class engine.
    std::vector<std::string> tokens;
    for (const int n : NotasDaMascara(m)) tokens.push_back(std::to_string(n));
    TColecaoNumerica c;
    c.CriarComNotas(static_cast<std::uint16_t>(tokens.size()), 12, false, tokens);
    return c;
}

// x -> a*x + n on a list of notes: the definitions, without masks.
TMascara Imagem(TMascara m, int a, int n) {
    std::vector<int> r;
    // The double modulo keeps every image in 0..11. For example, a=11, x=5, n=3 gives 58 % 12 + 12
    // = 22, and 22 % 12 = 10.
    for (const int x : NotasDaMascara(m)) r.push_back(((a * x + n) % 12 + 12) % 12);
    return MascaraDe(r);
}

// --------------------------------------------------------------------------
// The catalogue

TEST(Catalogo, HasTheClassesOfEachSizeInOrder) {
    // The catalogue must hold 224 classes, from 0-1 to 12-1.
    const auto classes = Catalogo();
    ASSERT_EQ(classes.size(), 224u);
    // The number of classes for each size from 0 to 12 notes. These add up to 224.
    const int porTamanho[13] = {1, 1, 6, 12, 29, 38, 50, 38, 29, 12, 6, 1, 1};
    int contagem[13] = {};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const TClasse& c = classes[i];
        ++contagem[c.Cardinalidade];
        // Numero is the running count within its size, so the k-th class of n notes is numbered k.
        // The next check makes sizes never decrease along the catalogue.
        EXPECT_EQ(c.Numero, contagem[c.Cardinalidade]) << c.Nome;
        if (i > 0) { EXPECT_LE(classes[i - 1].Cardinalidade, c.Cardinalidade); }
        // Each prime form must map back to its own position.
        EXPECT_EQ(IndiceDaClasse(c.FormaPrima), static_cast<int>(i)) << c.Nome;
    }
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(contagem[n], porTamanho[n]) << n;
    // Index 2 is the first dyad class because 0-1 and 1-1 come before it.
    EXPECT_EQ(classes[2].Nome, "2-1");
    EXPECT_EQ(classes[221].Nome, "10-6");
    EXPECT_EQ(classes[223].Nome, "12-1");
    // ProcurarClasse returns a catalogue index; "2-6" must be the tritone dyad 0 6.
    EXPECT_EQ(Catalogo()[static_cast<std::size_t>(ProcurarClasse("2-6"))].FormaPrima, Conjunto("0 6"));
    // 10-k is the complement of 2-k.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(IndiceDaClasse(ComplementarMascara(static_cast<TMascara>(1 | (1 << k)))),
                  ProcurarClasse("10-" + std::to_string(k)));
}

TEST(Catalogo, EverySetHasTheClassTheCalculatorNames) {
    // Counts how many of the 4096 masks land in each class. Each count is compared with the card's
    // Membros at the end.
    std::vector<int> membros(224);
    for (unsigned m = 0; m < 4096; ++m) {
        const auto mascara = static_cast<TMascara>(m);
        const TClasse& c = ClasseDe(mascara);
        ++membros[static_cast<std::size_t>(IndiceDaClasse(mascara))];
        ASSERT_EQ(c.Cardinalidade, Cardinalidade(mascara));
        // The same class for every Tn and TnI image.
        ASSERT_EQ(IndiceDaClasse(TransporMascara(mascara, 5)), IndiceDaClasse(mascara));
        ASSERT_EQ(IndiceDaClasse(InverterMascara(mascara, 3)), IndiceDaClasse(mascara));
        // The calculator's FP and its name for the classes of 3 to 9 notes.
        TColecaoNumerica nucleo = NoNucleo(mascara);
        // The core's FP, turned into a mask, must equal the catalogue's prime form for every mask,
        // the empty one included.
        nucleo.FormaPrima();
        ASSERT_EQ(MascaraDe(std::vector<int>(nucleo.Notas.begin(), nucleo.Notas.end())), c.FormaPrima);
        // Only classes of 3 to 9 notes are checked by name through NomeDaClasse, which takes the
        // FP text with a leading blank on each note and the size.
        if (c.Cardinalidade >= 3 && c.Cardinalidade <= 9) {
            std::string fp;
            for (const int n : nucleo.Notas) fp += " " + std::to_string(n);
            ASSERT_EQ(NomeDaClasse(fp, static_cast<std::uint8_t>(c.Cardinalidade)), c.Nome);
        }
    }
    // Each class holds as many sets as its card says.
    for (std::size_t i = 0; i < 224; ++i)
        EXPECT_EQ(membros[i], MontarCartao(Catalogo()[i].FormaPrima).Membros) << Catalogo()[i].Nome;
}

TEST(Catalogo, ZPartnersAreTheClassesSharingAVector) {
    int pares = 0;
    const auto classes = Catalogo();
    for (std::size_t i = 0; i < classes.size(); ++i) {
        const TClasse& c = classes[i];
        // Counts the other classes of the same size with the same interval vector. When there is
        // one, ParceiroZ must hold its index.
        int outros = 0;
        for (std::size_t j = 0; j < classes.size(); ++j)
            if (j != i && classes[j].Cardinalidade == c.Cardinalidade && classes[j].VetorIntervalar == c.VetorIntervalar) {
                ++outros;
                EXPECT_EQ(c.ParceiroZ, static_cast<int>(j)) << c.Nome;
            }
        // A vector is shared by at most two classes, and Z is set exactly when it is shared.
        EXPECT_LE(outros, 1) << c.Nome;
        EXPECT_EQ(c.Z, outros == 1) << c.Nome;
        if (c.ParceiroZ >= 0) {
            // The partner relation must point both ways.
            EXPECT_EQ(classes[static_cast<std::size_t>(c.ParceiroZ)].ParceiroZ, static_cast<int>(i));
            // Each pair is counted once, from the lower index, which gives 23 pairs.
            if (c.ParceiroZ > static_cast<int>(i)) ++pares;
        }
    }
    EXPECT_EQ(pares, 23);
}

TEST(Catalogo, ForteAndRahnDifferOnlyOnSixClasses) {
    const std::map<std::string, std::pair<std::string, std::string>> esperado = {
        {"5-20", {"0 1 3 7 8", "0 1 5 6 8"}},
        {"6-Z29", {"0 1 3 6 8 9", "0 2 3 6 7 9"}},
        {"6-31", {"0 1 3 5 8 9", "0 1 4 5 7 9"}},
        {"7-Z18", {"0 1 2 3 5 8 9", "0 1 4 5 6 7 9"}},
        {"7-20", {"0 1 2 4 7 8 9", "0 1 2 5 6 7 9"}},
        {"8-26", {"0 1 2 4 5 7 9 10", "0 1 3 4 5 7 8 10"}},
    };
    std::map<std::string, std::pair<std::string, std::string>> achado;
    for (const TClasse& c : Catalogo()) {
        // Only classes whose Forte and Rahn forms differ are collected. The whole map is compared,
        // so an extra or a missing class fails as well.
        if (c.FormaForte != c.FormaRahn)
            achado[c.Nome] = {Texto(NotasDaMascara(c.FormaForte)), Texto(NotasDaMascara(c.FormaRahn))};
        // Both alternative forms must still belong to the same class as FormaPrima.
        EXPECT_EQ(IndiceDaClasse(c.FormaForte), IndiceDaClasse(c.FormaPrima)) << c.Nome;
        EXPECT_EQ(IndiceDaClasse(c.FormaRahn), IndiceDaClasse(c.FormaPrima)) << c.Nome;
    }
    EXPECT_EQ(achado, esperado);
}

TEST(Catalogo, ClassNamesAndMembersReadBack) {
    for (std::size_t i = 0; i < Catalogo().size(); ++i) {
        const TClasse& c = Catalogo()[i];
        // Each name must look up its own index.
        EXPECT_EQ(ProcurarClasse(c.Nome), static_cast<int>(i));
        const TLeituraDeConjunto l = LerConjuntoDeClasse(c.Nome);
        ASSERT_TRUE(l.Valida) << c.Nome << ": " << l.Erro;
        EXPECT_EQ(l.Conjunto, c.FormaPrima) << c.Nome;
        // A name with an "A" or "B" suffix reads as valid exactly when the class is not symmetric.
        // The set read back carries that same name and type.
        for (const std::string tipo : {"A", "B"}) {
            const TLeituraDeConjunto membro = LerConjuntoDeClasse(c.Nome + tipo);
            EXPECT_EQ(membro.Valida, !c.Simetrica) << c.Nome + tipo;
            if (!membro.Valida) continue;
            const TCartaoDeClasse cartao = MontarCartao(membro.Conjunto);
            EXPECT_EQ(cartao.Nome + cartao.Tipo, c.Nome + tipo);
            // A member read by name is given starting at note 0.
            EXPECT_EQ(cartao.Notas.front(), 0);
        }
    }
    // The "Z" in a name may be left out or written in lower case.
    EXPECT_EQ(ProcurarClasse("4-15"), ProcurarClasse("4-Z15"));
    EXPECT_EQ(ProcurarClasse("4-z15"), ProcurarClasse("4-Z15"));
    // Names with a wrong number, a wrong size, missing parts or trailing text all give -1.
    for (const char* ruim : {"4-Z16", "4-30", "13-1", "4-", "-4", "4-Z", "4-15x", "3-0"}) EXPECT_EQ(ProcurarClasse(ruim), -1) << ruim;
}

// --------------------------------------------------------------------------
// The card

TEST(Cartao, VectorsAndSymmetriesAgreeWithTheirDefinitionsOnEverySet) {
    // Checks every one of the 4096 masks against definitions computed independently here.
    for (unsigned m = 0; m < 4096; ++m) {
        const auto x = static_cast<TMascara>(m);
        const TCartaoDeClasse c = MontarCartao(x);
        TColecaoNumerica nucleo = NoNucleo(x);
        std::string vetor;
        // Each count becomes one character. The empty set is compared with "000000" because the
        // core is not asked about an empty collection.
        for (const int v : c.VetorIntervalar) vetor += DigitoDeContagem(static_cast<unsigned>(v));
        ASSERT_EQ(vetor, nucleo.Tamanho() ? nucleo.VetorIntervalar() : "000000");
        // A fresh collection is built, so the normal form is taken from the set's own notes.
        nucleo = NoNucleo(x);
        nucleo.FormaNormal();
        ASSERT_EQ(c.FormaNormal, std::vector<int>(nucleo.Notas.begin(), nucleo.Notas.end()));

        // Invariance: a*x + n with a = 1, -1, 5, 7; onto X, then into its complement.
        const int fatores[4] = {1, 11, 5, 7};
        // Entries 0-3 count the n for which a*x+n maps X onto itself, with a = 1, 11, 5 and 7.
        // Entries 4-7 count the n for which the image misses X entirely. For 0 3 7 this gives
        // {1,0,0,0,5,6,5,5}.
        std::array<int, 8> invariancia{};
        for (int k = 0; k < 4; ++k)
            for (int n = 0; n < 12; ++n) {
                const TMascara i = Imagem(x, fatores[k], n);
                invariancia[static_cast<std::size_t>(k)] += i == x;
                invariancia[static_cast<std::size_t>(k + 4)] += (i & x) == 0;
            }
        ASSERT_EQ(c.VetorDeInvariancia, invariancia) << m;
        // Transpositional symmetry is the a=1 count and inversional symmetry is the a=11 count.
        ASSERT_EQ(c.Simetria.Transposicional, invariancia[0]);
        ASSERT_EQ(c.Simetria.Inversional, invariancia[1]);
        std::set<TMascara> imagens;
        // Membros is the number of distinct Tn and TnI images, at most 24. Both images for each n
        // are inserted into one set.
        for (int n = 0; n < 12; ++n) imagens.insert({Imagem(x, 1, n), Imagem(x, 11, n)});
        ASSERT_EQ(c.Membros, static_cast<int>(imagens.size()));

        // The complement's class, and the Z partner's vector.
        ASSERT_EQ(c.Complemento, ClasseDe(ComplementarMascara(x)).Nome);
        // ParceiroZ is an optional name. When present, it must be another class of the same size
        // with the same vector.
        if (c.ParceiroZ) {
            const TClasse& z = Catalogo()[static_cast<std::size_t>(ProcurarClasse(*c.ParceiroZ))];
            ASSERT_EQ(z.VetorIntervalar, c.VetorIntervalar);
            ASSERT_EQ(z.Cardinalidade, Cardinalidade(x));
            ASSERT_NE(z.Nome, c.Nome);
        }

        // A and B trade places under inversion; symmetric sets have neither.
        const std::string inverso = TipoDe(InverterMascara(x, 0));
        // Tipo is empty exactly when some inversion maps the set onto itself. Otherwise the
        // inversion about 0 has the other letter.
        ASSERT_EQ(c.Tipo.empty(), c.Simetria.Inversional > 0);
        if (c.Tipo == "A") { ASSERT_EQ(inverso, "B"); }
        if (c.Tipo == "B") { ASSERT_EQ(inverso, "A"); }
        if (c.Tipo.empty()) { ASSERT_EQ(inverso, ""); }
    }
}

TEST(Cartao, KnownValues) {
    // 0 3 7 is the A member and 0 4 7 is the B member of 3-11, while both share the prime form 0 3
    // 7.
    const TCartaoDeClasse menor = MontarCartao(Conjunto("0 3 7"));
    EXPECT_EQ(menor.Nome + menor.Tipo, "3-11A");
    EXPECT_EQ(menor.VetorDeInvariancia, (std::array<int, 8>{1, 0, 0, 0, 5, 6, 5, 5}));
    EXPECT_EQ(menor.Complemento, "9-11");
    EXPECT_EQ(menor.NomesComuns, std::vector<std::string>{"tríade menor"});

    const TCartaoDeClasse maior = MontarCartao(Conjunto("0 4 7"));
    EXPECT_EQ(maior.Nome + maior.Tipo, "3-11B");
    EXPECT_EQ(maior.FormaPrima, (std::vector<int>{0, 3, 7}));
    // DFT magnitudes for components 1 to 6, checked to within 0.0005.
    const double dft[6] = {0.518, 1.000, 2.236, 1.732, 1.932, 1.000};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(maior.Dft[k], dft[k], 0.0005) << k + 1;

    const TCartaoDeClasse dominante = MontarCartao(Conjunto("0 4 7 10"));
    EXPECT_EQ(dominante.Nome + dominante.Tipo, "4-27B");
    const TCartaoDeClasse harmonica = MontarCartao(Conjunto("0 2 3 5 7 8 11"));
    EXPECT_EQ(harmonica.Nome + harmonica.Tipo, "7-32A");
    // Dft[4] is the fifth component, which is large for the diatonic collection.
    EXPECT_NEAR(MontarCartao(Conjunto("0 2 4 5 7 9 11")).Dft[4], 3.732, 0.0005);

    const TCartaoDeClasse z15 = MontarCartao(Conjunto("0 1 4 6"));
    EXPECT_EQ(z15.ParceiroZ, "4-Z29");
    // For 6-Z3, the complement's class and the Z partner are the same class.
    const TCartaoDeClasse seis = MontarCartao(Conjunto("0 1 2 3 5 6"));  // 6-Z3: its complement is its partner
    EXPECT_EQ(seis.Complemento, "6-Z36");
    EXPECT_EQ(seis.ParceiroZ, "6-Z36");

    // The empty mask has the class 0-1, the complement 12-1, one member and an empty prime form.
    const TCartaoDeClasse vazio = MontarCartao(0);
    EXPECT_EQ(vazio.Nome, "0-1");
    EXPECT_EQ(vazio.Complemento, "12-1");
    EXPECT_EQ(vazio.Membros, 1);
    EXPECT_TRUE(vazio.FormaPrima.empty());
}

TEST(Cartao, TheFormsOfTheSixDisagreeingClassesAreLabelled) {
    // For 5-20, the card shows all three forms. FormaPrima agrees with Rahn here.
    const TCartaoDeClasse c = MontarCartao(Conjunto("0 1 3 7 8"));
    EXPECT_EQ(c.Nome, "5-20");
    EXPECT_EQ(c.FormaPrima, (std::vector<int>{0, 1, 5, 6, 8}));
    EXPECT_EQ(c.FormaPrimaForte, (std::vector<int>{0, 1, 3, 7, 8}));
    EXPECT_EQ(c.FormaPrimaRahn, (std::vector<int>{0, 1, 5, 6, 8}));
    // The calculator's own rule picks neither of the other two here.
    const TCartaoDeClasse z18 = MontarCartao(Conjunto("7-Z18"));
    EXPECT_EQ(z18.FormaPrima, (std::vector<int>{0, 2, 3, 4, 5, 8, 9}));
}

// --------------------------------------------------------------------------
// Common names

TEST(NomesComuns, EachExampleLandsInItsClassAndReadsBack) {
    // Every table entry's example must land in the named class, and in the named type when one is
    // given.
    for (const TNomeComum& n : NomesComuns()) {
        const TMascara exemplo = Conjunto(n.Exemplo);
        const TCartaoDeClasse c = MontarCartao(exemplo);
        EXPECT_EQ(c.Nome, n.Classe) << n.Nome;
        if (!n.Tipo.empty()) { EXPECT_EQ(c.Tipo, n.Tipo) << n.Nome; }
        EXPECT_NE(std::find(c.NomesComuns.begin(), c.NomesComuns.end(), n.Nome), c.NomesComuns.end()) << n.Nome;
        EXPECT_FALSE(n.Fonte.empty()) << n.Nome;
        // The name typed in place of notes gives a set whose card carries it
        // (a name of two classes, like the all-interval tetrachord, gives the first).
        const TLeituraDeConjunto l = LerConjuntoDeClasse(n.Nome);
        ASSERT_TRUE(l.Valida) << n.Nome;
        const auto nomes = MontarCartao(l.Conjunto).NomesComuns;
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), n.Nome), nomes.end()) << n.Nome;
        // ProcurarNomeComum returns a pointer into the same table. Class and type are compared
        // only when the name resolves to this very entry, because a name shared by two classes
        // resolves to the first one.
        if (ProcurarNomeComum(n.Nome) == &n) {
            EXPECT_EQ(ClasseDe(l.Conjunto).Nome, ClasseDe(exemplo).Nome) << n.Nome;
            EXPECT_EQ(TipoDe(l.Conjunto), TipoDe(exemplo)) << n.Nome;
        }
    }
}

TEST(NomesComuns, TheNamesEveryoneExpects) {
    const std::pair<const char*, const char*> nomes[] = {
        {"tríade menor", "3-11A"}, {"tríade maior", "3-11B"}, {"tríade diminuta", "3-10"},
        {"tríade aumentada", "3-12"}, {"acorde de sétima menor", "4-26"}, {"acorde de sétima maior", "4-20"},
        {"acorde de sétima da dominante", "4-27B"}, {"acorde de sétima meio-diminuta", "4-27A"},
        {"acorde de sétima diminuta", "4-28"}, {"sexta francesa", "4-25"},
        {"tetracorde de todos os intervalos", "4-Z15A"}, {"escala pentatônica", "5-35"},
        {"escala de tons inteiros", "6-35"}, {"escala hexatônica", "6-20"}, {"escala diatônica", "7-35"},
        {"escala menor melódica", "7-34"}, {"escala menor harmônica", "7-32A"},
        {"escala maior harmônica", "7-32B"}, {"escala octatônica", "8-28"}, {"agregado cromático", "12-1"},
    };
    // Each name is read by Conjunto and must give exactly that class name and type.
    for (const auto& [nome, classe] : nomes) {
        const TCartaoDeClasse c = MontarCartao(Conjunto(nome));
        EXPECT_EQ(c.Nome + c.Tipo, classe) << nome;
    }
    // Both all-interval tetrachords carry the name.
    EXPECT_EQ(MontarCartao(Conjunto("0 1 3 7")).NomesComuns, std::vector<std::string>{"tetracorde de todos os intervalos"});
    // A name of one type does not go to the other.
    EXPECT_EQ(MontarCartao(Conjunto("0 3 7")).NomesComuns, std::vector<std::string>{"tríade menor"});
}

// Everyday spellings: hyphens read as blanks (as accents are ignored), the
// words "chord"/"scale"/"acorde"/"escala" left out where one name remains,
// and the usual other names.
TEST(NomesComuns, EverydaySpellingsAndVariants) {
    const std::pair<const char*, const char*> nomes[] = {
        {"whole tone scale", "6-35"}, {"half diminished seventh chord", "4-27A"},
        {"minor major seventh chord", "4-19A"}, {"dominant seventh", "4-27B"}, {"augmented major seventh", "4-19B"},
        {"half-diminished seventh", "4-27A"}, {"German augmented sixth", "4-27B"}, {"Prometheus chord", "6-34A"},
        {"octatonic", "8-28"}, {"aggregate", "12-1"}, {"acorde de séptima dominante", "4-27B"},
        {"séptima de dominante", "4-27B"}, {"acorde semidisminuido", "4-27A"}, {"sexta aumentada alemana", "4-27B"},
        {"acorde de Prometeo", "6-34A"}, {"escala hexátona", "6-20"}, {"total cromático", "12-1"},
        {"tetracordio de todos los intervalos", "4-Z15A"}, {"tons inteiros", "6-35"}, {"sétima diminuta", "4-28"},
    };
    // Spanish, English and shortened spellings go through the same reader and must reach the same
    // class and type.
    for (const auto& [nome, classe] : nomes) {
        const TLeituraDeConjunto l = LerConjuntoDeClasse(nome);
        ASSERT_TRUE(l.Valida) << nome;
        const TCartaoDeClasse c = MontarCartao(l.Conjunto);
        EXPECT_EQ(c.Nome + c.Tipo, classe) << nome;
    }
    // Left out, the word must still leave one name: a sixth of three kinds is none of them.
    for (const char* nome : {"augmented sixth chord", "sexta", "chord", "acorde de", "seventh"})
        EXPECT_EQ(ProcurarNomeComum(nome), nullptr) << nome;
}

TEST(NomesComuns, AccentsCaseAndBlanksAreIgnored) {
    for (const char* nome : {"ESCALA OCTATÔNICA", "escala octatonica", "  Escala   Octatônica ", "ÉSCALA OCTATÓNICA"})
        EXPECT_EQ(Conjunto(nome), Conjunto("0 1 3 4 6 7 9 10")) << nome;
    // A generic word alone matches no name, and neither does the empty string.
    EXPECT_EQ(ProcurarNomeComum("escala"), nullptr);
    EXPECT_EQ(ProcurarNomeComum(""), nullptr);
}

// The same name as other keyboards and systems send it: decomposed accents,
// no-break and other spaces, compatibility forms; and the same for notes and
// class names.
TEST(NomesComuns, UnicodeIsNormalisedBeforeMatching) {
    struct TCaso {
        const char* Texto;
        const char* Notas;
    };
    // Each text must read as valid and give the same mask as the plain note list beside it.
    const TCaso casos[] = {
        {"tri\xcc\x81" "ade maior", "0 4 7"},                 // i + combining acute
        {"TRI\xcc\x81" "ADE\xc2\xa0" "MAIOR", "0 4 7"},       // and a no-break space
        {"escala octato\xcc\x82nica", "0 1 3 4 6 7 9 10"},    // o + combining circumflex
        {"sexta\xe2\x80\xaf" "alema\xcc\x83", "8 0 3 6"},     // narrow no-break space, a + tilde
        {"acorde de se\xcc\x81tima\xe3\x80\x80" "da dominante", "7 11 2 5"},  // ideographic space
        {"\xef\xbd\x94riade maior", "0 4 7"},                 // full-width t
        {"0\xc2\xa0" "4\xe2\x80\x87" "7", "0 4 7"},           // notes apart by no-break and figure spaces
        {"\xef\xbc\x90,\xef\xbc\x94,\xef\xbc\x97", "0 4 7"},  // full-width digits
        {"4\xe2\x80\x90Z15", "0 1 4 6"},                      // a typographic hyphen
        {"3\xe2\x88\x92" "11B", "0 4 7"},                     // the minus sign
    };
    for (const TCaso& c : casos) {
        const TLeituraDeConjunto l = LerConjuntoDeClasse(c.Texto);
        ASSERT_TRUE(l.Valida) << c.Texto << ": " << l.Erro;
        EXPECT_EQ(l.Conjunto, Conjunto(c.Notas)) << c.Texto;
    }
    for (const char* ruim : {"tr\xff" "iade maior", "\xc3", "0 4 \xed\xa0\x80"}) {
        const TLeituraDeConjunto l = LerConjuntoDeClasse(ruim);
        EXPECT_FALSE(l.Valida);
        // Malformed UTF-8 input is rejected with a message that names UTF-8.
        EXPECT_NE(l.Erro.find("UTF-8"), std::string::npos) << l.Erro;
    }
}

// The catalogue stands for classes: every name of the table appears there,
// on its class, marked with its member when it has one.
TEST(NomesComuns, TheCatalogueListsTheNamesOfBothMembers) {
    const auto cartoes = CartoesDoCatalogo();
    for (const TNomeComum& n : NomesComuns()) {
        // The expected catalogue entry is the name followed by " (A)" or " (B)" when the name has
        // a type, for example "tríade maior (B)".
        const std::string esperado = std::string(n.Nome) + (n.Tipo.empty() ? "" : " (" + std::string(n.Tipo) + ")");
        const auto cartao = std::find_if(cartoes.begin(), cartoes.end(), [&](const auto& c) { return c.Nome == n.Classe; });
        ASSERT_NE(cartao, cartoes.end()) << n.Classe;
        EXPECT_NE(std::find(cartao->NomesComuns.begin(), cartao->NomesComuns.end(), esperado), cartao->NomesComuns.end())
            << esperado;
    }
    const auto tres11 = std::find_if(cartoes.begin(), cartoes.end(), [](const auto& c) { return c.Nome == "3-11"; });
    // 3-11 lists both members' names, A first.
    EXPECT_EQ(tres11->NomesComuns, (std::vector<std::string>{"tríade menor (A)", "tríade maior (B)"}));
    // A card of one set keeps the names of that set only.
    EXPECT_EQ(MontarCartao(Conjunto("0 3 7")).NomesComuns, std::vector<std::string>{"tríade menor"});
}

// --------------------------------------------------------------------------
// Reading a set

TEST(Leitura, NotesNamesAndErrors) {
    struct TCaso {
        const char* Texto;
        const char* Notas;   // nullptr: an error
        const char* NoErro;  // a piece of the message
    };
    // Commas and extra blanks separate notes, A and B are accepted in either case, "07" reads as
    // 7, and repeated notes collapse into one. "12", negative numbers and numbers too large are
    // errors quoting the token.
    const TCaso casos[] = {
        {"0 4 7", "0 4 7", ""},
        {"7,0,4", "0 4 7", ""},
        {" 7 , 0 ,4 ", "0 4 7", ""},
        {"A B 0", "0 10 11", ""},
        {"10 11 b", "10 11", ""},
        {"0 0 4 4", "0 4", ""},
        {"07", "7", ""},
        {"3-11B", "0 4 7", ""},
        {"3-11a", "0 3 7", ""},
        {"3-11 B", "0 4 7", ""},
        {"4-15", "0 1 4 6", ""},
        {"0-1", "", ""},
        {"12-1", "0 1 2 3 4 5 6 7 8 9 10 11", ""},
        {"12", nullptr, "\"12\""},
        {"0 4 -1", nullptr, "\"-1\""},
        {"0 4 99999999999", nullptr, "\"99999999999\""},
        {"0;4", nullptr, "\"0;4\""},
        {"", nullptr, "vazio"},
        {"   ", nullptr, "vazio"},
        {",,", nullptr, "vazio"},
        {"4-Z16", nullptr, "\"4-Z16\""},
        {"4-28A", nullptr, "4-28"},
        {"tríade menorr", nullptr, "\"tríade menorr\""},
    };
    for (const TCaso& c : casos) {
        const TLeituraDeConjunto l = LerConjuntoDeClasse(c.Texto);
        if (c.Notas) {
            ASSERT_TRUE(l.Valida) << c.Texto << ": " << l.Erro;
            EXPECT_EQ(Texto(NotasDaMascara(l.Conjunto)), c.Notas) << c.Texto;
        } else {
            EXPECT_FALSE(l.Valida) << c.Texto;
            EXPECT_NE(l.Erro.find(c.NoErro), std::string::npos) << c.Texto << ": " << l.Erro;
        }
    }
    // NotasDadas keeps the notes as typed, with their order and duplicates, unlike the mask.
    EXPECT_EQ(LerConjuntoDeClasse("8 3 0 7 1 3").NotasDadas, (std::vector<int>{8, 3, 0, 7, 1, 3}));
}

// --------------------------------------------------------------------------
// Comparisons

TEST(Comparacao, KnownValues) {
    // A major triad against a minor seventh chord.
    const TComparacao c = CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 3 7 10"));
    EXPECT_EQ(c.X, "3-11B");
    EXPECT_EQ(c.Y, "4-26");
    EXPECT_EQ(c.Sim, 3);
    EXPECT_NEAR(*c.Asim, 0.333, 0.0005);
    EXPECT_NEAR(c.Icvsim, 0.500, 0.0005);
    EXPECT_NEAR(*c.Angulo, 24.09, 0.005);
    EXPECT_NEAR(*c.Rel, 0.790, 0.0005);
    EXPECT_NEAR(*c.Atmemb, 0.733, 0.0005);
    EXPECT_FALSE(c.R);
    // value() throws if K is empty, which fails the test.
    EXPECT_TRUE(c.K.value());
    EXPECT_EQ(c.InclusaoAbstrata, "x_em_y");
    EXPECT_FALSE(c.InclusaoLiteral);

    // The two all-interval tetrachords share a vector, so the angle is 0 and RelacaoZ holds.
    const TComparacao z = CompararConjuntos(Conjunto("0 1 4 6"), Conjunto("0 1 3 7"));
    EXPECT_EQ(z.Sim, 0);
    EXPECT_NEAR(*z.Angulo, 0, 1e-9);
    EXPECT_NEAR(*z.Rel, 0.727, 0.0005);
    EXPECT_TRUE(z.RelacaoZ);
    EXPECT_FALSE(z.R);
    EXPECT_FALSE(z.K);
    EXPECT_FALSE(z.InclusaoAbstrata);
}

TEST(Comparacao, ForteRelations) {
    // 4-1 <321000> and 4-27 <012111>: no entry equal.
    EXPECT_EQ(CompararConjuntos(Conjunto("0 1 2 3"), Conjunto("0 4 7 10")).R, "R0");
    // 4-1 and 4-28 <004002> share the zero count of interval class 4.
    EXPECT_EQ(CompararConjuntos(Conjunto("4-1"), Conjunto("4-28")).R, std::nullopt);
    // 4-26 <012120> and 4-27 <012111>: four equal, the others 2,0 / 1,1: not swapped.
    EXPECT_EQ(CompararConjuntos(Conjunto("4-26"), Conjunto("4-27")).R, "R2");
    // Every R1 pair found in the catalogue has four equal entries and two swapped.
    bool r1 = false;
    // Checks every ordered pair of classes of the same size that the comparison labels R1.
    for (const TClasse& a : Catalogo())
        for (const TClasse& b : Catalogo())
            if (a.Cardinalidade == b.Cardinalidade && CompararConjuntos(a.FormaPrima, b.FormaPrima).R == "R1") {
                int iguais = 0, trocados = 0;
                for (std::size_t i = 0; i < 6; ++i) iguais += a.VetorIntervalar[i] == b.VetorIntervalar[i];
                // Counts ordered index pairs whose values are exchanged between the two vectors. A
                // single swap is counted as (i,j) and as (j,i), hence the expected 2.
                for (std::size_t i = 0; i < 6; ++i)
                    for (std::size_t j = 0; j < 6; ++j)
                        trocados += i != j && a.VetorIntervalar[i] != b.VetorIntervalar[i] &&
                                    a.VetorIntervalar[i] == b.VetorIntervalar[j] &&
                                    a.VetorIntervalar[j] == b.VetorIntervalar[i];
                ASSERT_EQ(iguais, 4) << a.Nome << " " << b.Nome;
                ASSERT_EQ(trocados, 2) << a.Nome << " " << b.Nome;
                r1 = true;
            }
    // At least one R1 pair must exist, or the loop above would have checked nothing.
    EXPECT_TRUE(r1);
    // Rp: 0 1 2 and 0 1 3 share 2-1; 0 4 8 and 0 1 2 share no dyad class.
    EXPECT_TRUE(CompararConjuntos(Conjunto("0 1 2"), Conjunto("0 1 3")).Rp);
    EXPECT_FALSE(CompararConjuntos(Conjunto("0 4 8"), Conjunto("0 1 2")).Rp);
    EXPECT_FALSE(CompararConjuntos(Conjunto("0 4 8"), Conjunto("0 1 2 3")).Rp);
    // K and Kh only between different sizes.
    const TComparacao k = CompararConjuntos(Conjunto("0 1 2"), Conjunto("0 4 6 8"));
    EXPECT_EQ(k.K, std::optional<bool>(true));   // 1 2 3 lies in the complement of 0 4 8
    EXPECT_EQ(k.Kh, std::optional<bool>(false)); // and nothing chromatic in 0 4 6 8
    // The diatonic scale and its pentatonic complement both hold a major triad,
    // but only the scale holds a diminished one.
    EXPECT_EQ(CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 2 4 5 7 9 11")).Kh, std::optional<bool>(true));
    const TComparacao dim = CompararConjuntos(Conjunto("0 3 6"), Conjunto("0 2 4 5 7 9 11"));
    EXPECT_EQ(dim.K, std::optional<bool>(true));
    EXPECT_EQ(dim.Kh, std::optional<bool>(false));
    // 0 1 has no place in the whole-tone scale or its complement, while 0 2 does.
    EXPECT_EQ(CompararConjuntos(Conjunto("0 1"), Conjunto("0 2 4 6 8 10")).K, std::optional<bool>(false));
    EXPECT_EQ(CompararConjuntos(Conjunto("0 2"), Conjunto("0 2 4 6 8 10")).Kh, std::optional<bool>(true));
}

TEST(Comparacao, InclusionComplementsAndEmptySets) {
    // The major triad lies literally and abstractly within the diatonic collection.
    const TComparacao c = CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 2 4 5 7 9 11"));
    EXPECT_EQ(c.InclusaoLiteral, "x_em_y");
    EXPECT_EQ(c.InclusaoAbstrata, "x_em_y");
    const TComparacao d = CompararConjuntos(Conjunto("0 2 4 5 7 9 11"), Conjunto("1 5 8"));
    // The set 1 5 8 is not literally inside the diatonic collection, but its class is.
    EXPECT_EQ(d.InclusaoLiteral, std::nullopt);
    EXPECT_EQ(d.InclusaoAbstrata, "y_em_x");
    const TComparacao mesma = CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 3 7"));
    EXPECT_EQ(mesma.InclusaoAbstrata, "iguais");
    EXPECT_EQ(mesma.InclusaoLiteral, std::nullopt);
    EXPECT_EQ(CompararConjuntos(Conjunto("0 4 7"), Conjunto("7 0 4")).InclusaoLiteral, "iguais");
    EXPECT_TRUE(CompararConjuntos(Conjunto("0 1 3"), Conjunto("9-2")).Complementares);
    EXPECT_TRUE(CompararConjuntos(Conjunto("0 1 2 3 5 6"), Conjunto("6-Z36")).Complementares);
    EXPECT_FALSE(CompararConjuntos(Conjunto("0 1 2 3 5 6"), Conjunto("6-Z3")).Complementares);
    // 6-1 counts as complementary with itself because the complement of 0 1 2 3 4 5 is in the same
    // class.
    EXPECT_TRUE(CompararConjuntos(Conjunto("6-1"), Conjunto("6-1")).Complementares);

    // With an empty X, the ratio and angle measures have no value, and the empty set is abstractly
    // inside any set.
    const TComparacao vazio = CompararConjuntos(0, Conjunto("0"));
    EXPECT_FALSE(vazio.Asim);
    EXPECT_FALSE(vazio.Angulo);
    EXPECT_FALSE(vazio.Rel);
    EXPECT_FALSE(vazio.Atmemb);
    EXPECT_EQ(vazio.InclusaoAbstrata, "x_em_y");
    EXPECT_TRUE(CompararConjuntos(0, kMascaraCheia).Complementares);
    EXPECT_FALSE(CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 1")).Rel.has_value() == false);
}

TEST(Comparacao, MeasuresAreSymmetricWhereTheyShouldBe) {
    for (const TClasse& a : Catalogo())
        for (const TClasse& b : Catalogo()) {
            // Only pairs whose numbers add up to a multiple of 7 are compared.
            if ((a.Numero + b.Numero) % 7 != 0) continue;  // a sample of pairs is plenty
            const TComparacao xy = CompararConjuntos(a.FormaPrima, b.FormaPrima);
            const TComparacao yx = CompararConjuntos(b.FormaPrima, a.FormaPrima);
            ASSERT_EQ(xy.Sim, yx.Sim);
            ASSERT_EQ(xy.Rel.has_value(), yx.Rel.has_value());
            if (xy.Rel) { ASSERT_NEAR(*xy.Rel, *yx.Rel, 1e-12); }
            // Rel must never exceed 1, allowing a small rounding margin.
            if (xy.Rel) { ASSERT_LE(*xy.Rel, 1 + 1e-12); }
            ASSERT_NEAR(xy.Icvsim, yx.Icvsim, 1e-12);
            ASSERT_EQ(xy.Complementares, yx.Complementares) << a.Nome << " " << b.Nome;
        }
}

// --------------------------------------------------------------------------
// The worked prime form

std::string Depois(const std::vector<std::string>& linhas, const std::string& inicio) {
    // Returns the text after inicio in the first line that holds it. If no line does, it returns a
    // marker that will never equal an expected value.
    for (const auto& l : linhas) {
        const auto p = l.find(inicio);
        if (p != std::string::npos) return l.substr(p + inicio.size());
    }
    return "(não achada: " + inicio + ")";
}

TEST(Passos, TheWorkingLeadsToTheCalculatorsAnswerForEverySet) {
    for (unsigned m = 0; m < 4096; ++m) {
        const auto x = static_cast<TMascara>(m);
        // Sets of 0 or 1 note are skipped.
        if (Cardinalidade(x) < 2) continue;
        const std::vector<int> notas = NotasDaMascara(x);
        const std::vector<std::string> p = PassosDaFormaPrima(notas);
        // The stated normal order and prime form must match the engine's own results for every
        // mask.
        ASSERT_EQ(Depois(p, "   Ordem normal: "), Texto(FormaNormalDe(x))) << m;
        ASSERT_EQ(Depois(p, "   Forma prima: "), Texto(FormaPrimaDe(x))) << m;
        // The choice between the set's and the inversion's forms names the winner.
        const std::string escolha = Depois(p, "4. Escolha");
        for (const auto& l : p) {
            // A line containing ": fica a " states the choice. The part after its first three
            // characters reads "own ou inverse".
            const auto fica = l.find(": fica a ");
            if (fica == std::string::npos) continue;
            const std::string par = l.substr(3, fica - 3);
            const std::string propria = par.substr(0, par.find(" ou "));
            const std::string inversa = par.substr(par.find(" ou ") + 4);
            // The named winner, either the set's own form or the inversion's, must be the engine's
            // prime form.
            const bool daInversao = l.find("fica a da inversão") != std::string::npos;
            ASSERT_EQ(daInversao ? inversa : propria, Texto(FormaPrimaDe(x))) << m << ": " << l;
        }
        // The step-6 line must contain the class name.
        ASSERT_NE(Depois(p, "6. Classe: ").find(ClasseDe(x).Nome), std::string::npos);
    }
}

// The working goes into the log, which is saved in Windows-1252: not one
// character of it may be missing from that code page.
TEST(Passos, EveryLineFitsTheSavedLogsCodePage) {
    for (unsigned m = 0; m < 4096; ++m) {
        for (const std::string& l : PassosDaFormaPrima(NotasDaMascara(static_cast<TMascara>(m)))) {
            // Ok is false when a character has no place in Windows-1252, and that character is
            // reported.
            const TCodificacaoCp1252 c = Utf8ParaCp1252(l);
            ASSERT_TRUE(c.Ok) << m << ": \"" << c.Caractere << "\" in " << l;
        }
    }
}

TEST(Passos, SaysWhereForteOrRahnChoosesOtherwise) {
    // 8 3 0 7 1 is in 5-20, where Forte's form differs and Rahn's does not.
    const std::vector<std::string> p = PassosDaFormaPrima(std::vector<int>{8, 3, 0, 7, 1});
    EXPECT_EQ(p.front(), "Forma prima de 8 3 0 7 1, passo a passo");
    EXPECT_NE(Depois(p, "   Forte ").find("0 1 3 7 8, outra forma"), std::string::npos);
    EXPECT_NE(Depois(p, "   Rahn ").find("0 1 5 6 8, a mesma"), std::string::npos);
    EXPECT_NE(Depois(p, "distâncias ").find("7 3 1"), std::string::npos);
    // An empty note list still produces steps, ending in class 0-1.
    const std::vector<std::string> vazio = PassosDaFormaPrima({});
    EXPECT_NE(Depois(vazio, "Classe: ").find("0-1"), std::string::npos);
}

// --------------------------------------------------------------------------
// JSON

TEST(Json, CardFieldsAndRounding) {
    // The argument 2 asks for the indented form; below it is compared with the compact form.
    const auto j = nlohmann::json::parse(CartaoEmJson(MontarCartao(Conjunto("0 4 7")), 2));
    const char* campos[] = {"notas", "nome", "tipo", "forma_normal", "forma_prima", "forma_prima_forte",
                            "forma_prima_rahn", "vetor_intervalar", "parceiro_z", "complemento", "membros",
                            "simetria", "vetor_de_invariancia", "dft", "nomes_comuns"};
    // The card has exactly these 15 keys, no more.
    EXPECT_EQ(j.size(), std::size(campos));
    for (const char* c : campos) EXPECT_TRUE(j.contains(c)) << c;
    EXPECT_EQ(j["notas"], nlohmann::json({0, 4, 7}));
    EXPECT_EQ(j["tipo"], "B");
    EXPECT_TRUE(j["parceiro_z"].is_null());
    EXPECT_EQ(j["simetria"], nlohmann::json({{"transposicional", 1}, {"inversional", 0}}));
    // Values are rounded to three decimals, so equality with 0.518 is exact.
    EXPECT_EQ(j["dft"][0].get<double>(), 0.518);
    EXPECT_EQ(j["nomes_comuns"], nlohmann::json({"tríade maior"}));
    // Compact and indented forms hold the same object.
    EXPECT_EQ(nlohmann::json::parse(CartaoEmJson(MontarCartao(Conjunto("0 4 7")))), j);
    // A symmetric set such as 0 4 8 has a null "tipo".
    EXPECT_TRUE(nlohmann::json::parse(CartaoEmJson(MontarCartao(Conjunto("0 4 8"))))["tipo"].is_null());
}

TEST(Json, ComparisonFieldsNullsAndRounding) {
    const auto j = nlohmann::json::parse(ComparacaoEmJson(CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 3 7 10")), 2));
    EXPECT_EQ(j["x"], "3-11B");
    EXPECT_EQ(j["y"], "4-26");
    EXPECT_EQ(j["sim"], 3);
    EXPECT_EQ(j["asim"].get<double>(), 0.333);
    EXPECT_EQ(j["icvsim"].get<double>(), 0.5);
    EXPECT_EQ(j["angulo"].get<double>(), 24.09);
    EXPECT_EQ(j["rel"].get<double>(), 0.79);
    EXPECT_EQ(j["atmemb"].get<double>(), 0.733);
    EXPECT_TRUE(j["r"].is_null());
    EXPECT_TRUE(j["inclusao_literal"].is_null());
    EXPECT_EQ(j["k"], true);
    // The comparison object has exactly 17 keys.
    EXPECT_EQ(j.size(), 17u);
    // No operation takes a triad to a seventh chord.
    EXPECT_EQ(j["relacao"], nlohmann::json({{"operacoes", nlohmann::json::array()}, {"mesma_classe", false}, {"forma", nullptr}}));
    const auto mesmo = nlohmann::json::parse(ComparacaoEmJson(CompararConjuntos(Conjunto("0 4 7"), Conjunto("1 4 8"))));
    // K and Kh are null between sets of the same size.
    EXPECT_TRUE(mesmo["k"].is_null());
    EXPECT_TRUE(mesmo["kh"].is_null());
}

TEST(Json, TheCatalogueReadsBackByName) {
    // With no argument, the catalogue lists all 224 cards in catalogue order.
    const auto todos = nlohmann::json::parse(CatalogoEmJson());
    ASSERT_EQ(todos.size(), 224u);
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const auto& c = todos[i];
        EXPECT_EQ(c["nome"], Catalogo()[i].Nome);
        const TLeituraDeConjunto l = LerConjuntoDeClasse(c["nome"].get<std::string>());
        ASSERT_TRUE(l.Valida);
        // A catalogue card stands for its class: its common names are those
        // of both members, marked A or B; the rest is the prime form's card.
        auto cartao = nlohmann::json::parse(CartaoEmJson(MontarCartao(l.Conjunto)));
        // A catalogue card's common names are those of the whole class. They replace the set
        // card's names before the two cards are compared.
        cartao["nomes_comuns"] = NomesComunsDaClasse(static_cast<int>(i));
        EXPECT_EQ(cartao, c) << c["nome"];
    }
    // With a size, only that size is listed, and a size of 13 lists nothing.
    const auto seis = nlohmann::json::parse(CatalogoEmJson(6));
    EXPECT_EQ(seis.size(), 50u);
    EXPECT_EQ(seis[49]["nome"], "6-Z50");
    EXPECT_EQ(nlohmann::json::parse(CatalogoEmJson(13)).size(), 0u);
}

}  // namespace

// --------------------------------------------------------------------------
// One card model

// Every front end renders the same fields; JSON writes the same facts under
// the fields' own keys.  A fact added to one and not the other fails here.
TEST(ModeloDoCartao, CamposEJsonTemAsMesmasChaves) {
    // Collects each field's top-level key, the part before any '.'. It also requires a label and a
    // hint on every field.
    auto chaves = [](const std::vector<TCampo>& campos) {
        std::set<std::string> c;
        for (const TCampo& f : campos) {
            EXPECT_FALSE(f.Rotulo.empty()) << f.Chave;
            EXPECT_FALSE(f.Dica.empty()) << f.Chave;
            c.insert(f.Chave.substr(0, f.Chave.find('.')));  // "relacao.forma": a key inside "relacao"
        }
        return c;
    };
    auto chavesJson = [](const std::string& texto) {
        std::set<std::string> c;
        const auto j = nlohmann::json::parse(texto);
        for (const auto& [k, v] : j.items()) c.insert(k);
        return c;
    };
    // Empty, full, a Z set and one more mask are tried. Each must give the same keys as fields and
    // as JSON, for both the card and the comparison.
    for (const TMascara m : {TMascara(0), TMascara(0x91), kMascaraCheia, Conjunto("0 1 4 6")}) {
        const TCartaoDeClasse c = MontarCartao(m);
        EXPECT_EQ(chaves(CamposDoCartao(c)), chavesJson(CartaoEmJson(c))) << m;
        const TComparacao x = CompararConjuntos(Conjunto("0 4 7"), m);
        EXPECT_EQ(chaves(CamposDaComparacao(x)), chavesJson(ComparacaoEmJson(x))) << m;
    }
}

// One notation per fact: vectors with blanks (12-1 is "12 12 12 12 12 6", not
// a digit per count), absent values in words.
TEST(ModeloDoCartao, UmaGrafiaPorFato) {
    // Returns the first field's value for the key. If the key is missing, it returns "(sem
    // campo)", which matches no expected text.
    auto valor = [](const std::vector<TCampo>& campos, const std::string& chave) {
        for (const TCampo& f : campos)
            if (f.Chave == chave) return f.Valor;
        return std::string("(sem campo)");
    };
    const auto total = CamposDoCartao(MontarCartao(kMascaraCheia));
    // Counts are separated by blanks, so 12 stays "12" here, unlike the one-character row vector
    // "CCCCC6" below.
    EXPECT_EQ(valor(total, "vetor_intervalar"), "12 12 12 12 12 6");
    EXPECT_EQ(valor(total, "vetor_de_invariancia"), "12 12 12 12 0 0 0 0");
    const auto triade = CamposDoCartao(MontarCartao(Conjunto("0 4 7")));
    EXPECT_EQ(valor(triade, "vetor_intervalar"), "0 0 1 1 1 0");
    EXPECT_EQ(valor(triade, "parceiro_z"), "nenhum");
    EXPECT_EQ(valor(CamposDoCartao(MontarCartao(Conjunto("0 1 2"))), "nomes_comuns"), "nenhum");
    const auto diferentes = CamposDaComparacao(CompararConjuntos(Conjunto("0 4 7"), Conjunto("0 1 2 3")));
    EXPECT_EQ(valor(diferentes, "r"), "não se aplica (tamanhos diferentes)");
    EXPECT_EQ(valor(diferentes, "k"), "sim");
    const auto iguais = CamposDaComparacao(CompararConjuntos(Conjunto("0 4 7"), Conjunto("1 5 8")));
    EXPECT_EQ(valor(iguais, "r"), "nenhuma");
    EXPECT_EQ(valor(iguais, "k"), "não se aplica (mesmo tamanho)");
    EXPECT_EQ(valor(iguais, "inclusao_abstrata"), "X e Y são da mesma classe");
    // Two empty sets have zero vectors, so the angle is reported as undefined in words.
    EXPECT_EQ(valor(CamposDaComparacao(CompararConjuntos(0, 0)), "angulo"), "indefinido (vetor intervalar nulo)");
}

// ---------------------------------------------------------------------------
// The catalogue's search, shared by the desktop's table and the web page.

TEST(ProcurarNoCatalogo, NamesCommonNamesVectorsAndNotes) {
    // Joins the names of the classes found. A size of -1 places no limit on size, as the cases
    // show.
    auto nomes = [](const char* busca, int tamanho = -1) {
        std::string r;
        for (int i : ProcurarNoCatalogo(busca, tamanho)) r += (r.empty() ? "" : " ") + Catalogo()[static_cast<std::size_t>(i)].Nome;
        return r;
    };
    const struct {
        const char* busca;
        int tamanho;
        const char* classes;
    } casos[] = {
        {"4-15", -1, "4-Z15"},
        {"4-z15", -1, "4-Z15"},
        {"3-11B", -1, "3-11"},
        {"tríade maior", -1, "3-11"},
        {"  TRIADE   aumentada ", -1, "3-12"},
        {"0 4 7", -1, "3-11"},
        {"7,4,0", -1, "3-11"},
        {"0 1 4 6", -1, "4-Z15"},
        {"001110", -1, "3-11"},
        {"0 0 1 1 1 0", -1, "3-11"},  // a vector with blanks, not notes
        {"<1,1,1,1,1,1>", -1, "4-Z15 4-Z29"},
        {"xyzzy", -1, ""},
        {"", 0, "0-1"},
        {"", 11, "11-1"},
        {"escala", 7, "7-32 7-34 7-35"},
        {"0 4 7", 4, ""},  // size and text both hold
    };
    // The text and the size must both hold, so "0 4 7" with size 4 finds nothing.
    for (const auto& c : casos) EXPECT_EQ(nomes(c.busca, c.tamanho), c.classes) << c.busca << " / " << c.tamanho;
    EXPECT_EQ(ProcurarNoCatalogo("").size(), 224u);
    EXPECT_EQ(ProcurarNoCatalogo("", 6).size(), 50u);
    // The "6-z" prefix with size 6 keeps only the Z hexachords, 30 of them.
    EXPECT_EQ(ProcurarNoCatalogo("6-z", 6).size(), 30u) << "the Z hexachords";
}

TEST(ProcurarNoCatalogo, RowsListBothMembersCommonNames) {
    // One row per class, in catalogue order.
    const std::vector<TLinhaDoCatalogo> linhas = LinhasDoCatalogo();
    ASSERT_EQ(linhas.size(), 224u);
    const TLinhaDoCatalogo& triade = linhas[static_cast<std::size_t>(ProcurarClasse("3-11"))];
    EXPECT_EQ(triade.FormaPrima, "0 3 7");
    EXPECT_EQ(triade.Vetor, "001110");
    EXPECT_NE(std::find(triade.NomesComuns.begin(), triade.NomesComuns.end(), "tríade maior (B)"), triade.NomesComuns.end());
    // The row vector uses one character per count, so the 12s of 12-1 appear as "C".
    EXPECT_EQ(linhas.back().Vetor, "CCCCC6");
    EXPECT_EQ(linhas[static_cast<std::size_t>(ProcurarClasse("4-Z15"))].ParceiroZ, "4-Z29");
}
