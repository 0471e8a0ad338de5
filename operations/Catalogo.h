#pragma once
// The set-class catalogue as data: seven ordered tables of prime forms.
#include <span>
#include <string_view>

struct TLinhaDeClasse {
    std::string_view Forma;  // the prime form without its leading 0: "3 7" for 0 3 7
    bool Z;                  // the name carries a "Z" before the ordinal
};

// The table of one cardinality (3 to 9), row 1 first; empty for any other.
std::span<const TLinhaDeClasse> TabelaDeClasses(int cardinalidade);
