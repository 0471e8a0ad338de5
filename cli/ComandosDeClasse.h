#pragma once
// quiral-cli's set-class commands: --classe, --comparar, --catalogo,
// --passos, --serie and --relacionar, answered by the set-class engine
// instead of the calculator.
#include <iosfwd>

#include "cli/Opcoes.h"

// Runs the command of `argumentos` (one of the family Classes): the answer
// on `saida`, an error on `erro` with status 2.  Every argument is checked
// before anything is printed, so a bad one leaves standard output empty.
int ExecutarComandoDeClasse(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro);
