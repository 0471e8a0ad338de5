// A source below the windows, for the build's check of the catalogues.
#include "idiomas/Idiomas.h"
std::string_view Fechar() { return Traduzir("Fechar"); }
