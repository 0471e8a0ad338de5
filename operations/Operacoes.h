#pragma once
// The calculator's operations: one routine per operation key, each reading an
// operand text (and, for some, a parameter text) and answering with a result
// text or with lines written to the output log.  The keystroke processor binds
// its keys to these routines through the four shapes below.
//
// Sets cross this boundary as texts: decimal pitch classes, each preceded by
// one blank (" 0 4 7", " 10 11 3").  Every routine is total: any text, of any
// length and with any bytes, gives a result and never a stop.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Saida.h"

class TColecaoNumerica;  // ColecaoNotas.h of the core

// ---------------------------------------------------------------------------
// Routine shapes
using OperacaoSimples = std::string (*)(const std::string& operando);
using OperacaoComParametro = std::string (*)(const std::string& operando, const std::string& parametro);
using OperacaoDeSaida = void (*)(const TLinhas& linhas);
// The subset and superset listings: operand and parameter in, log lines out.
using OperacaoDeLista = void (*)(const std::string& operando, const std::string& parametro);

// ---------------------------------------------------------------------------
// The shared working collection: modulus 12, circular.  Every routine fills it
// from its own operand and releases its notes before returning, so nothing in
// it survives from one call to the next.  Not reentrant.
extern TColecaoNumerica ConjuntoAtual;
// How many tokens the last LerConjunto kept (at most 127).
extern std::uint8_t NotasLidas;
// True while the current calculation still owes its "Original: " log line.
extern bool OriginalPendente;

// Operand parsing and result writing.
void LerConjunto(const std::string& texto);
std::string EscreverConjunto();
std::int32_t TextoParaInteiro(const std::string& texto);
std::string InteiroParaTexto(std::int64_t valor);

// The output log writer (through SaidaAtual()).  Lines end with CR LF.
void EscreverLinha(const std::string& texto, std::uint8_t recuo);
void EscreverOriginal(const std::string& entrada);
void EscreverResultado(const std::string& entrada, const std::string& expressao, const std::string& resultado);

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

// The set-class name of a prime form written as EscreverConjunto writes it
// (" 0 3 7" with cardinality 3 gives "3-11"); empty when it has none.
std::string NomeDaClasse(const std::string& formaPrima, std::uint8_t cardinalidade);

// ---------------------------------------------------------------------------
// Tables written into the log (they read only linhas[Operando]).
void EscreverMatrizDodecafonica(const TLinhas& linhas);  // MD
void EscreverMatrizDeInversao(const TLinhas& linhas);    // MI
void EscreverClasseDeConjuntos(const TLinhas& linhas);   // CC
// Helpers of the tables, on ConjuntoAtual.
void EscreverLinhaDaMatriz();
std::string ConjuntoEntreColchetes();
void AcrescentarFormaNormal(std::string& linha);

// ---------------------------------------------------------------------------
// Subset and superset listings, grouped by set class, written to the log.
void BComoSuperconjunto(const std::string& operando, const std::string& b);         // Sb
void BComoSubconjunto(const std::string& operando, const std::string& b);           // sb
void BComoSubconjuntoDiscreto(const std::string& operando, const std::string& b);   // db
void SuperconjuntosDeN(const std::string& operando, const std::string& n);          // Sn
void SubconjuntosDeN(const std::string& operando, const std::string& n);            // sn
void SubconjuntosDiscretosDeN(const std::string& operando, const std::string& n);   // dn

// A note text as the listings show it: 10 and 11 as A and B (before the first
// "("), no blanks, at most 30 characters.
std::string CompactarTexto(const std::string& texto);

// The classes found for one block: class key -> its forms joined by "|", in
// the order first found.  Keys are ordered byte by byte, as std::string
// compares them.
using TArvoreClasses = std::map<std::string, std::string>;
void InserirForma(TArvoreClasses& arvore, const std::string& chave, const std::string& forma);
// Writes the tree as one block for cardinality k and leaves it empty.
void EscreverClasses(TArvoreClasses& arvore, int k);

// Candidate enumerators over a source list of notes.  Combinar visits every
// choice of k positions in lexicographic order, Segmentar every run of k
// consecutive notes left to right; the visitor gets the chosen notes in order.
using VisitanteNotas = std::function<void(const std::vector<int>& escolhidas)>;
void Combinar(const std::vector<int>& fonte, int k, const VisitanteNotas& visitar);
void Segmentar(const std::vector<int>& fonte, int k, const VisitanteNotas& visitar);
