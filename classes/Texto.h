#pragma once
// The one model of the card and of the comparison that every front end
// shows: a list of fields, each with its key (the JSON key of the same
// fact), its label, its value as shown and a hint saying what it means.
// The terminal, "Copiar cartão", the class window and the web page render
// this list; the JSON writer (classes/Json.h) writes the same facts under
// the same keys as numbers and arrays.  Labels, word values and hints are
// in the current language (idiomas/Idiomas.h); numbers never follow the C
// library's locale.
#include <string>
#include <vector>

#include "classes/Classes.h"
#include "classes/Serie.h"

struct TCampo {
    std::string Chave;   // "vetor_intervalar" (a nested JSON key as "relacao.forma"): the same in every language
    std::string Rotulo;  // "Vetor intervalar"
    std::string Valor;   // "0 0 1 1 1 0"
    std::string Dica;    // what the field means, in a sentence
};

std::vector<TCampo> CamposDoCartao(const TCartaoDeClasse& cartao);
std::vector<TCampo> CamposDaComparacao(const TComparacao& comparacao);
// The card of a twelve-tone row and the relation of two ordered sets.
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
std::vector<std::string> TextoDosCampos(const std::vector<TCampo>& campos);
// The row's fields, then its matrix.
std::vector<std::string> TextoDaSerie(const TCartaoDeSerie& cartao);
std::vector<std::string> TextoDaRelacao(const TRelacao& relacao);

// A number with a fixed count of decimals and a point, whatever the locale.
std::string EscreverDecimal(double valor, int casas);
