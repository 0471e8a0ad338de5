#pragma once
// A score cut into segments, each labelled by its set class through the
// set-class engine (classes/), and the summary of the classes found.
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

struct TSegmentacao {
    TModoDeSegmentacao Modo = TModoDeSegmentacao::Acorde;
    int Tamanho = 0;  // notes per window (Janela only)

    // "acorde", "compasso", "janela:4": as LerSegmentacao reads it.
    std::string Nome() const;
};

// Reads "acorde", "compasso" or "janela:N" (N from 1 to kMaximoDaJanela).
// On a bad text gives nothing and says why in `erro`.
std::optional<TSegmentacao> LerSegmentacao(std::string_view texto, std::string& erro);

struct TSegmento {
    std::int64_t Inicio = 0, Fim = 0;   // in the score's units (TPartitura::Resolucao per quarter)
    int Compasso = 1;                   // where it starts, from 1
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
    std::vector<TSegmento> Segmentos;     // by start (Janela: by part, then start)
    std::vector<TResumoDeClasse> Resumo;  // most segments first, then longest, then catalogue order
};

TAnalise AnalisarPartitura(const TPartitura& partitura, TSegmentacao segmentacao);
