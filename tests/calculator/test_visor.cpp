// The display window of 58 characters, the scroll offsets and the play buttons.
#include "tests/calculator/Bancada.h"

namespace {

std::string Notas(int vezes) {
    std::string s;
    for (int i = 0; i < vezes; ++i) s += "0 1 2 3 4 5 6 7 8 9 A B ";
    return s;
}

}  // namespace

TEST(Visor, JanelaDe58Caracteres) {
    struct Caso {
        std::string texto;
        std::uint8_t deslocamento;
        std::string mostrado;
        std::uint8_t devolvido;
    };
    const std::string t58(58, 'x');
    const std::string palavras = " 11 22 33 44 55 66 77 88 99 11 22 33 44 55 66 77 88 99 11 22";  // 60
    const Caso casos[] = {
        {"", 0, "", 0},
        {"", 3, "", 0},
        {t58, 0, t58, 0},
        {t58, 5, t58, 0},
        {"y" + t58, 0, t58, 0},
        {palavras, 0, palavras.substr(2), 0},
        {palavras, 1, palavras.substr(0, 57), 1},
        {palavras, 2, palavras.substr(0, 57), 1},
        {palavras, 255, palavras.substr(0, 57), 1},
        // a long text without blanks hides all at once
        {std::string(70, 'z'), 1, "", 1},
        {std::string(70, 'z'), 4, "", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto + " / " + std::to_string(c.deslocamento));
        std::uint8_t d = c.deslocamento;
        EXPECT_EQ(JanelaDoVisor(c.texto, d), c.mostrado);
        EXPECT_EQ(d, c.devolvido);
    }
}

TEST(Visor, RolagemDeUmaLinhaLonga) {
    Bancada b;
    b.Teclas(Notas(3));
    const std::string entrada = b.L(Entrada);
    ASSERT_EQ(entrada.size(), 78u);
    EXPECT_EQ(b.Visor.Linhas[0], entrada.substr(20));
    b.Teclas(">");
    EXPECT_EQ(b.Visor.Linhas[0], entrada.substr(75 - 58, 58));
    EXPECT_EQ(b.Calc.Deslocamentos[0], 1);
    b.Teclas("<");
    EXPECT_EQ(b.Visor.Linhas[0], entrada.substr(20));
    b.Teclas("< <");
    EXPECT_EQ(b.Calc.Deslocamentos, (std::array<std::uint8_t, 3>{0, 0, 0}));
    // Moving right more often than there are words to hide stops at the
    // largest useful offset: here 9 words until 58 characters remain.
    for (int i = 0; i < 20; ++i) b.Teclas(">");
    EXPECT_EQ(b.Calc.Deslocamentos[0], 9);
    EXPECT_EQ(b.Calc.Deslocamentos[1], 0);
    EXPECT_EQ(b.Visor.Linhas[0], entrada.substr(0, 58));
    b.Teclas("<");
    EXPECT_EQ(b.Calc.Deslocamentos[0], 8);
    // Any other key shows the end again.
    b.Teclas("Ti");
    EXPECT_EQ(b.Calc.Deslocamentos[0], 0);
    EXPECT_EQ(b.Visor.Linhas[0], entrada.substr(20));
    // Short lines never move.
    Bancada c;
    c.Teclas("0 4 7 > > > > >");
    EXPECT_EQ(c.Calc.Deslocamentos, (std::array<std::uint8_t, 3>{0, 0, 0}));
    EXPECT_EQ(c.Visor.Linhas[0], " 0 4 7");
}

// On a line with more words to hide than an 8-bit counter holds, the offset
// stops at 255 instead of wrapping back to 0.
TEST(Visor, DeslocamentoNaoDaAVolta) {
    Bancada b;
    b.Teclas(Notas(30));
    for (int i = 0; i < 256; ++i) b.Teclas(">");
    EXPECT_EQ(b.Calc.Deslocamentos[0], 255);
    EXPECT_NE(b.Visor.Linhas[0], b.L(Entrada).substr(b.L(Entrada).size() - 58));
}

TEST(Visor, BotoesDeTocar) {
    struct Caso {
        const char* texto;
        bool ativo;
    };
    const Caso casos[] = {
        {"", false},  {" 0 4", true},       {" 5", false},           {" T(5) R", false},
        {" 10 11", true}, {" 0 3 7 (3-11)", true}, {" 0 -", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        Bancada b;
        b.Visor.Tocar = {!c.ativo, !c.ativo, !c.ativo};
        b.Calc.AtivarBotoes(c.texto, 2);
        EXPECT_EQ(b.Visor.Tocar[1], c.ativo);
        EXPECT_EQ(b.Visor.Tocar[0], !c.ativo);
    }
    // With MIDI on, the refresh sets them from the shown lines.
    Bancada b;
    b.Eco.Ligado = true;
    b.Teclas("0");
    EXPECT_FALSE(b.Visor.Tocar[0]);
    b.Teclas("4");
    EXPECT_TRUE(b.Visor.Tocar[0]);
    b.Teclas("Ti 5");
    EXPECT_EQ(b.Visor.Tocar, (std::array<bool, 3>{true, false, true}));
    b.Teclas("CLR");
    EXPECT_EQ(b.Visor.Tocar, (std::array<bool, 3>{false, false, false}));
    // With MIDI off they are left as they were.
    Bancada d;
    d.Visor.Tocar = {true, true, true};
    d.Teclas("0");
    EXPECT_EQ(d.Visor.Tocar, (std::array<bool, 3>{true, true, true}));
}

TEST(Visor, LimparVisor) {
    Bancada b;
    b.Teclas("0 4 7 Ti 5 R > Rp");
    b.Visor.Numeros = true;
    b.Calc.Deslocamentos = {1, 2, 3};
    b.Calc.LimparVisor();
    EXPECT_EQ(LetraDoEstado(b.Calc), "R");
    EXPECT_EQ(b.Calc.Linhas, (TLinhas{"", "", "", "", "R"}));
    EXPECT_EQ(b.Visor.Linhas, (std::array<std::string, 3>{"", "", ""}));
    EXPECT_FALSE(b.Visor.Numeros);
    EXPECT_TRUE(b.Calc.OriginalPendente);
    EXPECT_EQ(b.Calc.Deslocamentos, (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(b.Calc.Historico.Contagem, 2);
}

// What each state waits for, said in words to the view after every key.
TEST(Visor, EsperaDizOQueACalculadoraEspera) {
    struct Caso {
        const char* Teclas;
        const char* Espera;
    };
    const Caso casos[] = {
        {"", ""},
        {"0 4 7", ""},
        {"0 4 7 Ti", "número?"},
        {"0 4 7 Ti -", "número?"},
        {"0 4 7 Ti 5", ""},
        {"0 4 7 Rp", "número?"},
        {"0 4 7 sn", "número?"},
        {"0 4 7 Sn", "número?"},
        {"0 4 7 dn", "número?"},
        {"0 4 7 dn 3", ""},
        {"0 4 7 Sb", "notas b?"},
        {"0 4 7 sb", "notas b?"},
        {"0 4 7 db", "notas b?"},
        {"0 4 7 sb 0", "notas b? (= conclui)"},
        {"0 4 7 sb 0 4 =", ""},
        {"0 4 7 Tn", "nota n?"},
        {"0 4 7 In", "nota n?"},
        {"0 4 7 In 2", ""},
        {"0 4 7 Ix", "eixo x?"},
        {"0 4 7 Ix 0", "2ª nota do eixo?"},
        {"0 4 7 Ix 0 1", ""},
        {"0 4 7 Ix 0 =", ""},
        {"0 4 7 Ti BS", ""},
        {"0 4 7 Ti 5 BS", "número?"},
        {"0 4 7 FN", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Teclas);
        Bancada b;
        b.Visor.Espera = "?";
        b.Teclas(c.Teclas);
        if (*c.Teclas) {
            EXPECT_EQ(b.Visor.Espera, c.Espera);
        }
        EXPECT_EQ(b.Calc.Espera(), c.Espera);
    }
    // Clearing the display clears the hint.
    Bancada b;
    b.Teclas("0 4 7 Ti");
    b.Calc.LimparVisor();
    EXPECT_EQ(b.Visor.Espera, "");
}
