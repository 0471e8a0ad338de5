#pragma once
// The card, the comparison and the catalogue as JSON text, the same for every
// front end.  Field names are the Portuguese ones of the card; pitch classes
// are arrays of integers, absent values null, measures rounded to 3 decimals
// (the angle to 2).  `recuo` below 0 gives the compact form, otherwise the
// number of blanks per level.
#include <span>
#include <string>
#include <vector>

#include "classes/Classes.h"
#include "classes/Serie.h"

std::string CartaoEmJson(const TCartaoDeClasse& cartao, int recuo = -1);
std::string ComparacaoEmJson(const TComparacao& comparacao, int recuo = -1);
// The row card: serie, intervalos, todos_os_intervalos, rotulo, formas
// ("P0" ... "RI11" -> notes), matriz, hexacordes, tetracordes, tricordes,
// derivada {tricorde, tetracorde}, combinatoria {P, I, R, RI},
// totalmente_combinatoria, hexacorde_fonte, invariancia_hexacordal.
std::string SerieEmJson(const TCartaoDeSerie& cartao, int recuo = -1);
// x, y (the notes as given), operacoes, mesma_classe, forma.
std::string RelacaoEmJson(const TRelacao& relacao, int recuo = -1);
// An array of cards (the catalogue, or a part of it).
std::string CartoesEmJson(std::span<const TCartaoDeClasse> cartoes, int recuo = -1);
// The whole catalogue, or the classes of `cardinalidade` notes when it is not negative.
std::string CatalogoEmJson(int cardinalidade = -1, int recuo = -1);
// The worked prime form: {"notas": [...as given...], "passos": [lines]}.
std::string PassosEmJson(std::span<const int> notasDadas, const std::vector<std::string>& passos, int recuo = -1);
