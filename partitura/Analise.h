#pragma once
// A score cut into segments, each labelled by its set class through the
// set-class engine (classes/), and the summary of the classes found.
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "classes/Classes.h"
#include "partitura/Partitura.h"

enum class TModoDeSegmentacao {
    Acorde,    // the vertical sonorities: spans over which the sounding notes stay the same
    Compasso,  // every note sounding inside each measure
    Janela,    // N consecutive notes of each part, overlapping
};

inline constexpr int kMaximoDaJanela = 64;

// A length in quarter notes as a fraction, so that 1/16 stays exact in any
// resolution.
struct TFracaoDeSeminima {
    std::int64_t Numerador = 1, Denominador = 16;
    // In a score's units, rounded down.
    std::int64_t EmUnidades(std::int64_t resolucao) const;
    // "0.0625": as the report and the JSON write it.
    std::string EmTexto() const;
};

// Files played or exported by a program shorten their notes a little and
// start them a little apart: what is shorter than the tolerance is the
// file's sloppiness, not the music.  A note that ends less than it before
// the next onset in its part lasts until that onset; a chord segment
// shorter than it is absorbed by its neighbour (the one before it, else the
// one after).  Default: a 64th note; 0 turns it off.
inline constexpr TFracaoDeSeminima kToleranciaPadrao{1, 16};
inline constexpr std::int64_t kToleranciaMaximaEmSeminimas = 4;

struct TSegmentacao {
    TModoDeSegmentacao Modo = TModoDeSegmentacao::Acorde;
    int Tamanho = 0;  // notes per window (Janela only)
    TFracaoDeSeminima Tolerancia = kToleranciaPadrao;

    // "acorde", "compasso", "janela:4": as LerSegmentacao reads it.
    std::string Nome() const;
};

// Reads "acorde", "compasso" or "janela:N" (N from 1 to kMaximoDaJanela).
// On a bad text gives nothing and says why in `erro`.
std::optional<TSegmentacao> LerSegmentacao(std::string_view texto, std::string& erro);
// Reads a tolerance in quarter notes: "0.0625", "1/16", "0" (from 0 to
// kToleranciaMaximaEmSeminimas).  On a bad text gives nothing and says why.
std::optional<TFracaoDeSeminima> LerTolerancia(std::string_view texto, std::string& erro);

// A span of measures and a choice of parts, to which any segmentation can
// be restricted: the analyst's "measures 12 to 20, violins only".
struct TRecorte {
    std::string De, Ate;               // printed measure numbers ("0", "12a"); empty: from the start / to the end
    std::vector<std::string> Partes;   // numbers from 1 or names; empty: every part
};

// The score with only the notes of the chosen parts, cut to the span's
// measures (a note held into or out of the span counts only inside it).
// Parts and measures keep their indices, so segments keep their numbers.
// On a measure or part the score does not have, gives nothing and says
// why in `erro`.
std::optional<TPartitura> RecortarPartitura(const TPartitura& p, const TRecorte& recorte, std::string& erro);

struct TSegmento {
    std::int64_t Inicio = 0, Fim = 0;   // in the score's units (TPartitura::Resolucao per quarter)
    int Compasso = 1;                   // where it starts, from 1 (TPartitura::CompassoImpresso gives the printed one)
    int Parte = -1;                     // index in TPartitura::Partes (Janela only)
    std::vector<int> Notas;             // MIDI numbers, ascending, distinct
    TMascara Conjunto = 0;              // their pitch classes
    // The label, from the set-class engine.
    std::string Nome;                   // "3-11"
    std::string Tipo;                   // "A", "B" or "" (inversionally symmetric)
    std::vector<int> FormaPrima;        // the calculator's rule
    std::vector<std::string> NomesComuns;
};

struct TResumoDeClasse {
    std::string Nome;        // class name
    int Segmentos = 0;
    std::int64_t Duracao = 0;  // summed, in the score's units
};

struct TAnalise {
    TSegmentacao Segmentacao;
    bool Cancelada = false;               // stopped by the caller: nothing else is filled
    std::vector<TSegmento> Segmentos;     // by start (Janela: by part, then start)
    std::vector<TResumoDeClasse> Resumo;  // most segments first, then longest, then catalogue order
};

// The one analysis of one score, for every front end and for corpora.  Its
// time is linear in the notes.  `cancelar`, when given, is looked at as it
// goes: once true the analysis stops soon and comes back Cancelada (a window
// closed while a large score was still being cut).
TAnalise AnalisarPartitura(const TPartitura& partitura, TSegmentacao segmentacao,
                           const std::atomic<bool>* cancelar = nullptr);
