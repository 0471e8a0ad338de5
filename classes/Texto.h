#pragma once
// The card and the comparison as Portuguese text, one field per line, for the
// terminal and for any front end that shows plain text.
#include <string>
#include <vector>

#include "classes/Classes.h"

// One field: its Portuguese label ("Forma prima (Forte)") and its value as
// shown ("0 1 3 7 8"), for a front end that lays fields out itself.
struct TCampo {
    std::string Rotulo;
    std::string Valor;
};

std::vector<TCampo> CamposDoCartao(const TCartaoDeClasse& cartao);
std::vector<TCampo> CamposDaComparacao(const TComparacao& comparacao);

// The same fields as lines, "Rótulo:" padded so that the values line up.
std::vector<std::string> TextoDoCartao(const TCartaoDeClasse& cartao);
std::vector<std::string> TextoDaComparacao(const TComparacao& comparacao);
