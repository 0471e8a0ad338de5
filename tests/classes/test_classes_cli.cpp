// quiral-cli's set-class commands: what they print, their errors and their
// exit statuses.  Most cases run the command in-process; a few run the
// program itself to see the statuses and streams reach the shell.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Cli.h"
#include "tests/cli/Execucao.h"

namespace {

// The text card is checked one expected line at a time, so the order of its lines is not tested.
// The label column is padded to a fixed width, so any change to that padding breaks every expected
// string here.
TEST(ClassesCli, TheCardAsText) {
    const TExecucao r = Executar({"--classe", "0 4 7"});
    // The assertion stops the test on a nonzero status and prints the standard-error text. The
    // line checks below would only add noise after a failed run.
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    EXPECT_EQ(r.Erro, "");
    for (const char* linha : {"Conjunto:                   0 4 7\n", "Classe:                     3-11\n",
                              "Nomes comuns:               tríade maior\n",
                              "Forma normal (Quiral):      0 4 7\n", "Forma prima (Quiral):       0 3 7\n", "Forma prima (Forte):        0 3 7\n",
                              "Forma prima (Rahn):         0 3 7\n", "Vetor intervalar:           0 0 1 1 1 0\n",
                              "Parceiro Z:                 nenhum\n", "Complemento:                9-11\n",
                              "Vetor de invariância:       1 0 0 0 5 6 5 5\n",
                              "DFT (|f1| a |f6|):          0.518 1.000 2.236 1.732 1.932 1.000\n"})
        EXPECT_TRUE(Contem(r.Saida, linha)) << linha << "\n" << r.Saida;
    // The type line is matched only up to "B " plus the space after it, so whatever follows on
    // that line is left free.
    EXPECT_TRUE(Contem(r.Saida, "Tipo:                       B "));
}

TEST(ClassesCli, TheCardAsJsonFromAnyWayOfNamingTheSet) {
    // There are five spellings of one set: a comma list, a list out of order with a repeated 4,
    // the Forte name with its type letter, a common name, and that name in capitals without the
    // accent. All of them must produce the same card, 3-11 type B with notes 0 4 7.
    for (const char* conjunto : {"0,4,7", "4 7 0 4", "3-11B", "tríade maior", "TRIADE MAIOR"}) {
        const TExecucao r = Executar({"--json", "--classe", conjunto});
        ASSERT_EQ(r.Estado, 0) << conjunto << ": " << r.Erro;
        const auto j = nlohmann::json::parse(r.Saida);
        EXPECT_EQ(j["nome"], "3-11") << conjunto;
        EXPECT_EQ(j["tipo"], "B") << conjunto;
        EXPECT_EQ(j["notas"], nlohmann::json({0, 4, 7})) << conjunto;
    }
    // Options may follow the set, with --json last here. The octatonic class 8-28 gets a null tipo
    // rather than a letter.
    const auto octatonica = nlohmann::json::parse(Executar({"--classe", "escala octatônica", "--json"}).Saida);
    EXPECT_EQ(octatonica["nome"], "8-28");
    EXPECT_TRUE(octatonica["tipo"].is_null());
}

TEST(ClassesCli, Comparison) {
    // The sets differ in size, three notes against four, and still compare. Each metric's line is
    // checked with its fixed count of decimals.
    const TExecucao texto = Executar({"--comparar", "0 4 7", "0 3 7 10"});
    ASSERT_EQ(texto.Estado, 0) << texto.Erro;
    for (const char* linha : {"sim (Morris):               3\n", "asim (Morris):              0.333\n",
                              "icvsim (Isaacson):          0.500\n", "ângulo (Scott e Isaacson):  24.09°\n",
                              "rel (Lewin):                0.790\n", "atmemb (Rahn):              0.733\n"})
        EXPECT_TRUE(Contem(texto.Saida, linha)) << linha << "\n" << texto.Saida;

    // These two tetrachords are Z partners, so sim and the angle are both 0 and relacao_z is true.
    const TExecucao json = Executar({"--comparar", "0 1 4 6", "0 1 3 7", "--json"});
    ASSERT_EQ(json.Estado, 0);
    const auto j = nlohmann::json::parse(json.Saida);
    EXPECT_EQ(j["x"], "4-Z15A");
    EXPECT_EQ(j["y"], "4-Z29A");
    EXPECT_EQ(j["sim"], 0);
    EXPECT_EQ(j["angulo"].get<double>(), 0.0);
    // An exact double comparison with 0.727 passes only if the JSON already carries rel rounded to
    // three places.
    EXPECT_EQ(j["rel"].get<double>(), 0.727);
    EXPECT_EQ(j["relacao_z"], true);
}

TEST(ClassesCli, Catalogue) {
    const TExecucao todos = Executar({"--catalogo", "--json"});
    ASSERT_EQ(todos.Estado, 0);
    const auto j = nlohmann::json::parse(todos.Saida);
    ASSERT_TRUE(j.is_array());
    // There are 224 entries, running from the empty class 0-1 to the aggregate 12-1.
    ASSERT_EQ(j.size(), 224u);
    EXPECT_EQ(j.front()["nome"], "0-1");
    EXPECT_EQ(j.back()["nome"], "12-1");

    // --tamanho 3 keeps only the twelve three-note classes. The header states that count, and no
    // four-note class such as 4-1 may appear.
    const TExecucao tres = Executar({"--catalogo", "--tamanho", "3"});
    ASSERT_EQ(tres.Estado, 0);
    EXPECT_TRUE(tres.Saida.starts_with("Catálogo das classes de conjuntos: 12 classes de 3 notas\n\n"));
    EXPECT_TRUE(Contem(tres.Saida, "Classe:                     3-12\n"));
    // An A/B pair shares one catalogue entry, and each common name carries the letter of its form.
    EXPECT_TRUE(Contem(tres.Saida, "Nomes comuns:               tríade menor (A), tríade maior (B)\n"));
    EXPECT_FALSE(Contem(tres.Saida, "4-1\n"));
    // Ten-note classes number 6, checked through the JSON array's size.
    EXPECT_EQ(nlohmann::json::parse(Executar({"--catalogo", "--tamanho", "10", "--json"}).Saida).size(), 6u);
}

TEST(ClassesCli, Steps) {
    // The unordered input 8 3 0 7 1 must reach the prime form 0 1 5 6 8. The sixth numbered step
    // names the class 5-20.
    const TExecucao r = Executar({"--passos", "8 3 0 7 1"});
    ASSERT_EQ(r.Estado, 0);
    EXPECT_TRUE(r.Saida.starts_with("Forma prima de 8 3 0 7 1, passo a passo\n"));
    EXPECT_TRUE(Contem(r.Saida, "   Forma prima: 0 1 5 6 8\n"));
    EXPECT_TRUE(Contem(r.Saida, "6. Classe: 5-20"));
    const auto j = nlohmann::json::parse(Executar({"--passos", "0 4 7", "--json"}).Saida);
    EXPECT_EQ(j["notas"], nlohmann::json({0, 4, 7}));
    EXPECT_TRUE(j["passos"].is_array());
}

// Every bad input must give status 2 and an empty standard output. Standard error must start with
// the program's prefix and contain either the offending text in quotes or the option at fault.
TEST(ClassesCli, BadInputIsNamedOnStandardErrorWithStatus2) {
    struct TCaso {
        std::vector<std::string> Argumentos;
        const char* NoErro;
    };
    // The cases are: a note out of range, an empty set, an unknown name, a Forte name that does
    // not exist, a missing argument, --comparar with one set, --tamanho or --passos next to a
    // command they don't belong to, an unknown option, and --json with no command.
    const TCaso casos[] = {
        {{"--classe", "0 4 12"}, "\"12\""},
        {{"--classe", ""}, "vazio"},
        {{"--classe", "escala inexistente"}, "\"escala inexistente\""},
        {{"--classe", "4-Z99"}, "\"4-Z99\""},
        {{"--classe"}, "falta o CONJUNTO depois de --classe"},
        {{"--comparar", "0 4 7"}, "--comparar"},
        {{"--comparar", "0 4 7", "x y z"}, "\"x y z\""},
        {{"--passos", "13"}, "\"13\""},
        {{"--catalogo", "--tamanho", "13"}, "\"13\""},
        {{"--catalogo", "--tamanho", "tres"}, "\"tres\""},
        {{"--catalogo", "--tamanho"}, "--tamanho"},
        {{"--classe", "0 4 7", "--tamanho", "3"}, "--tamanho"},
        {{"--classe", "0", "--passos", "0"}, "--passos"},
        {{"--classe", "0", "-e", "0 4 7 FP"}, "\"-e\""},
        {{"--json"}, "--json"},
    };
    for (const TCaso& c : casos) {
        const TExecucao r = Executar(c.Argumentos);
        EXPECT_EQ(r.Estado, 2) << c.NoErro;
        EXPECT_EQ(r.Saida, "") << c.NoErro;
        EXPECT_TRUE(r.Erro.starts_with("quiral-cli: ")) << r.Erro;
        EXPECT_TRUE(Contem(r.Erro, c.NoErro)) << c.NoErro << ": " << r.Erro;
    }
}

TEST(ClassesCli, HelpListsTheCommands) {
    const TExecucao r = Executar({"--help"});
    ASSERT_EQ(r.Estado, 0);
    for (const char* opcao : {"--classe CONJUNTO", "--comparar", "--catalogo", "--tamanho N", "--passos", "--json"})
        EXPECT_TRUE(Contem(r.Saida, opcao)) << opcao;
}

// The program itself: status and streams as a shell sees them.
TEST(ClassesCli, TheProgramKeepsStreamsAndStatus) {
    // The lambda runs the built program through the shell with its path in single quotes. Standard
    // error is sent to /dev/null, so saida holds standard output alone. It returns the exit
    // status, or -1 when the program did not exit normally.
    const auto rodar = [](const std::string& argumentos, std::string& saida) {
        const std::string comando = std::string("'") + QUIRAL_CLI + "' " + argumentos + " 2>/dev/null";
        FILE* p = popen(comando.c_str(), "r");
        char bloco[4096];
        saida.clear();
        // The loop appends blocks of up to 4096 bytes until fread returns 0.
        for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, p)) > 0;) saida.append(bloco, n);
        const int estado = pclose(p);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    };
    std::string saida;
    // The single quotes keep '0 4 12' as one argument in the shell.
    EXPECT_EQ(rodar("--classe '0 4 12'", saida), 2);
    EXPECT_EQ(saida, "");
    EXPECT_EQ(rodar("--classe 4-Z15 --json", saida), 0);
    // 4-Z15's Z partner must come through as 4-Z29 in the program's real output.
    EXPECT_EQ(nlohmann::json::parse(saida)["parceiro_z"], "4-Z29");
}

}  // namespace
