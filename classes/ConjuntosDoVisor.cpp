/*
 * Turns a line of the display into pitch classes. LerConjuntoDoVisor splits the text on blanks and
 * accepts only pieces of one or two digits up to 11. LerResultadoDoVisor first refuses results
 * whose expression ends in ST, SI or XS, then reads the result line the same way.
 */
#include "classes/ConjuntosDoVisor.h"

#include <string_view>

std::optional<std::vector<int>> LerConjuntoDoVisor(const std::string& texto) {
    // Set texts begin with a blank; analyses such as Vi, iO or Ci do not.
    if (texto.empty() || texto[0] != ' ') return std::nullopt;
    std::vector<std::string_view> partes;
    const std::string_view t = texto;
    for (std::size_t i = 0; i < t.size();) {
        // find gives npos after the last piece; min turns it into the end, so i then passes the
        // size and the loop stops.
        const std::size_t fim = std::min(t.find(' ', i), t.size());
        if (fim > i) partes.push_back(t.substr(i, fim - i));
        i = fim + 1;
    }
    std::vector<int> notas;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const std::string_view p = partes[i];
        // FP writes the class name last: ' 0 3 7 (3-11)'.
        if (i + 1 == partes.size() && p.size() >= 2 && p.front() == '(' && p.back() == ')' && !notas.empty()) break;
        if (p.size() > 2 || p.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        // With two digits, "11" gives 11 and is kept, while "12" gives 12 and is refused on the
        // next line.
        const int n = p.size() == 1 ? p[0] - '0' : (p[0] - '0') * 10 + (p[1] - '0');
        if (n > 11) return std::nullopt;
        notas.push_back(n);
    }
    if (notas.empty()) return std::nullopt;
    return notas;
}

std::optional<std::vector<int>> LerResultadoDoVisor(const std::string& expressao, const std::string& resultado) {
    const auto p = expressao.find_last_of(' ');
    const std::string ultima = p == std::string::npos ? expressao : expressao.substr(p + 1);
    if (ultima == "ST" || ultima == "SI" || ultima == "XS") return std::nullopt;
    return LerConjuntoDoVisor(resultado);
}
