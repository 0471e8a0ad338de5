#pragma once
// quiral-cli --analisar: a score (MusicXML or MIDI file) cut into segments
// labelled by set class, as a table, JSON or CSV.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "partitura/Analise.h"

struct TArgumentosCli;

// How a score is cut, from --por and --tolerancia (the defaults when they
// are not given): what any caller that analyses scores from the command line
// reads, one file or many.  On a bad value gives nothing and the message
// (naming the option) in `erro`.
std::optional<TSegmentacao> LerOpcoesDeSegmentacao(const TArgumentosCli& argumentos, std::string& erro);

// The span and parts of --compassos A-B and --partes 1,3 (names too), for
// RecortarPartitura; nothing when neither is given.
std::optional<TRecorte> LerRecorte(const TArgumentosCli& argumentos);

// The reader's warnings about `arquivo`, one line each, as quiral-cli
// writes them on standard error.
void EscreverAvisos(const TPartitura& partitura, std::string_view arquivo, std::ostream& erro);

// Runs it: the answer on `saida`; a bad segmentation, a file that cannot be
// read or is not a sound score: a message on `erro` and status 2.  What the
// reader mended goes to `erro` as warnings, and the status stays 0.
int ExecutarAnalise(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro);

// The lines of quiral-cli --help that describe it.
extern const std::string_view AjudaAnalisar;
