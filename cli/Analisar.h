#pragma once
// quiral-cli --analisar: a score (MusicXML or MIDI file) cut into segments
// labelled by set class, as a table, JSON or CSV.
#include <iosfwd>
#include <string>
#include <vector>

// True when the arguments ask for it (and not for help).
bool PedeAnalise(const std::vector<std::string>& argumentos);
// Runs it: the answer on `saida`; a bad option, a file that cannot be read
// or is not a sound score: a message on `erro` and status 2.
int ExecutarAnalise(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro);

// The lines of quiral-cli --help that describe it.
extern const char* const AjudaAnalisar;
