/*
 * Builds pitch-class masks from notes and fills, at compile time, the table giving each of the
 * 4096 masks its mirror under x -> -x.
 */
#include "core/Mascara.h"

#include <array>

TMascara MascaraDe(std::span<const std::int32_t> notas) {
    unsigned mascara = 0;
    for (const std::int32_t nota : notas) mascara |= 1u << (((nota % 12) + 12) % 12);
    return static_cast<TMascara>(mascara);
}

// Constant-initialised: nothing to build at start.
constinit const std::array<TMascara, 4096> quiral_mascara_interno::kEspelhos = [] {
    std::array<TMascara, 4096> t{};
    for (unsigned m = 0; m < 4096; ++m) {
        // Bit 0 is copied as it is, since 12 - 0 would fall outside the mask.
        unsigned r = m & 1u;
        for (unsigned p = 1; p < 12; ++p)
            if (m & (1u << p)) r |= 1u << (12 - p);
        t[m] = static_cast<TMascara>(r);
    }
    return t;
}();
