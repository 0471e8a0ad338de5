#pragma once
// The exercises' dice: a generator fixed here, not the standard library's,
// so that a seed gives the same questions on every machine, compiler and in
// the browser.  std::random_device would give other questions at every run,
// and std::uniform_int_distribution and its kin are not specified bit for
// bit, so two standard libraries draw different numbers from one engine.
//
// SplitMix64 (Steele, Lea and Flood): 64 bits of state, a fixed sequence of
// additions, shifts and multiplications on unsigned integers, which wrap the
// same way everywhere.
#include <cstdint>
#include <optional>
#include <string_view>

class TGerador {
public:
    explicit TGerador(std::uint64_t semente) : Estado(semente) {}

    std::uint64_t Proximo();
    // A whole number from 0 to n - 1, every one equally likely (n >= 1):
    // draws that would favour the low numbers are thrown away.
    int Sortear(int n);
    // True with probability 1 / n.
    bool UmEm(int n) { return Sortear(n) == 0; }

private:
    std::uint64_t Estado;
};

// A seed as the user writes it: a whole number from 0 to 18446744073709551615.
std::optional<std::uint64_t> LerSemente(std::string_view texto);
