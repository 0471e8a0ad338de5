#pragma once
// Reading a student's answer as a student writes it.  Each reader either
// gives the value or says, in the current language, why the text could not
// be read; an answer that cannot be read is never called wrong.
//
// Pitch classes: 0-11, with T or A for 10 and E or B for 11 (either case).
// Written apart ("0 3 7", "0,3,7", "[0, 3, 7]", "(0 3 10)") each word is one
// pitch class; written together ("037", "(01TE)") each character is one.
// One pair of brackets of any kind may enclose the whole.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/Serie.h"

template <class T>
struct TLido {
    std::optional<T> Valor;
    std::string Erro;  // when there is no value: what could not be read
    explicit operator bool() const { return Valor.has_value(); }
};

// The pitch classes in the order written, repetitions kept.  At most 24.
TLido<std::vector<int>> LerNotasDaResposta(std::string_view texto);

// Six counts, interval class 1 to 6: "332232", "<3,3,2,2,3,2>", "3 3 2 2 3 2".
TLido<std::array<int, 6>> LerVetorDaResposta(std::string_view texto);

// A class name: "4-Z15", "4-z15", "4-15" (the Z may be left out), with or
// without A or B at the end ("3-11B", "3-11 b").  The name need not exist
// ("4-40" is read, then found wrong); Indice is -1 then.
struct TNomeLido {
    int Cardinalidade = 0;
    int Numero = 0;
    bool Z = false;             // written with a Z
    std::string Tipo;           // "A", "B" or ""
    int Indice = -1;            // in Catalogo(), when the class exists
};
TLido<TNomeLido> LerNomeDaResposta(std::string_view texto);

// One of the words for "none" in any of the program's languages ("nenhuma",
// "none", "ninguna", "-"...).
bool ENenhum(std::string_view texto);

// Tn and TnI: "T7", "T7I", "t7i", "T 7 I", "I7" (read as T7I, the
// inversion followed by T7: x -> 7 - x), "I" (T0I), "TEI" (T11I); several
// separated by commas, blanks, "e", "and", "y" or "ou".  None (an empty
// list) for a word of ENenhum.
struct TOperacaoTn {
    int N = 0;
    bool Inversao = false;
    bool operator==(const TOperacaoTn&) const = default;
    // Tn before TnI, each by n: the order the card lists them in.
    bool operator<(const TOperacaoTn& o) const { return Inversao != o.Inversao ? !Inversao : N < o.N; }
};
TLido<std::vector<TOperacaoTn>> LerOperacoesDaResposta(std::string_view texto);
// "T7", "T7I".
std::string EscreverOperacao(TOperacaoTn o);
// The operation on a set: x -> x + n, or x -> n - x.
TMascara AplicarOperacao(TOperacaoTn o, TMascara m);

// A form's label: "P5", "RI11", "ri 7", "IR7" (as RI7), "RIT" (as RI10).
TLido<TForma> LerRotuloDaResposta(std::string_view texto);

// The twelve notes of a row, each once.
TLido<TSerie> LerSerieDaResposta(std::string_view texto);
