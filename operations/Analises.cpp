#include "Operacoes.h"
std::string CalcularVetorIntervalar(const std::string&) { return {}; }
std::string CalcularVetorDeIndices(const std::string&) { return {}; }
std::string CalcularFormaNormal(const std::string&) { return {}; }
std::string CalcularFormaPrima(const std::string&) { return {}; }
std::string CalcularEixos(const std::string&) { return {}; }
std::string CalcularIntervalosOrdenados(const std::string&) { return {}; }
std::string CalcularClassesIntervalares(const std::string&) { return {}; }
std::string CalcularSimetriaTransposicional(const std::string&) { return {}; }
std::string CalcularSimetriaInversional(const std::string&) { return {}; }
