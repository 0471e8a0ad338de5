// Prints every name a SET may be given by, one per line: the class names
// (with A and B for the classes that have both), then the common names.  The
// build writes them into the shell completion of quiral-cli, so that the
// completion offers exactly the names the program reads.
#include <cstdio>
#include <set>
#include <string>

#include "classes/Classes.h"

int main() {
    std::string lista;
    for (const TClasse& c : Catalogo()) {
        lista += c.Nome + "\n";
        if (!c.Simetrica) lista += c.Nome + "A\n" + c.Nome + "B\n";
    }
    std::set<std::string_view> vistos;
    for (const TNomeComum& n : NomesComuns())
        if (vistos.insert(n.Nome).second) lista += std::string(n.Nome) + "\n";
    return std::fputs(lista.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
