// A long random key sequence: nothing crashes, and after every key the
// state, the history and the working strings stay consistent.
#include <cstdlib>
#include <random>

#include "tests/calculator/Bancada.h"

namespace {

// True when s ends with fim. The size test comes first so that substr never starts before the
// beginning of s, and an empty fim always matches.
bool Termina(const std::string& s, std::string_view fim) {
    return s.size() >= fim.size() && std::string_view(s).substr(s.size() - fim.size()) == fim;
}
// Only the ASCII digits '0' to '9' count, so a note written as a letter, like "A", is not a digit
// here.
bool Digito(char c) { return c >= '0' && c <= '9'; }

// What the expression ends with in each state, and what the other lines hold.
std::string Incoerencia(const TCalculadora& calc) {
    // Returns an empty string when everything holds; otherwise it returns a short description of
    // the first check that failed, in the order written below.
    const auto& l = calc.Linhas;
    const std::string& e = l[Expressao];
    // The state is checked against the rule table before any later check reads the state letter.
    if (static_cast<std::size_t>(calc.Estado) >= RegrasDosEstados.size()) return "state";
    // Each history entry ends with one '%', so the number of '%' must equal Contagem. For example,
    // "%%" holds two empty entries and gives 2.
    const long porcentos = std::count(calc.Historico.Texto.begin(), calc.Historico.Texto.end(), '%');
    if (porcentos != calc.Historico.Contagem) return "history count";
    // Every line, the trail included, must be a single line of text.
    for (const auto& s : l)
        if (s.find_first_of("\r\n") != std::string::npos) return "line break in a working string";
    // Only these four lines are searched for the separator; Trilha is not one of them.
    for (int i : {Operando, Entrada, Expressao, Resultado})
        if (l[i].find('%') != std::string::npos) return "history separator in a working string";
    // While X is being entered it is a set text; after an exchange it is
    // whatever the bottom line held, which may be an analysis text.
    if (LetraDoEstado(calc) == "A") {
        // A set text starts with a blank, separates notes by single blanks and ends on a digit,
        // such as " 0 4 10". Only the chars " 0123456789" may appear.
        const std::string& x = l[Entrada];
        if (x.empty() || x[0] != ' ' || x.back() == ' ' || x.find("  ") != std::string::npos ||
            x.find_first_not_of(" 0123456789") != std::string::npos)
            return "entered set is not a set text";
    }
    // Every token of the expression is written with a leading blank, so a non-empty expression
    // must start with one.
    if (!e.empty() && e[0] != ' ') return "token without its leading blank";
    for (std::size_t i = 0; i < l[Trilha].size(); ++i) {
        const char c = l[Trilha][i];
        // Each trail letter must come from the fixed list. 'R' is accepted only at position 0, so
        // "RAA" passes and "AR" fails.
        if (std::string_view("ABCDEFGHIJMNOP").find(c) == std::string_view::npos && !(c == 'R' && i == 0))
            return "trail letter";
    }
    // Every line after windowing must fit within LarguraDoVisor characters.
    for (const auto& v : calc.LinhasVisiveis())
        if (v.size() > LarguraDoVisor) return "shown line too long";
    bool ok = true;
    // The end of the expression must match what the current state waits for. For example, state D
    // needs " T(" or " R(" at the end, and state C needs " T" or " I".
    switch (LetraDoEstado(calc)[0]) {
        case 'R': ok = l[Entrada].empty() && e.empty() && l[Resultado].empty(); break;
        case 'A': ok = e.empty() && !l[Entrada].empty(); break;
        case 'B':
            ok = Termina(e, " R") || Termina(e, " C") || Termina(e, " M7") || Termina(e, " M5") || Termina(e, " ER");
            break;
        case 'C': ok = Termina(e, " T") || Termina(e, " I"); break;
        case 'D': ok = Termina(e, " T(") || Termina(e, " R("); break;
        case 'E': ok = Termina(e, " I{"); break;
        case 'F': {
            const auto p = e.find_last_of("TI");
            ok = p != std::string::npos && p + 1 < e.size() && Digito(e[p + 1]) && e[p - 1] == ' ';
            break;
        }
        case 'G': ok = Termina(e, "(-"); break;
        case 'H': {
            const auto p = e.rfind(" I{");
            // For H, " I{" is followed by a digit and no '/' has appeared after it yet. So " I{5"
            // passes and " I{5/3}" fails.
            ok = p != std::string::npos && p + 3 < e.size() && Digito(e[p + 3]) && e.find('/', p) == std::string::npos;
            break;
        }
        case 'I': ok = Termina(e, ")") && (e.rfind(" T(") != std::string::npos || e.rfind(" R(") != std::string::npos); break;
        // For J, the expression ends with '}' and contains a '/' after the last " I{", as in "
        // I{5/2}".
        case 'J': ok = Termina(e, "}") && e.find('/', e.rfind(" I{")) != std::string::npos; break;
        case 'K': ok = Termina(e, " XY"); break;
        case 'M': ok = Termina(e, " s(") || Termina(e, " S(") || Termina(e, " d("); break;
        case 'N': ok = Termina(e, " s{") || Termina(e, " S{") || Termina(e, " d{"); break;
        case 'O': ok = Termina(e, ")"); break;
        // For P, a note is the last thing written, as in " s{3".
        case 'P': ok = !e.empty() && Digito(e.back()); break;
        default: break;  // L, Q: whatever ended the chain
    }
    return ok ? "" : "expression does not fit the state";
}

}  // namespace

TEST(Robustez, SequenciaAleatoriaDeTeclas) {
#if defined(__SANITIZE_ADDRESS__)
    // Runs twice as many keys when built with AddressSanitizer.
    int Teclas = 400000;
#else
    int Teclas = 200000;
#endif
    // Longer runs, or other sequences, on demand.
    unsigned semente = 20011;
    // Environment overrides for the key count and the seed. atoi and atol give 0 for text that is
    // not a number, which means no keys are pressed.
    if (const char* n = std::getenv("QUIRAL_ROBUSTEZ_TECLAS")) Teclas = std::atoi(n);
    if (const char* n = std::getenv("QUIRAL_ROBUSTEZ_SEMENTE")) semente = static_cast<unsigned>(std::atol(n));
    std::vector<std::string> nomes;
    // The key pool is every name in the key table plus the three clear commands. escolha draws
    // each name with equal chance.
    for (const auto& t : TabelaDeTeclas()) nomes.emplace_back(t.Nome);
    for (const char* c : {"CLR", "CLROUT", "CLRALL"}) nomes.emplace_back(c);

    // A fixed seed makes mt19937 produce the same key sequence on every run, so a failure can be
    // reproduced by passing the same seed.
    std::mt19937 gerador(semente);
    std::uniform_int_distribution<std::size_t> escolha(0, nomes.size() - 1);
    Bancada b;
    // Echo on, so every key also runs the refresh that sets the play buttons, as the display tests
    // show.
    b.Eco.Ligado = true;
    std::vector<std::string> recentes;
    for (int i = 0; i < Teclas; ++i) {
        const std::string& nome = nomes[escolha(gerador)];
        b.Calc.Pressionar(nome);
        recentes.push_back(nome);
        // Only the last 30 keys are kept, for the failure message.
        if (recentes.size() > 30) recentes.erase(recentes.begin());
        // Keep the log from growing without end in this long run.
        if (b.Saida.Texto.size() > (1u << 20)) b.Saida.Texto.clear();
        const std::string erro = Incoerencia(b.Calc);
        if (!erro.empty()) {
            std::string ultimas;
            for (const auto& r : recentes) ultimas += r + " ";
            // FAIL returns from the test, so the first inconsistency ends the run and reports the
            // state, the lines and the recent keys.
            FAIL() << erro << " after key " << i << "; last keys: " << ultimas << "\nEstado=" << LetraDoEstado(b.Calc)
                   << " Entrada=[" << b.L(Entrada) << "] Expressao=[" << b.L(Expressao) << "] Trilha=["
                   << b.L(Trilha) << "]";
        }
    }
}
