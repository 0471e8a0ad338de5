#pragma once
// Twelve-tone rows: the 48 forms of a row, its matrix and the card of what a
// student looks for in it (intervals, segments, combinatoriality).
//
// A row keeps its order, which a mask drops, so it is a type of its own: the
// twelve pitch classes, each once, in the order given.  The classes of its
// segments come from the set-class engine (Classes.h).
//
// The forms are named as the textbooks name them: Pn is the transposition
// that begins on n, In the inversion that begins on n, Rn the retrograde of
// Pn (it ends on n) and RIn the retrograde of In.  A row is P of its first
// note.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classes/Classes.h"

using TSerie = std::array<int, 12>;

enum class TTipoDeForma { P, I, R, RI };

struct TForma {
    TTipoDeForma Tipo = TTipoDeForma::P;
    int N = 0;  // 0..11
    bool operator==(const TForma&) const = default;
};

// The forms are numbered 0..47 in the order P0..P11, I0..I11, R0..R11,
// RI0..RI11: the order of every list of forms the engine gives.
constexpr int kFormasDaSerie = 48;
constexpr int IndiceDaForma(TForma f) { return static_cast<int>(f.Tipo) * 12 + f.N; }
constexpr TForma FormaDeIndice(int i) { return {static_cast<TTipoDeForma>(i / 12), i % 12}; }
// "P", "I", "R", "RI".
std::string_view NomeDoTipo(TTipoDeForma t);
// "P5", "RI11".
std::string RotuloDaForma(TForma f);

// The notes as a row when they are the twelve pitch classes, each once.
std::optional<TSerie> SerieDe(std::span<const int> notas);

struct TLeituraDeSerie {
    bool Valida = false;
    TSerie Serie{};
    std::string Erro;  // in Portuguese, naming what is wrong, when !Valida
};

// Twelve pitch classes 0-11 separated by blanks or commas (A and B also read
// as 10 and 11), each once.
TLeituraDeSerie LerSerie(std::string_view texto);

TSerie FormaDaSerie(const TSerie& serie, TForma forma);
// All 48, in the order of IndiceDaForma.
std::array<TSerie, kFormasDaSerie> FormasDaSerie(const TSerie& serie);
// The first form, in that order, equal to `outra`; nothing when `outra` is
// none of them.  (Two labels can name the same notes: in a row whose second
// half is the first one reversed a tritone away, Pn is R(n + 6).)
std::optional<TForma> ProcurarForma(const TSerie& serie, const TSerie& outra);

struct TCartaoDeSerie {
    TSerie Serie{};
    TForma Forma;                          // the row among its own forms: P(first note)
    std::array<TSerie, kFormasDaSerie> Formas{};
    // Row r is P(Matriz[r][0]), and read backwards R(Matriz[r][0]); column c
    // is I(Matriz[0][c]), and read upwards RI(Matriz[0][c]).
    std::array<std::array<int, 12>, 12> Matriz{};
    std::array<int, 11> Intervalos{};      // from each note to the next, 0..11
    bool TodosOsIntervalos = false;        // the eleven are all different
    // Class names of the discrete segments, in order.
    std::array<std::string, 2> Hexacordes;
    std::array<std::string, 3> Tetracordes;
    std::array<std::string, 4> Tricordes;
    // The class of every discrete trichord (tetrachord) when they are all of one.
    std::optional<std::string> DerivadaDeTricorde, DerivadaDeTetracorde;
    // The forms whose first hexachord holds the notes missing from the row's
    // first hexachord; in form order.
    std::vector<TForma> Combinatorias;
    bool TotalmenteCombinatoria = false;   // some P, some I and some RI form among them
    std::optional<std::string> HexacordeFonte;  // "A" .. "F" when totally combinatorial
    // The forms whose first hexachord holds the same notes as the row's.
    std::vector<TForma> InvariantesHexacordais;
};

TCartaoDeSerie MontarCartaoDeSerie(const TSerie& serie);
// Whether the cell of the matrix lies on a form combinatorial with the row:
// its row read as P or R, or its column read as I or RI.
bool NaFormaCombinatoria(const TCartaoDeSerie& cartao, int linha, int coluna);

// Babbitt's six source hexachords, the only ones that are combinatorial
// under P, I, R and RI alike: letter and class name.
struct THexacordeFonte {
    std::string_view Letra;
    std::string_view Classe;
};
std::span<const THexacordeFonte> HexacordesFonte();
