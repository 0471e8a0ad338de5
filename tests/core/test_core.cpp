// The note-collection core: readers, transformations, analyses and tonal
// codes.  Cases are tables; each row is run by one helper that names the row
// when it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ColecaoNotas.h"
#include "core/Mascara.h"

namespace {

using Notas = std::vector<std::int32_t>;

// Writes each note as a decimal token, the form CriarComNotas reads, so test collections pass
// through the same parsing as user input.
std::vector<std::string> Tokens(const Notas& notas) {
    std::vector<std::string> tokens;
    for (auto n : notas) tokens.push_back(std::to_string(n));
    return tokens;
}

// A collection as the operation routines build it (modulus 12, circular),
// or with another modulus / absolute flag.
TColecaoNumerica Colecao(const Notas& notas, std::uint8_t modulo = 12, bool absoluto = false) {
    // Builds through CriarComNotas rather than filling Notas, so circular collections are reduced
    // on the way in (13 becomes 1).
    TColecaoNumerica c;
    c.CriarComNotas(static_cast<std::uint16_t>(notas.size()), modulo, absoluto, Tokens(notas));
    return c;
}

// Formats notes as {a,b,c} for failure messages.
std::string Texto(const Notas& notas) {
    std::ostringstream s;
    s << "{";
    for (std::size_t i = 0; i < notas.size(); ++i) s << (i ? "," : "") << notas[i];
    s << "}";
    return s.str();
}

// The set of pitch classes given by a 12-bit mask, ascending.
Notas Subconjunto(unsigned mascara) {
    // Bit p set puts pitch class p in the result: 0x91 has bits 0, 4 and 7, giving {0, 4, 7}.
    Notas notas;
    for (int p = 0; p < 12; ++p)
        if (mascara & (1u << p)) notas.push_back(p);
    return notas;
}

// ---------------------------------------------------------------------------
// Readers

TEST(Leitores, ValorInteiro) {
    // Only the first six characters count (1234567 gives 123456) and leading spaces are skipped; a
    // minus sign survives only when digits alone follow it, so -7x and even -12 with a trailing
    // space read as positive. An empty token, a lone sign, a double sign or a letter reads as 0.
    struct Caso { const char* token; std::int32_t esperado; };
    const Caso casos[] = {
        {"5", 5},         {"-5", -5},       {"", 0},          {"7x", 7},
        {"-7x", 7},       {"+8", 8},        {"  12", 12},     {"1234567", 123456},
        {"999999", 999999}, {"-99999", -99999}, {"-", 0},     {"x", 0},
        {"12 ", 12},      {"-12 ", 12},     {"0011", 11},     {"--3", 0},
    };
    for (const auto& c : casos) EXPECT_EQ(ValorInteiro(c.token), c.esperado) << "token [" << c.token << "]";
}

// Also six characters at most: 1.2345678 is read as 1.2345. Unlike ValorInteiro, a trailing letter
// keeps the value, and a leading point reads as zero units.
TEST(Leitores, ValorReal) {
    struct Caso { const char* token; double esperado; };
    const Caso casos[] = {
        {"1.05", 1.05}, {"-1.05", -1.05}, {"1.5", 1.5}, {"0.07", 0.07}, {"", 0},
        {"3", 3},       {".5", 0.5},      {"2.5x", 2.5}, {"1.2345678", 1.2345},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(ValorReal(c.token), c.esperado) << "token [" << c.token << "]";
}

// MDC with one zero argument returns the other, and MDC(0, 0) returns 0. Count digits run 0 to 9,
// then A, B and C for 10 to 12; larger counts still give one character, 13 giving 1 and 66 giving
// 6.
TEST(Leitores, MDCeDigitos) {
    EXPECT_EQ(MDC(12, 8), 4);
    EXPECT_EQ(MDC(6, 4), 2);
    EXPECT_EQ(MDC(7, 3), 1);
    EXPECT_EQ(MDC(5, 0), 5);
    EXPECT_EQ(MDC(0, 0), 0);
    EXPECT_EQ(DigitoDeContagem(0), '0');
    EXPECT_EQ(DigitoDeContagem(9), '9');
    EXPECT_EQ(DigitoDeContagem(10), 'A');
    EXPECT_EQ(DigitoDeContagem(11), 'B');
    EXPECT_EQ(DigitoDeContagem(12), 'C');
    EXPECT_EQ(DigitoDeContagem(13), '1');
    EXPECT_EQ(DigitoDeContagem(66), '6');
}

// A circular modulus folds any value into 0..11; INT32_MIN has remainder -8 and lands on 4 without
// overflow. Absolute collections return values untouched, and modulus 96 folds into 0..95.
TEST(Modulo, Reduzir) {
    TModuloNotas m;
    m.IniciarModulo(12, false);
    EXPECT_TRUE(m.Circular);
    struct Caso { std::int32_t v, esperado; };
    const Caso circular[] = {{-1, 11}, {-12, 0}, {-13, 11}, {23, 11}, {25, 1}, {12, 0}, {0, 0},
                             {INT32_MIN, INT32_MIN % 12 + 12}, {INT32_MAX, INT32_MAX % 12}};
    for (const auto& c : circular) EXPECT_EQ(m.Reduzir(c.v), c.esperado) << "v=" << c.v;
    m.IniciarModulo(12, true);
    EXPECT_FALSE(m.Circular);
    EXPECT_EQ(m.Reduzir(-1), -1);
    EXPECT_EQ(m.Reduzir(25), 25);
    m.IniciarModulo(96, false);
    EXPECT_EQ(m.Reduzir(-1), 95);
    EXPECT_EQ(m.Reduzir(97), 1);
    m.IniciarModulo(0, false);  // no modulus: nothing to reduce by, and no trap
    EXPECT_EQ(m.Reduzir(-7), -7);
}

// ---------------------------------------------------------------------------
// Construction, release, tokens

TEST(Colecao, CriarComNotasReduzELeTokens) {
    // Reduction on creation turns 13 into 1 and -1 into 11. TextoDaNota counts positions from 1,
    // so position 2 is the second note.
    TColecaoNumerica c;
    const std::vector<std::string> tokens = {"13", "-1", "4"};
    ASSERT_TRUE(c.CriarComNotas(3, 12, false, tokens));
    EXPECT_EQ(c.Notas, (Notas{1, 11, 4}));
    EXPECT_EQ(c.Tamanho(), 3);
    EXPECT_EQ(c.TextoDaNota(2), "11");
    EXPECT_EQ(tokens[0], "13");  // the caller's tokens are left as they were

    // Tokens longer than 6 characters are read from their first 6; tokens
    // missing from the list read as 0; absolute collections keep values.
    ASSERT_TRUE(c.CriarComNotas(3, 12, true, {"1234567", "-20"}));
    EXPECT_EQ(c.Notas, (Notas{123456, -20, 0}));
    EXPECT_EQ(c.TextoDaNota(1), "123456");
    EXPECT_EQ(c.TextoDaNota(2), "-20");
}

TEST(Colecao, VaziaELiberada) {
    TColecaoNumerica c;
    EXPECT_EQ(c.Tamanho(), 0);  // default: empty, modulus 12, circular
    EXPECT_FALSE(c.CriarComNotas(0, 12, false, {}));
    EXPECT_EQ(c.Tamanho(), 0);
    EXPECT_TRUE(c.Notas.empty());
    EXPECT_EQ(c.TextoDaNota(1), "");

    ASSERT_TRUE(c.CriarComNotas(3, 12, false, {"0", "4", "7"}));
    c.Liberar();
    // Liberar empties Notas but keeps Tamanho, so after a release the count and the notes
    // disagree, and the calls below must cope with that.
    EXPECT_EQ(c.Tamanho(), 3);  // the count survives the release
    EXPECT_TRUE(c.Notas.empty());
    c.Liberar();
    EXPECT_EQ(c.Tamanho(), 3);
    // A released collection has nothing to read, and no operation crashes.
    EXPECT_EQ(c.TextoDaNota(1), "");
    EXPECT_EQ(c.ValorDaNota("I1"), 0);
    c.Transpor("5");
    c.Rodar(1);
    c.FormaPrima();
    EXPECT_TRUE(c.Notas.empty());

    // The plain TColecaoNotas creates zeroed notes with any modulus and flag but reads every token
    // as 0 and writes none; turning tokens into notes is the numeric collection's work.
    TColecaoNotas base;
    EXPECT_FALSE(base.Criar(0, 12, false));
    ASSERT_TRUE(base.Criar(4, 96, true));
    EXPECT_EQ(base.Modulo, 96);
    EXPECT_FALSE(base.Circular);
    EXPECT_EQ(base.Notas, (Notas{0, 0, 0, 0}));
    EXPECT_EQ(base.LerNota("7"), 0);       // scratch collections read
    EXPECT_EQ(base.EscreverNota(7), "");   // and write no tokens
}

// Positions start at 1: 0, -1 and anything past the size read as 0 or empty text and RemoverNota
// ignores them; RemoverNota(2) removes the second note, 8, and the count drops with it.
TEST(Colecao, PosicoesForaDoIntervalo) {
    auto c = Colecao({3, 8, 10});
    EXPECT_EQ(c.Nota(0), 0);
    EXPECT_EQ(c.Nota(4), 0);
    EXPECT_EQ(c.Nota(-1), 0);
    EXPECT_EQ(c.TextoDaNota(0), "");
    EXPECT_EQ(c.TextoDaNota(4), "");
    EXPECT_EQ(c.ValorDaNota("I9"), 0);
    EXPECT_EQ(c.ValorDaNota("I-1"), 0);
    c.RemoverNota(0);
    c.RemoverNota(4);
    EXPECT_EQ(c.Notas, (Notas{3, 8, 10}));
    c.RemoverNota(2);
    EXPECT_EQ(c.Notas, (Notas{3, 10}));
    EXPECT_EQ(c.Tamanho(), 2);
}

// Notes are written unreduced and cut to six characters, so INT32_MIN's eleven-character text
// keeps only -21474.
TEST(Colecao, EscreverNota) {
    TColecaoNumerica c;
    EXPECT_EQ(c.EscreverNota(0), "0");
    EXPECT_EQ(c.EscreverNota(11), "11");
    EXPECT_EQ(c.EscreverNota(-3), "-3");
    EXPECT_EQ(c.EscreverNota(1234567), "123456");
    EXPECT_EQ(c.EscreverNota(INT32_MIN), "-21474");
}

TEST(Colecao, ValorDaNotaEDoIntervalo) {
    auto c = Colecao({3, 8, 10});
    EXPECT_EQ(c.ValorDaNota("I2"), 8);
    EXPECT_EQ(c.ValorDaNota("i1"), 3);
    EXPECT_EQ(c.ValorDaNota("7"), 7);
    EXPECT_EQ(c.ValorDaNota("-3"), -3);  // read, not reduced

    // An interval token is octaves, a point, then two digits of steps: 1.05 is 12 + 5 = 17 in
    // modulus 12 and 96 + 5 = 101 in modulus 96; 1.5 is 12 + 50 = 62, the lone digit counting as
    // tens; 2. is two octaves, 24. A quality letter makes it a tonal interval: 3M is 4, 1.3M is 12
    // + 4 = 16, or 96 + 28 = 124 in modulus 96.
    struct Caso { std::uint8_t modulo; const char* token; std::int32_t esperado; };
    const Caso casos[] = {
        {12, "5", 5},     {12, "-3", -3},   {12, "1.05", 17},  {96, "1.05", 101},
        {12, "1.5", 62},  {12, "-1.05", -17}, {12, "0.07", 7}, {12, "", 0},
        {12, "3M", 4},    {12, "1.3M", 16}, {96, "1.3M", 124}, {12, "-3m", -3},
        {12, "x", 0},     {12, "2.", 24},
    };
    for (const auto& k : casos) {
        TColecaoNumerica m;
        m.CriarComNotas(1, k.modulo, false, {"0"});
        EXPECT_EQ(m.ValorDoIntervalo(k.token), k.esperado) << "modulo " << int(k.modulo) << " token [" << k.token << "]";
    }
}

// Circular collections add and then reduce: 0 - 13 = -13 becomes 11. Repeated notes stay repeated,
// an absolute collection keeps -13, and 1.05 (17) moves a circular collection as 5 does.
TEST(Colecao, Transpor) {
    struct Caso { Notas notas; const char* intervalo; bool absoluto; Notas esperado; };
    const Caso casos[] = {
        {{0, 4, 7}, "5", false, {5, 9, 0}},
        {{0, 4, 7}, "-13", false, {11, 3, 6}},
        {{0, 0, 7}, "1", false, {1, 1, 8}},
        {{0, 4, 7}, "-13", true, {-13, -9, -6}},
        {{0, 4, 7}, "1.05", false, {5, 9, 0}},
        {{}, "5", false, {}},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas, 12, k.absoluto);
        c.Transpor(k.intervalo);
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas) << " T(" << k.intervalo << ")";
    }
}

// ---------------------------------------------------------------------------
// Ordered transformations

TEST(Transformacoes, Inverter) {
    // An axis a/b maps x to a + b - x: 4/3 takes 0 4 7 to 7 3 0, and I1/I2 uses the notes 2 and 5,
    // so x goes to 7 - x and 9 to -2, i.e. 10. A single number n acts as n/n, so 6 maps x to 12 -
    // x, the same as 0.
    struct Caso { Notas notas; const char* eixo; Notas esperado; };
    const Caso casos[] = {
        {{0, 4, 7}, "0", {0, 8, 5}},
        {{0, 4, 7}, "4/3", {7, 3, 0}},
        {{2, 5, 9}, "I1/I2", {5, 2, 10}},
        {{0, 4, 7}, "6", {0, 8, 5}},
        {{}, "3", {}},
        // The axis token is read from its first 12 characters; each side
        // of "/" from its first 6.
        {{0}, "1234567/0", {0}},
        {{0, 1}, "0000001/0000000000", {0, 11}},   // "000000" and "0000": sum 0
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas);
        c.Inverter(k.eixo);
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas) << " eixo " << k.eixo;
    }
}

// Circular products are reduced: 3 × 5 = 15 becomes 3, and 1 2 times 7 gives 7 and 14, i.e. 7 2.
TEST(Transformacoes, MultiplicarERetrogradar) {
    struct Caso { Notas notas; std::int32_t fator; bool absoluto; Notas esperado; };
    const Caso casos[] = {
        {{0, 1, 2, 3}, 5, false, {0, 5, 10, 3}},
        {{0, 1, 2, 3}, 7, false, {0, 7, 2, 9}},
        {{1, 2}, 7, false, {7, 2}},
        {{62}, 5, true, {70}},     // octave part 60 kept, 2 x 5 = 10
        {{-1}, 5, true, {-5}},     // a negative remainder stays negative
        {{}, 5, false, {}},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas, 12, k.absoluto);
        c.Multiplicar(k.fator);
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas) << " x " << k.fator;
    }
    auto t = Colecao({0, 1, 2}, 96);
    t.Multiplicar(5);  // tonal: 0, 5 and 10 spelled C, F, A sharp
    EXPECT_EQ(t.Notas, (Notas{0, 41, 70}));

    // Reverses in place for odd and even lengths alike.
    auto r = Colecao({1, 2, 3, 4, 5});
    r.Retrogradar();
    EXPECT_EQ(r.Notas, (Notas{5, 4, 3, 2, 1}));
    r = Colecao({1, 2, 3, 4});
    r.Retrogradar();
    EXPECT_EQ(r.Notas, (Notas{4, 3, 2, 1}));
}

// Rodar(p) brings the note at position p + 1 to the front: positive counts rotate left, negative
// ones right, and p is taken modulo the size, so 6 on four notes acts as 2 and INT32_MIN on three
// notes as 1.
TEST(Transformacoes, RodarPorCiclos) {
    struct Caso { Notas notas; std::int32_t p; Notas esperado; };
    const Caso casos[] = {
        {{1, 2, 3, 4}, 1, {2, 3, 4, 1}},
        {{1, 2, 3, 4}, -1, {4, 1, 2, 3}},
        {{1, 2, 3, 4}, 4, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 0, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, 6, {3, 4, 1, 2}},
        {{1, 2, 3, 4}, 2, {3, 4, 1, 2}},
        {{1, 2, 3, 4, 5, 6}, 2, {3, 4, 5, 6, 1, 2}},   // two cycles of three
        {{1, 2, 3, 4, 5, 6}, 3, {4, 5, 6, 1, 2, 3}},   // three cycles of two
        {{1, 2, 3, 4, 5, 6}, -4, {3, 4, 5, 6, 1, 2}},
        {{1, 2, 3, 4, 5, 6, 7}, 3, {4, 5, 6, 7, 1, 2, 3}},
        {{5}, 3, {5}},
        {{}, 3, {}},
        {{1, 2, 3}, INT32_MIN, {2, 3, 1}},   // -2147483648 = 1 (mod 3)
        {{1, 2, 3}, INT32_MAX, {2, 3, 1}},   // 2147483647 = 1 (mod 3)
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas, 12, true);
        c.Rodar(k.p);
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas) << " Rodar(" << k.p << ")";
    }
    // Against a plain rotation, for every count and shift.
    for (int n = 1; n <= 12; ++n)
        for (int p = -13; p <= 13; ++p) {
            Notas notas(static_cast<std::size_t>(n));
            for (int i = 0; i < n; ++i) notas[static_cast<std::size_t>(i)] = i;
            Notas esperado = notas;
            // ((p % n) + n) % n turns any p into a left shift in 0..n-1: n = 4, p = -1 gives 3,
            // the same as a right shift by one.
            std::rotate(esperado.begin(), esperado.begin() + ((p % n) + n) % n, esperado.end());
            auto c = Colecao(notas, 12, true);
            c.Rodar(p);
            EXPECT_EQ(c.Notas, esperado) << "n=" << n << " p=" << p;
        }
}

// Kind 1 drops exact repeats. Kind 2, in absolute collections, also drops a note with the same
// remainder mod 12 lying at most 48 from a note already kept: 0 12 60 loses 12. Only kept notes
// count, so in 0 36 72 the dropped 36 cannot remove 72. In circular collections both kinds act
// alike.
TEST(Transformacoes, ExcluirRepeticoes) {
    struct Caso { Notas notas; std::uint8_t tipo; bool absoluto; Notas esperado; };
    const Caso casos[] = {
        {{0, 4, 0, 7, 4}, 2, false, {0, 4, 7}},
        {{0, 4, 0, 7, 4}, 1, false, {0, 4, 7}},
        {{0, 12, 60}, 2, true, {0, 60}},        // 12 is within 48 of 0, 60 is not
        {{0, 48, 49}, 2, true, {0, 49}},        // exactly 48 apart still repeats
        {{0, 12, 60}, 1, true, {0, 12, 60}},
        {{-1, 11}, 2, true, {-1, 11}},          // remainders -1 and 11 differ
        {{0, 36, 72}, 2, true, {0, 72}},        // not transitive: 72 is 36 from 36 only
        {{3, 3, 3, 3}, 2, false, {3}},
        {{5}, 2, false, {5}},
        {{}, 2, false, {}},
        {{1, 1}, 7, false, {1, 1}},             // unknown kind: nothing repeats
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas, 12, k.absoluto);
        c.ExcluirRepeticoes(k.tipo);
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas) << " tipo " << int(k.tipo);
        EXPECT_EQ(c.Tamanho(), k.esperado.size()) << Texto(k.notas);
    }
}

// Mode 1 sorts and keeps repeats; modes 2 and 3 drop them. In absolute collections mode 3 keeps
// only the first note of each pitch class, in input order, and sorts what is left: 24, 0 and 12
// are all class 0, so only 24 remains.
TEST(Transformacoes, Ordenar) {
    struct Caso { Notas notas; std::uint8_t modo; bool absoluto; Notas esperado; };
    const Caso casos[] = {
        {{7, 0, 4, 0}, 3, false, {0, 4, 7}},
        {{7, 0, 4, 0}, 2, false, {0, 4, 7}},
        {{7, 0, 4, 0}, 1, false, {0, 0, 4, 7}},
        {{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 3, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{30, -5, 12, 0}, 1, true, {-5, 0, 12, 30}},
        {{24, 0, 12}, 3, true, {24}},          // the first occurrence stays
        {{11, 0, 13, 1, 0}, 3, true, {0, 11, 13}},  // one note beyond 11: pitch-class rule, later 1 goes
        {{5, 5, 5}, 3, false, {5}},
        {{}, 3, false, {}},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas, 12, k.absoluto);
        c.Ordenar(k.modo);
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas) << " modo " << int(k.modo);
        EXPECT_EQ(c.Tamanho(), k.esperado.size()) << Texto(k.notas) << " modo " << int(k.modo);
    }
    // Modulus 96 sorts by Pythagorean pitch: D flat (13) sounds below
    // C sharp (1).
    auto t = Colecao({1, 13, 0, 14}, 96);
    t.Ordenar(1);
    EXPECT_EQ(t.Notas, (Notas{0, 13, 1, 14}));
}

// 20000 values spread over -10000 to 10010 in a scrambled order, set directly on Notas; the result
// must match std::sort's.
TEST(Transformacoes, OrdenarMuitasNotas) {
    // Long inputs in any order sort without deep recursion.
    Notas notas;
    for (int i = 0; i < 20000; ++i) notas.push_back((i * 7919) % 20011 - 10000);
    TColecaoNumerica c;
    c.Criar(static_cast<std::uint16_t>(notas.size()), 12, true);
    c.Notas = notas;
    c.Ordenar(1);
    std::sort(notas.begin(), notas.end());
    EXPECT_EQ(c.Notas, notas);
}

// The complement lists the classes absent, ascending, whatever the repeats; the empty set gives
// all twelve and the full set none. In modulus 96 the white-key codes leave 1, 15, 42, 56 and 70,
// the codes CodigoTonal gives for classes 1, 3, 6, 8 and 10.
TEST(Transformacoes, Complemento) {
    struct Caso { Notas notas; Notas esperado; };
    const Caso casos[] = {
        {{0, 4, 7}, {1, 2, 3, 5, 6, 8, 9, 10, 11}},
        {{11, 0, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas);
        c.Complemento();
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas);
        EXPECT_EQ(c.Tamanho(), k.esperado.size()) << Texto(k.notas);
    }
    auto t = Colecao({0, 14, 28, 41, 55, 69, 83}, 96);  // the white keys
    t.Complemento();
    EXPECT_EQ(t.Notas, (Notas{1, 15, 42, 56, 70}));
}

// Note 0 is about 16.35 Hz and each 12 steps double it, so 57 = 4 × 12 + 9 is 440 Hz. In modulus
// 96 codes are spelled notes: 69 gives 27.5 Hz and 96 + 69 gives 55 Hz, while code 1 sounds above
// code 13, about 17.40 against 17.17 Hz.
TEST(Transformacoes, Frequencia) {
    auto c = Colecao({0});
    EXPECT_NEAR(c.Frequencia("0"), 16.3515978312935, 1e-9);
    EXPECT_NEAR(c.Frequencia("57"), 440.0, 1e-6);
    EXPECT_NEAR(c.Frequencia("12"), 2 * 16.3515978312935, 1e-9);
    auto t = Colecao({0}, 96);
    EXPECT_NEAR(t.Frequencia("69"), 27.5, 1e-9);
    EXPECT_NEAR(t.Frequencia("1"), 17.402, 1e-3);
    EXPECT_NEAR(t.Frequencia("13"), 17.168, 1e-3);
    EXPECT_NEAR(t.Frequencia("165"), 55.0, 1e-9);  // A one octave up
    EXPECT_LT(t.Frequencia("-1"), t.Frequencia("0"));
    EXPECT_LT(t.Frequencia("-20"), t.Frequencia("0"));
}

// ---------------------------------------------------------------------------
// Normal form, prime form, vectors, axes, intervals

TEST(Analises, FormaNormal) {
    // The result is the rotation of the sorted distinct classes with the smallest span: 11 0 1
    // spans 2 and so starts on 11. For 0 1 3 5 8 9 the rotations from 0 and from 8 both span 9 and
    // the tie goes to 8. Repeats are removed, so the count falls to the distinct classes.
    struct Caso { Notas notas; Notas esperado; };
    const Caso casos[] = {
        {{7, 0, 4}, {0, 4, 7}},
        {{11, 0, 1}, {11, 0, 1}},
        {{0, 6}, {0, 6}},
        {{0, 2, 4, 6, 8, 10}, {0, 2, 4, 6, 8, 10}},
        {{0, 1, 3, 5, 8, 9}, {8, 9, 0, 1, 3, 5}},
        {{0, 3, 6, 9}, {0, 3, 6, 9}},
        {{9, 6, 3, 0, 3}, {0, 3, 6, 9}},
        {{0, 1, 6, 7}, {0, 1, 6, 7}},
        {{0, 4, 8}, {0, 4, 8}},
        {{5}, {5}},
        {{}, {}},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas);
        c.FormaNormal();
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas);
        EXPECT_EQ(c.Tamanho(), k.esperado.size()) << Texto(k.notas);
    }
}

// {3, 10} is an interval of 7, whose inversion gives the tighter 0 5; 0 4 7 likewise becomes 0 3
// 7. A single note gives {0} and the empty set stays empty.
TEST(Analises, FormaPrimaEDesempates) {
    struct Caso { Notas notas; Notas esperado; };
    const Caso casos[] = {
        {{3, 10}, {0, 5}},
        {{0, 4, 7}, {0, 3, 7}},
        {{0, 3, 7}, {0, 3, 7}},
        // Sets on which the usual textbook rules disagree with this one.
        {{0, 1, 3, 7, 8}, {0, 1, 5, 6, 8}},
        {{0, 1, 3, 6, 8, 9}, {0, 2, 3, 6, 7, 9}},
        {{0, 1, 3, 5, 8, 9}, {0, 1, 4, 5, 7, 9}},
        {{0, 1, 4, 5, 6, 7, 9}, {0, 2, 3, 4, 5, 8, 9}},
        {{0, 1, 2, 4, 7, 8, 9}, {0, 1, 2, 5, 6, 7, 9}},
        {{0, 1, 2, 4, 5, 7, 9, 10}, {0, 1, 3, 4, 5, 7, 8, 10}},
        {{0, 1, 4, 6}, {0, 1, 4, 6}},
        {{11, 7, 4, 4}, {0, 3, 7}},
        {{0, 4, 8}, {0, 4, 8}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{7}, {0}},
        {{}, {}},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas);
        c.FormaPrima();
        EXPECT_EQ(c.Notas, k.esperado) << Texto(k.notas);
    }
    // In modulus 96 the notes after the first are written as tonal codes.
    auto t = Colecao({0, 28, 55}, 96);  // C E G
    t.FormaPrima();
    EXPECT_EQ(t.Notas, (Notas{0, 15, 55}));
}

// Sucessao writes the gaps between neighbours, ending with the wrap from the last note to the
// first: 0 1 3 5 8 9 gives 1 2 2 3 1 and then 9 to 0, 3. MelhorRotacao rotates those gaps in place
// and returns the starting index 4, the note 8 on which the normal form starts.
TEST(Analises, MelhorRotacaoESucessao) {
    auto c = Colecao({0, 1, 3, 5, 8, 9});
    TColecaoNotas s;
    c.Sucessao(s);
    EXPECT_EQ(s.Notas, (Notas{1, 2, 2, 3, 1, 3}));
    EXPECT_EQ(s.Modulo, 12);
    EXPECT_EQ(s.MelhorRotacao(), 4);
    EXPECT_EQ(s.Notas, (Notas{1, 3, 1, 2, 2, 3}));

    // A transpositionally symmetric set keeps the lowest note when the
    // last interval is a largest one.
    auto d = Colecao({0, 3, 6, 9});
    d.Sucessao(s);
    // Four equal gaps of 3: the result is 4, the count, rather than 0.
    EXPECT_EQ(s.MelhorRotacao(), 4);

    // An empty succession returns 0 and stays empty.
    TColecaoNotas vazia;
    EXPECT_EQ(vazia.MelhorRotacao(), 0);
    EXPECT_TRUE(vazia.Notas.empty());
}

// The interval vector has six digits, one per interval class; the index vector has twelve,
// counting ordered pairs, each note with itself included, by their sum mod 12. For 0 4 7 the
// self-sums are 0, 8 and 2 and the others 4, 7 and 11 twice each, giving 101020021002. Counts
// above 9 use A, B, C; repeated notes count once.
TEST(Analises, Vetores) {
    struct Caso { Notas notas; const char* intervalar; const char* indices; };
    const Caso casos[] = {
        {{0, 4, 7}, "001110", "101020021002"},
        {{0, 4, 8}, "000300", "300030003000"},
        {{0, 2, 4, 5, 7, 9, 11}, "254361", "345272543626"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "CCCCC6", "CCCCCCCCCCCC"},
        {{0, 0, 4, 4, 7}, "001110", "101020021002"},
        {{}, "000000", "000000000000"},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas);
        EXPECT_EQ(c.VetorIntervalar(), k.intervalar) << Texto(k.notas);
        EXPECT_EQ(c.VetorDeIndices(), k.indices) << Texto(k.notas);
    }
}

TEST(Analises, VetoresDeTodosOsConjuntosContamOsPares) {
    // Every set, entered backwards with a repeated note, as pitch classes
    // (counted on the set's mask) and as absolute notes an octave up (counted
    // pair by pair): both give the counts of the definitions.
    for (unsigned m = 1; m < 4096; ++m) {
        const Notas classes = Subconjunto(m);
        std::string intervalar(6, '0');
        std::string indices(12, '0');
        {
            // The reference counts come straight from the definitions: every ordered pair, a note
            // with itself included, adds to its sum, and each unordered pair a < b adds once to
            // its interval class, the smaller of d and 12 - d.
            unsigned long long pares[7] = {};
            unsigned long long somas[12] = {};
            for (auto a : classes)
                for (auto b : classes) {
                    ++somas[(a + b) % 12];
                    const int d = (b - a + 12) % 12;
                    if (a < b) ++pares[std::min(d, 12 - d)];
                }
            for (int k = 1; k <= 6; ++k) intervalar[k - 1] = DigitoDeContagem(static_cast<unsigned>(pares[k]));
            for (int s = 0; s < 12; ++s) indices[s] = DigitoDeContagem(static_cast<unsigned>(somas[s]));
        }
        // The input is the set reversed with its first element, the highest class, added again, so
        // the analyses must order and drop repeats themselves; the absolute copy lifts every note
        // by 12.
        Notas entrada(classes.rbegin(), classes.rend());
        entrada.push_back(entrada.front());
        Notas oitava;
        for (auto n : entrada) oitava.push_back(n + 12);
        for (const auto& c : {Colecao(entrada), Colecao(oitava, 12, true)}) {
            auto v = c;
            EXPECT_EQ(v.VetorIntervalar(), intervalar) << Texto(v.Notas);
            auto w = c;
            EXPECT_EQ(w.VetorDeIndices(), indices) << Texto(w.Notas);
            // After VetorDeIndices the count equals the distinct classes, one less than the
            // entries, so computing the vector also removes the repeat from the collection.
            EXPECT_EQ(w.Tamanho(), classes.size()) << Texto(c.Notas);
        }
    }
}

// Cardinalidade counts only the low twelve bits, so setting bits 12 to 15 changes nothing.
// TransporMascara moves each bit p to (p + n) mod 12 for negative n and n above 12 too: bit 11
// with n = 1 wraps to bit 0.
TEST(Mascaras, ContarEMoverTodosOsConjuntos) {
    // Against the definitions, note by note, for every set; bits above the
    // twelve pitch classes are not notes.
    for (unsigned m = 0; m < 4096; ++m) {
        int notas = 0;
        for (int p = 0; p < 12; ++p) notas += (m >> p) & 1u;
        EXPECT_EQ(Cardinalidade(static_cast<TMascara>(m)), notas) << m;
        EXPECT_EQ(Cardinalidade(static_cast<TMascara>(m | 0xF000u)), notas) << m;
        for (int n = -13; n <= 25; ++n) {
            unsigned movida = 0;
            for (int p = 0; p < 12; ++p)
                if (m & (1u << p)) movida |= 1u << (((p + n) % 12 + 12) % 12);
            ASSERT_EQ(TransporMascara(static_cast<TMascara>(m), n), movida) << m << " T" << n;
        }
    }
}

// Each axis is written " a-b" or " a/b-c/d", the second for an axis falling between notes. A set
// with no axis, like 0 4 7, gives a single space rather than an empty string; the empty and the
// full set give all twelve axes.
TEST(Analises, EixosDeSimetria) {
    const std::string todos = " 0-6 0/1-6/7 1-7 1/2-7/8 2-8 2/3-8/9 3-9 3/4-9/10 4-10 4/5-10/11 5-11 5/6-11/0";
    struct Caso { Notas notas; std::string esperado; };
    const Caso casos[] = {
        {{0, 4, 8}, " 0-6 2-8 4-10"},
        {{0, 1}, " 0/1-6/7"},
        {{0, 4, 7}, " "},
        {{0, 2, 4, 5, 7, 9, 11}, " 2-8"},
        {{}, todos},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, todos},
    };
    for (const auto& k : casos) {
        auto c = Colecao(k.notas);
        EXPECT_EQ(c.EixosDeSimetria(), k.esperado) << Texto(k.notas);
    }
    // In modulus 96 the axis 0-42 runs from C to F sharp, CodigoTonal(6) being 42.
    auto t = Colecao({0, 28, 56}, 96);  // C E G sharp: axes written as tonal codes
    EXPECT_EQ(t.EixosDeSimetria(), " 0-42 14-56 28-70");
}

// Kind 1 is the ascending distance: 11 to 0 gives 0 - 11 + 12 = 1. Kind 0 folds to the smaller of
// d and 12 - d (0 to 11 gives 1) and, signed, keeps the direction (-1). Kind 2 is the plain
// difference, 12 added only when unsigned and circular: 7 to 0 gives 5, or -7 signed. Kind 3
// writes octaves and two-digit steps: 0 to 17 is 1.05, 5 to 0 is -0.05.
TEST(Analises, Intervalo) {
    struct Caso { std::uint8_t modulo; bool absoluto; std::uint8_t tipo; bool sinal; const char* de; const char* para; const char* esperado; };
    const Caso casos[] = {
        {12, false, 1, false, "11", "0", "1"},
        {12, false, 0, false, "11", "0", "1"},
        {12, false, 1, false, "0", "11", "11"},
        {12, false, 0, false, "0", "11", "1"},
        {12, false, 1, false, "10", "1", "3"},
        {12, false, 0, false, "10", "1", "3"},
        {12, false, 1, false, "1", "10", "9"},
        {12, false, 0, false, "1", "10", "3"},
        {12, false, 1, false, "0", "6", "6"},
        {12, false, 0, false, "0", "6", "6"},
        {12, false, 0, true, "6", "0", "-6"},   // the tritone keeps the sign of the remainder
        {12, false, 0, true, "0", "6", "6"},
        {12, false, 0, true, "0", "11", "-1"},
        {12, false, 3, false, "0", "17", "1.05"},
        {12, false, 3, false, "17", "0", "-1.05"},
        {12, false, 3, false, "0", "5", "0.05"},
        {12, false, 3, false, "5", "0", "-0.05"},
        {12, false, 3, false, "0", "0", "0.00"},
        {96, false, 3, false, "0", "101", "1.05"},
        {12, false, 2, false, "7", "0", "5"},    // plain difference, then + 12 (circular)
        {12, false, 2, true, "7", "0", "-7"},
        {96, false, 1, false, "5", "0", "7"},    // + 12 whatever the modulus
        {12, true, 1, false, "11", "0", "11"},   // absolute: |x|, not x + 12
        {12, true, 2, false, "7", "0", "7"},
        {12, false, 1, false, "I1", "I2", "4"},
    };
    // c0 is built once and used only after the loop, to check that Intervalo leaves the notes
    // alone.
    auto c0 = Colecao({0, 4});
    for (const auto& k : casos) {
        auto c = Colecao({0, 4}, k.modulo, k.absoluto);
        TModoIntervalo modo;
        modo.Iniciar(k.tipo, k.sinal);
        EXPECT_EQ(c.Intervalo(modo, k.de, k.para), k.esperado)
            << "mod " << int(k.modulo) << " tipo " << int(k.tipo) << " sinal " << k.sinal << " " << k.de << "->" << k.para;
    }
    // Nothing changes.
    TModoIntervalo modo;
    modo.Iniciar(1, false);
    c0.Intervalo(modo, "I1", "I2");
    EXPECT_EQ(c0.Notas, (Notas{0, 4}));
}

// ---------------------------------------------------------------------------
// Tonal codes and intervals

TEST(Tonal, CodigoGrauAcidente) {
    // The natural notes sit on 0, 14, 28, 41, 55, 69 and 83, and each black key is its lower
    // neighbour's code plus 1.
    const std::int32_t codigos[12] = {0, 1, 14, 15, 28, 41, 42, 55, 56, 69, 70, 83};
    for (int p = 0; p < 12; ++p) EXPECT_EQ(CodigoTonal(p), codigos[p]) << "classe " << p;

    // GrauDaNota gives the letter 1 to 7 and AcidenteDaNota a value where 8 is natural and each
    // step away is one code: 48 is letter 4, natural 41, plus 15 - 8 = 7, and 95 is letter 1 with
    // 7, one below C's 0.
    TModuloNotas m;
    m.IniciarModulo(96, false);
    struct Caso { std::int32_t codigo, grau, acidente; };
    const Caso casos[] = {
        {48, 4, 15}, {49, 5, 2}, {90, 1, 2}, {89, 7, 14}, {13, 2, 7},
        {0, 1, 8},   {69, 6, 8}, {1, 1, 9},  {6, 1, 14},  {7, 2, 1},
        {35, 4, 2},  {61, 5, 14}, {62, 6, 1}, {95, 1, 7}, {96 + 69, 6, 8},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(m.GrauDaNota(k.codigo), k.grau) << "codigo " << k.codigo;
        EXPECT_EQ(m.AcidenteDaNota(k.codigo), k.acidente) << "codigo " << k.codigo;
    }
    // Every code decodes to its letter's natural plus the accidentals.
    const std::int32_t natural[8] = {0, 0, 14, 28, 41, 55, 69, 83};
    // Every code must decode back exactly: the letter's natural plus the accidental minus 8, taken
    // mod 96; natural[0] is unused since letters run 1 to 7.
    for (std::int32_t v = 0; v < 96; ++v) {
        const std::int32_t g = m.GrauDaNota(v);
        const std::int32_t a = m.AcidenteDaNota(v);
        ASSERT_TRUE(g >= 1 && g <= 7 && a >= 1 && a <= 15) << v;
        EXPECT_EQ(((natural[g] + a - 8) % 96 + 96) % 96, v) << "codigo " << v;
    }

    // In modulus 12 each black key is the lower letter raised once (accidental 9); -1 folds to 11,
    // letter 7.
    m.IniciarModulo(12, false);
    const std::int32_t graus12[12] = {1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 7};
    for (int p = 0; p < 12; ++p) {
        EXPECT_EQ(m.GrauDaNota(p), graus12[p]) << p;
        EXPECT_EQ(m.AcidenteDaNota(p), (p == 1 || p == 3 || p == 6 || p == 8 || p == 10) ? 9 : 8) << p;
    }
    // Negative values stay inside the tables.
    EXPECT_EQ(m.GrauDaNota(-1), 7);
    // An absolute modulus-96 collection still decodes through the table, reading -27 as 69.
    m.IniciarModulo(96, true);
    EXPECT_EQ(m.GrauDaNota(-27), 6);  // 69: A
}

// Modulus 12 gives semitones and modulus 96 codes: 3M is 28, E's code, and 8J a full 96. 8A comes
// out as 1 in both, and 1d as -1.
TEST(Tonal, IntervaloTonal) {
    struct Caso { std::uint8_t modulo; const char* token; std::int32_t esperado; };
    const Caso casos[] = {
        {12, "2m", 1},  {12, "2M", 2},  {12, "3m", 3},  {12, "3M", 4},  {12, "4J", 5},
        {12, "4A", 6},  {12, "5d", 6},  {12, "5J", 7},  {12, "6m", 8},  {12, "6M", 9},
        {12, "7m", 10}, {12, "7M", 11}, {12, "8J", 12}, {12, "10M", 16}, {12, "15J", 24},
        {12, "-3M", -4}, {12, "9m", 13}, {12, "8A", 1}, {12, "2dA", 4},
        {96, "3M", 28}, {96, "5J", 55}, {96, "2m", 13}, {96, "8J", 96}, {96, "-3M", -28},
        {96, "8A", 1},  {96, "1J", 0},  {96, "1A", 1},  {96, "1d", -1},   // remainder with the sign of -1
        {12, "4m", 5},  {12, "4M", 6},  // no minor/major pair: read as perfect / augmented
        {12, "3x", 9},                  // unknown quality: index 0 (sextuply diminished)
        {12, "M", 0},   {12, "-M", 0},  {12, "0M", 0},  // no interval number
        {12, "300M", 74}, // 300 as an 8-bit number is 44: a second plus six octaves
    };
    for (const auto& k : casos) {
        TColecaoNumerica c;
        c.CriarComNotas(1, k.modulo, false, {"0"});
        EXPECT_EQ(c.IntervaloTonal(k.token), k.esperado) << "modulo " << int(k.modulo) << " token " << k.token;
    }
}

// ---------------------------------------------------------------------------
// Properties over all 4096 pitch-class sets

Notas Transposta(const Notas& notas, int t) {
    // Plain references for the property tests; inputs are 0..11, so neither this nor Invertida
    // goes negative, and 12 - 0 folds back to 0.
    Notas r;
    for (auto n : notas) r.push_back((n + t) % 12);
    return r;
}

Notas Invertida(const Notas& notas) {
    Notas r;
    for (auto n : notas) r.push_back((12 - n) % 12);
    return r;
}

// Over all 4095 non-empty sets the result must be a rotation of the ascending set whose span, last
// minus first mod 12, is the smallest any rotation has.
TEST(Propriedades, FormaNormalEhRotacaoDeMenorExtensao) {
    for (unsigned mascara = 1; mascara < 4096; ++mascara) {
        const Notas ordenada = Subconjunto(mascara);
        auto c = Colecao(ordenada);
        c.FormaNormal();
        const std::size_t n = ordenada.size();
        ASSERT_EQ(c.Notas.size(), n) << Texto(ordenada);
        bool rotacao = false;
        int menor = 12;
        for (std::size_t r = 0; r < n; ++r) {
            Notas rodada = ordenada;
            std::rotate(rodada.begin(), rodada.begin() + static_cast<long>(r), rodada.end());
            if (rodada == c.Notas) rotacao = true;
            menor = std::min(menor, ((rodada.back() - rodada.front()) % 12 + 12) % 12);
        }
        EXPECT_TRUE(rotacao) << Texto(ordenada) << " -> " << Texto(c.Notas);
        EXPECT_EQ(((c.Notas.back() - c.Notas.front()) % 12 + 12) % 12, menor) << Texto(ordenada);
    }
}

// Prime forms start at 0 and ascend, and, like the interval vector, stay the same under all twelve
// transpositions and their inversions; collecting them counts the classes.
TEST(Propriedades, FormaPrimaEVetoresInvariantes) {
    std::set<Notas> classes;
    for (unsigned mascara = 1; mascara < 4096; ++mascara) {
        const Notas notas = Subconjunto(mascara);
        auto c = Colecao(notas);
        c.FormaPrima();
        const Notas prima = c.Notas;
        ASSERT_EQ(prima.front(), 0) << Texto(notas);
        ASSERT_TRUE(std::is_sorted(prima.begin(), prima.end())) << Texto(notas);
        classes.insert(prima);
        const std::string vetor = Colecao(notas).VetorIntervalar();

        for (int t = 0; t < 12; ++t) {
            for (bool inverter : {false, true}) {
                // Inverting after transposing covers every inverted form, so all 24 forms of the
                // set are tried.
                const Notas outra = inverter ? Invertida(Transposta(notas, t)) : Transposta(notas, t);
                auto o = Colecao(outra);
                o.FormaPrima();
                EXPECT_EQ(o.Notas, prima) << Texto(notas) << " vs " << Texto(outra);
                EXPECT_EQ(Colecao(outra).VetorIntervalar(), vetor) << Texto(notas) << " vs " << Texto(outra);
            }
        }
    }
    // The twelve-tone set classes, the empty set aside: 223 of them.
    EXPECT_EQ(classes.size(), 223u);
}

}  // namespace

// ---------------------------------------------------------------------------
// Any bytes in any token, any modulus: every operation returns, and the
// count always matches the notes.  Meaningful mostly in the sanitizer build.

namespace {

// Builds a token of one to four random pieces, signs, digits, extreme integers, a space, a 0xff
// byte and an empty piece among them. semente is shared by reference, so every call advances the
// same sequence and the run repeats exactly.
std::string TokenQualquer(unsigned& semente) {
    static const std::string pedacos[] = {"-", "+", ".", "/", "I", "i", "M", "m", "J", "A", "d", " ", "0",
                                          "9", "99999", "2147483647", "-2147483648", "x", "\xff", ""};
    std::string t;
    // A linear congruential step; bits from 16 up, masked with 3, give 0 to 3 extra pieces.
    const unsigned partes = (semente = semente * 1103515245u + 12345u) >> 16 & 3;
    for (unsigned p = 0; p <= partes; ++p) {
        semente = semente * 1103515245u + 12345u;
        t += pedacos[(semente >> 16) % std::size(pedacos)];
    }
    return t;
}

}  // namespace

// Six moduli, including 0, 1 and 255, cycle against thirteen operations; since 6 and 13 share no
// factor, every pairing occurs within 78 rounds. Before the operation, each round also reads the
// random token as an interval, a tonal interval, a frequency and one end of an interval.
TEST(Robustez, QualquerEntrada) {
    unsigned semente = 2001;
    const std::uint8_t modulos[] = {12, 96, 0, 1, 7, 255};
    for (int rodada = 0; rodada < 3000; ++rodada) {
        const std::uint8_t modulo = modulos[rodada % std::size(modulos)];
        const bool absoluto = rodada % 4 == 1;
        std::vector<std::string> tokens;
        // From 0 to 8 tokens, so empty collections occur too.
        const int n = rodada % 9;
        for (int i = 0; i < n; ++i) tokens.push_back(TokenQualquer(semente));
        TColecaoNumerica c;
        c.CriarComNotas(static_cast<std::uint16_t>(n), modulo, absoluto, tokens);
        const std::string t = TokenQualquer(semente);
        TModoIntervalo modo;
        modo.Iniciar(static_cast<std::uint8_t>(rodada % 5), rodada % 2 == 0);
        c.ValorDoIntervalo(t);
        c.IntervaloTonal(t);
        c.Frequencia(t);
        c.Intervalo(modo, t, TokenQualquer(semente));
        switch (rodada % 13) {
        case 0: c.Transpor(t); break;
        case 1: c.Inverter(t + "/" + TokenQualquer(semente)); break;
        // ValorInteiro reads at most six characters, so the product fits 64 bits; % 2147483647
        // brings it back inside int32 on either sign.
        case 2: c.Multiplicar(static_cast<std::int32_t>(std::int64_t{ValorInteiro(t)} * 4099 % 2147483647)); break;
        case 3: c.Rodar(static_cast<std::int32_t>(std::int64_t{ValorInteiro(t)} * 2003 % 2147483647)); break;
        case 4: c.ExcluirRepeticoes(static_cast<std::uint8_t>(rodada % 4)); break;
        case 5: c.Ordenar(static_cast<std::uint8_t>(rodada % 5)); break;
        case 6: c.Complemento(); break;
        case 7: c.FormaNormal(); break;
        case 8: c.FormaPrima(); break;
        case 9: EXPECT_EQ(c.VetorIntervalar().size(), 6u); break;
        case 10: EXPECT_EQ(c.VetorDeIndices().size(), 12u); break;
        case 11: EXPECT_FALSE(c.EixosDeSimetria().empty()); break;
        case 12: c.Inverter(t); c.Transpor("I1"); c.FormaPrima(); break;
        }
        // Checked before Liberar, which keeps the count but empties the notes.
        EXPECT_EQ(c.Tamanho(), c.Notas.size()) << "rodada " << rodada;
        // Positions 0 and n + 1 lie outside any collection; every text, inside or out, stays
        // within six characters.
        for (int i = 0; i <= n + 1; ++i) EXPECT_LE(c.TextoDaNota(i).size(), 6u);
        c.Liberar();
    }
}

// Notes are set directly, skipping reduction, to INT32_MIN, INT32_MAX, -1 and INT32_MIN + 1 under
// moduli 12, 96 and 0, absolute or not; the difference between the first two does not fit in 32
// bits, and both Intervalo calls take it in each direction.
TEST(Robustez, ValoresExtremos) {
    for (std::uint8_t modulo : {std::uint8_t{12}, std::uint8_t{96}, std::uint8_t{0}})
        for (bool absoluto : {true, false})
            for (int operacao = 0; operacao < 12; ++operacao) {
                TColecaoNumerica c;
                c.Criar(4, modulo, absoluto);
                c.Notas = {INT32_MIN, INT32_MAX, -1, INT32_MIN + 1};
                TModoIntervalo modo;
                modo.Iniciar(static_cast<std::uint8_t>(operacao % 4), false);
                c.Intervalo(modo, "I1", "I2");
                c.Intervalo(modo, "I2", "I1");
                switch (operacao) {
                case 0: c.Transpor("999999"); break;
                case 1: c.Transpor("-99999"); break;
                case 2: c.Inverter("I1/I4"); break;
                case 3: c.Inverter("I2"); break;
                case 4: c.Multiplicar(INT32_MIN); break;
                case 5: c.Rodar(INT32_MIN); break;
                case 6: c.Ordenar(1); break;
                case 7: c.Complemento(); break;
                case 8: c.FormaPrima(); break;
                case 9: c.FormaNormal(); break;
                case 10: c.EixosDeSimetria(); break;
                case 11: c.VetorIntervalar(); break;
                }
                // Only the count is checked: any values may come out, but the notes and the count
                // must agree.
                EXPECT_EQ(c.Tamanho(), c.Notas.size());
            }
}
