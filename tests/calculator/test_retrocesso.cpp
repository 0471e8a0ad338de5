// Backspace: each trail letter cuts its own entry, and an applied step takes
// the chain's value back from the history.
#include "tests/calculator/Bancada.h"

namespace {

constexpr const char* X = " 0 4 7";

struct Caso {
    const char* teclas;
    const char* estado;
    const char* linha;  // Entrada for the rows marked so, else Expressao
    bool entrada;
    const char* resultado;
    const char* operando;
    const char* trilha;
    int contagem;
};

}  // namespace

TEST(Retrocesso, CadaLetraDaTrilhaCortaSuaEntrada) {
    const Caso casos[] = {
        // notes of X
        {"CLR 0 4 7 BS", "A", " 0 4", true, "", "", "RAA", 0},
        {"CLR 0 4 A BS", "A", " 0 4", true, "", "", "RAA", 0},
        {"CLR 0 4 A BS BS BS", "R", "", true, "", "", "R", 0},
        {"CLR 0 4 A BS BS BS BS", "R", "", true, "", "", "R", 0},
        {"0 BS", "R", "", true, "", "", "", 0},
        {"0 BS BS", "R", "", true, "", "", "", 0},
        // an operation token taken back right after the first operation key: Q, not A
        {"0 4 7 Ti BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 Ti BS 5", "Q", "", false, "", X, "", 0},
        {"0 4 7 Ti 5 BS", "D", " T(", false, "", X, "D", 0},
        {"0 4 7 Ti 5 BS BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 Ti 5 BS 7", "I", " T(7)", false, " 7 11 2", " 7 11 2", "DI", 1},
        {"0 4 7 R M7 BS", "B", " R", false, " 7 4 0", " 7 4 0", "B", 1},
        {"0 4 7 R M7 BS BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 Ix 5 3 BS", "H", " I{5", false, "", X, "EH", 0},
        {"0 4 7 Ix 5 3 BS 2", "J", " I{5/2}", false, " 7 3 0", " 7 3 0", "EHJ", 1},
        {"0 4 7 Ix 5 BS", "E", " I{", false, "", X, "E", 0},
        {"0 4 7 Ix R BS BS", "E", " I{", false, "", X, "E", 0},
        {"0 4 7 sb 3 A BS", "P", " s{3", false, "", X, "NP", 0},
        {"0 4 7 sb 3 A BS BS", "N", " s{", false, "", X, "N", 0},
        {"0 4 7 sb 3 A BS BS BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 sn BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 sn 5 BS", "O", " s(5)", false, "", X, "O", 0},
        {"0 4 7 sn 5 Sn BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 sn 5 R BS", "Q", "", false, "", X, "", 0},
        {"0 4 7 Ti - BS", "D", " T(", false, "", X, "D", 0},
        {"0 4 7 Ti - 5 BS", "G", " T(-", false, "", X, "DG", 0},
        {"0 4 7 Tn 5 BS", "C", " T", false, "", X, "C", 0},
        {"0 4 7 Tn A BS", "C", " T", false, "", X, "C", 0},
        {"0 4 7 R In BS", "B", " R", false, " 7 4 0", " 7 4 0", "B", 1},
        // inert after completion, analysis, exchange, and in state R
        {"0 4 7 R = BS", "Q", " R", false, " 7 4 0", X, "", 1},
        {"0 4 7 FP BS", "L", " FP", false, nullptr, X, "", 0},
        {"0 4 7 Ti 5 XY BS", "K", " T(5) XY", false, X, " 5 9 0", "", 0},
        // the display reset leaves the history as it is
        {"0 4 7 R CLR BS", "R", "", false, "", "", "R", 1},
        // a new chain on X never brings back a value of the chain before it
        {"0 4 7 R = Ti 5 BS", "D", " T(", false, "", X, "D", 0},
        {"0 4 7 R = CLR 1 2 Ti 3 BS", "D", " T(", false, "", " 1 2", "D", 0},
        {"0 4 7 Ti 5 XY R BS", "Q", "", false, "", " 5 9 0", "", 0},
        // ' I{5' waiting for its second note applied nothing: the chain keeps R(X)
        {"0 4 7 R Ix 5 BS", "E", " R I{", false, " 7 4 0", " 7 4 0", "BE", 1},
        {"0 4 7 R Ix 5 3 BS", "H", " R I{5", false, " 7 4 0", " 7 4 0", "BEH", 1},
        // ' I{5}' closed and applied, reached again by backspace
        {"0 4 7 Ix 5 R BS", "H", " I{5}", false, " 10 6 3", " 10 6 3", "EH", 1},
        {"0 4 7 Ix 5 R BS 3", "H", " I{5}", false, " 10 6 3", " 10 6 3", "EH", 1},
        {"0 4 7 Ix 5 R BS R", "B", " I{5} R", false, " 3 6 10", " 3 6 10", "EHB", 2},
        {"0 4 7 Ix 5 R BS BS", "E", " I{", false, "", X, "E", 0},
        {"0 4 7 Ix 5 R BS =", "Q", " I{5}", false, " 10 6 3", X, "", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string("keys: ") + c.teclas);
        Bancada b;
        b.Teclas(c.teclas);
        EXPECT_EQ(LetraDoEstado(b.Calc), c.estado);
        EXPECT_EQ(b.L(c.entrada ? Entrada : Expressao), c.linha);
        if (c.resultado) {
            EXPECT_EQ(b.L(Resultado), c.resultado);
        }
        EXPECT_EQ(b.L(Operando), c.operando);
        EXPECT_EQ(b.L(Trilha), c.trilha);
        EXPECT_EQ(b.Calc.Historico.Contagem, c.contagem);
    }
}

TEST(Retrocesso, HistoricoVoltaEntradaAEntrada) {
    Bancada b;
    b.Teclas("0 4 7 Ti 5 R M7 C");
    ASSERT_EQ(b.Calc.Historico.Contagem, 4);
    const std::string h4 = b.Calc.Historico.Texto;
    const std::vector<std::string> valores = {" 5 9 0", " 0 9 5", " 0 3 11"};
    b.Teclas("BS");
    EXPECT_EQ(b.L(Operando), valores[2]);
    EXPECT_EQ(b.Calc.Historico.Texto, " 5 9 0% 0 9 5% 0 3 11%");
    b.Teclas("BS");
    EXPECT_EQ(b.L(Operando), valores[1]);
    EXPECT_EQ(b.L(Resultado), valores[1]);
    b.Teclas("BS");
    EXPECT_EQ(b.L(Operando), valores[0]);
    EXPECT_EQ(b.Calc.Historico.Texto, " 5 9 0%");
    b.Teclas("BS");
    EXPECT_EQ(b.L(Operando), X);
    EXPECT_EQ(b.L(Resultado), "");
    EXPECT_EQ(b.Calc.Historico.Texto, "");
    EXPECT_EQ(b.L(Expressao), " T(");
    // Building the same chain again gives the same history.
    b.Teclas("5 R M7 C");
    EXPECT_EQ(b.Calc.Historico.Texto, h4);
}

// An empty result is a history entry like any other ("%" alone).
TEST(Retrocesso, EntradaVaziaNoHistorico) {
    Bancada b;
    b.Teclas("0 1 2 3 4 5 6 7 8 9 A B C R");
    EXPECT_EQ(b.Calc.Historico.Texto, "%%");
    EXPECT_EQ(b.Calc.Historico.Contagem, 2);
    b.Teclas("BS");
    EXPECT_EQ(b.Calc.Historico.Texto, "%");
    EXPECT_EQ(b.L(Operando), "");
    EXPECT_EQ(b.L(Expressao), " C");
    b.Teclas("BS");
    EXPECT_EQ(b.L(Operando), " 0 1 2 3 4 5 6 7 8 9 10 11");
    EXPECT_EQ(LetraDoEstado(b.Calc), "Q");
}

// The worked cuts: backspace takes back the last entry of its line and one
// letter of the trail, and nothing else of the line.
TEST(Retrocesso, CortesExemplares) {
    struct Corte {
        const char* teclas;
        TIndiceLinha linha;
        const char* antes;
        const char* depois;
    };
    const Corte cortes[] = {
        {"0 4 A", Entrada, " 0 4 10", " 0 4"},
        {"0 4 7 Ti 5 R", Expressao, " T(5) R", " T(5)"},
        {"0 4 7 Tn 5", Expressao, " T5", " T"},
        {"0 4 7 Ti - 5", Expressao, " T(-5)", " T(-"},
        {"0 4 7 Ix 5 3", Expressao, " I{5/3}", " I{5"},
        {"0 4 7 Ix 5 R BS", Expressao, " I{5}", " I{"},
        {"0 4 7 Ix 5", Expressao, " I{5", " I{"},
        {"0 4 7 sb 3 A", Expressao, " s{3 10", " s{3"},
        {"0 4 7 sb 3", Expressao, " s{3", " s{"},
        {"0 4 7 In A", Expressao, " I10", " I"},
    };
    for (const auto& c : cortes) {
        SCOPED_TRACE(std::string("keys: ") + c.teclas);
        Bancada b;
        b.Teclas(c.teclas);
        ASSERT_EQ(b.L(c.linha), c.antes);
        const std::string trilha = b.L(Trilha);
        ASSERT_FALSE(trilha.empty());
        b.Teclas("BS");
        EXPECT_EQ(b.L(c.linha), c.depois);
        EXPECT_EQ(b.L(Trilha), trilha.substr(0, trilha.size() - 1));
    }
}
