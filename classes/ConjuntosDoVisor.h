#pragma once
// The sets the calculator's display holds, read the same way by the desktop's
// class window and by the web page: X is the first line, Y the third when it
// holds a set.
#include <optional>
#include <string>
#include <vector>

// A set as the display writes it (' 0 4 7', each pitch class after a blank,
// maybe followed by a class name in brackets as FP writes it).  The notes as
// written, repetitions kept; nothing when the text is not such a set.
std::optional<std::vector<int>> LerConjuntoDoVisor(const std::string& texto);
// Y: the result line when it holds a set, the value of a chain of
// transformations, a normal or prime form; not the levels that ST, SI and
// XS write.
std::optional<std::vector<int>> LerResultadoDoVisor(const std::string& expressao, const std::string& resultado);
