// quiral-cli --serie and --relacionar: the row card and the relation as text
// and JSON, every form of random rows named back, and bad input refused
// before anything is printed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "cli/Cli.h"
#include "tests/cli/Execucao.h"

namespace {

// Joins a JSON array of integers with single spaces, giving "" for an empty array; the result can
// be compared with card text or passed back as a note argument.
std::string Texto(const nlohmann::json& notas) {
    std::string t;
    for (const auto& n : notas) t += (t.empty() ? "" : " ") + std::to_string(n.get<int>());
    return t;
}

// A twelve-tone row written with A and B for 10 and 11; the card prints those as 10 and 11.
constexpr const char* kBerg = "5 4 0 9 7 2 8 1 3 6 A B";

TEST(SerieCli, TheRowCardAsText) {
    const TExecucao r = Executar({"--serie", kBerg});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    EXPECT_EQ(r.Erro, "");
    for (const char* linha : {"Série:                      5 4 0 9 7 2 8 1 3 6 10 11\n",
                              "Forma:                      P5\n",
                              "Intervalos:                 11 8 9 10 7 6 5 2 3 4 1\n",
                              "Todos os intervalos:        sim\n",
                              "Hexacordes:                 6-32, 6-32\n",
                              "Combinatória R:             R5\n",
                              "Totalmente combinatória:    sim (hexacorde-fonte C, 6-32)\n",
                              "\nMatriz:\n        I5   I4   I0",
                              "   P5    5    4    0    9    7    2    8    1    3    6   10   11  R5\n",
                              "  P11   11   10    6    3    1    8    2    7    9    0    4    5  R11\n",
                              "       RI5  RI4  RI0  RI9  RI7  RI2  RI8  RI1  RI3  RI6 RI10 RI11\n"})
        EXPECT_TRUE(Contem(r.Saida, linha)) << linha << "\n" << r.Saida;
}

// ordered_json keeps the keys in the order printed, so this checks the order of the card's keys,
// not only their presence.
TEST(SerieCli, TheRowCardAsJson) {
    // Commas separate notes and letters name 10 and 11; the row starts on 11, so it is labelled
    // P11 and its P11 form equals the row itself.
    const TExecucao r = Executar({"--serie", "B,A,2,3,7,6,8,4,5,0,1,9", "--json"});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    const auto j = nlohmann::ordered_json::parse(r.Saida);
    std::vector<std::string> chaves;
    for (const auto& [chave, valor] : j.items()) chaves.push_back(chave);
    EXPECT_EQ(chaves, (std::vector<std::string>{"serie", "intervalos", "todos_os_intervalos", "rotulo", "formas", "matriz",
                                                "hexacordes", "tetracordes", "tricordes", "derivada", "combinatoria",
                                                "totalmente_combinatoria", "hexacorde_fonte", "invariancia_hexacordal"}));
    EXPECT_EQ(Texto(j["serie"]), "11 10 2 3 7 6 8 4 5 0 1 9");
    EXPECT_EQ(j["rotulo"], "P11");
    EXPECT_EQ(j["derivada"]["tricorde"], "3-3");
    EXPECT_EQ(j["intervalos"].size(), 11u);
    EXPECT_EQ(j["formas"]["P11"], j["serie"]);
}

// The relation of a row with each of its own forms names that form (or,
// where two labels name the same notes, one of them).
TEST(SerieCli, RelacionarNamesEveryFormOfRandomRows) {
    // A fixed seed makes the twenty rows repeat from run to run with the same standard library.
    std::mt19937 gerador(1911);
    for (int vez = 0; vez < 20; ++vez) {
        std::vector<int> notas(12);
        // Shuffling the classes 0 to 11 always yields a valid row.
        for (int k = 0; k < 12; ++k) notas[static_cast<std::size_t>(k)] = k;
        std::shuffle(notas.begin(), notas.end(), gerador);
        std::string x;
        for (const int n : notas) x += std::to_string(n) + " ";
        const auto cartao = nlohmann::json::parse(Executar({"--serie", x, "--json"}).Saida);
        // The label --relacionar reports may differ from rotulo when two labels name the same
        // notes, so the check looks up the reported label and compares notes, not labels.
        for (const auto& [rotulo, forma] : cartao["formas"].items()) {
            const TExecucao r = Executar({"--relacionar", x, Texto(forma), "--json"});
            ASSERT_EQ(r.Estado, 0) << r.Erro;
            const auto j = nlohmann::json::parse(r.Saida);
            ASSERT_TRUE(j["forma"].is_string()) << x << " " << rotulo;
            ASSERT_EQ(cartao["formas"][j["forma"].get<std::string>()], forma) << x << " " << rotulo;
            ASSERT_EQ(j["mesma_classe"], true);
        }
    }
}

TEST(SerieCli, RelacionarAndTheComparisonOfSets) {
    const TExecucao texto = Executar({"--relacionar", "0 1 4 6", "0 1 3 7"});
    ASSERT_EQ(texto.Estado, 0) << texto.Erro;
    // Multiplying 0 1 4 6 by 5 gives 0 5 8 6 and adding 7 gives 7 0 3 1, the notes of Y, yet the
    // two are not reported as the same class.
    EXPECT_TRUE(Contem(texto.Saida, "Operações de X em Y:        T7M\n")) << texto.Saida;
    EXPECT_TRUE(Contem(texto.Saida, "Mesma classe:               não\n")) << texto.Saida;

    // Sets may be given by name: 3-11B reads as 0 4 7 and the common name as 0 3 7. T7I maps x to
    // 7 - x, taking 0 4 7 to 7 3 0; forma is null because neither set is a row.
    const auto j = nlohmann::json::parse(Executar({"--relacionar", "3-11B", "tríade menor", "--json"}).Saida);
    EXPECT_EQ(j, nlohmann::json::parse(R"({"x": [0, 4, 7], "y": [0, 3, 7], "operacoes": ["T7I"],
                                           "mesma_classe": true, "forma": null})"));

    // The comparison carries the relation, with the form when both are rows.
    const TExecucao comparacao = Executar({"--comparar", kBerg, "4 5 9 0 2 7 1 8 6 3 B A"});
    ASSERT_EQ(comparacao.Estado, 0);
    EXPECT_TRUE(Contem(comparacao.Saida, "Forma de Y na série X:      I4\n")) << comparacao.Saida;
    // Transposing 0 4 7 by 2 gives 2 6 9, so the only operation is T2; the relation nested in the
    // comparison carries no x and y keys.
    const auto c = nlohmann::json::parse(Executar({"--comparar", "0 4 7", "2 6 9", "--json"}).Saida);
    EXPECT_EQ(c["relacao"], nlohmann::json::parse(R"({"operacoes": ["T2"], "mesma_classe": true, "forma": null})"));
}

// Every refusal exits with 2, leaves standard output empty and starts its message with the program
// name, so nothing partial is printed before the error.
TEST(SerieCli, BadInputIsNamedOnStandardErrorWithStatus2) {
    struct TCaso {
        std::vector<std::string> Argumentos;
        const char* NoErro;
    };
    const TCaso casos[] = {
        {{"--serie", "5 4 0 9 7 2 8 1 3 6 A"}, "11 notas"},
        {{"--serie", "5 4 0 9 7 2 8 1 3 6 A B 0"}, "13 notas"},
        {{"--serie", "5 4 0 9 7 2 8 1 3 6 A 4"}, "nota repetida na série: 4"},
        {{"--serie", "5 4 0 9 7 2 8 1 3 6 A 12"}, "\"12\""},
        {{"--serie", "12-1"}, "\"12-1\""},
        {{"--serie"}, "falta a SERIE depois de --serie"},
        {{"--serie", "", "--json"}, "vazia"},
        {{"--relacionar", "0 4 7"}, "--relacionar"},
        {{"--relacionar", "0 4 7", "0 4 13"}, "\"13\""},
        {{"--serie", kBerg, "--relacionar", "0", "1"}, "--relacionar"},
        {{"--serie", kBerg, "--tamanho", "3"}, "--tamanho"},
    };
    for (const TCaso& c : casos) {
        const TExecucao r = Executar(c.Argumentos);
        EXPECT_EQ(r.Estado, 2) << c.NoErro;
        EXPECT_EQ(r.Saida, "") << c.NoErro;
        EXPECT_TRUE(r.Erro.starts_with("quiral-cli: ")) << r.Erro;
        EXPECT_TRUE(Contem(r.Erro, c.NoErro)) << c.NoErro << ": " << r.Erro;
    }
}

// The program itself: status and streams as a shell sees them.
TEST(SerieCli, TheProgramKeepsStreamsAndStatus) {
    const auto rodar = [](const std::string& argumentos, std::string& saida) {
        // The binary's path is wrapped in single quotes so the shell keeps it whole; standard
        // error is discarded, so only standard output is read.
        const std::string comando = std::string("'") + QUIRAL_CLI + "' " + argumentos + " 2>/dev/null";
        FILE* p = popen(comando.c_str(), "r");
        char bloco[4096];
        saida.clear();
        for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, p)) > 0;) saida.append(bloco, n);
        // pclose returns the wait status; a run ended by a signal rather than an exit maps to -1,
        // which matches neither expected status.
        const int estado = pclose(p);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    };
    std::string saida;
    EXPECT_EQ(rodar("--serie '0 1 2 3 4 5 6 7 8 9 10 10'", saida), 2);
    EXPECT_EQ(saida, "");
    EXPECT_EQ(rodar("--serie '0 1 2 3 4 5 6 7 8 9 10 11' --json", saida), 0);
    // The ascending chromatic row reports source hexachord A, where kBerg's card reports C.
    EXPECT_EQ(nlohmann::json::parse(saida)["hexacorde_fonte"], "A");
}

}  // namespace
