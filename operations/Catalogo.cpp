// The set-class catalogue: for each cardinality 3 to 9, the prime forms in the
// order of the standard numbering, so that the row number is the ordinal of
// the class name.  A row is the prime form without its leading 0, in the
// text form the prime-form operation writes ("3 7" for 0 3 7); Z marks the
// classes that share their interval vector with another class of the same
// cardinality.
#include "operations/Catalogo.h"

#include "operations/Operacoes.h"

namespace {

// Cardinality 3: 12 classes.
constexpr TLinhaDeClasse kClasses3[] = {
    {"1 2", false},  // 3-1
    {"1 3", false},  // 3-2
    {"1 4", false},  // 3-3
    {"1 5", false},  // 3-4
    {"1 6", false},  // 3-5
    {"2 4", false},  // 3-6
    {"2 5", false},  // 3-7
    {"2 6", false},  // 3-8
    {"2 7", false},  // 3-9
    {"3 6", false},  // 3-10
    {"3 7", false},  // 3-11
    {"4 8", false},  // 3-12
};

// Cardinality 4: 29 classes.
constexpr TLinhaDeClasse kClasses4[] = {
    {"1 2 3", false},  // 4-1
    {"1 2 4", false},  // 4-2
    {"1 3 4", false},  // 4-3
    {"1 2 5", false},  // 4-4
    {"1 2 6", false},  // 4-5
    {"1 2 7", false},  // 4-6
    {"1 4 5", false},  // 4-7
    {"1 5 6", false},  // 4-8
    {"1 6 7", false},  // 4-9
    {"2 3 5", false},  // 4-10
    {"1 3 5", false},  // 4-11
    {"2 3 6", false},  // 4-12
    {"1 3 6", false},  // 4-13
    {"2 3 7", false},  // 4-14
    {"1 4 6", true},  // 4-Z15
    {"1 5 7", false},  // 4-16
    {"3 4 7", false},  // 4-17
    {"1 4 7", false},  // 4-18
    {"1 4 8", false},  // 4-19
    {"1 5 8", false},  // 4-20
    {"2 4 6", false},  // 4-21
    {"2 4 7", false},  // 4-22
    {"2 5 7", false},  // 4-23
    {"2 4 8", false},  // 4-24
    {"2 6 8", false},  // 4-25
    {"3 5 8", false},  // 4-26
    {"2 5 8", false},  // 4-27
    {"3 6 9", false},  // 4-28
    {"1 3 7", true},  // 4-Z29
};

// Cardinality 5: 38 classes.
constexpr TLinhaDeClasse kClasses5[] = {
    {"1 2 3 4", false},  // 5-1
    {"1 2 3 5", false},  // 5-2
    {"1 2 4 5", false},  // 5-3
    {"1 2 3 6", false},  // 5-4
    {"1 2 3 7", false},  // 5-5
    {"1 2 5 6", false},  // 5-6
    {"1 2 6 7", false},  // 5-7
    {"2 3 4 6", false},  // 5-8
    {"1 2 4 6", false},  // 5-9
    {"1 3 4 6", false},  // 5-10
    {"2 3 4 7", false},  // 5-11
    {"1 3 5 6", true},  // 5-Z12
    {"1 2 4 8", false},  // 5-13
    {"1 2 5 7", false},  // 5-14
    {"1 2 6 8", false},  // 5-15
    {"1 3 4 7", false},  // 5-16
    {"1 3 4 8", true},  // 5-Z17
    {"1 4 5 7", true},  // 5-Z18
    {"1 3 6 7", false},  // 5-19
    {"1 5 6 8", false},  // 5-20
    {"1 4 5 8", false},  // 5-21
    {"1 4 7 8", false},  // 5-22
    {"2 3 5 7", false},  // 5-23
    {"1 3 5 7", false},  // 5-24
    {"2 3 5 8", false},  // 5-25
    {"2 4 5 8", false},  // 5-26
    {"1 3 5 8", false},  // 5-27
    {"2 3 6 8", false},  // 5-28
    {"1 3 6 8", false},  // 5-29
    {"1 4 6 8", false},  // 5-30
    {"1 3 6 9", false},  // 5-31
    {"1 4 6 9", false},  // 5-32
    {"2 4 6 8", false},  // 5-33
    {"2 4 6 9", false},  // 5-34
    {"2 4 7 9", false},  // 5-35
    {"1 2 4 7", true},  // 5-Z36
    {"3 4 5 8", true},  // 5-Z37
    {"1 2 5 8", true},  // 5-Z38
};

// Cardinality 6: 50 classes.
constexpr TLinhaDeClasse kClasses6[] = {
    {"1 2 3 4 5", false},  // 6-1
    {"1 2 3 4 6", false},  // 6-2
    {"1 2 3 5 6", true},  // 6-Z3
    {"1 2 4 5 6", true},  // 6-Z4
    {"1 2 3 6 7", false},  // 6-5
    {"1 2 5 6 7", true},  // 6-Z6
    {"1 2 6 7 8", false},  // 6-7
    {"2 3 4 5 7", false},  // 6-8
    {"1 2 3 5 7", false},  // 6-9
    {"1 3 4 5 7", true},  // 6-Z10
    {"1 2 4 5 7", true},  // 6-Z11
    {"1 2 4 6 7", true},  // 6-Z12
    {"1 3 4 6 7", true},  // 6-Z13
    {"1 3 4 5 8", false},  // 6-14
    {"1 2 4 5 8", false},  // 6-15
    {"1 4 5 6 8", false},  // 6-16
    {"1 2 4 7 8", true},  // 6-Z17
    {"1 2 5 7 8", false},  // 6-18
    {"1 3 4 7 8", true},  // 6-Z19
    {"1 4 5 8 9", false},  // 6-20
    {"2 3 4 6 8", false},  // 6-21
    {"1 2 4 6 8", false},  // 6-22
    {"2 3 5 6 8", true},  // 6-Z23
    {"1 3 4 6 8", true},  // 6-Z24
    {"1 3 5 6 8", true},  // 6-Z25
    {"1 3 5 7 8", true},  // 6-Z26
    {"1 3 4 6 9", false},  // 6-27
    {"1 3 5 6 9", true},  // 6-Z28
    {"2 3 6 7 9", true},  // 6-Z29
    {"1 3 6 7 9", false},  // 6-30
    {"1 4 5 7 9", false},  // 6-31
    {"2 4 5 7 9", false},  // 6-32
    {"2 3 5 7 9", false},  // 6-33
    {"1 3 5 7 9", false},  // 6-34
    {"2 4 6 8 10", false},  // 6-35
    {"1 2 3 4 7", true},  // 6-Z36
    {"1 2 3 4 8", true},  // 6-Z37
    {"1 2 3 7 8", true},  // 6-Z38
    {"2 3 4 5 8", true},  // 6-Z39
    {"1 2 3 5 8", true},  // 6-Z40
    {"1 2 3 6 8", true},  // 6-Z41
    {"1 2 3 6 9", true},  // 6-Z42
    {"1 2 5 6 8", true},  // 6-Z43
    {"1 2 5 6 9", true},  // 6-Z44
    {"2 3 4 6 9", true},  // 6-Z45
    {"1 2 4 6 9", true},  // 6-Z46
    {"1 2 4 7 9", true},  // 6-Z47
    {"1 2 5 7 9", true},  // 6-Z48
    {"1 3 4 7 9", true},  // 6-Z49
    {"1 4 6 7 9", true},  // 6-Z50
};

// Cardinality 7: 38 classes.
constexpr TLinhaDeClasse kClasses7[] = {
    {"1 2 3 4 5 6", false},  // 7-1
    {"1 2 3 4 5 7", false},  // 7-2
    {"1 2 3 4 5 8", false},  // 7-3
    {"1 2 3 4 6 7", false},  // 7-4
    {"1 2 3 5 6 7", false},  // 7-5
    {"1 2 3 4 7 8", false},  // 7-6
    {"1 2 3 6 7 8", false},  // 7-7
    {"2 3 4 5 6 8", false},  // 7-8
    {"1 2 3 4 6 8", false},  // 7-9
    {"1 2 3 4 6 9", false},  // 7-10
    {"1 3 4 5 6 8", false},  // 7-11
    {"1 2 3 4 7 9", true},  // 7-Z12
    {"1 2 4 5 6 8", false},  // 7-13
    {"1 2 3 5 7 8", false},  // 7-14
    {"1 2 4 6 7 8", false},  // 7-15
    {"1 2 3 5 6 9", false},  // 7-16
    {"1 2 4 5 6 9", true},  // 7-Z17
    {"2 3 4 5 8 9", true},  // 7-Z18
    {"1 2 3 6 7 9", false},  // 7-19
    {"1 2 5 6 7 9", false},  // 7-20
    {"1 2 4 5 8 9", false},  // 7-21
    {"1 2 5 6 8 9", false},  // 7-22
    {"2 3 4 5 7 9", false},  // 7-23
    {"1 2 3 5 7 9", false},  // 7-24
    {"2 3 4 6 7 9", false},  // 7-25
    {"1 3 4 5 7 9", false},  // 7-26
    {"1 2 4 5 7 9", false},  // 7-27
    {"1 3 5 6 7 9", false},  // 7-28
    {"1 2 4 6 7 9", false},  // 7-29
    {"1 2 4 6 8 9", false},  // 7-30
    {"1 3 4 6 7 9", false},  // 7-31
    {"1 3 4 6 8 9", false},  // 7-32
    {"1 2 4 6 8 10", false},  // 7-33
    {"1 3 4 6 8 10", false},  // 7-34
    {"1 3 5 6 8 10", false},  // 7-35
    {"1 2 3 5 6 8", true},  // 7-Z36
    {"1 3 4 5 7 8", true},  // 7-Z37
    {"1 2 4 5 7 8", true},  // 7-Z38
};

// Cardinality 8: 29 classes.
constexpr TLinhaDeClasse kClasses8[] = {
    {"1 2 3 4 5 6 7", false},  // 8-1
    {"1 2 3 4 5 6 8", false},  // 8-2
    {"1 2 3 4 5 6 9", false},  // 8-3
    {"1 2 3 4 5 7 8", false},  // 8-4
    {"1 2 3 4 6 7 8", false},  // 8-5
    {"1 2 3 5 6 7 8", false},  // 8-6
    {"1 2 3 4 5 8 9", false},  // 8-7
    {"1 2 3 4 7 8 9", false},  // 8-8
    {"1 2 3 6 7 8 9", false},  // 8-9
    {"2 3 4 5 6 7 9", false},  // 8-10
    {"1 2 3 4 5 7 9", false},  // 8-11
    {"1 3 4 5 6 7 9", false},  // 8-12
    {"1 2 3 4 6 7 9", false},  // 8-13
    {"1 2 4 5 6 7 9", false},  // 8-14
    {"1 2 3 4 6 8 9", true},  // 8-Z15
    {"1 2 3 5 7 8 9", false},  // 8-16
    {"1 3 4 5 6 8 9", false},  // 8-17
    {"1 2 3 5 6 8 9", false},  // 8-18
    {"1 2 4 5 6 8 9", false},  // 8-19
    {"1 2 4 5 7 8 9", false},  // 8-20
    {"1 2 3 4 6 8 10", false},  // 8-21
    {"1 2 3 5 6 8 10", false},  // 8-22
    {"1 2 3 5 7 8 10", false},  // 8-23
    {"1 2 4 5 6 8 10", false},  // 8-24
    {"1 2 4 6 7 8 10", false},  // 8-25
    {"1 3 4 5 7 8 10", false},  // 8-26
    {"1 2 4 5 7 8 10", false},  // 8-27
    {"1 3 4 6 7 9 10", false},  // 8-28
    {"1 2 3 5 6 7 9", true},  // 8-Z29
};

// Cardinality 9: 12 classes.
constexpr TLinhaDeClasse kClasses9[] = {
    {"1 2 3 4 5 6 7 8", false},  // 9-1
    {"1 2 3 4 5 6 7 9", false},  // 9-2
    {"1 2 3 4 5 6 8 9", false},  // 9-3
    {"1 2 3 4 5 7 8 9", false},  // 9-4
    {"1 2 3 4 6 7 8 9", false},  // 9-5
    {"1 2 3 4 5 6 8 10", false},  // 9-6
    {"1 2 3 4 5 7 8 10", false},  // 9-7
    {"1 2 3 4 6 7 8 10", false},  // 9-8
    {"1 2 3 5 6 7 8 10", false},  // 9-9
    {"1 2 3 4 6 7 9 10", false},  // 9-10
    {"1 2 3 5 6 7 9 10", false},  // 9-11
    {"1 2 4 5 6 8 9 10", false},  // 9-12
};

}  // namespace

// Each case turns one constant array into a span viewing it, so the caller gets static data that
// outlives every call, with nothing copied. The span's size is the number of rows: 12, 29, 38, 50,
// 38, 29 and 12 for cardinalities 3 to 9. The row at index r is class r + 1 of that cardinality,
// which NomeDaClasse relies on.
std::span<const TLinhaDeClasse> TabelaDeClasses(int cardinalidade) {
    // The arrays sit in an unnamed namespace, so this switch over the seven catalogued
    // cardinalities is how other files reach them.
    switch (cardinalidade) {
        // Index 10 of kClasses3 holds "3 7", so a lookup for 0 3 7 names it 3-11.
        case 3: return kClasses3;
        case 4: return kClasses4;
        case 5: return kClasses5;
        case 6: return kClasses6;
        case 7: return kClasses7;
        case 8: return kClasses8;
        case 9: return kClasses9;
        // Cardinalities 0 to 2 and 10 to 12, and any negative or larger value, have no table here.
        // The empty span makes any loop over it run zero times, so callers need no separate check.
        default: return {};
    }
}

// Turns a prime form into its class name by dropping the leading " 0 " and searching the
// cardinality's table for the remaining text. The name is the cardinality, then "-" or "-Z" as the
// row says, then the row's position plus one. For example, " 0 3 7" with cardinality 3 leaves "3
// 7", found at index 10, giving "3-11"; " 0 1 4 6" with cardinality 4 leaves "1 4 6" at index 14,
// a Z row, giving "4-Z15".
std::string NomeDaClasse(const std::string& formaPrima, std::uint8_t cardinalidade) {
    // The cardinality is given separately, not counted from the text, so it must agree with the
    // number of notes in formaPrima: " 0 3 7" with cardinality 4 searches the four-note table and
    // finds nothing.
    const std::span<const TLinhaDeClasse> tabela = TabelaDeClasses(cardinalidade);
    // The row text is the prime form without its first three characters
    // (the blank, the 0 and the blank after it).
    const std::string_view linha =
        formaPrima.size() > 3 ? std::string_view(formaPrima).substr(3) : std::string_view();
    // A linear scan of at most 50 rows; the first row whose text equals the tail decides the name.
    for (std::size_t r = 0; r < tabela.size(); ++r) {
        // The match is on exact text, so the tail must spell the row exactly: single blanks
        // between decimal numbers. A compacted form such as "037", or one writing 10 as A, matches
        // no row. A tail left empty by a text of three characters or fewer matches nothing, since
        // every row has text.
        if (tabela[r].Forma != linha) continue;
        // InteiroParaTexto keeps at most six characters, a limit that a cardinality from 3 to 9
        // never reaches because it is one digit.
        std::string nome = InteiroParaTexto(cardinalidade);
        nome += tabela[r].Z ? "-Z" : "-";
        // Row index r is class r + 1, since the tables start at class 1: index 0 of kClasses4 is
        // 4-1. The widening to int64_t matches InteiroParaTexto's parameter.
        nome += InteiroParaTexto(static_cast<std::int64_t>(r) + 1);
        // Bounds the name at six characters. With these tables the longest name has five, as in
        // 6-Z50, so no name found here is shortened.
        if (nome.size() > 6) nome.resize(6);
        return nome;
    }
    // Reached when the cardinality has no table or no row equals the tail: the empty string tells
    // the caller that the prime form has no catalogued name.
    return {};
}
