/*
 * Advances a 64-bit state by a fixed addition on each call and scrambles it into the output, maps
 * draws onto 0..n-1 by rejection, and reads a seed from decimal text.
 */
#include "exercicios/Gerador.h"

#include <limits>

std::uint64_t TGerador::Proximo() {
    std::uint64_t z = (Estado += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int TGerador::Sortear(int n) {
    // Returns before drawing, so for n of 1 or less the state does not advance and later draws are
    // unchanged.
    if (n <= 1) return 0;
    const std::uint64_t m = static_cast<std::uint64_t>(n);
    // The largest multiple of n that fits: above it, x % n would lean low.
    const std::uint64_t limite = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % m;
    std::uint64_t x;
    do x = Proximo();
    while (x >= limite);
    return static_cast<int>(x % m);
}

std::optional<std::uint64_t> LerSemente(std::string_view texto) {
    if (texto.empty() || texto.size() > 20) return std::nullopt;
    std::uint64_t valor = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        // Rejects the digit that would pass the maximum: "18446744073709551616" fails on its final
        // 6, while the same digits ending in 5 are read.
        if (valor > (std::numeric_limits<std::uint64_t>::max() - d) / 10) return std::nullopt;
        valor = valor * 10 + d;
    }
    return valor;
}
