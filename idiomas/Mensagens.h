#pragma once
// The compiled catalogue of one language ("en", "es"), as msgfmt wrote it;
// empty for a language without one.  Defined by the file the build
// generates from idiomas/po/.
#include <span>
#include <string_view>

std::span<const unsigned char> MensagensCompiladas(std::string_view codigo);
