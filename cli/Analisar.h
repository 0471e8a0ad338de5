#pragma once
// quiral-cli --analisar: a score (MusicXML or MIDI file) cut into segments
// labelled by set class, as a table, JSON or CSV.
#include <iosfwd>
#include <string_view>

struct TArgumentosCli;

// Runs it: the answer on `saida`; a bad segmentation, a file that cannot be
// read or is not a sound score: a message on `erro` and status 2.
int ExecutarAnalise(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro);

// The lines of quiral-cli --help that describe it.
extern const std::string_view AjudaAnalisar;
