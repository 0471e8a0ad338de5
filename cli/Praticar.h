#pragma once
// quiral-cli's practice: --exercicios (a sheet of questions and answers),
// --corrigir (one answer checked and explained) and --praticar (a drill in
// the terminal), all on the exercises' engine (exercicios/).
#include <iosfwd>
#include <string_view>

struct TArgumentosCli;

// Runs the command of `argumentos` (one of the family Pratica).  A bad
// option or question: a message on `erro`, status 2, nothing on `saida`.
// --corrigir: 0 right, 1 wrong, 2 unreadable, with the explanation on `saida`.
int ExecutarPratica(const TArgumentosCli& argumentos, std::istream& entrada, std::ostream& saida, std::ostream& erro);

// The lines of quiral-cli --help that describe it.
extern const std::string_view AjudaPratica;
