#pragma once
// A corpus's results as text for the front ends: one JSON line or CSV rows
// per file, the summary and the comparison as JSON, CSV and a text table.
// JSON keys and CSV headers are formats, never translated.
#include <string>
#include <string_view>

#include "corpus/Comparacao.h"
#include "corpus/Corpus.h"

// A single file's JSON analysis (AnaliseEmJson) on one line, for JSON Lines.
std::string AnaliseEmLinhaJson(const TPartitura& p, const TAnalise& a, std::string_view arquivo);
// {"arquivo", "erro"}: the line of a file that could not be read.
std::string FalhaEmLinhaJson(std::string_view arquivo, std::string_view erro);
// The header of the corpus's table: "arquivo," and a single file's columns.
std::string CabecalhoCsvDoCorpus();
// A single file's CSV rows (AnaliseEmCsv without its header), each with the
// file first.
std::string AnaliseEmLinhasCsv(const TPartitura& p, const TAnalise& a, std::string_view arquivo);

// {"arquivos", "falhas": [{"arquivo", "erro"}], "notas", "segmentos",
//  "classes": [{"nome", "segmentos", "duracao", "arquivos", "proporcao"}]}:
// duracao in quarter notes (3 decimals), proporcao the share of the
// corpus's segments (0 to 1, 6 decimals).
std::string ResumoEmJson(const TResumoDoCorpus& r);
// nome,segmentos,duracao,arquivos,proporcao; one row a class; CR LF.
std::string ResumoEmCsv(const TResumoDoCorpus& r);
std::string ResumoEmTexto(const TResumoDoCorpus& r, const TSegmentacao& segmentacao);

// {"a": summary, "b": summary, "distancia_jensen_shannon", "qui_quadrado",
//  "graus_de_liberdade", "classes": [{"nome", "segmentos_a", "proporcao_a",
//  "segmentos_b", "proporcao_b", "diferenca"}]}; each summary as
// ResumoEmJson with "corpus" (the name given) first.
std::string ComparacaoEmJson(const TResumoDoCorpus& a, std::string_view nomeA, const TResumoDoCorpus& b,
                             std::string_view nomeB, const TComparacaoDeCorpora& c);
// nome,segmentos_a,proporcao_a,segmentos_b,proporcao_b,diferenca.
std::string ComparacaoEmCsv(const TComparacaoDeCorpora& c);
std::string ComparacaoEmTexto(const TResumoDoCorpus& a, std::string_view nomeA, const TResumoDoCorpus& b,
                              std::string_view nomeB, const TComparacaoDeCorpora& c);
