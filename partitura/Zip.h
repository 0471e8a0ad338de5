#pragma once
// The entries of a zip file held in memory, as a compressed MusicXML file
// (.mxl) needs them: found by name in the central directory, stored or
// deflated, never larger than a limit, and checked against their CRC.
// One reader for the desktop, the terminal and the browser (zlib's inflate
// is all it needs).  Multi-disk, encrypted and zip64 archives are refused:
// an .mxl is small and plain.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "partitura/Internos.h"

namespace partitura_interno {

// The bytes of the entry named `nome`; nothing when the archive has no such
// entry.  A broken archive, or an entry that would grow past `limite`
// bytes, sets `falha` (and gives nothing).
std::optional<std::string> LerEntradaDoZip(std::string_view zip, std::string_view nome, std::size_t limite,
                                           TFalha& falha);

}  // namespace partitura_interno
