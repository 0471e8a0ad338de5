#include "Operacoes.h"
void BComoSuperconjunto(const std::string&, const std::string&) {}
void BComoSubconjunto(const std::string&, const std::string&) {}
void BComoSubconjuntoDiscreto(const std::string&, const std::string&) {}
void SuperconjuntosDeN(const std::string&, const std::string&) {}
void SubconjuntosDeN(const std::string&, const std::string&) {}
void SubconjuntosDiscretosDeN(const std::string&, const std::string&) {}
std::string CompactarTexto(const std::string&) { return {}; }
void InserirForma(TArvoreClasses&, const std::string&, const std::string&) {}
void EscreverClasses(TArvoreClasses&, int) {}
void Combinar(const std::vector<int>&, int, const VisitanteNotas&) {}
void Segmentar(const std::vector<int>&, int, const VisitanteNotas&) {}
