// quiral-cli --exercicios, --corrigir and --praticar, run in-process.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Execucao.h"

namespace {

// With seed 42, three questions at level 4, the sheet prints a header, the numbered questions,
// then a "Respostas" block numbered the same way, so answer n belongs to question n.
TEST(Pratica, AFolhaTrazAsQuestoesEDepoisAsRespostas) {
    const TExecucao r = Executar({"--exercicios", "--semente", "42", "--quantos", "3", "--nivel", "4"});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    // The given sets may repeat notes and list them out of order: question 2 names 9 three times,
    // yet its answer holds six distinct classes, and question 3's six entries hold five classes,
    // hence a 5- name. Normal forms print in brackets, prime forms in parentheses.
    EXPECT_EQ(r.Saida,
              "Exercícios: nível 4, semente 42\n\n"
              "1. Qual é a forma normal de {Sol♯, Dó, Lá, Sol, Dó♯, Lá♯}?\n"
              "2. Qual é a forma prima de {0, 9, 9, 3, 9, 7, 10, 2}, pela regra de Forte?\n"
              "3. Qual é o nome da classe de {2, 2, 7, 10, 0, 3}?\n"
              "\nRespostas\n\n"
              "1. [7 8 9 10 0 1]\n"
              "2. (0 1 3 5 6 8)\n"
              "3. 5-27\n");
    // A second run with the same options must print the same bytes, so the sheet depends only on
    // the options given, the seed among them.
    EXPECT_EQ(Executar({"--exercicios", "--semente", "42", "--quantos", "3", "--nivel", "4"}).Saida, r.Saida);
}

// Ties the generator to the checker: every question of a 16-question level-6 sheet, handed back to
// --corrigir with its own codigo, dado and resposta, must be judged right with status 0.
TEST(Pratica, CadaQuestaoDoJsonSeCorrigeComASuaResposta) {
    const TExecucao r = Executar({"--exercicios", "--semente", "7", "--quantos", "16", "--nivel", "6", "--json"});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    const auto j = nlohmann::json::parse(r.Saida);
    EXPECT_EQ(j["semente"], 7);
    // The seed is reported both as a number and as text.
    EXPECT_EQ(j["semente_texto"], "7");
    EXPECT_EQ(j["nivel"], 6);
    ASSERT_EQ(j["questoes"].size(), 16u);
    for (const auto& q : j["questoes"]) {
        for (const char* chave : {"tipo", "codigo", "dado", "pergunta", "resposta", "passos"}) EXPECT_TRUE(q.contains(chave)) << chave;
        EXPECT_FALSE(q["passos"].empty());
        // The JSON values become std::string arguments through nlohmann's conversion, which throws
        // if a field is not a string.
        const TExecucao c = Executar({"--corrigir", q["codigo"], q["dado"], q["resposta"]});
        EXPECT_EQ(c.Estado, 0) << q.dump() << c.Saida << c.Erro;
        EXPECT_EQ(c.Saida, "Certo.\n");
    }
}

// --corrigir reports its verdict in the exit status: 0 right, 1 readable but wrong, 2 an answer it
// cannot read. A prime form typed as "(037)", without spaces, is accepted; a wrong one comes with
// a diagnosis and the steps of the right one.
TEST(Pratica, CorrigirSaiComZeroUmOuDois) {
    const struct {
        std::vector<std::string> Argumentos;
        int Estado;
        const char* Saida;  // a part of it
    } casos[] = {
        {{"--corrigir", "forma-prima", "2 5 9", "(037)"}, 0, "Certo."},
        {{"--corrigir", "forma-prima", "2 5 9", "0 4 7"}, 1, "forma normal da inversão"},
        {{"--corrigir", "forma-prima", "2 5 9", "0 4 7"}, 1, "Passo a passo:\n  Forma prima de 2 5 9"},
        {{"--corrigir", "forma-prima", "2 5 9", "0 4 x"}, 2, "Não foi possível ler a resposta"},
        {{"--corrigir", "relacao", "0 4 7 ; 5 9 0", "T5"}, 0, "Certo."},
        {{"--corrigir", "serie", "5 4 0 9 7 2 8 1 3 6 A B ; RI7", "7 8 0 9 3 5 10 4 2 11 6 1"}, 1, "Resposta certa:"},
        {{"--idioma", "en", "--corrigir", "nome", "0 4 7", "3-11"}, 0, "Right."},
        {{"--idioma", "es", "--corrigir", "vetor", "0 4 7", "332232"}, 1, "Respuesta correcta: <001110>"},
    };
    for (const auto& c : casos) {
        const TExecucao r = Executar(c.Argumentos);
        EXPECT_EQ(r.Estado, c.Estado) << c.Argumentos[2] << " " << r.Saida;
        EXPECT_TRUE(Contem(r.Saida, c.Saida)) << r.Saida;
        // Even an unreadable answer (status 2) writes nothing to standard error, unlike the option
        // errors below, which leave standard output empty instead.
        EXPECT_EQ(r.Erro, "");
    }
}

// Under T7I each note x becomes 7 - x, so 0 4 7 goes to 7 3 0, the notes of 0 3 7; the answer T7
// lacks the inversion, which the first diagnosis line names, and the run exits 1.
TEST(Pratica, CorrigirEmJson) {
    const TExecucao r = Executar({"--corrigir", "relacao", "0 4 7 ; 0 3 7", "T7", "--json"});
    EXPECT_EQ(r.Estado, 1);
    const auto j = nlohmann::json::parse(r.Saida);
    EXPECT_EQ(j["certo"], false);
    EXPECT_EQ(j["legivel"], true);
    EXPECT_EQ(j["resposta_certa"], "T7I");
    ASSERT_FALSE(j["diagnostico"].empty());
    EXPECT_TRUE(Contem(j["diagnostico"][0], "falta o I"));
    EXPECT_FALSE(j["explicacao"].empty());
    // A vector of four digits is not read as an answer, so legivel is false and certo is false as
    // well.
    const auto ilegivel = nlohmann::json::parse(Executar({"--corrigir", "vetor", "0 4 7", "3322", "--json"}).Saida);
    EXPECT_EQ(ilegivel["legivel"], false);
    EXPECT_EQ(ilegivel["certo"], false);
}

// Bad options, values out of range and options used with the wrong mode exit with status 2 before
// anything reaches standard output; each error is matched by a part of its text.
TEST(Pratica, OpcoesErradasNaoEscrevemNaSaida) {
    const struct {
        std::vector<std::string> Argumentos;
        const char* Erro;
    } casos[] = {
        {{"--corrigir", "formanormal", "0 4 7", "0 4 7"}, "tipo de exercício desconhecido"},
        {{"--corrigir", "relacao", "0 4 7", "T0"}, "dois conjuntos separados"},
        {{"--corrigir", "vetor", "0 4 13", "001110"}, "fora de 0 a 11"},
        {{"--corrigir", "vetor", "0 4 7"}, "falta o TIPO, a QUESTAO e a RESPOSTA"},
        {{"--corrigir", "nome", "0 4 7", "3-11", "--nivel", "2"}, "--nivel só se usa com --exercicios ou --praticar"},
        {{"--exercicios", "--nivel", "7"}, "nível inválido"},
        {{"--exercicios", "--quantos", "1001"}, "número de questões inválido"},
        {{"--exercicios", "--semente", "-3"}, "semente inválida"},
        {{"--exercicios", "--tipo", "vetor,acorde"}, "\"acorde\""},
        {{"--quantos", "3"}, "--quantos só se usa com --exercicios"},
        {{"--praticar", "--json"}, "--json só se usa com --exercicios ou --corrigir"},
        {{"--exercicios", "--classe", "0 4 7"}, "não se combina"},
    };
    for (const auto& c : casos) {
        const TExecucao r = Executar(c.Argumentos);
        EXPECT_EQ(r.Estado, 2) << c.Argumentos[0];
        EXPECT_EQ(r.Saida, "") << c.Argumentos[0];
        EXPECT_TRUE(Contem(r.Erro, c.Erro)) << r.Erro;
    }
}

// Three answers are scored: T4I for the relation and <102210> for the vector are right and one
// answer to the name question is wrong, giving 2 of 3, shown as 67 % after rounding. Lines the
// trainer does not take as an answer are asked again unscored, one of them bringing the reminder
// that the name needs A or B; "sair" ends the session.
TEST(Pratica, TreinoContaOPlacarEPerguntaDeNovoOQueNaoLeu) {
    // Seed 5 with these kinds asks: relacao (T4I), nome:ab (4-11B), vetor (<102210>).
    const TExecucao r = Executar({"--praticar", "--semente", "5", "--tipo", "relacao,nome,vetor"},
                                           "T4I\n\n4-11?\n4-11\n<102210>\nsair\n");
    EXPECT_EQ(r.Estado, 0) << r.Erro;
    EXPECT_TRUE(Contem(r.Saida, "Prática: nível 2, semente 5."));
    EXPECT_TRUE(Contem(r.Saida, "Tente de novo."));
    EXPECT_TRUE(Contem(r.Saida, "Placar: 1 de 1 (100 %)"));
    EXPECT_TRUE(Contem(r.Saida, "pede A ou B"));
    EXPECT_TRUE(Contem(r.Saida, "Placar final: 2 de 3 (67 %)\nTipos com mais erros: Nome da classe (1)\n"));
    // The end of the input ends it too, with the score.
    const TExecucao fim = Executar({"--praticar", "--semente", "5"}, "");
    EXPECT_TRUE(Contem(fim.Saida, "Placar final: 0 de 0 (0 %)\n"));
}

// Each practice option must start an indented help line, followed by a space, in every language.
TEST(Pratica, AAjudaFalaDosExerciciosNasTresLinguas) {
    for (const char* idioma : {"pt", "en", "es"}) {
        const TExecucao r = Executar({"--idioma", idioma, "--help"});
        for (const char* opcao : {"--exercicios", "--corrigir", "--praticar", "--tipo", "--nivel", "--quantos", "--semente"})
            EXPECT_TRUE(Contem(r.Saida, std::string("\n  ") + opcao + " ")) << idioma << " " << opcao;
    }
}

}  // namespace
