// The catalogue as a front end lists it and searches it.
#include <algorithm>
#include <cctype>
#include <set>

#include "classes/Classes.h"
#include "classes/Internos.h"
#include "classes/Normalizacao.h"
#include "core/ColecaoNotas.h"  // DigitoDeContagem

namespace {

// The six blanks of the C locale, compared one by one instead of through std::isspace.
bool Branco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool Separador(char c) { return Branco(c) || c == ','; }
// A and B, in either case, stand for 10 and 11; no other letter counts as a note digit.
bool DigitoDeNota(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == 'a' || c == 'b' || c == 'A' || c == 'B'; }

std::string Minusculas(std::string_view t) {
    std::string r(t);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::string_view Aparar(std::string_view t) {
    while (!t.empty() && Branco(t.front())) t.remove_prefix(1);
    while (!t.empty() && Branco(t.back())) t.remove_suffix(1);
    return t;
}

// Splits on runs of blanks and commas and never yields an empty piece: "0,,4 7" gives "0", "4" and
// "7". The pieces are views into t, so t must outlive them.
std::vector<std::string_view> Partes(std::string_view t) {
    std::vector<std::string_view> partes;
    std::size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && Separador(t[i])) ++i;
        const std::size_t inicio = i;
        while (i < t.size() && !Separador(t[i])) ++i;
        if (i > inicio) partes.push_back(t.substr(inicio, i - inicio));
    }
    return partes;
}

// Two or more groups of note digits (0-9, A, B) between blanks or commas.
bool PareceNotas(std::string_view t, const std::vector<std::string_view>& partes) {
    // When this test is reached the text holds at least two pieces, so front() and back() are
    // safe. A leading or trailing comma, as in ",0 4", rules out notes.
    if (partes.size() < 2 || Separador(t.front()) || Separador(t.back())) return false;
    for (char c : t)
        if (!Separador(c) && !DigitoDeNota(c)) return false;
    // Six single counts with one repeated are a vector written with blanks.
    if (partes.size() == 6 && std::all_of(partes.begin(), partes.end(), [](std::string_view p) { return p.size() == 1; }) &&
        std::set<std::string_view>(partes.begin(), partes.end()).size() < 6)
        return false;
    return true;
}

// "4-z15b" → "4-z15": the member's letter is not part of a class name.
std::string SemMembro(std::string nome) {
    // Expects lowercase text. Tracing "4-z15b": the dash is at 1, the last letter is 'b', the body
    // is "4-z15", "4" is digits and "z15" without its z is "15", so the 'b' is dropped. "6-b"
    // keeps its 'b', because nothing follows the dash in the body.
    const std::size_t traco = nome.find('-');
    if (nome.size() < 4 || traco == 0 || traco == std::string::npos) return nome;
    const char ultima = nome.back();
    if (ultima != 'a' && ultima != 'b') return nome;
    const std::string_view corpo = std::string_view(nome).substr(0, nome.size() - 1);
    auto digitos = [](std::string_view t) {
        return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    };
    std::string_view depois = corpo.substr(traco + 1);
    if (!depois.empty() && depois.front() == 'z') depois.remove_prefix(1);
    if (digitos(corpo.substr(0, traco)) && digitos(depois)) nome.pop_back();
    return nome;
}

// The counts of a vector typed with brackets, blanks or commas: "<1,1,1,1,1,1>" → "111111".
std::string DigitosDoVetor(std::string_view t) {
    // Letters are upper-cased, so "<a,1,1,1,1,1>" gives "A11111". Anything outside 0-9 and A-C,
    // such as the dash of "4-15", or a length outside 3..6, gives "".
    std::string d;
    for (char c : t) {
        if (Branco(c) || c == ',' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')') continue;
        d += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const bool vetor = d.size() >= 3 && d.size() <= 6 &&
                       std::all_of(d.begin(), d.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'C'); });
    return vetor ? d : std::string();
}

// Drops every 'z', so the lowercase name "4-z15" becomes "4-15".
std::string SemZ(std::string nome) {
    nome.erase(std::remove(nome.begin(), nome.end(), 'z'), nome.end());
    return nome;
}

}  // namespace

// One row per card of every cardinality, in catalogue order. A card's counts are written one
// character each through DigitoDeContagem.
std::vector<TLinhaDoCatalogo> LinhasDoCatalogo() {
    std::vector<TLinhaDoCatalogo> linhas;
    for (const TCartaoDeClasse& c : CartoesDoCatalogo()) {
        TLinhaDoCatalogo l;
        l.Indice = c.Classe;
        l.Cardinalidade = static_cast<int>(c.Notas.size());
        l.Nome = c.Nome;
        l.FormaPrima = EscreverNotas(c.FormaPrima);
        for (int n : c.VetorIntervalar) l.Vetor += DigitoDeContagem(static_cast<unsigned>(n));
        l.ParceiroZ = c.ParceiroZ.value_or("");
        l.Complemento = c.Complemento;
        l.Membros = c.Membros;
        l.NomesComuns = c.NomesComuns;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<int> ProcurarNoCatalogo(std::string_view bruto, int cardinalidade) {
    // Built on the first call and only read afterwards. nomesComuns[i] belongs to the same class
    // as linhas[i]: its common names reduced by ChaveDeNome and joined with " | ". A name without
    // a key adds an empty entry.
    static const std::vector<TLinhaDoCatalogo> linhas = LinhasDoCatalogo();
    static const std::vector<std::string> nomesComuns = [] {
        std::vector<std::string> r;
        for (const TLinhaDoCatalogo& l : linhas) {
            std::string t;
            for (const std::string& n : l.NomesComuns) t += (t.empty() ? "" : " | ") + ChaveDeNome(n).value_or("");
            r.push_back(std::move(t));
        }
        return r;
    }();

    // Text read as notes matches its class only. Any other non-empty text yields three keys: the
    // lowercase name without its member letter, the vector digits and the name key. Empty text
    // leaves every key empty, so every row of the requested size matches.
    const std::string_view texto = Aparar(bruto);
    int classeDasNotas = -1;
    std::string nome, vetor, simples;
    if (!texto.empty()) {
        // If the notes do not read as a valid set, the text falls through to the name, vector and
        // common-name keys.
        if (PareceNotas(texto, Partes(texto))) {
            const TLeituraDeConjunto l = LerConjuntoDeClasse(texto);
            if (l.Valida) classeDasNotas = IndiceDaClasse(l.Conjunto);
        }
        if (classeDasNotas < 0) {
            nome = SemMembro(Minusculas(texto));
            vetor = DigitosDoVetor(texto);
            simples = ChaveDeNome(texto).value_or("");
        }
    }

    std::vector<int> achadas;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const TLinhaDoCatalogo& l = linhas[i];
        if (cardinalidade >= 0 && l.Cardinalidade != cardinalidade) continue;
        bool combina = true;
        if (classeDasNotas >= 0) {
            combina = l.Indice == classeDasNotas;
        } else if (!nome.empty()) {
            const std::string seu = Minusculas(l.Nome);
            // Tracing "4-15": "4-z15" does not begin with it, but the typed text has no z and
            // "4-z15" without z is "4-15", so the row matches. A common name matches anywhere
            // inside the joined string, but only for keys of two characters or more.
            combina = seu.starts_with(nome) || (nome.find('z') == std::string::npos && SemZ(seu).starts_with(nome)) ||
                      (!vetor.empty() && l.Vetor.starts_with(vetor)) ||
                      (simples.size() >= 2 && nomesComuns[i].find(simples) != std::string::npos);
        }
        if (combina) achadas.push_back(l.Indice);
    }
    return achadas;
}
