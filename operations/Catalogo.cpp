#include "Operacoes.h"
std::string NomeDaClasse(const std::string&, std::uint8_t) { return {}; }
