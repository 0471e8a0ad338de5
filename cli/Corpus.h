#pragma once
// quiral-cli --analisar with several files or folders, --resumo and
// --comparar-corpora: a corpus of scores through the corpus driver
// (corpus/).  One file alone keeps the single file's output (cli/Analisar).
#include <iosfwd>
#include <string_view>

struct TArgumentosCli;

// Runs a score command: one file through ExecutarAnalise, a corpus here.
// Exit status 0 when every file was read, 1 when some could not be, 2 for a
// usage error.  The progress bar is drawn on `erro` when `progresso` (stderr
// is a terminal).
int ExecutarPartituras(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro, bool progresso);

// The lines of quiral-cli --help that describe it.
extern const std::string_view AjudaCorpus;
