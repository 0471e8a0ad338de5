#pragma once
// The card and the comparison as Portuguese text, one field per line, for the
// terminal and for any front end that shows plain text.
#include <string>
#include <vector>

#include "classes/Classes.h"

std::vector<std::string> TextoDoCartao(const TCartaoDeClasse& cartao);
std::vector<std::string> TextoDaComparacao(const TComparacao& comparacao);
