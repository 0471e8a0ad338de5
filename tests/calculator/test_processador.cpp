// Whole key scripts against the working strings, the trail, the history and
// the log.  Each row starts from a fresh calculator (state R, empty trail);
// rows that need the trail of a reset begin with CLR.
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
    EXPECT_EQ(b.Calc.Estado, c.estado);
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
            EXPECT_EQ(b.Calc.Estado, "R");
            EXPECT_EQ(b.L(Entrada), "");
            EXPECT_EQ(b.L(Expressao), "");
            EXPECT_EQ(b.L(Resultado), "");
            EXPECT_EQ(b.L(Trilha), inicio.empty() ? "" : "R");
            EXPECT_EQ(b.Log(), "");
        }
    }
}

// Every operation key appends its own token and does its own kind of step;
// the one-step ones give what their routine gives for X.
TEST(Processador, CadaTeclaDeOperacaoTemSeuTokenESuaRotina) {
    struct Caso {
        const char* nome;
        const char* token;
        const char* estado;
        OperacaoSimples rotina;
    };
    const Caso casos[] = {
        {"ER", " ER", "B", ExcluirRepetidas},
        {"C", " C", "B", ComplementarConjunto},
        {"M5", " M5", "B", MultiplicarPor5},
        {"M7", " M7", "B", MultiplicarPor7},
        {"R", " R", "B", RetrogradarConjunto},
        {"Vi", " Vi", "L", CalcularVetorIntervalar},
        {"VI", " VI", "L", CalcularVetorDeIndices},
        {"FP", " FP", "L", CalcularFormaPrima},
        {"FN", " FN", "L", CalcularFormaNormal},
        {"iO", " iO", "L", CalcularIntervalosOrdenados},
        {"Ci", " Ci", "L", CalcularClassesIntervalares},
        {"SI", " SI", "L", CalcularSimetriaInversional},
        {"ST", " ST", "L", CalcularSimetriaTransposicional},
        {"XS", " XS", "L", CalcularEixos},
        {"MD", " MD", "L", nullptr},
        {"CC", " CC", "L", nullptr},
        {"MI", " MI", "L", nullptr},
        {"Ti", " T(", "D", nullptr},
        {"Rp", " R(", "D", nullptr},
        {"Tn", " T", "C", nullptr},
        {"In", " I", "C", nullptr},
        {"Ix", " I{", "E", nullptr},
        {"sn", " s(", "M", nullptr},
        {"Sn", " S(", "M", nullptr},
        {"dn", " d(", "M", nullptr},
        {"sb", " s{", "N", nullptr},
        {"Sb", " S{", "N", nullptr},
        {"db", " d{", "N", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("key: ") + c.nome);
        Bancada b;
        b.Teclas(std::string("0 4 7 1 ") + c.nome);
        EXPECT_EQ(b.L(Expressao), c.token);
        EXPECT_EQ(b.Calc.Estado, c.estado);
        if (c.rotina) {
            EXPECT_EQ(b.L(Resultado), c.rotina(" 0 4 7 1"));
        }
    }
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
        {"Ti", false},          {"0 Ti", true},        {"0 Ti =", true},       {"0 Ti 5", false},
        {"0 Rp", true},         {"0 Tn", false},       {"0 sn", true},         {"0 Sn", true},
        {"0 dn", true},         {"0 sb", false},       {"0 sn 5", false},      {"0 sn R", true},
        {"0 Ti 5 BS", true},    {"0 Ti - BS", true},   {"0 Ti - 5 BS", true},  {"0 Ti 5 R BS", false},
        {"0 Ti CLR", false},    {"0 Ti -", true},      {"0 Ti - 5", false},    {"0 Ti R", true},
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

// The parameter is read back out of the expression text, whatever came before.
TEST(Processador, UltimaOperacaoLidaDaExpressao) {
    struct Caso {
        const char* expressao;
        std::function<std::string(const std::string&)> resultado;
    };
    const Caso casos[] = {
        {" T(5) R(2)", [](const std::string& o) { return RodarConjunto(o, "2"); }},
        {" I{5/3} T7", [](const std::string& o) { return TransporNota(o, "7"); }},
        {" I{5}", [](const std::string& o) { return InverterEixo(o, "5"); }},
        {" I{0}", [](const std::string& o) { return InverterEixo(o, "0"); }},
        {" I{5/3}", [](const std::string& o) { return InverterEixo(o, "5/3"); }},
        {" T(-5)", [](const std::string& o) { return TransporIntervalo(o, "-5"); }},
        {" T10", [](const std::string& o) { return TransporNota(o, "10"); }},
        {" R I11", [](const std::string& o) { return InverterNota(o, "11"); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("expression: ") + c.expressao);
        Bancada b;
        b.Calc.Linhas[Operando] = " 2 6 9";
        b.Calc.Linhas[Expressao] = c.expressao;
        b.Calc.AvaliarUltimaOperacao();
        EXPECT_EQ(b.L(Resultado), c.resultado(" 2 6 9"));
        EXPECT_EQ(b.L(Operando), b.L(Resultado));
        EXPECT_EQ(b.Calc.Historico.Contagem, 1);
    }
    // The braces of a final b keep their blanks; the listing gets "3 4".
    Bancada b;
    b.Calc.Linhas[Operando] = X;
    b.Calc.Linhas[Entrada] = X;
    b.Calc.Linhas[Expressao] = " T(5) s{3 4}";
    b.Calc.AvaliarUltimaOperacao();
    EXPECT_EQ(b.Log(), "Original:  0 4 7\n  T(5) s{3 4}\n" + LogDe(BComoSubconjunto(X, "3 4")));
    // Tokens without a parameter apply nothing.
    for (const char* e : {" R", " C", " FP", " T(5) XY", " ST", " SI"}) {
        Bancada n;
        n.Calc.Linhas[Operando] = X;
        n.Calc.Linhas[Expressao] = e;
        n.Calc.AvaliarUltimaOperacao();
        EXPECT_EQ(n.L(Resultado), "") << e;
        EXPECT_EQ(n.Log(), "") << e;
    }
}
