// Reading a set as a user types it: notes, a class name or a common name.
#include <cctype>

#include "classes/Classes.h"
#include "classes/Normalizacao.h"
#include "classes/Internos.h"
#include "core/Citacao.h"
#include "idiomas/Idiomas.h"

namespace {

constexpr std::string_view kBrancos = " \t\r\n";

// Trims blanks, tabs and line ends at both ends; an all-blank text gives an empty view.
std::string_view Aparar(std::string_view t) {
    const auto i = t.find_first_not_of(kBrancos);
    if (i == std::string_view::npos) return {};
    return t.substr(i, t.find_last_not_of(kBrancos) - i + 1);
}

std::string Citar(std::string_view t) { return CitarValor(t); }

TLeituraDeConjunto Erro(std::string mensagem) {
    TLeituraDeConjunto l;
    l.Erro = std::move(mensagem);
    return l;
}

TLeituraDeConjunto Lida(TMascara m, std::vector<int> dadas) {
    TLeituraDeConjunto l;
    l.Valida = true;
    l.Conjunto = m;
    l.NotasDadas = std::move(dadas);
    return l;
}

// Bytes from 0x80 up count as letters, so any UTF-8 accented character marks a name. A and B in
// either case do not, since they stand for notes 10 and 11.
bool ELetraDeNome(unsigned char c) {
    return c >= 0x80 || (std::isalpha(c) && c != 'A' && c != 'B' && c != 'a' && c != 'b');
}

// "3-11", "4-Z15", "3-11B": a number, a hyphen and anything after it.
bool PareceNomeDeClasse(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    // Needs at least one digit, a hyphen and at least one more character: "3-" is not taken as a
    // name, but "3-1" is.
    return i > 0 && i + 1 < t.size() && t[i] == '-';
}

TLeituraDeConjunto LerNomeDeClasse(std::string_view t) {
    std::string tipo;
    std::string_view nome = t;
    // A final A or B in either case is taken as the member type and cut off together with any
    // blank before it. For example, "3-11b" looks up "3-11" with type "B".
    const char ultimo = static_cast<char>(std::toupper(static_cast<unsigned char>(t.back())));
    if (ultimo == 'A' || ultimo == 'B') {
        tipo = ultimo;
        nome = Aparar(nome.substr(0, nome.size() - 1));  // "3-11 B" too
    }
    const int indice = ProcurarClasse(nome);
    if (indice < 0) return Erro(Formatar(Traduzir("classe desconhecida: {1}"), {Citar(t)}));
    const TClasse& classe = Catalogo()[static_cast<std::size_t>(indice)];
    if (!tipo.empty() && classe.Simetrica)
        return Erro(Formatar(Traduzir("a classe {1} é simétrica por inversão e não tem membros A e B: {2}"), {classe.Nome, Citar(t)}));
    // The notes given are those of the chosen member in ascending order, because a name carries no
    // order of its own.
    const TMascara m = MembroDaClasse(indice, tipo);
    return Lida(m, NotasDaMascara(m));
}

}  // namespace

TLeituraDeConjunto LerListaDeNotas(std::string_view t) {
    std::vector<int> notas;
    std::size_t i = 0;
    while (i < t.size()) {
        // Blanks, tabs, line ends and commas all separate notes. Consecutive separators give empty
        // tokens, which are skipped, so "0,,4" reads as 0 and 4.
        const std::size_t fim = t.find_first_of(" \t\r\n,", i);
        const std::string_view token = t.substr(i, fim == std::string_view::npos ? std::string_view::npos : fim - i);
        i = fim == std::string_view::npos ? t.size() : fim + 1;
        if (token.empty()) continue;
        if (token == "A" || token == "a") {
            notas.push_back(10);
        } else if (token == "B" || token == "b") {
            notas.push_back(11);
        } else if (token.find_first_not_of("0123456789") == std::string_view::npos) {
            // Leading zeros are harmless ("07"); anything past two digits is out of range.
            std::string_view digitos = token.substr(std::min(token.find_first_not_of('0'), token.size()));
            int valor = 0;
            for (const char d : digitos.substr(0, 3)) valor = valor * 10 + (d - '0');
            if (valor > 11) return Erro(Formatar(Traduzir("nota fora de 0 a 11: {1}"), {Citar(token)}));
            notas.push_back(valor);
        } else {
            return Erro(Formatar(Traduzir("nota inválida: {1} (as notas vão de 0 a 11; A e B valem 10 e 11)"), {Citar(token)}));
        }
    }
    // Only an empty text, or one made only of separators, reaches here.
    if (notas.empty()) return Erro(Formatar(Traduzir("conjunto vazio: só vírgulas em {1}"), {Citar(t)}));
    // NotasDadas keeps the notes as written, in their order and with repetitions.
    return Lida(MascaraDe(notas), notas);
}

TLeituraDeConjunto LerConjuntoDeClasse(std::string_view texto) {
    // A no-break space between notes, full-width digits, "4‐Z15" with a
    // typographic hyphen and a name with combining accents all read as the
    // plain text they stand for.
    const std::optional<std::string> normal = NormalizarTexto(texto);
    if (!normal) return Erro(Formatar(Traduzir("o texto não é UTF-8 válido: {1}"), {Citar(texto)}));
    const std::string_view t = Aparar(*normal);
    if (t.empty())
        return Erro(std::string(Traduzir("conjunto vazio: dê notas de 0 a 11, o nome de uma classe (\"4-Z15\") ou um nome comum (\"tríade maior\")")));
    // Class names are tried first, because "4-Z15" contains a letter and would otherwise go to the
    // common-name search.
    if (PareceNomeDeClasse(t)) return LerNomeDeClasse(t);
    bool nome = false;
    // Any letter other than A or B, or any non-ASCII byte, marks the text as a name; "0 4 A" stays
    // a list of notes.
    for (const char c : t) nome = nome || ELetraDeNome(static_cast<unsigned char>(c));
    if (!nome) return LerListaDeNotas(t);
    const TNomeComum* comum = ProcurarNomeComum(t);
    if (comum == nullptr)
        return Erro(Formatar(Traduzir("nome desconhecido: {1} (dê notas de 0 a 11, o nome de uma classe como \"4-Z15\" ou um "
                                    "nome comum como \"tríade maior\")"),
                           {Citar(t)}));
    // A common name is read through its example notes, so the result has the same shape as a typed
    // list, with NotasDadas taken from the example.
    return LerListaDeNotas(comum->Exemplo);
}
