#pragma once
// The note collection: the one data object every calculator operation works
// on.  An ordered, counted list of integer note values living under a modulus
// (12 for pitch classes, 96 for tonal pitch codes), with the readers and
// writers of note tokens, the transformations and the analyses of pitch-class
// set theory.
//
// Conventions shared by everything below:
//  - Positions are 1-based: the first note is position 1, the last is
//    Quantidade.  A position outside 1..Quantidade never crashes: it reads
//    as the value 0 or the empty token, and writes nothing.
//  - A note token is a short text standing for one note or interval.  Tokens
//    taken in are cut to their first 6 characters; tokens given out are cut
//    to 6 characters.
//  - "Empty" means Quantidade 0 and no notes.  "Released" (after Liberar)
//    means no notes but Quantidade still holding the former count, so a
//    caller can ask Tamanho after writing the notes out.
//  - Nothing here does input or output, keeps global state or reports
//    errors; every operation accepts every input (including an empty or
//    released collection, and any bytes in a token).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Free functions

// Integer value of a token (cut to 6 characters): leading blanks skipped, an
// optional "+" or "-", then decimal digits.  When the digits run to the end of
// the token the value is the number, negated after "-"; when another character
// stops the reading the value is the digits read so far WITHOUT the sign
// ("7x" -> 7, "-7x" -> 7).  No digits -> 0.  "1234567" -> 123456.
std::int32_t ValorInteiro(std::string_view token);

// Real value of a token (cut to 6 characters): optional sign, digits, an
// optional "." and fraction digits ("1.05", "-1.5", ".5").  Reading stops at
// the first character that does not fit; nothing readable gives 0.
double ValorReal(const std::string& token);

// Greatest common divisor by Euclid (a and b swapped until the remainder is
// 0).  MDC(a, 0) is a; MDC(0, 0) is 0.
std::uint16_t MDC(std::uint16_t a, std::uint16_t b);

// Tonal code (modulus 96) of a pitch class 0..11 in the default spelling,
// black keys as sharps: 0 1 14 15 28 41 42 55 56 69 70 83.
std::int32_t CodigoTonal(std::int32_t classe);

// The one-character count of the vectors: 0..9 as digits, 10 "A", 11 "B",
// 12 "C"; a larger count gives the first digit of its decimal form.
char DigitoDeContagem(unsigned contagem);

// ---------------------------------------------------------------------------
// How Intervalo measures the distance between two notes.
struct TModoIntervalo {
    // 0: shortest signed interval (interval classes, -6..6 in modulus 12)
    // 1: ascending remainder (ordered intervals, 0..11 when unsigned)
    // 3: octaves and steps as a real "o.rr"
    // any other code: the plain difference
    std::uint8_t Tipo = 1;
    // true: a negative interval keeps its sign
    bool ComSinal = false;

    // Stores both unchanged.  The calculator uses Iniciar(1, false) for
    // ordered intervals and Iniciar(0, false) for interval classes.
    void Iniciar(std::uint8_t tipo, bool comSinal);
};

// ---------------------------------------------------------------------------
// The modulus under which notes live.
class TModuloNotas {
public:
    std::uint8_t Modulo = 12;  // 12 (pitch classes) or 96 (tonal codes)
    bool Circular = true;      // true: Reduzir brings values into 0..Modulo-1

    // Modulo := modulo, Circular := !absoluto.
    void IniciarModulo(std::uint8_t modulo, bool absoluto);

    // Modular reduction: unchanged when not Circular, else the remainder in
    // 0..Modulo-1 (modulus 12: -1 -> 11, -13 -> 11, 25 -> 1).  A Modulo of 0
    // leaves the value unchanged.
    std::int32_t Reduzir(std::int32_t v) const;

    // Letter number of a value: 1 = C .. 7 = B.  Modulus 12 reads a pitch
    // class, any other modulus a tonal code (remainder by 96).  Negative
    // values are read by their remainder in 0..11 / 0..95.
    std::int32_t GrauDaNota(std::int32_t v) const;
    // Accidental code of a value: number of sharps + 8 (8 natural, 9 one
    // sharp, 7 one flat), 1..15; moduli as for GrauDaNota.
    std::int32_t AcidenteDaNota(std::int32_t v) const;
};

// ---------------------------------------------------------------------------
// The note collection.  A plain TColecaoNotas is only a scratch collection
// (interval successions): its token reader and writer give 0 and "".  The
// collections built from tokens are TColecaoNumerica.
//
// The object lives in storage its user provides (a member, a local); Criar /
// CriarComNotas (re)initialise it in place.  A default-constructed collection
// is empty: Modulo 12, Circular, Quantidade 0.
class TColecaoNotas : public TModuloNotas {
public:
    std::uint16_t Quantidade = 0;       // number of notes (kept by Liberar)
    std::vector<std::int32_t> Notas;    // the notes in order; Notas[0] is position 1;
                                        // empty when released or when Quantidade is 0

    TColecaoNotas() = default;
    virtual ~TColecaoNotas() = default;
    TColecaoNotas(const TColecaoNotas&) = default;
    TColecaoNotas& operator=(const TColecaoNotas&) = default;
    TColecaoNotas(TColecaoNotas&&) = default;
    TColecaoNotas& operator=(TColecaoNotas&&) = default;

    // ---- construction, release, tokens --------------------------------

    // IniciarModulo(modulo, absoluto), Quantidade := quantidade, and room for
    // that many notes (all 0 until the caller writes them).  Returns false
    // for a count of 0: then the collection is empty (no notes) with Modulo,
    // Circular and Quantidade just set.
    bool Criar(std::uint16_t quantidade, std::uint8_t modulo, bool absoluto);

    // Frees the notes; Quantidade, Modulo and Circular stay.  Calling it
    // again does nothing.
    virtual void Liberar();
    // Reads one note token into a value.  Base: always 0.
    virtual std::int32_t LerNota(const std::string& token) const;
    // Writes one value as a note token.  Base: always "".
    virtual std::string EscreverNota(std::int32_t valor) const;
    // True when EscreverNota writes a value as its decimal number (and
    // LerNota reads it back): the notes can then be compared as numbers.
    virtual bool NotasSaoValores() const { return false; }

    // Quantidade.
    std::uint16_t Tamanho() const;
    // The value at position 1..Quantidade; 0 outside (or when released).
    std::int32_t Nota(std::int32_t posicao) const;
    // EscreverNota of the note at position 1..Quantidade, cut to 6
    // characters; "" outside (or when released).
    std::string TextoDaNota(std::int32_t posicao) const;

    // Value of a note token as this collection reads it.  "I<n>" or "i<n>"
    // is a position reference: the note at position n of this collection (0
    // when out of range); anything else goes to LerNota.
    std::int32_t ValorDaNota(const std::string& token) const;
    // Value of an interval token: tonal ("3M", "-3m", "1.3M" = one octave
    // plus a major third), octaves-and-hundredths ("1.05" = 1 octave + 5
    // steps), or a plain integer ("5", "-3").
    std::int32_t ValorDoIntervalo(const std::string& token) const;
    // Value of a tonal interval token: optional "-", the interval number,
    // a quality from "sd pd qd td dd d m J M A dA tA qA pA sA hA".  In
    // modulus 12 the size in semitones (3M 4, 5J 7), in modulus 96 the tonal
    // distance (3M 28, 8J 96).  An interval number of 0 gives 0.
    std::int32_t IntervaloTonal(const std::string& token) const;

    // ---- transformations (in place, order kept unless stated) ---------

    // Every note n := Reduzir(n + ValorDoIntervalo(intervalo)).
    void Transpor(const std::string& intervalo);
    // Axis token cut to 12 characters: "x" inverts around x (n -> 2x - n);
    // "a/b" exchanges a and b (n -> a + b - n).  Each part read with
    // ValorDaNota, so "I1/I2" refers to the collection's own notes.
    void Inverter(const std::string& eixo);
    // Pitch class multiplied modulo 12 (tonal code in modulus 96), octave
    // part of non-reduced values kept.  Not passed through Reduzir.
    void Multiplicar(std::int32_t fator);
    // Reverses the order of the notes.
    void Retrogradar();
    // Rotates left by p positions, cyclically (p = 1: a b c d -> b c d a;
    // p = -1: d a b c), in place by cycles.
    void Rodar(std::int32_t p);
    // Removes every later note that repeats an earlier one, keeping first
    // occurrences in order.  tipo 1: equal values; tipo 2: same remainder by
    // 12 and at most 48 apart.  Other kinds remove nothing.
    void ExcluirRepeticoes(std::uint8_t tipo);
    // Deletes position 1..Quantidade, later notes moving one place forward
    // (Quantidade decreases).  Out of range: nothing.
    void RemoverNota(std::int32_t posicao);
    // modo 1: sort only; 2: ExcluirRepeticoes(1) then sort; 3:
    // ExcluirRepeticoes(2) then sort.  Lowest pitch first (MaisGrave).
    void Ordenar(std::uint8_t modo);
    // Quicksort of positions l..r (1-based, clipped to the collection).
    void OrdenarTrecho(std::int32_t l, std::int32_t r);
    // True when value x sounds strictly lower than value y.
    bool MaisGrave(std::int32_t x, std::int32_t y) const;
    // Frequency in hertz of the note a token names (ValorDaNota): equal
    // temperament in modulus 12 (value 0 = 16.3516 Hz), Pythagorean spelling
    // in any other modulus.  Only used to compare pitches.
    double Frequencia(const std::string& token) const;
    // Replaces the notes by the pitch classes 0..11 that are not among them,
    // ascending (tonal codes in modulus 96).  Empty -> 0..11; all twelve ->
    // empty.
    void Complemento();

    // ---- analyses -------------------------------------------------------
    // FormaNormal, FormaPrima, the vectors and EixosDeSimetria first do
    // Ordenar(3): afterwards the collection holds its distinct pitch classes
    // sorted (or in normal / prime form) and Tamanho is the reduced count.

    // Rewrites into normal order (not transposed): {0,1,3,5,8,9} -> 8 9 0 1 3 5.
    void FormaNormal();
    // Rewrites into prime form, beginning on 0: of the normal orders of the
    // set and of its inversion, the one with the smaller sum of notes, then
    // the smaller first interval; a full tie keeps the inversion's.
    void FormaPrima();
    // Six count digits, interval classes 1..6 ("001110" for {0,4,7}).
    std::string VetorIntervalar();
    // Twelve count digits, sums 0..11 ("101020021002" for {0,4,7}).
    std::string VetorDeIndices();
    // The inversion axes, each after a blank: " 0-6 2-8 4-10", " 0/1-6/7";
    // " " when there is none.
    std::string EixosDeSimetria();
    // The interval from the first note token to the second (both read with
    // ValorDaNota), as a token of at most 6 characters.  Changes nothing.
    std::string Intervalo(TModoIntervalo modo, const std::string& primeira,
                          const std::string& segunda) const;
    // The same between two note values.
    std::string IntervaloEntre(TModoIntervalo modo, std::int32_t primeira, std::int32_t segunda) const;

    // Fills the scratch collection s (Criar'd by this call: same count,
    // modulus 12, circular) with the interval succession: position i holds
    // the interval 0..11 from note i to note i+1, the last one back to the
    // first.
    void Sucessao(TColecaoNotas& s) const;
    // Called on an interval succession: chooses the start of the normal
    // order, rotates the succession left by it (Rodar) and returns it
    // (1..Quantidade; 0 for an empty succession, which stays unchanged).
    std::int32_t MelhorRotacao();

protected:
    // True, with the set's 12-bit mask, when the notes are numeric pitch
    // classes 0..11 in modulus 12: then repetitions are equal values, the
    // pitch order is the order of the values, and the analyses can count on
    // the mask.  False for an empty collection.
    bool MascaraDeClasses(unsigned& mascara) const;
};

// ---------------------------------------------------------------------------
// A collection whose tokens are decimal integers: the kind every operation
// routine builds (modulus 12, circular).
class TColecaoNumerica : public TColecaoNotas {
public:
    // Criar(n, modulo, absoluto), then note i := Reduzir(LerNota(token i))
    // for i = 1..n, order and repetitions kept.  Tokens beyond the end of the
    // list read as "" (0).  The caller's tokens are not touched.  Returns
    // false when n is 0 (empty collection, nothing read).
    bool CriarComNotas(std::uint16_t n, std::uint8_t modulo, bool absoluto,
                       const std::vector<std::string>& tokens);

    // ValorInteiro of the token.
    std::int32_t LerNota(const std::string& token) const override;
    // The value in decimal, "-" when negative, no blanks or leading zeros,
    // cut to 6 characters.
    std::string EscreverNota(std::int32_t valor) const override;
    bool NotasSaoValores() const override { return true; }
};
