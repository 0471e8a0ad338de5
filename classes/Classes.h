#pragma once
// The set-class engine: the card of a set (its class, forms, vectors,
// symmetries and common names), the catalogue of all 224 classes of
// pitch-class sets, and the comparisons between two sets.
//
// Plain C++ on the core, without windows, so that the terminal program, the
// desktop window and the browser edition all show the same answers.  There is
// no mutable state: the catalogue and the lookup tables are built on first
// use and only read afterwards, so any number of callers may share them.
//
// Sets are 12-bit masks: bit p (the value 1 << p) stands for pitch class p.
// Lists of pitch classes are std::vector<int>, ascending unless they are an
// ordering (a normal form).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Mascara.h"
#include "idiomas/Idiomas.h"  // TMascara, kMascaraCheia, TransporMascara, InverterMascara

// ---------------------------------------------------------------------------
// Sets as masks

// The pitch classes of the set, ascending.
std::vector<int> NotasDaMascara(TMascara m);
TMascara MultiplicarMascara(TMascara m, int fator); // x -> fator * x
TMascara ComplementarMascara(TMascara m);

// ---------------------------------------------------------------------------
// Forms and vectors

// The three rules for choosing a prime form.  Quiral is the calculator's own
// (FP): of the normal orders of the set and of its inversion, both moved to
// begin on 0, the one with the smaller sum of notes, then the smaller first
// interval.  Forte and Rahn choose the normal order with the smallest span
// and break ties by packing towards the start (Forte: first to second note,
// then first to third...) or towards the end (Rahn: first to second-to-last
// note, then first to third-to-last...); the prime form is the better packed
// of the set's and the inversion's under the same rule.
enum class TConvencao { Quiral, Forte, Rahn };

// The calculator's normal form (FN): an ordering of the set, not transposed.
std::vector<int> FormaNormalDe(TMascara m);
// The normal order under Forte's or Rahn's tie-break (Quiral: FormaNormalDe).
std::vector<int> OrdemNormalDe(TMascara m, TConvencao convencao);
// The prime form under a rule, beginning on 0 and ascending.
std::vector<int> FormaPrimaDe(TMascara m, TConvencao convencao = TConvencao::Quiral);
TMascara MascaraDaFormaPrima(TMascara m, TConvencao convencao = TConvencao::Quiral);
// Counts of the interval classes 1..6.
std::array<int, 6> VetorIntervalarDe(TMascara m);
// How many n give TnI(X) = X.
int ContarInversoesInvariantes(TMascara m);

// ---------------------------------------------------------------------------
// The catalogue of the 224 set classes, ordered by cardinality and then by
// number: 0-1, 1-1, 2-1 ... 2-6 (2-k the dyad of interval class k), the
// classes of 3 to 9 notes of the calculator's own table, 10-1 ... 10-6 (10-k
// the complement of 2-k), 11-1, 12-1.

struct TClasse {
    int Cardinalidade = 0;      // 0..12
    int Numero = 0;             // ordinal within the cardinality, from 1
    bool Z = false;             // shares its interval vector with another class
    std::string Nome;           // "4-Z15", "3-11", "0-1"
    TMascara FormaPrima = 0;    // the calculator's prime form (FP)
    TMascara FormaForte = 0;    // prime form under Forte's rule
    TMascara FormaRahn = 0;     // prime form under Rahn's rule
    std::array<int, 6> VetorIntervalar{};
    int ParceiroZ = -1;         // index of the Z partner in Catalogo(), or -1
    int Complemento = -1;       // index of the complement class in Catalogo()
    bool Simetrica = false;     // inversionally symmetric: no A/B members
};

// All 224 classes, in catalogue order.
std::span<const TClasse> Catalogo();
// Index in Catalogo() of the class of any set (every mask has one).
int IndiceDaClasse(TMascara m);
const TClasse& ClasseDe(TMascara m);
// Index of the class with that name, or -1.  The "Z" may be left out ("4-15"
// is 4-Z15) and letters may be in either case; an A/B suffix is not part of a
// class name (see LerConjuntoDeClasse).
int ProcurarClasse(std::string_view nome);

// "A" when the set is a transposition of Forte's prime form of its class, "B"
// when it is a transposition of that form's inversion, "" when the set is
// inversionally symmetric.
std::string TipoDe(TMascara m);
// The member of a class that a name with A/B stands for, moved to begin on 0:
// A is Forte's prime form, B its inversion in normal order.  An empty `tipo`
// gives the calculator's prime form.
TMascara MembroDaClasse(int indice, std::string_view tipo);

// One row of the catalogue as every front end lists it.
struct TLinhaDoCatalogo {
    int Indice = 0;               // in Catalogo()
    int Cardinalidade = 0;
    std::string Nome;             // "4-Z15"
    std::string FormaPrima;       // the calculator's, "0 1 4 6"
    std::string Vetor;            // one character a count, as Vi writes it: "111111"
    std::string ParceiroZ;        // "" when none
    std::string Complemento;      // the complement's class
    int Membros = 0;
    std::vector<std::string> NomesComuns;  // of the whole class (NomesComunsDaClasse)
};
std::vector<TLinhaDoCatalogo> LinhasDoCatalogo();

// The catalogue's search as the user types it: the indices in Catalogo() of
// the classes of `cardinalidade` notes (every size when negative) that match
// `busca`.  A class matches when its name begins with the text (the Z may be
// left out: "4-15"; "6-z" finds only Z classes; an A/B at the end is
// ignored), a common name of it holds the text (two letters at least; case,
// accents and extra blanks ignored), its vector begins with the text (three
// to six counts, brackets, blanks and commas ignored: "<1,1,1,1,1,1>"), or,
// when the text is notes ("0 4 7", "7,4,0"), it is the class of those notes.
// Six single counts with one repeated ("0 0 1 1 1 0") are a vector, not
// notes.  An empty text matches every class.
std::vector<int> ProcurarNoCatalogo(std::string_view busca, int cardinalidade = -1);

// ---------------------------------------------------------------------------
// Common names

struct TNomeComum {
    std::string_view Nome;     // in Portuguese, as a musician writes it
    std::string_view Ingles;   // the established term of the English literature
    std::string_view Espanhol; // and of the Spanish
    std::string_view Classe;   // class name, "3-11"
    std::string_view Tipo;     // "A" or "B" when the name belongs to one of them, else ""
    std::string_view Exemplo;  // one set the name stands for, "0 4 7"
    std::string_view Fonte;    // where the name is taught, in Portuguese: shown through Traduzir
};

// The one table of common names.
std::span<const TNomeComum> NomesComuns();
// The name in one of the program's languages.
std::string_view NomeNoIdioma(const TNomeComum& nome, TIdioma idioma);
// The names that belong to a set (its class, and its A/B type when the name
// has one), in the current language.
std::vector<std::string> NomesComunsDe(TMascara m);
// The names of a whole class in the current language, both members: a name that belongs to one of
// them is marked with it ("tríade menor (A)", "tríade maior (B)").  What the
// catalogue shows, where a card stands for the class, not for one set.
std::vector<std::string> NomesComunsDaClasse(int indice);
// The entry whose name, in any of the three languages, matches, ignoring
// accents (precomposed or combining), case, compatibility forms such as the
// no-break space, and extra blanks; or nullptr.
const TNomeComum* ProcurarNomeComum(std::string_view nome);

// ---------------------------------------------------------------------------
// The card of a set

struct TSimetria {
    int Transposicional = 0;  // how many n give Tn(X) = X
    int Inversional = 0;      // how many n give TnI(X) = X
};

struct TCartaoDeClasse {
    TMascara Conjunto = 0;
    std::vector<int> Notas;                 // the distinct pitch classes, ascending
    int Classe = 0;                         // index in Catalogo()
    std::string Nome;                       // class name, "3-11"
    std::string Tipo;                       // "A", "B" or "" (inversionally symmetric)
    std::vector<int> FormaNormal;           // FN
    std::vector<int> FormaPrima;            // FP, the calculator's rule
    std::vector<int> FormaPrimaForte;
    std::vector<int> FormaPrimaRahn;
    std::array<int, 6> VetorIntervalar{};
    std::optional<std::string> ParceiroZ;   // name of the Z partner, if any
    std::string Complemento;                // name of the complement's class
    int Membros = 0;                        // distinct sets of the class under Tn and TnI
    TSimetria Simetria;
    // Over n = 0..11: Tn, TnI, TnM, TnMI mapping X onto itself, then the same
    // four mapping X into its complement (M multiplies by 5, MI by 7).
    std::array<int, 8> VetorDeInvariancia{};
    std::array<double, 6> Dft{};            // |f1| .. |f6|, not rounded
    std::vector<std::string> NomesComuns;
};

TCartaoDeClasse MontarCartao(TMascara m);
// The cards of the catalogue (the calculator's prime form of each class), in
// catalogue order; only the classes of `cardinalidade` notes when it is not
// negative (none when it is above 12).  Each card's NomesComuns are those of
// its whole class (NomesComunsDaClasse), not only of its prime form.
std::vector<TCartaoDeClasse> CartoesDoCatalogo(int cardinalidade = -1);

// ---------------------------------------------------------------------------
// The operations that take one set to another

struct TRelacao {
    std::vector<int> X, Y;                 // the notes as given (ascending for masks)
    // Every Tn, TnI (x -> n - x), TnM (x -> 5x + n) and TnMI (x -> 7x + n)
    // that maps X onto Y exactly, in that order and by n: "T4", "T7I", "T2M", "T9MI".
    std::vector<std::string> Operacoes;
    bool MesmaClasse = false;              // some Tn or TnI among them
    std::optional<std::string> Forma;      // when X and Y are rows: Y's label among X's forms ("RI3")
};

TRelacao RelacionarConjuntos(TMascara x, TMascara y);

// ---------------------------------------------------------------------------
// Comparing two sets

struct TComparacao {
    TMascara ConjuntoX = 0, ConjuntoY = 0;
    std::string X, Y;                      // class names with A/B ("3-11B")
    int Sim = 0;                           // Morris: sum of |ICVx - ICVy|
    std::optional<double> Asim;            // sim / (C(nx,2) + C(ny,2))
    double Icvsim = 0;                     // Isaacson: std. deviation of ICVy - ICVx
    std::optional<double> Angulo;          // Scott and Isaacson: degrees between the ICVs
    std::optional<double> Rel;             // Lewin
    std::optional<double> Atmemb;          // Rahn
    bool RelacaoZ = false;                 // different classes, same size, same ICV
    std::optional<std::string> R;          // Forte: "R0", "R1", "R2" (same size only)
    bool Rp = false;                       // Forte: same size n, a class of n - 1 notes in both
    std::optional<bool> K, Kh;             // Forte: only for sets of different sizes
    bool Complementares = false;           // Y's class is the complement class of X's
    std::optional<std::string> InclusaoLiteral;   // "x_em_y", "y_em_x", "iguais"
    std::optional<std::string> InclusaoAbstrata;  // the same, up to Tn and TnI
    TRelacao Relacao;
};

TComparacao CompararConjuntos(TMascara x, TMascara y);
// How many subsets of 2 or more notes of the set fall in each class, by index.
std::array<std::uint16_t, 224> ContarSubconjuntosPorClasse(TMascara m);
// True when some Tn or TnI image of `menor` is a subset of `maior`.
bool IncluidoAbstratamente(TMascara menor, TMascara maior);

// ---------------------------------------------------------------------------
// Reading a set given by the user

struct TLeituraDeConjunto {
    bool Valida = false;
    TMascara Conjunto = 0;
    std::vector<int> NotasDadas;   // as written: order and repetitions kept
    std::string Erro;              // in the current language, naming what is wrong, when !Valida
};

// Pitch classes 0-11 separated by blanks or commas (A and B also read as 10
// and 11), or a class name ("4-Z15"; "3-11B" for that member), or a common
// name from the table in any language ("escala octatônica", "octatonic scale";
// accents and case ignored).
TLeituraDeConjunto LerConjuntoDeClasse(std::string_view texto);

// The relation and the comparison of two sets as the user gave them: when
// both are twelve-tone rows (Serie.h), the relation also names Y among X's
// 48 forms.
TRelacao RelacionarConjuntos(const TLeituraDeConjunto& x, const TLeituraDeConjunto& y);
TComparacao CompararConjuntos(const TLeituraDeConjunto& x, const TLeituraDeConjunto& y);

// ---------------------------------------------------------------------------
// The prime form worked step by step, in the current language, one line per entry, as a
// student would write it.  `notasDadas` as the user wrote them.
std::vector<std::string> PassosDaFormaPrima(std::span<const int> notasDadas);
