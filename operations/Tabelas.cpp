#include "Operacoes.h"
void EscreverMatrizDodecafonica(const TLinhas&) {}
void EscreverMatrizDeInversao(const TLinhas&) {}
void EscreverClasseDeConjuntos(const TLinhas&) {}
void EscreverLinhaDaMatriz() {}
std::string ConjuntoEntreColchetes() { return {}; }
void AcrescentarFormaNormal(std::string&) {}
