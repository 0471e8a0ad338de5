// Whole key scripts against the working strings, the trail, the history and
// the log.  Each row starts from a fresh calculator (state R, empty trail);
// rows that need the trail of a reset begin with CLR.
#include <array>
#include <optional>
#include <set>

#include "tests/calculator/Bancada.h"

namespace {

constexpr const char* X = " 0 4 7";
constexpr int NaoVer = -1;

struct CasoEstado {
    const char* teclas;
    const char* estado;
    const char* entrada;
    const char* expressao;
    const char* resultado;  // nullptr: not checked
    const char* operando;   // nullptr: not checked
    const char* trilha;
    const char* historico;  // nullptr: not checked
    int contagem;           // NaoVer: not checked
};

void VerificarEstado(const CasoEstado& c) {
    SCOPED_TRACE(std::string("keys: ") + c.teclas);
    Bancada b;
    b.Teclas(c.teclas);
    EXPECT_EQ(LetraDoEstado(b.Calc), c.estado);
    EXPECT_EQ(b.L(Entrada), c.entrada);
    EXPECT_EQ(b.L(Expressao), c.expressao);
    if (c.resultado) {
        EXPECT_EQ(b.L(Resultado), c.resultado);
    }
    if (c.operando) {
        EXPECT_EQ(b.L(Operando), c.operando);
    }
    EXPECT_EQ(b.L(Trilha), c.trilha);
    if (c.historico) {
        EXPECT_EQ(b.Calc.Historico.Texto, c.historico);
    }
    if (c.contagem != NaoVer) {
        EXPECT_EQ(b.Calc.Historico.Contagem, c.contagem);
    }
}

void VerificarTabela(std::initializer_list<CasoEstado> casos) {
    for (const auto& c : casos) VerificarEstado(c);
}

}  // namespace

TEST(Processador, ExemploCompletoPassoAPasso) {
    VerificarTabela({
        {"0", "A", " 0", "", "", "", "A", "", 0},
        {"CLR 0", "A", " 0", "", "", "", "RA", "", 0},
        {"CLR 0 4 7", "A", X, "", "", "", "RAAA", "", 0},
        {"CLR 0 4 7 Ti", "D", X, " T(", "", X, "D", "", 0},
        {"CLR 0 4 7 Ti 5", "I", X, " T(5)", " 5 9 0", " 5 9 0", "DI", " 5 9 0%", 1},
        {"CLR 0 4 7 Ti 5 R", "B", X, " T(5) R", " 0 9 5", " 0 9 5", "DIB", " 5 9 0% 0 9 5%", 2},
        {"CLR 0 4 7 Ti 5 R =", "Q", X, " T(5) R", " 0 9 5", X, "", " 5 9 0% 0 9 5%", 2},
        {"A B", "A", " 10 11", "", "", "", "AA", "", 0},
    });
}

TEST(Processador, ParametrosMenosEValoresPorOmissao) {
    VerificarTabela({
        // minus: only after " T(" or " R(", and only once
        {"0 4 7 Ti - 5", "I", X, " T(-5)", " 7 11 2", " 7 11 2", "DGI", nullptr, 1},
        {"0 4 7 Ti - -", "G", X, " T(-", "", X, "DG", "", 0},
        {"0 4 7 Rp - 2", "I", X, " R(-2)", " 4 7 0", nullptr, "DGI", nullptr, 1},
        {"0 4 7 -", "A", X, "", "", "", "AAA", "", 0},
        {"0 4 7 R -", "B", X, " R", " 7 4 0", nullptr, "B", nullptr, 1},
        {"0 4 7 Tn -", "C", X, " T", "", X, "C", "", 0},
        // defaults closed by completion and by the next operation key
        {"0 4 7 Ti =", "Q", X, " T(0)", X, X, "", nullptr, 1},
        {"0 4 7 Ti R", "B", X, " T(0) R", " 7 4 0", nullptr, "DIB", " 0 4 7% 7 4 0%", 2},
        {"0 4 7 Tn R", "B", X, " T0 R", " 7 4 0", nullptr, "CFB", " 0 4 7% 7 4 0%", 2},
        {"0 4 7 Tn 5", "F", X, " T5", " 5 9 0", nullptr, "CF", nullptr, 1},
        {"0 4 7 Tn 5 3", "F", X, " T5", " 5 9 0", nullptr, "CF", nullptr, 1},
        {"0 4 7 In 7", "F", X, " I7", " 7 3 0", nullptr, "CF", nullptr, 1},
        {"0 4 7 Tn A", "F", X, " T10", " 10 2 5", nullptr, "CF", nullptr, 1},
        {"0 4 7 Ix 5 3", "J", X, " I{5/3}", " 8 4 1", nullptr, "EHJ", nullptr, 1},
        {"0 4 7 Ix 5", "H", X, " I{5", "", X, "EH", "", 0},
        {"0 4 7 Ix 5 =", "Q", X, " I{5}", " 10 6 3", X, "", nullptr, 1},
        {"0 4 7 Ix 5 R", "B", X, " I{5} R", " 3 6 10", nullptr, "EHB", " 10 6 3% 3 6 10%", 2},
        {"0 4 7 Ix R", "B", X, " I{0} R", " 5 8 0", nullptr, "EHB", " 0 8 5% 5 8 0%", 2},
        {"0 4 7 Ix =", "Q", X, " I{0}", " 0 8 5", X, "", nullptr, 1},
        {"0 4 7 Ti 5 R M7", "B", X, " T(5) R M7", " 0 3 11", " 0 3 11", "DIBB", nullptr, 3},
        {"0 4 7 Ti 5 Ti 7", "I", X, " T(5) T(7)", " 0 4 7", nullptr, "DIDI", " 5 9 0% 0 4 7%", 2},
    });
}

TEST(Processador, SubconjuntosEsperamOArgumento) {
    VerificarTabela({
        {"0 4 7 sn", "M", X, " s(", "", X, "M", "", 0},
        {"0 4 7 sn =", "Q", X, " s(u)", "", X, "", "", 0},
        {"0 4 7 sn 2", "O", X, " s(2)", "", X, "O", "", 0},
        {"0 4 7 sn 2 3 =", "O", X, " s(2)", "", X, "O", "", 0},
        {"0 4 7 sb 3 4", "P", X, " s{3 4", "", X, "NPP", "", 0},
        {"0 4 7 sb 3 4 =", "Q", X, " s{3 4}", "", X, "", "", 0},
        {"0 4 7 sb =", "N", X, " s{", "", X, "N", "", 0},
        {"0 4 7 Sb 1 =", "Q", X, " S{1}", "", X, "", "", 0},
        {"0 4 7 db 0 4 =", "Q", X, " d{0 4}", "", X, "", "", 0},
        {"0 4 7 R sn 5", "O", X, " R s(5)", "", X, "O", "", 0},
        // operation keys, completion and XY wait while an argument is missing
        {"0 4 7 sn R Ti FP XY MD", "M", X, " s(", "", X, "M", "", 0},
        {"0 4 7 sb R FP XY", "N", X, " s{", "", X, "N", "", 0},
        {"0 4 7 sb 3 R FP XY -", "P", X, " s{3", "", X, "NP", "", 0},
        {"0 4 7 Ti - R FP XY =", "G", X, " T(-", "", X, "DG", "", 0},
    });
}

TEST(Processador, AnaliseRelatorioETrocaTerminamACadeia) {
    VerificarTabela({
        {"0 4 7 FP", "L", X, " FP", nullptr, X, "", "", 0},
        {"0 4 7 R FP", "L", X, " R FP", nullptr, X, "", "", 0},
        {"0 4 7 R FP Ti 5", "I", X, " T(5)", " 5 9 0", " 5 9 0", "DI", " 5 9 0%", 1},
        {"0 4 7 R MD", "L", X, " R MD", "", X, "", "", 0},
        {"0 4 7 FP =", "L", X, " FP", nullptr, X, "", "", 0},
        {"0 4 7 Ti 5 XY", "K", " 5 9 0", " T(5) XY", X, " 5 9 0", "", "", 0},
        {"0 4 7 Ti 5 XY XY", "K", X, " T(5) XY XY", " 5 9 0", X, "", "", 0},
        {"0 4 7 Ti 5 XY R", "B", " 5 9 0", " R", " 0 9 5", " 0 9 5", "B", " 0 9 5%", 1},
        {"0 4 7 Ti 5 = XY", "K", " 5 9 0", " T(5) XY", X, " 5 9 0", "", "", 0},
        // a pending parameter is left open and not applied
        {"0 4 7 Ti XY", "K", "", " T( XY", X, "", "", "", 0},
        {"0 4 7 XY", "A", X, "", "", "", "AAA", "", 0},
        {"0 4 7 =", "A", X, "", "", "", "AAA", "", 0},
        // after completion: notes and completion are ignored, an operation starts on X
        {"0 4 7 R = 5 =", "Q", X, " R", " 7 4 0", X, "", nullptr, NaoVer},
        {"0 4 7 R = Ti 5", "I", X, " T(5)", " 5 9 0", " 5 9 0", "DI", " 5 9 0%", 1},
    });
}

TEST(Processador, EstadoRIgnoraTudoMenosNotas) {
    for (const auto& tecla : TabelaDeTeclas()) {
        if (tecla.Tipo == TTipoTecla::Nota || tecla.Nome.empty()) continue;
        for (const std::string inicio : {"", "CLR ", "0 4 CLR "}) {
            const std::string teclas = inicio + std::string(tecla.Nome);
            SCOPED_TRACE("keys: " + teclas);
            Bancada b;
            b.Teclas(teclas);
            EXPECT_EQ(LetraDoEstado(b.Calc), "R");
            EXPECT_EQ(b.L(Entrada), "");
            EXPECT_EQ(b.L(Expressao), "");
            EXPECT_EQ(b.L(Resultado), "");
            EXPECT_EQ(b.L(Trilha), inicio.empty() ? "" : "R");
            EXPECT_EQ(b.Log(), "");
        }
    }
}

// ---------------------------------------------------------------------------
// Every key of the key table in every state.  What the key must do is worked
// out here from the processor's rules (what a note, an operation key, the
// minus, completion, XY, backspace and scrolling do in each state), from
// the key's kind alone.  Results of operations are compared with the same
// key pressed on a calculator of its own whose X is the value the rules say
// the key works on: X itself, the chain's value, or the pending step closed
// with its default.

namespace regras {

// All a user or a later key can see of a calculator.
struct TFoto {
    std::string Estado;
    TLinhas Linhas;
    std::string Historico;
    int Contagem = 0;
    std::array<std::string, 3> Visor;
    bool Numeros = false;
    std::string Espera;
    std::string Log;
    std::size_t Ecos = 0;
    std::array<std::uint8_t, 3> Deslocamentos{};
};

TFoto Foto(const Bancada& b) {
    return {LetraDoEstado(b.Calc), b.Calc.Linhas,  b.Calc.Historico.Texto, b.Calc.Historico.Contagem,
            b.Visor.Linhas, b.Visor.Numeros, b.Visor.Espera,        b.Log(),
            b.Eco.Notas.size(), b.Calc.Deslocamentos};
}

// Backspace gives back the calculator as it was before the last step, but
// for what was said and heard: the log and the echo.
void CompararSemLogNemEco(const TFoto& a, const TFoto& b) {
    EXPECT_EQ(a.Estado, b.Estado);
    for (int i = Operando; i <= Trilha; ++i) EXPECT_EQ(a.Linhas[i], b.Linhas[i]) << "line " << i;
    EXPECT_EQ(a.Historico, b.Historico);
    EXPECT_EQ(a.Contagem, b.Contagem);
    EXPECT_EQ(a.Visor, b.Visor);
    EXPECT_EQ(a.Numeros, b.Numeros);
    EXPECT_EQ(a.Espera, b.Espera);
    EXPECT_EQ(a.Deslocamentos, b.Deslocamentos);
}

void Comparar(const TFoto& a, const TFoto& b) {
    CompararSemLogNemEco(a, b);
    EXPECT_EQ(a.Log, b.Log);
    EXPECT_EQ(a.Ecos, b.Ecos);
}

// A set text as key names: " 6 0 11" -> "6 0 11".
std::string Notas(const std::string& conjunto) { return conjunto.empty() ? "" : conjunto.substr(1); }

// The calculator after X = conjunto and then the keys, on a bench of its own.
TFoto Sozinha(const std::string& conjunto, const std::string& teclas) {
    Bancada b;
    b.Teclas(Notas(conjunto) + " " + teclas);
    return Foto(b);
}

// What the keys wrote after the "Original: " header and their expression line.
std::string Bloco(const std::string& conjunto, const std::string& teclas) {
    std::string log = Sozinha(conjunto, teclas).Log;
    for (int i = 0; i < 2; ++i) log.erase(0, log.find('\n') + 1);
    return log;
}

bool Em(char c, std::string_view letras) { return letras.find(c) != std::string_view::npos; }

// A state reached by keys, with what the rules need to know of how.
struct TExemplar {
    const char* Teclas;
    const char* Pendente;  // the keys, after the chain, of the step waiting for its argument
    const char* Anterior;  // the calculator backspace gives back; nullptr where backspace does nothing
};

// X ' 7 1 0 6', R makes a chain under way, then the step of each state.
constexpr TExemplar Exemplares[] = {
    {"", nullptr, nullptr},
    {"CLR", nullptr, nullptr},
    {"0 4 CLR", nullptr, nullptr},
    {"7 1 0 6", nullptr, "7 1 0"},
    {"7 1 0 6 R M7", nullptr, "7 1 0 6 R"},
    {"7 1 0 6 R Tn", "Tn", "7 1 0 6 R"},
    {"7 1 0 6 R In", "In", "7 1 0 6 R"},
    {"7 1 0 6 R Ti", "Ti", "7 1 0 6 R"},
    {"7 1 0 6 R Rp", "Rp", "7 1 0 6 R"},
    {"7 1 0 6 R Ix", "Ix", "7 1 0 6 R"},
    {"7 1 0 6 R Tn 5", nullptr, "7 1 0 6 R Tn"},
    {"7 1 0 6 R Ti -", "Ti -", "7 1 0 6 R Ti"},
    {"7 1 0 6 R Ix 5", "Ix 5", "7 1 0 6 R Ix"},
    {"7 1 0 6 R Ix 5 M7 BS", nullptr, "7 1 0 6 R Ix"},  // ' I{5}' closed and applied
    {"7 1 0 6 R Ti 5", nullptr, "7 1 0 6 R Ti"},
    {"7 1 0 6 R Ix 5 3", nullptr, "7 1 0 6 R Ix 5"},
    {"7 1 0 6 R XY", nullptr, nullptr},
    {"7 1 0 6 R FP", nullptr, nullptr},
    {"7 1 0 6 R MD", nullptr, nullptr},
    {"7 1 0 6 R sn", "sn", "7 1 0 6 R"},
    {"7 1 0 6 R Sn", "Sn", "7 1 0 6 R"},
    {"7 1 0 6 R sb", "sb", "7 1 0 6 R"},
    {"7 1 0 6 R sn 3", nullptr, nullptr},
    {"7 1 0 6 R sb 0", "sb 0", "7 1 0 6 R sb"},
    {"7 1 0 6 R =", nullptr, nullptr},
};

// What the rules say a key does.  Unset fields are not checked.
struct TPrevisto {
    bool Ignorada = false;  // nothing changes but the scroll offsets
    std::string Estado, Entrada, Expressao;
    std::optional<std::string> Resultado, Operando;
    int Contagem = 0;
    std::string LogNovo;
    std::optional<bool> Numeros;  // nullopt: as they were
    bool Eco = false;             // the note sounds
    char FimDaTrilha = '\0';      // '\0': the trail is emptied; else its last letter
};

// The waiting states, where the display says what is missing.
constexpr std::string_view Esperas = "CDEGHMNP";

TPrevisto Prever(const TDefinicaoTecla& tecla, const TExemplar& ex, const TFoto& antes) {
    TPrevisto p;
    const char e = antes.Estado[0];
    const std::string& x = antes.Linhas[Entrada];
    const std::string& expr = antes.Linhas[Expressao];
    const std::string& y = antes.Linhas[Resultado];
    const bool eixoFechado = e == 'H' && !expr.empty() && expr.back() == '}';
    const bool pendente = Em(e, "CDE") || (e == 'H' && !eixoFechado);  // a default closes it
    const std::string fechamento = e == 'C' ? "0" : e == 'D' ? "0)" : e == 'E' ? "0}" : pendente ? "}" : "";
    // The value the pending step gives when closed with its default.
    const auto fechado = [&] { return Sozinha(y, std::string(ex.Pendente) + " =").Linhas[Resultado]; };
    const auto ignorar = [&] { p.Ignorada = true; return p; };
    // A recorded step: the new state, and its letter at the end of the trail.
    const auto chegar = [&](char letra) {
        p.Estado = std::string(1, letra);
        p.FimDaTrilha = letra;
    };
    p.Estado = antes.Estado;
    p.Entrada = x;
    p.Expressao = expr;
    p.Contagem = antes.Contagem;

    if (tecla.Tipo == TTipoTecla::Nota) {
        const int v = tecla.Tecla.Codigo <= '9' ? tecla.Tecla.Codigo - '0' : tecla.Tecla.Codigo - 'A' + 10;
        const std::string t = std::to_string(v);
        const std::string nome(tecla.Nome);
        p.Eco = Em(e, "RACENP") || (e == 'H' && !eixoFechado);
        p.Numeros = false;  // an argument hides the labels
        switch (e) {
            case 'R':
                p.Entrada = " " + t;
                p.Expressao = "";
                p.Resultado = "";
                p.Numeros.reset();
                chegar('A');
                return p;
            case 'A':
                p.Entrada = x + " " + t;
                p.Numeros.reset();
                chegar('A');
                return p;
            case 'C':
            case 'D':
            case 'G':
            case 'H':
                if (eixoFechado) return ignorar();
                p.Expressao = expr + (e == 'C' ? t : e == 'H' ? "/" + t + "}" : t + ")");
                chegar(e == 'C' ? 'F' : e == 'H' ? 'J' : 'I');
                p.Resultado = p.Operando = Sozinha(y, std::string(ex.Pendente) + " " + nome).Linhas[Resultado];
                p.Contagem = antes.Contagem + 1;
                return p;
            case 'E':
            case 'N':
            case 'P':
                p.Expressao = expr + (e == 'P' ? " " : "") + t;
                chegar(e == 'E' ? 'H' : 'P');
                p.Resultado = y;
                return p;
            case 'M':
                p.Expressao = expr + t + ")";
                chegar('O');
                p.Resultado = "";
                p.Operando = x;
                p.Contagem = 0;
                p.LogNovo = " " + p.Expressao + "\n" + Bloco(y, std::string(ex.Pendente) + " " + nome);
                return p;
            default: return ignorar();
        }
    }

    if (tecla.Tipo != TTipoTecla::Controle) {  // an operation key
        if (!Em(e, "ABCDEFHIJKLOQ")) return ignorar();
        const bool nova = Em(e, "AKLOQ");  // a new expression on X
        const std::string operando = nova ? x : pendente ? fechado() : y;
        p.Expressao = (nova ? std::string() : expr + fechamento) + std::string(tecla.Token);
        p.Contagem = nova ? 0 : antes.Contagem + (pendente ? 1 : 0);
        const std::string cabecalho = e == 'A' ? "Original: " + x + "\n" : "";
        const std::string nome(tecla.Nome);
        switch (tecla.Tipo) {
            case TTipoTecla::Transformacao:
                chegar('B');
                p.Resultado = p.Operando = Sozinha(operando, nome).Linhas[Resultado];
                p.Contagem += 1;
                p.LogNovo = cabecalho;
                break;
            case TTipoTecla::Analise:
                p.Estado = "L";
                p.Resultado = Sozinha(operando, nome).Linhas[Resultado];
                p.Operando = x;
                p.Contagem = 0;
                p.LogNovo = cabecalho + " " + p.Expressao + ": " + *p.Resultado + "\n";
                break;
            case TTipoTecla::Relatorio:
                p.Estado = "L";
                p.Resultado = "";
                p.Operando = x;
                p.Contagem = 0;
                p.LogNovo = cabecalho + " " + p.Expressao + "\n" + Bloco(operando, nome);
                break;
            default:  // waits for its argument, on the value it will work on
                chegar(Letra(tecla.Estado));
                p.Resultado = pendente ? operando : y;
                p.Operando = operando;
                p.LogNovo = cabecalho;
                // The piano keys now stand for a number: the labels say so.
                if (tecla.Estado == TEstado::EsperaNumero || tecla.Estado == TEstado::EsperaTamanho) p.Numeros = true;
                break;
        }
        return p;
    }

    if (tecla.Tecla == Teclas::Menos) {
        if (e != 'D') return ignorar();
        p.Expressao = expr + "-";
        p.Resultado = y;
        chegar('G');
        return p;
    }
    if (tecla.Tecla == Teclas::Completar) {
        if (!Em(e, "BCDEFHIJMP")) return ignorar();
        const bool lista = e == 'M' || e == 'P';
        p.Expressao = expr + (e == 'M' ? "u)" : e == 'P' ? "}" : fechamento);
        p.Estado = "Q";
        p.Operando = x;
        // Completed, with or without its number, it waits for no number.
        p.Numeros = false;
        if (lista) {
            p.Resultado = "";
            p.Contagem = 0;
            p.LogNovo = " " + p.Expressao + "\n" + Bloco(y, std::string(ex.Pendente) + " =");
        } else {
            p.Resultado = pendente ? fechado() : y;
            p.Contagem = antes.Contagem + (pendente ? 1 : 0);
            p.LogNovo = " " + p.Expressao + ": " + *p.Resultado + "\n";
        }
        return p;
    }
    if (tecla.Tecla == Teclas::TrocarXY) {
        if (!Em(e, "BCDEFHIJKQ")) return ignorar();
        p.Entrada = y;
        p.Resultado = x;
        p.Operando = y;
        p.Expressao = expr + " XY";
        p.Estado = "K";
        p.Contagem = 0;
        p.LogNovo = "Original: " + y + "\n";
        return p;
    }
    // Scrolling moves nothing on lines this short; backspace is checked on its own.
    return ignorar();
}

}  // namespace regras

TEST(Processador, CadaTeclaEmCadaEstadoFazOQueAsRegrasDizem) {
    using namespace regras;
    std::set<char> estados;
    for (const TExemplar& ex : Exemplares) {
        Bancada inicio;
        inicio.Teclas(ex.Teclas);
        const TFoto antes = Foto(inicio);
        estados.insert(antes.Estado[0]);
        for (const TDefinicaoTecla& tecla : TabelaDeTeclas()) {
            SCOPED_TRACE("keys: " + std::string(ex.Teclas) + " then " +
                         std::string(tecla.Nome.empty() ? tecla.Controle : tecla.Nome) + " (state " + antes.Estado + ")");
            Bancada b;
            b.Teclas(ex.Teclas);
            b.Calc.PressionarBotao(tecla);
            const TFoto depois = Foto(b);

            if (tecla.Tecla == Teclas::Retrocesso) {
                EXPECT_EQ(depois.Log, antes.Log);
                EXPECT_EQ(depois.Ecos, antes.Ecos);
                if (ex.Anterior == nullptr) {
                    Comparar(depois, antes);
                    continue;
                }
                Bancada anterior;
                anterior.Teclas(ex.Anterior);
                CompararSemLogNemEco(depois, Foto(anterior));
                // Cut back to the bracket or the minus of " T(" / " R(": the
                // piano keys stand for a number again.
                EXPECT_EQ(depois.Numeros, depois.Estado == "D" || depois.Estado == "G");
                continue;
            }

            const TPrevisto p = Prever(tecla, ex, antes);
            if (p.Ignorada) {
                Comparar(depois, antes);
                continue;
            }
            EXPECT_EQ(depois.Estado, p.Estado);
            EXPECT_EQ(depois.Linhas[Entrada], p.Entrada);
            EXPECT_EQ(depois.Linhas[Expressao], p.Expressao);
            if (p.Resultado) {
                EXPECT_EQ(depois.Linhas[Resultado], *p.Resultado);
            }
            if (p.Operando) {
                EXPECT_EQ(depois.Linhas[Operando], *p.Operando);
            }
            EXPECT_EQ(depois.Visor, (std::array<std::string, 3>{depois.Linhas[Entrada], depois.Linhas[Expressao],
                                                                 depois.Linhas[Resultado]}));
            EXPECT_EQ(depois.Contagem, p.Contagem);
            EXPECT_EQ(depois.Log, antes.Log + p.LogNovo);
            EXPECT_EQ(depois.Ecos, antes.Ecos + (p.Eco ? 1 : 0));
            EXPECT_EQ(depois.Numeros, p.Numeros.value_or(antes.Numeros));
            if (p.FimDaTrilha == '\0') {
                EXPECT_EQ(depois.Linhas[Trilha], "");
            } else {
                EXPECT_FALSE(depois.Linhas[Trilha].empty());
                if (!depois.Linhas[Trilha].empty()) {
                    EXPECT_EQ(depois.Linhas[Trilha].back(), p.FimDaTrilha);
                }
            }
            // The display says what is missing exactly while something is.
            EXPECT_EQ(depois.Espera.empty(), !Em(depois.Estado[0], Esperas) ||
                                                 (depois.Estado == "H" && depois.Linhas[Expressao].back() == '}'));
        }
    }
    // Every state of the processor is among the examples.
    EXPECT_EQ(std::string(estados.begin(), estados.end()), "ABCDEFGHIJKLMNOPQR");
}

// What each operation key does, as a user checks it against the theory: the
// token it shows, what it waits for, the state it ends in and its result on
// the bottom line or in the log.  X ' 7 1 0 6' (class 4-9) has a different
// answer for every key, so a key bound to the wrong routine, token or waiting
// state fails here.
TEST(Processador, CadaTeclaDeOperacaoFazOQueSeuNomeDiz) {
    struct Caso {
        const char* conjunto;
        const char* teclas;     // the operation key first, then its argument
        const char* espera;     // what the display asks for right after the key
        const char* estado;
        const char* expressao;
        const char* resultado;
        const char* log;        // the log after the "Original: " header
    };
    const char* serie = "0 B 7 8 3 1 2 A 6 5 4 9";
    const Caso casos[] = {
        // transformations: the chain's value, nothing in the log before completion
        {"7 1 7 0 6", "ER", "", "B", " ER", " 7 1 0 6", ""},
        {"7 1 0 6", "C", "", "B", " C", " 2 3 4 5 8 9 10 11", ""},
        {"7 1 0 6", "M5", "", "B", " M5", " 11 5 0 6", ""},
        {"7 1 0 6", "M7", "", "B", " M7", " 1 7 0 6", ""},
        {"7 1 0 6", "R", "", "B", " R", " 6 0 1 7", ""},
        {"7 1 0 6", "Rp 1", "número?", "I", " R(1)", " 1 0 6 7", ""},
        {"7 1 0 6", "Rp - 1", "número?", "I", " R(-1)", " 6 7 1 0", ""},
        {"7 1 0 6", "In 5", "nota n?", "F", " I5", " 5 11 0 6", ""},
        {"7 1 0 6", "Ix 5 3", "eixo x?", "J", " I{5/3}", " 1 7 8 2", ""},
        {"7 1 0 6", "Ix 5 =", "eixo x?", "Q", " I{5}", " 3 9 10 4", "  I{5}:  3 9 10 4\n"},
        {"7 1 0 6", "Tn 5", "nota n?", "F", " T5", " 5 11 10 4", ""},
        {"7 1 0 6", "Ti 5", "número?", "I", " T(5)", " 0 6 5 11", ""},
        {"7 1 0 6", "Ti - 5", "número?", "I", " T(-5)", " 2 8 7 1", ""},
        // analyses: one line in the log at once
        {"7 1 0 6", "Vi", "", "L", " Vi", "200022", "  Vi: 200022\n"},
        {"7 1 0 6", "VI", "", "L", " VI", "242000242000", "  VI: 242000242000\n"},
        {"7 1 0 6", "FP", "", "L", " FP", " 0 1 6 7 (4-9)", "  FP:  0 1 6 7 (4-9)\n"},
        {"7 1 0 6", "FN", "", "L", " FN", " 0 1 6 7", "  FN:  0 1 6 7\n"},
        {"7 1 0 6", "iO", "", "L", " iO", "6 11 6 (1)", "  iO: 6 11 6 (1)\n"},
        {"7 1 0 6", "Ci", "", "L", " Ci", "6 1 6 (1)", "  Ci: 6 1 6 (1)\n"},
        {"7 1 0 6", "SI", "", "L", " SI", " 1 7", "  SI:  1 7\n"},
        {"7 1 0 6", "ST", "", "L", " ST", " 0 6", "  ST:  0 6\n"},
        {"7 1 0 6", "XS", "", "L", " XS", " 0/1-6/7 3/4-9/10", "  XS:  0/1-6/7 3/4-9/10\n"},
        // reports: a table in the log, nothing on the bottom line
        {serie, "MD", "", "L", " MD", "",
         "  MD\n"
         "   0 11  7  8  3  1  2 10  6  5  4  9\n   1  0  8  9  4  2  3 11  7  6  5 10\n"
         "   5  4  0  1  8  6  7  3 11 10  9  2\n   4  3 11  0  7  5  6  2 10  9  8  1\n"
         "   9  8  4  5  0 10 11  7  3  2  1  6\n  11 10  6  7  2  0  1  9  5  4  3  8\n"
         "  10  9  5  6  1 11  0  8  4  3  2  7\n   2  1  9 10  5  3  4  0  8  7  6 11\n"
         "   6  5  1  2  9  7  8  4  0 11 10  3\n   7  6  2  3 10  8  9  5  1  0 11  4\n"
         "   8  7  3  4 11  9 10  6  2  1  0  5\n   3  2 10 11  6  4  5  1  9  8  7  0\n"},
        {"7 1 0 6", "CC", "", "L", " CC", "", "  CC\n    [0167] [1278] [2389] [349A] [45AB] [56B0]\n"},
        {"7 1 0 6", "MI", "", "L", " MI", "",
         "  MI\n     |  7  1  0  6\n ————|—————————————\n   7 |  2  8  7  1\n   1 |  8  2  1  7\n"
         "   0 |  7  1  0  6\n   6 |  1  7  6  0\n"},
        // subsets and supersets: a listing in the log once the argument is there
        {"7 1 0 6", "Sn 5", "número?", "O", " S(5)", "",
         "  S(5)\n  [01267] (5-7):     [01267] [01567] [67801] [67B01]\n"
         "  [01367] (5-19):    [01367] [01467] [67901] [67A01]\n"},
        {"7 1 0 6", "sn 3", "número?", "O", " s(3)", "", "  s(3)\n  [016] (3-5):     [701] [167] [670] [016]\n"},
        {"7 1 0 6", "dn 3", "número?", "O", " d(3)", "", "  d(3)\n  [016] (3-5):     [701] [016]\n"},
        {"7 1 0 6", "Sb 0 1 2 6 7 =", "notas b?", "Q", " S{0 1 2 6 7}", "",
         "  S{0 1 2 6 7}\n  [01267] (5-7):     [01267] [01567] [67801] [67B01]\n"},
        {"7 1 0 6", "sb 0 1 =", "notas b?", "Q", " s{0 1}", "", "  s{0 1}\n  [01]:   [67] [01]\n"},
        {"7 1 0 6", "db 0 1 =", "notas b?", "Q", " d{0 1}", "", "  d{0 1}\n  [01]:   [01]\n"},
    };
    std::set<std::string> vistas;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("keys: ") + c.conjunto + " " + c.teclas);
        std::istringstream in(c.teclas);
        std::string tecla, resto;
        in >> tecla;
        std::getline(in, resto);
        vistas.insert(tecla);
        Bancada b;
        b.Teclas(c.conjunto);
        b.Teclas(tecla);
        EXPECT_EQ(b.Visor.Espera, c.espera);
        b.Teclas(resto);
        EXPECT_EQ(LetraDoEstado(b.Calc), c.estado);
        EXPECT_EQ(b.Visor.Linhas[1], c.expressao);
        EXPECT_EQ(b.Visor.Linhas[2], c.resultado);
        EXPECT_EQ(b.Log(), "Original: " + b.L(Entrada) + "\n" + c.log);
    }
    // Every operation key of the table has its case here.
    for (const auto& t : TabelaDeTeclas())
        if (t.Tipo != TTipoTecla::Nota && t.Tipo != TTipoTecla::Controle) {
            EXPECT_TRUE(vistas.count(std::string(t.Nome))) << "no case for " << t.Nome;
        }
}

// The output window opens for the keys whose result is a table or a listing
// in the log (a line with the expression alone, then the routine's lines), so
// that the user sees it; and for the output window's own completion button.
// A key whose result is on the bottom line leaves it closed.
TEST(Processador, AbremASaidaAsTeclasQueEscrevemNoLog) {
    for (const TDefinicaoTecla& tecla : TabelaDeTeclas()) {
        SCOPED_TRACE(std::string(tecla.Nome.empty() ? tecla.Controle : tecla.Nome));
        Bancada b;
        b.Teclas("7 1 0 6");
        b.Calc.PressionarBotao(tecla);
        // The argument, if the key waits for one, and completion.
        b.Teclas("5");
        if (LetraDoEstado(b.Calc) == "H" || LetraDoEstado(b.Calc) == "P") b.Teclas("=");
        const bool bloco = b.Log().find("\n " + b.L(Expressao) + "\n") != std::string::npos;
        if (tecla.Tipo != TTipoTecla::Nota && tecla.Tipo != TTipoTecla::Controle) {
            EXPECT_EQ(AbreSaida(tecla.Seguimento), bloco);
        } else {
            // Of the rest, only the output window's "=": it completes as "=" does.
            EXPECT_EQ(AbreSaida(tecla.Seguimento), tecla.Controle == "bt_Saida");
        }
    }
    Bancada a, b;
    a.Teclas("7 1 0 6 R");
    b.Teclas("7 1 0 6 R");
    a.Calc.PressionarBotao(*ProcurarTecla("="));
    b.Calc.PressionarBotao(*ProcurarBotao("bt_Saida"));
    EXPECT_EQ(LetraDoEstado(a.Calc), "Q");
    EXPECT_EQ(a.Log(), b.Log());
    EXPECT_EQ(a.Calc.Linhas, b.Calc.Linhas);
    EXPECT_EQ(a.Visor.Linhas, b.Visor.Linhas);
}

TEST(Processador, EcoSoDasNotasQueSaoAlturas) {
    struct Caso {
        const char* teclas;
        std::vector<int> notas;
    };
    const Caso casos[] = {
        {"0 4 7 Ti 5 R", {60, 64, 67}},
        {"A B", {70, 71}},
        {"0 Ix 5 3", {60, 65, 63}},
        {"0 sb 3 4", {60, 63, 64}},
        {"0 Tn 5", {60, 65}},
        {"0 sn 5", {60}},
        {"0 R 5", {60}},
        {"0 Ti 5 = 7 FP 8", {60}},
        {"CLR 2", {62}},
        {"0 Ix 5 R BS 3", {60, 65}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("keys: ") + c.teclas);
        Bancada b;
        b.Teclas(c.teclas);
        EXPECT_EQ(b.Eco.Notas, c.notas);
    }
}

TEST(Processador, RotulosDosNumeros) {
    struct Caso {
        const char* teclas;
        bool visiveis;
    };
    const Caso casos[] = {
        {"Ti", false},          {"0 Ti", true},        {"0 Ti =", false},       {"0 Ti 5", false},
        {"0 Rp", true},         {"0 Tn", false},       {"0 sn", true},         {"0 Sn", true},
        {"0 dn", true},         {"0 sb", false},       {"0 sn 5", false},      {"0 sn R", true},
        {"0 Ti 5 BS", true},    {"0 Ti - BS", true},   {"0 Ti - 5 BS", true},  {"0 Ti 5 R BS", false},
        {"0 Ti CLR", false},    {"0 Ti -", true},      {"0 Ti - 5", false},    {"0 Ti R", true},
        {"0 sn =", false},      {"0 Sn =", false},     {"0 dn =", false},      {"0 Rp =", false},
        {"0 Ti - =", true},     {"0 Ti 5 =", false},   {"0 Rp 1 R =", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("keys: ") + c.teclas);
        Bancada b;
        b.Teclas(c.teclas);
        EXPECT_EQ(b.Visor.Numeros, c.visiveis);
    }
}

TEST(Processador, LinhasDoLog) {
    struct Caso {
        const char* teclas;
        std::function<std::string()> esperado;
    };
    const std::string orig = "Original:  0 4 7\n";
    const Caso casos[] = {
        {"0 4 7 Ti 5 R =", [&] { return orig + "  T(5) R:  0 9 5\n"; }},
        {"0 4 7", [&] { return std::string(); }},
        {"0 4 7 Ti", [&] { return orig; }},
        {"0 4 7 FP", [&] { return orig + "  FP: " + CalcularFormaPrima(X) + "\n"; }},
        {"0 4 7 Ti 5 FP", [&] { return orig + "  T(5) FP: " + CalcularFormaPrima(" 5 9 0") + "\n"; }},
        {"0 4 7 MD", [&] { return orig + "  MD\n" + LogDe(EscreverMatrizDodecafonica(X)); }},
        {"0 4 7 sn =", [&] { return orig + "  s(u)\n" + LogDe(SubconjuntosDeN(X, "u")); }},
        {"0 4 7 sb 3 4 =", [&] { return orig + "  s{3 4}\n" + LogDe(BComoSubconjunto(X, "3 4")); }},
        {"0 4 7 Ti 5 Sn 9", [&] { return orig + "  T(5) S(9)\n" + LogDe(SuperconjuntosDeN(" 5 9 0", "9")); }},
        {"0 4 7 Ti 5 XY", [&] { return orig + "Original:  5 9 0\n"; }},
        {"0 4 7 Ti 5 = Ti 7 =", [&] { return orig + "  T(5):  5 9 0\n  T(7):  7 11 2\n"; }},
        {"0 4 7 Ti 5 = FP", [&] { return orig + "  T(5):  5 9 0\n  FP: " + CalcularFormaPrima(X) + "\n"; }},
        {"0 4 7 R = CLR 1 2 R =", [&] { return orig + "  R:  7 4 0\nOriginal:  1 2\n  R:  2 1\n"; }},
        {"0 4 7 Ix 5 R BS =", [&] { return orig + "  I{5}:  10 6 3\n"; }},
        // clearing the output
        {"0 4 7 Ti 5 = CLROUT", [&] { return orig; }},
        {"CLROUT", [&] { return std::string(); }},
        {"0 4 CLROUT 7 Ti", [&] { return orig; }},
        {"0 4 7 FP CLRALL", [&] { return std::string(); }},
        {"0 4 7 FP CLRALL 1 2 R =", [&] { return std::string("Original:  1 2\n  R:  2 1\n"); }},
        {"0 4 7 R CLROUT =", [&] { return orig + "  R:  7 4 0\n"; }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("keys: ") + c.teclas);
        Bancada b;
        b.Teclas(c.teclas);
        EXPECT_EQ(b.Log(), c.esperado());
    }
}

// The parameter is read back out of the expression text, whatever came
// before it: the last step is applied, with its own parameter, to the value
// the steps before it left.
TEST(Processador, UltimaOperacaoLidaDaExpressao) {
    const std::string x = " 2 6 9";
    struct Caso {
        const char* teclas;
        const char* expressao;
        std::function<std::string()> resultado;
    };
    const Caso casos[] = {
        {"Ti 5 Rp 2", " T(5) R(2)", [&] { return RodarConjunto(TransporIntervalo(x, "5"), "2"); }},
        {"Ix 5 3 Tn 7", " I{5/3} T7", [&] { return TransporNota(InverterEixo(x, "5/3"), "7"); }},
        {"Ix 5 =", " I{5}", [&] { return InverterEixo(x, "5"); }},
        {"Ix =", " I{0}", [&] { return InverterEixo(x, "0"); }},
        {"Ix 5 3", " I{5/3}", [&] { return InverterEixo(x, "5/3"); }},
        {"Ti - 5", " T(-5)", [&] { return TransporIntervalo(x, "-5"); }},
        {"Tn A", " T10", [&] { return TransporNota(x, "10"); }},
        {"R In B", " R I11", [&] { return InverterNota(RetrogradarConjunto(x), "11"); }},
        {"Rp - 1 1", " R(-1)", [&] { return RodarConjunto(x, "-1"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("keys: ") + c.teclas);
        Bancada b;
        b.Teclas("2 6 9 " + std::string(c.teclas));
        EXPECT_EQ(b.L(Expressao), c.expressao);
        EXPECT_EQ(b.L(Resultado), c.resultado());
    }
    // The braces of a final b keep their blanks: the listing gets "3 4", on
    // the value T(5) left.
    Bancada b;
    b.Teclas("0 4 7 Ti 5 sb 3 4 =");
    EXPECT_EQ(b.Log(), "Original:  0 4 7\n  T(5) s{3 4}\n" + LogDe(BComoSubconjunto(TransporIntervalo(X, "5"), "3 4")));
    // The analyses whose tokens begin like a listing's (" ST", " SI") write
    // their one line and nothing else, whatever key follows.
    for (const char* k : {"ST", "SI"}) {
        Bancada n;
        n.Teclas("0 4 7 R " + std::string(k) + " = 5 XY BS");
        EXPECT_EQ(n.Log(), "Original:  0 4 7\n  R " + std::string(k) + ": " + n.L(Resultado) + "\n") << k;
        EXPECT_EQ(LetraDoEstado(n.Calc), "L") << k;
    }
}

// The index of names gives what a walk down the key table gives, for every
// name of the table, and nothing for names that only resemble one.
TEST(Teclas, ProcurarPeloNomeComoUmaBuscaNaTabela) {
    auto naTabela = [](std::string_view nome) -> const TDefinicaoTecla* {
        for (const auto& d : TabelaDeTeclas())
            if (!d.Nome.empty() && d.Nome == nome) return &d;
        return nullptr;
    };
    for (const auto& d : TabelaDeTeclas()) {
        if (d.Nome.empty()) continue;
        EXPECT_EQ(ProcurarTecla(d.Nome), naTabela(d.Nome)) << d.Nome;
        const std::string nome(d.Nome);
        for (const std::string& parecido : {nome + '\0', nome + ' ', nome + nome, " " + nome, nome.substr(1)})
            EXPECT_EQ(ProcurarTecla(parecido), naTabela(parecido)) << '[' << parecido << ']';
    }
    using namespace std::string_view_literals;
    for (const std::string_view nome : {""sv, "CLR"sv, "sair"sv, "0123456789"sv, "\0"sv})
        EXPECT_EQ(ProcurarTecla(nome), nullptr) << '[' << nome << ']';
}
