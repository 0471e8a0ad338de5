#pragma once
// The card and the comparison as Portuguese text, one field per line, for the
// terminal and for any front end that shows plain text.
#include <string>
#include <vector>

#include "classes/Classes.h"
#include "classes/Serie.h"

// One field: its Portuguese label ("Forma prima (Forte)") and its value as
// shown ("0 1 3 7 8"), for a front end that lays fields out itself.
struct TCampo {
    std::string Rotulo;
    std::string Valor;
};

std::vector<TCampo> CamposDoCartao(const TCartaoDeClasse& cartao);
std::vector<TCampo> CamposDaComparacao(const TComparacao& comparacao);
std::vector<TCampo> CamposDaSerie(const TCartaoDeSerie& cartao);
std::vector<TCampo> CamposDaRelacao(const TRelacao& relacao);
// Labels of forms joined by ", " ("P11, R5"), or "nenhuma".
std::string ListaDeFormas(const std::vector<TForma>& formas);

// The matrix with its labels, as a textbook prints it: I forms along the
// top, RI along the bottom, P down the left and R down the right.
std::vector<std::string> MatrizEmTexto(const TCartaoDeSerie& cartao);

// The same fields as lines, "Rótulo:" padded so that the values line up.
std::vector<std::string> TextoDoCartao(const TCartaoDeClasse& cartao);
std::vector<std::string> TextoDaComparacao(const TComparacao& comparacao);
// The row's fields, then its matrix.
std::vector<std::string> TextoDaSerie(const TCartaoDeSerie& cartao);
std::vector<std::string> TextoDaRelacao(const TRelacao& relacao);
