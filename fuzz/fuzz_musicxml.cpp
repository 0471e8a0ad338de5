// Fuzz target: any bytes as a score file (the seeds are MusicXML files, plain and .mxl).
//
// The reader either refuses with a cause or gives a score that keeps the
// properties of VerificarLeituraDePartitura; no crash, no hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/VerificarPartitura.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    VerificarLeituraDePartitura(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
    return 0;
}
