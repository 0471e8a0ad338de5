// Twelve-tone rows and the relation between two sets: the rows every
// textbook analyses, every hexachord, and properties over many random rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "classes/Json.h"
#include "classes/Serie.h"
#include "classes/Texto.h"
#include "operations/Operacoes.h"

namespace {

// A failed read is recorded as a non-fatal failure. The helper still returns l.Serie, so the test
// carries on and reports any later mismatches too.
TSerie Serie(std::string_view texto) {
    const TLeituraDeSerie l = LerSerie(texto);
    EXPECT_TRUE(l.Valida) << texto << ": " << l.Erro;
    return l.Serie;
}

// The whole reading is returned, not just the notes, because RelacionarConjuntos takes readings.
TLeituraDeConjunto Lido(std::string_view texto) {
    const TLeituraDeConjunto l = LerConjuntoDeClasse(texto);
    EXPECT_TRUE(l.Valida) << texto << ": " << l.Erro;
    return l;
}

// The row is written as decimal numbers, each followed by a space, and read back as a set in the
// row's order. RelacionarConjuntos can only name a row form when that order is kept.
TLeituraDeConjunto LidoDe(const TSerie& s) {
    std::string texto;
    for (const int n : s) texto += std::to_string(n) + " ";
    return Lido(texto);
}

std::vector<std::string> Rotulos(const std::vector<TForma>& formas) {
    std::vector<std::string> r;
    for (const TForma f : formas) r.push_back(RotuloDaForma(f));
    return r;
}

// Random rows from a fixed seed, so that a failure can be run again.
std::vector<TSerie> SeriesAleatorias(std::size_t quantas) {
    std::mt19937 gerador(20240611);
    std::vector<TSerie> series(quantas);
    for (TSerie& s : series) {
        // Each row starts as 0 to 11 and is shuffled, so every row is a permutation of the twelve
        // notes.
        for (int k = 0; k < 12; ++k) s[static_cast<std::size_t>(k)] = k;
        std::shuffle(s.begin(), s.end(), gerador);
    }
    return series;
}

// This returns the row in reverse order, and is used to check the R and RI forms against P and I.
TSerie Invertida(TSerie s) {
    std::reverse(s.begin(), s.end());
    return s;
}

// a*x + n on every note: the operations' definition, without masks.
TMascara Imagem(TMascara m, int a, int n) {
    std::vector<int> r;
    for (const int x : NotasDaMascara(m)) r.push_back((a * x + n) % 12);
    return MascaraDe(r);
}

// --------------------------------------------------------------------------
// Rows that textbooks analyse

TEST(Serie, BergsLyricSuiteRow) {
    // A and B stand for 10 and 11.
    const TCartaoDeSerie c = MontarCartaoDeSerie(Serie("5 4 0 9 7 2 8 1 3 6 A B"));
    EXPECT_EQ(RotuloDaForma(c.Forma), "P5");
    // Each interval is the ascending distance mod 12. From 5 to 4 it is 11, from 4 to 0 it is 8.
    // All eleven values differ, which makes the row all-interval.
    EXPECT_EQ(c.Intervalos, (std::array<int, 11>{11, 8, 9, 10, 7, 6, 5, 2, 3, 4, 1}));
    EXPECT_TRUE(c.TodosOsIntervalos);
    EXPECT_EQ(c.Hexacordes, (std::array<std::string, 2>{"6-32", "6-32"}));
    EXPECT_TRUE(c.TotalmenteCombinatoria);
    EXPECT_EQ(c.HexacordeFonte, "C");
    // 6-32 maps onto its complement by one transposition and one inversion.
    EXPECT_EQ(Rotulos(c.Combinatorias), (std::vector<std::string>{"P11", "I10", "R5", "RI4"}));
    EXPECT_EQ(Rotulos(c.InvariantesHexacordais), (std::vector<std::string>{"P5", "I4", "R11", "RI10"}));
    // Its second half is the first reversed a tritone away: P11 is R5.
    EXPECT_EQ(c.Formas[11], c.Formas[24 + 5]);
    EXPECT_FALSE(c.DerivadaDeTricorde);
    EXPECT_EQ(c.Matriz[0], c.Serie);
    // The matrix's first column is I5, whose second note is 6. So the second matrix row is P6:
    // every note of the row moved up by 1.
    EXPECT_EQ(c.Matriz[1], (TSerie{6, 5, 1, 10, 8, 3, 9, 2, 4, 7, 11, 0}));  // P6: I5 begins 5 6
}

TEST(Serie, WebernsOpus24RowIsDerivedFromOneTrichord) {
    const TCartaoDeSerie c = MontarCartaoDeSerie(Serie("B A 2 3 7 6 8 4 5 0 1 9"));
    EXPECT_EQ(RotuloDaForma(c.Forma), "P11");
    // All four three-note segments belong to 3-3, so the row is derived from that trichord.
    EXPECT_EQ(c.Tricordes, (std::array<std::string, 4>{"3-3", "3-3", "3-3", "3-3"}));
    EXPECT_EQ(c.DerivadaDeTricorde, "3-3");
    EXPECT_FALSE(c.DerivadaDeTetracorde);
    EXPECT_FALSE(c.TodosOsIntervalos);
}

TEST(Serie, TheChromaticScale) {
    const TCartaoDeSerie c = MontarCartaoDeSerie(Serie("0 1 2 3 4 5 6 7 8 9 10 11"));
    EXPECT_EQ(Rotulos(c.Combinatorias), (std::vector<std::string>{"P6", "I11", "R0", "RI5"}));
    EXPECT_EQ(Rotulos(c.InvariantesHexacordais), (std::vector<std::string>{"P0", "I5", "R6", "RI11"}));
    EXPECT_EQ(c.HexacordeFonte, "A");
    EXPECT_EQ(c.DerivadaDeTricorde, "3-1");
    EXPECT_EQ(c.DerivadaDeTetracorde, "4-1");
    // R6 is I5 here, and the relation names the first label.
    EXPECT_EQ(FormaDaSerie(c.Serie, {TTipoDeForma::R, 6}), FormaDaSerie(c.Serie, {TTipoDeForma::I, 5}));
    // R6 and I5 coincide, so the forms are not all distinct, and the relation reports I5, the
    // label that comes first.
    EXPECT_EQ(RelacionarConjuntos(LidoDe(c.Serie), LidoDe(c.Formas[24 + 6])).Forma, "I5");
}

// Every hexachord, as the first half of a row: only Babbitt's six classes
// are combinatorial under every kind of form, each with its letter.
TEST(Serie, ExactlySixHexachordClassesAreAllCombinatorial) {
    std::map<std::string, std::string> achadas;
    // The loop scans all 4096 masks and keeps the six-note ones. Each kept hexachord, followed by
    // its complement (both in ascending order), forms one row.
    for (unsigned m = 0; m < 4096; ++m) {
        const auto h = static_cast<TMascara>(m);
        if (Cardinalidade(h) != 6) continue;
        std::vector<int> notas = NotasDaMascara(h);
        for (const int n : NotasDaMascara(ComplementarMascara(h))) notas.push_back(n);
        const TCartaoDeSerie c = MontarCartaoDeSerie(*SerieDe(notas));
        // The row's own retrograde is always combinatorial with it.
        const TForma retrogrado{TTipoDeForma::R, notas[0]};
        ASSERT_NE(std::find(c.Combinatorias.begin(), c.Combinatorias.end(), retrogrado), c.Combinatorias.end()) << m;
        // A source-hexachord letter exists exactly when the row is combinatorial under every kind
        // of form.
        ASSERT_EQ(c.HexacordeFonte.has_value(), c.TotalmenteCombinatoria) << m;
        // The map is keyed by class name, so the many hexachords of one class collapse into a
        // single entry.
        if (c.TotalmenteCombinatoria) achadas[c.Hexacordes[0]] = *c.HexacordeFonte;
    }
    const std::map<std::string, std::string> seis = {{"6-1", "A"}, {"6-8", "B"},  {"6-32", "C"},
                                                     {"6-7", "D"}, {"6-20", "E"}, {"6-35", "F"}};
    EXPECT_EQ(achadas, seis);
}

// --------------------------------------------------------------------------
// Properties over many random rows

TEST(Serie, FormsAndMatrixOfRandomRows) {
    // 3000 seeded rows, each checked for forms, matrix, intervals and segments.
    for (const TSerie& s : SeriesAleatorias(3000)) {
        const TCartaoDeSerie c = MontarCartaoDeSerie(s);
        for (int n = 0; n < 12; ++n) {
            const TSerie p = c.Formas[static_cast<std::size_t>(IndiceDaForma({TTipoDeForma::P, n}))];
            const TSerie i = c.Formas[static_cast<std::size_t>(IndiceDaForma({TTipoDeForma::I, n}))];
            const TSerie r = c.Formas[static_cast<std::size_t>(IndiceDaForma({TTipoDeForma::R, n}))];
            const TSerie ri = c.Formas[static_cast<std::size_t>(IndiceDaForma({TTipoDeForma::RI, n}))];
            ASSERT_EQ(p[0], n);
            ASSERT_EQ(i[0], n);
            ASSERT_EQ(Invertida(r), p);
            ASSERT_EQ(Invertida(ri), i);
            // Inversion mirrors every interval of the row.
            for (std::size_t k = 0; k < 12; ++k) {
                // Pn moves every note of s by n - s[0]. For example, with s[0]=5 and n=2, each
                // note moves by 9.
                ASSERT_EQ((p[k] - s[k] + 12) % 12, (n - s[0] + 12) % 12);
                // Both forms start on n and move in opposite directions, so at each position their
                // sum stays 2n mod 12.
                ASSERT_EQ((i[k] + p[k]) % 12, 2 * n % 12);
            }
        }
        // Every one of the 48 forms must itself be a valid row.
        for (const TSerie& f : c.Formas) ASSERT_TRUE(SerieDe(f).has_value());
        // c.Forma names the input row itself among the forms.
        ASSERT_EQ(c.Formas[static_cast<std::size_t>(IndiceDaForma(c.Forma))], s);

        // Rows are P forms, columns I forms; the calculator's MD draws the same.
        std::string operando;
        for (const int n : s) operando += " " + std::to_string(n);
        // The calculator takes the row as text with a space before each number. It must draw the
        // same twelve lines as c.Matriz.
        const TLinhasDeLog md = EscreverMatrizDodecafonica(operando);
        ASSERT_EQ(md.size(), 12u);
        for (std::size_t r = 0; r < 12; ++r) {
            ASSERT_EQ(c.Matriz[r], FormaDaSerie(s, {TTipoDeForma::P, c.Matriz[r][0]}));
            TSerie coluna{};
            for (std::size_t k = 0; k < 12; ++k) coluna[k] = c.Matriz[k][r];
            ASSERT_EQ(coluna, FormaDaSerie(s, {TTipoDeForma::I, c.Matriz[0][r]}));
            std::string linha = " ";
            // Each line is a space followed by each number right-aligned in three characters: 5
            // becomes "  5" and 10 becomes " 10".
            for (const int n : c.Matriz[r]) linha += (n < 10 ? "  " : " ") + std::to_string(n);
            ASSERT_EQ(md[r], linha);
        }

        // Intervals walk the row; the segments are the classes of its pieces.
        for (std::size_t k = 0; k < 11; ++k) ASSERT_EQ((s[k] + c.Intervalos[k]) % 12, s[k + 1]);
        ASSERT_EQ(c.TodosOsIntervalos, std::set<int>(c.Intervalos.begin(), c.Intervalos.end()).size() == 11);
        // The second hexachord's class must be the class of the complement of the first six notes.
        ASSERT_EQ(c.Hexacordes[1], ClasseDe(ComplementarMascara(MascaraDe(std::span<const int>(s).first(6)))).Nome);
    }
}

TEST(Relacao, EachFormOfARandomRowIsNamed) {
    for (const TSerie& s : SeriesAleatorias(500)) {
        const auto formas = FormasDaSerie(s);
        // When some forms coincide, the reported label may belong to an earlier equal form, so the
        // exact label is checked only when all 48 forms are distinct.
        const bool distintas = std::set<TSerie>(formas.begin(), formas.end()).size() == formas.size();
        const TLeituraDeConjunto x = LidoDe(s);
        for (int i = 0; i < kFormasDaSerie; ++i) {
            const TRelacao r = RelacionarConjuntos(x, LidoDe(formas[static_cast<std::size_t>(i)]));
            ASSERT_TRUE(r.Forma.has_value());
            if (distintas) { ASSERT_EQ(*r.Forma, RotuloDaForma(FormaDeIndice(i))); }
            ASSERT_TRUE(r.MesmaClasse);
            // The count is 48: twelve transpositions each of T, TI, TM and TMI.
            ASSERT_EQ(r.Operacoes.size(), 48u);  // the aggregate maps onto itself every way
        }
    }
}

TEST(Relacao, OperationsAgreeWithTheirDefinitions) {
    // These pairs give the factor and label suffix of each operation type.
    const std::pair<int, const char*> tipos[] = {{1, ""}, {11, "I"}, {5, "M"}, {7, "MI"}};
    std::mt19937 gerador(7);
    for (unsigned m = 0; m < 4096; ++m) {
        const auto x = static_cast<TMascara>(m);
        // Y is X under one operation drawn at random; the relation must find
        // it, and every operation it lists must take X to Y.
        const auto [fator, sufixo] = tipos[gerador() % 4];
        const int n = static_cast<int>(gerador() % 12);
        const TMascara y = Imagem(x, fator, n);
        const TRelacao r = RelacionarConjuntos(x, y);
        const std::string rotulo = "T" + std::to_string(n) + sufixo;
        ASSERT_NE(std::find(r.Operacoes.begin(), r.Operacoes.end(), rotulo), r.Operacoes.end()) << m << " " << rotulo;
        for (const std::string& o : r.Operacoes) {
            // The label's digits start after the leading "T", and the suffix picks the factor. For
            // "T10MI", fim is 3, resto is "MI", a is 7, and stoi reads 10, stopping at the first
            // letter.
            const std::size_t fim = o.find_first_not_of("0123456789", 1);
            const std::string resto = o.substr(fim == std::string::npos ? o.size() : fim);
            const int a = resto.empty() ? 1 : resto == "I" ? 11 : resto == "M" ? 5 : 7;
            ASSERT_EQ(Imagem(x, a, std::stoi(o.substr(1))), y) << m << " " << o;
        }
        // Sets joined only by M or MI, such as Z partners, must report false here.
        ASSERT_EQ(r.MesmaClasse, IndiceDaClasse(x) == IndiceDaClasse(y)) << m;
        // No relation between these masks names a row form.
        ASSERT_FALSE(r.Forma);
    }
}

TEST(Relacao, KnownPairs) {
    struct TCaso {
        const char* X;
        const char* Y;
        std::vector<std::string> Operacoes;
        bool MesmaClasse;
    };
    const TCaso casos[] = {
        {"0 4 7", "0 3 7", {"T7I"}, true},
        {"0 4 7", "2 6 9", {"T2"}, true},
        {"0 1", "0 5", {"T0M", "T5MI"}, false},
        {"0 4 8", "1 5 9", {"T1", "T5", "T9", "T1I", "T5I", "T9I", "T1M", "T5M", "T9M", "T1MI", "T5MI", "T9MI"}, true},
        {"0 1 4 6", "0 1 3 7", {"T7M"}, false},  // M maps one Z partner onto the other
        {"0 4 7", "0 1 2 3", {}, false},
    };
    for (const TCaso& c : casos) {
        const TRelacao r = RelacionarConjuntos(Lido(c.X), Lido(c.Y));
        EXPECT_EQ(r.Operacoes, c.Operacoes) << c.X << " / " << c.Y;
        EXPECT_EQ(r.MesmaClasse, c.MesmaClasse) << c.X << " / " << c.Y;
        EXPECT_FALSE(r.Forma) << c.X << " / " << c.Y;
    }
    // Two rows, the second a form of the first; a row against a set that is not one.
    const TLeituraDeConjunto berg = Lido("5 4 0 9 7 2 8 1 3 6 A B");
    // The second row is I4 of Berg's row.
    EXPECT_EQ(RelacionarConjuntos(berg, Lido("4 5 9 0 2 7 1 8 6 3 B A")).Forma, "I4");
    // RI4 of this row is also I10, and the first label wins.
    EXPECT_EQ(RelacionarConjuntos(berg, Lido("A B 3 6 8 1 7 2 0 9 5 4")).Forma, "I10");
    // The chromatic aggregate is not a form of this row, and 0 4 7 is not a row, so neither gets a
    // form.
    EXPECT_EQ(RelacionarConjuntos(berg, Lido("0 1 2 3 4 5 6 7 8 9 10 11")).Forma, std::nullopt);
    EXPECT_EQ(RelacionarConjuntos(berg, Lido("0 4 7")).Forma, std::nullopt);
    // The comparison carries the relation.
    EXPECT_EQ(CompararConjuntos(berg, Lido("6 5 1 10 8 3 9 2 4 7 11 0")).Relacao.Forma, "P6");
    EXPECT_EQ(CompararConjuntos(MascaraDe(std::vector<int>{0, 4, 7}), MascaraDe(std::vector<int>{0, 3, 7})).Relacao.Operacoes,
              std::vector<std::string>{"T7I"});
}

// --------------------------------------------------------------------------
// Reading a row, the text and the JSON

TEST(Serie, ReadingAndItsErrors) {
    struct TCaso {
        const char* Texto;
        const char* NoErro;  // nullptr: a row
    };
    const TCaso casos[] = {
        {"5 4 0 9 7 2 8 1 3 6 A B", nullptr},
        {"5,4,0,9,7,2,8,1,3,6,10,11", nullptr},
        {" 0 1 2 3 4 5 6 7 8 9 a b ", nullptr},
        {"5\u00a04 0 9 7 2 8 1 3 6 A B", nullptr},  // a no-break space, as a set reads it
        {"5 4 0 9 7 2 8 1 3 6 A \xff", "UTF-8"},
        {"5 4 0 9 7 2 8 1 3 6 A", "11 notas"},
        {"5 4 0 9 7 2 8 1 3 6 A B 0", "13 notas"},
        {"5 4 0 9 7 2 8 1 3 6 A 5", "nota repetida na série: 5 (posições 1 e 12)"},
        {"5 4 0 9 7 2 8 1 3 6 A 12", "\"12\""},
        {"5 4 0 9 7 2 8 1 3 6 A x", "\"x\""},
        {"", "vazia"},
        {" , ", "vazia"},
    };
    for (const TCaso& c : casos) {
        const TLeituraDeSerie l = LerSerie(c.Texto);
        EXPECT_EQ(l.Valida, c.NoErro == nullptr) << c.Texto;
        if (c.NoErro) { EXPECT_NE(l.Erro.find(c.NoErro), std::string::npos) << c.Texto << ": " << l.Erro; }
    }
    // SerieDe refuses a note out of range and a list shorter than twelve.
    EXPECT_FALSE(SerieDe(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}));
    EXPECT_FALSE(SerieDe(std::vector<int>{0, 1, 2}));
}

TEST(Serie, TheMatrixIsDrawnWithItsLabels) {
    const std::vector<std::string> linhas = MatrizEmTexto(MontarCartaoDeSerie(Serie("5 4 0 9 7 2 8 1 3 6 A B")));
    ASSERT_EQ(linhas.size(), 14u);
    EXPECT_EQ(linhas[0], "        I5   I4   I0   I9   I7   I2   I8   I1   I3   I6  I10  I11");
    EXPECT_EQ(linhas[1], "   P5    5    4    0    9    7    2    8    1    3    6   10   11  R5");
    EXPECT_EQ(linhas[2], "   P6    6    5    1   10    8    3    9    2    4    7   11    0  R6");
    EXPECT_EQ(linhas[13], "       RI5  RI4  RI0  RI9  RI7  RI2  RI8  RI1  RI3  RI6 RI10 RI11");
}

TEST(Json, RowCardKeysAndValues) {
    // ordered_json keeps the keys in the order they were written, so this test also fixes that
    // order.
    const auto j = nlohmann::ordered_json::parse(SerieEmJson(MontarCartaoDeSerie(Serie("5 4 0 9 7 2 8 1 3 6 A B")), 2));
    std::vector<std::string> chaves;
    for (const auto& [chave, valor] : j.items()) chaves.push_back(chave);
    EXPECT_EQ(chaves, (std::vector<std::string>{"serie", "intervalos", "todos_os_intervalos", "rotulo", "formas", "matriz",
                                                "hexacordes", "tetracordes", "tricordes", "derivada", "combinatoria",
                                                "totalmente_combinatoria", "hexacorde_fonte", "invariancia_hexacordal"}));
    EXPECT_EQ(j["serie"], nlohmann::ordered_json({5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11}));
    EXPECT_EQ(j["rotulo"], "P5");
    EXPECT_EQ(j["todos_os_intervalos"], true);
    EXPECT_EQ(j["formas"].size(), 48u);
    EXPECT_EQ(j["formas"]["R5"], nlohmann::ordered_json({11, 10, 6, 3, 1, 8, 2, 7, 9, 0, 4, 5}));
    EXPECT_EQ(j["formas"]["RI11"].size(), 12u);
    EXPECT_EQ(j["matriz"].size(), 12u);
    EXPECT_EQ(j["matriz"][0], j["serie"]);
    EXPECT_EQ(j["hexacordes"], nlohmann::ordered_json({"6-32", "6-32"}));
    // Berg's row is derived from neither a trichord nor a tetrachord, so both entries are null.
    EXPECT_EQ(j["derivada"], nlohmann::ordered_json({{"tricorde", nullptr}, {"tetracorde", nullptr}}));
    // Combinatorial forms are grouped by type, with one list for each of P, I, R and RI.
    EXPECT_EQ(j["combinatoria"], nlohmann::ordered_json({{"P", {"P11"}}, {"I", {"I10"}}, {"R", {"R5"}}, {"RI", {"RI4"}}}));
    EXPECT_EQ(j["hexacorde_fonte"], "C");
    EXPECT_EQ(j["invariancia_hexacordal"], nlohmann::ordered_json({"P5", "I4", "R11", "RI10"}));

    const auto webern = nlohmann::json::parse(SerieEmJson(MontarCartaoDeSerie(Serie("B A 2 3 7 6 8 4 5 0 1 9"))));
    EXPECT_EQ(webern["derivada"]["tricorde"], "3-3");
    EXPECT_EQ(webern["hexacorde_fonte"], "E");  // 6-20
    EXPECT_EQ(webern["todos_os_intervalos"], false);
}

TEST(Json, RelationKeys) {
    // The x list keeps the order 7 0 4 as read, rather than sorting it.
    const auto j = nlohmann::json::parse(RelacaoEmJson(RelacionarConjuntos(Lido("7 0 4"), Lido("0 3 7"))));
    EXPECT_EQ(j, nlohmann::json::parse(R"({"x": [7, 0, 4], "y": [0, 3, 7], "operacoes": ["T7I"],
                                           "mesma_classe": true, "forma": null})"));
}

}  // namespace
