// Prints every name a SET may be given by, one per line: the class names
// (with A and B for the classes that have both), then the common names in
// each of the program's languages, since the program reads all three.  The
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
    for (const TIdioma idioma : kIdiomas)
        for (const TNomeComum& n : NomesComuns()) {
            const std::string_view nome = NomeNoIdioma(n, idioma);
            if (vistos.insert(nome).second) lista += std::string(nome) + "\n";
        }
    return std::fputs(lista.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
