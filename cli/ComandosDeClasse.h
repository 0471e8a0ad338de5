#pragma once
// quiral-cli's set-class commands: --classe, --comparar, --catalogo,
// --passos, --serie and --relacionar, answered by the set-class engine
// instead of the calculator.
#include <iosfwd>
#include <string>
#include <vector>

// True when the arguments ask for one of these commands (and not for help).
bool PedeComandoDeClasse(const std::vector<std::string>& argumentos);
// Runs it: the answer on `saida`, an error on `erro` with status 2.
int ExecutarComandoDeClasse(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro);
