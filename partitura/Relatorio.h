#pragma once
// An analysis as JSON, CSV and a text table: the same for quiral-cli and the
// desktop's export.  Times in quarter notes with 3 decimals, written by
// SeminimasEmTexto under any locale.  The JSON's keys and the CSV's header
// are data and stay in Portuguese; the text table is in the current language.
#include <string>
#include <string_view>

#include "partitura/Analise.h"

// {"arquivo", "formato", "partes", "tolerancia" (quarter notes), "avisos" (how
// many things the reader mended), "segmentos": [{"inicio", "fim", "compasso",
// "compasso_impresso", "parte" (null outside windows), "notas", "classes",
// "nome", "tipo", "forma_prima", "nomes_comuns"}], "resumo": [{"nome",
// "segmentos", "duracao"}]},
// one segment per line.
std::string AnaliseEmJson(const TPartitura& p, const TAnalise& a, std::string_view arquivo);
// RFC 4180: a header line, then one line per segment, CR LF; lists of numbers
// separated by blanks, common names by "; "; compasso_impresso last.
std::string AnaliseEmCsv(const TPartitura& p, const TAnalise& a);
// A readable table of the segments, then the summary.
std::string AnaliseEmTexto(const TPartitura& p, const TAnalise& a, std::string_view arquivo);

// The pieces the windows show in their own table.
std::string ListaEmTexto(const std::vector<int>& v);                  // "0 4 7"
std::string NomesEmTexto(const std::vector<std::string>& nomes);      // "tríade maior; acorde"
