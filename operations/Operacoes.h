#pragma once
// The calculator's operations: one routine per operation key, each reading an
// operand text (and, for some, a parameter text) and answering with a result
// text or with the lines of a table for the output log.  The routines keep
// nothing between calls: they take what they read and return what they make,
// so any number of calculators can call them at once.  The keystroke
// processor binds its keys to them through the shapes below and writes the
// log itself.
//
// Sets cross this boundary as texts: decimal pitch classes, each preceded by
// one blank (" 0 4 7", " 10 11 3").  Every routine is total: any text, of any
// length and with any bytes, gives a result and never a stop.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ColecaoNotas.h"

// Lines for the output log, in order, each with its indentation and without
// its line end; an empty line is never written.
using TLinhasDeLog = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Routine shapes
using OperacaoSimples = std::string (*)(const std::string& operando);
using OperacaoComParametro = std::string (*)(const std::string& operando, const std::string& parametro);
// The tables: the operand in, the table's lines out.
using OperacaoDeSaida = TLinhasDeLog (*)(const std::string& operando);
// The subset and superset listings: operand and parameter in, the lines out.
using OperacaoDeLista = TLinhasDeLog (*)(const std::string& operando, const std::string& parametro);

// Operand parsing and result writing.  LerConjunto gives the operand's notes
// in modulus 12, circular: at most 127 tokens, each cut to two characters,
// a token equal to the one before it merged.
TColecaoNumerica LerConjunto(const std::string& texto);
std::string EscreverConjunto(const TColecaoNotas& conjunto);
std::int32_t TextoParaInteiro(const std::string& texto);
std::string InteiroParaTexto(std::int64_t valor);

// ---------------------------------------------------------------------------
// Transformations (their result can be the operand of the next operation).
std::string TransporIntervalo(const std::string& operando, const std::string& intervalo); // Ti
std::string TransporNota(const std::string& operando, const std::string& nota);           // Tn
std::string InverterEixo(const std::string& operando, const std::string& eixo);           // Ix
std::string InverterNota(const std::string& operando, const std::string& nota);           // In
std::string RodarConjunto(const std::string& operando, const std::string& posicoes);      // Rp
std::string RetrogradarConjunto(const std::string& operando);                             // R
std::string MultiplicarPor7(const std::string& operando);                                 // M7
std::string MultiplicarPor5(const std::string& operando);                                 // M5
std::string ComplementarConjunto(const std::string& operando);                            // C
std::string ExcluirRepetidas(const std::string& operando);                                // ER

// ---------------------------------------------------------------------------
// Analyses (their result goes to the bottom display line and one log line).
std::string CalcularVetorIntervalar(const std::string& operando);          // Vi
std::string CalcularVetorDeIndices(const std::string& operando);           // VI
std::string CalcularFormaNormal(const std::string& operando);              // FN
std::string CalcularFormaPrima(const std::string& operando);               // FP
std::string CalcularEixos(const std::string& operando);                    // XS
std::string CalcularIntervalosOrdenados(const std::string& operando);      // iO
std::string CalcularClassesIntervalares(const std::string& operando);      // Ci
std::string CalcularSimetriaTransposicional(const std::string& operando);  // ST
std::string CalcularSimetriaInversional(const std::string& operando);      // SI

// The prime form of a collection as FP shows it: " 0 3 7 (3-11)", the name
// only for cardinalities 3 to 9.  Empty for a collection without notes.
std::string FormaPrimaComNome(TColecaoNumerica conjunto);
// The set-class name of a prime form written as EscreverConjunto writes it
// (" 0 3 7" with cardinality 3 gives "3-11"); empty when it has none.
std::string NomeDaClasse(const std::string& formaPrima, std::uint8_t cardinalidade);

// ---------------------------------------------------------------------------
// Tables for the log (they read only the operand).
TLinhasDeLog EscreverMatrizDodecafonica(const std::string& operando);  // MD
TLinhasDeLog EscreverMatrizDeInversao(const std::string& operando);    // MI
TLinhasDeLog EscreverClasseDeConjuntos(const std::string& operando);   // CC

// ---------------------------------------------------------------------------
// Subset and superset listings, grouped by set class.
TLinhasDeLog BComoSuperconjunto(const std::string& operando, const std::string& b);         // Sb
TLinhasDeLog BComoSubconjunto(const std::string& operando, const std::string& b);           // sb
TLinhasDeLog BComoSubconjuntoDiscreto(const std::string& operando, const std::string& b);   // db
TLinhasDeLog SuperconjuntosDeN(const std::string& operando, const std::string& n);          // Sn
TLinhasDeLog SubconjuntosDeN(const std::string& operando, const std::string& n);            // sn
TLinhasDeLog SubconjuntosDiscretosDeN(const std::string& operando, const std::string& n);   // dn

// A note text as the listings show it: 10 and 11 as A and B (before the first
// "("), no blanks, at most 30 characters.
std::string CompactarTexto(const std::string& texto);

// The classes found for one block: class key -> its forms, each once, in the
// order first found.  Keys are ordered byte by byte, as std::string compares
// them.
using TArvoreClasses = std::map<std::string, std::vector<std::string>>;
void InserirForma(TArvoreClasses& arvore, std::string_view chave, std::string_view forma);
// The lines of the tree as one block for cardinality k.
void EscreverClasses(const TArvoreClasses& arvore, int k, TLinhasDeLog& linhas);

// Candidate enumerators over a source list of notes, each candidate given as
// the 12-bit mask of its pitch classes.  Combinar visits every choice of k
// positions in lexicographic order (joined to the notes of `base`),
// Segmentar every run of k consecutive notes left to right.
using VisitanteMascara = std::function<void(std::uint16_t candidato)>;
using TEnumerador = std::function<void(const VisitanteMascara& visitar)>;
TEnumerador Combinar(const std::vector<int>& fonte, int k, std::uint16_t base = 0);
TEnumerador Segmentar(const std::vector<int>& fonte, int k);
