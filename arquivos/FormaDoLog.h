#pragma once
// The log's forms outside the window: the text of a saved file, the name a
// saved file gets and the printed pages.  Plain C++ on UTF-8 text, so the
// desktop window and the web page follow one rule each (the window wraps
// these for its own string type; the page reaches them through its bridge).
//
// Lengths here count UTF-16 units, as the window's and the page's strings
// do, so that a name or a line measures the same in both front ends.
#include <string>
#include <string_view>
#include <vector>

#include "arquivos/Cp1252.h"

// The output window's text (lines separated by "\n") as the file holds it:
// every "\n" becomes CR LF and one more CR LF ends the file.
std::string TextoParaArquivo(std::string_view textoDaJanela);

// What the calculator writes (lines ended by CR LF) as it goes into the log
// (lines ended by "\n").  A line written at the log's end after a last line
// that has no line end (a file opened without one, text the user typed)
// starts a line of its own: `noFimDeLinhaAberta` says the text goes at the
// end of a log whose last line is open.  Nothing written inserts nothing.
std::string TextoParaOLog(std::string_view escrito, bool noFimDeLinhaAberta);

// The bytes a saved log holds, from its file form (TextoParaArquivo).  Logs
// are Windows-1252, as the program's files have always been; a text the user
// brought in that this code page cannot hold may be saved in UTF-8 instead,
// when the user accepts it (the reader of logs recognises UTF-8, see
// TextoDeArquivoAberto).  Windows-1252 fails on the first character the code
// page lacks, saying which and where (see Utf8ParaCp1252); UTF-8 never fails.
enum class TCodificacaoDoLog { Windows1252, Utf8 };
TCodificacaoCp1252 BytesDoLog(std::string_view arquivo, TCodificacaoDoLog codificacao);

// The ".txt" rule of "Salvar como ...": a name whose fourth character from the
// end is not "." gets ".txt" appended ("notas" → "notas.txt", "notas.doc"
// kept, "notas.md" → "notas.md.txt").
std::string NomeComExtensao(std::string_view nome);

// The printed page, in units of a 600-dot-per-inch page: a margin of 572
// units at the left and at the top, characters 36 units wide, 59 lines a page.
constexpr int UnidadesPorPolegada = 600;
constexpr int MargemImpressao = 572;
constexpr int LarguraDoCaractere = 36;
constexpr int LinhasPorPagina = 59;

// c, the characters that fit on a printed line of a page `largura` units
// wide.  A page too small for the margins would give c <= 2 and a piece of
// no characters, which never shortens the line: c is at least 3.
int CaracteresPorLinha(int largura);

// The log cut into printed pages, each a list of printed lines.  texto: the
// log's lines, each ended by LF or CR LF (the last one may lack its end).  A
// line of c characters or more is printed in pieces of c - 2 characters; a
// cut line is kept together even past the 59th line of its page; an empty
// line takes its place; no blank page follows the last line.  A character
// beyond the 16-bit range that a cut would halve goes whole to the next piece.
std::vector<std::vector<std::string>> PaginasDeImpressao(std::string_view texto, int caracteres);
