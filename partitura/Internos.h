#pragma once
// Shared by the readers of partitura/; not part of the layer's interface.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "partitura/Partitura.h"

namespace partitura_interno {

// A reader stops at the first fault with the cause in words; LerPartitura
// turns it into the reading's error.
class TFalhaDeLeitura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Falhar(const std::string& causa) { throw TFalhaDeLeitura(causa); }

TPartitura LerMusicXml(std::string_view xml);
TPartitura LerMxl(std::string_view zip);
TPartitura LerSmf(std::string_view bytes);

// Sorts the notes, checks the limits and closes the measures: every reader
// ends with it.  `compassos` may be empty (one measure from 0).
void Concluir(TPartitura& p);

}  // namespace partitura_interno
