// Practice: the generator, the answer reader and the diagnoses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <map>
#include <set>

#include "classes/Serie.h"
#include "exercicios/Exercicios.h"
#include "exercicios/Gerador.h"
#include "exercicios/Respostas.h"

namespace {

// Joins lines, each followed by "\n", for failure messages and substring searches.
std::string Junto(const std::vector<std::string>& linhas) {
    std::string t;
    for (const auto& l : linhas) t += l + "\n";
    return t;
}

// Writes numbers separated by single spaces; for example, {0, 3, 7} gives "0 3 7", the spelling
// the generator's answers use.
std::string Notas(const std::vector<int>& v) {
    std::string t;
    for (const int n : v) t += (t.empty() ? "" : " ") + std::to_string(n);
    return t;
}

// ---------------------------------------------------------------------------
// The generator

TEST(Gerador, SequenciaFixadaDoSplitMix64) {
    // The published first outputs for seed 0: any change to the arithmetic,
    // or a platform that wrapped differently, changes every sheet.
    TGerador g(0);
    EXPECT_EQ(g.Proximo(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(g.Proximo(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(g.Proximo(), 0x06C45D188009454Full);
}

TEST(Gerador, SortearCobreOIntervaloSemSair) {
    // Over 12000 draws below 12, each value averages 1000. Requiring more than 800 for each
    // catches a value that is never or rarely drawn, and every draw must stay within 0 to 11.
    TGerador g(7);
    std::array<int, 12> vistos{};
    for (int i = 0; i < 12000; ++i) {
        const int n = g.Sortear(12);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 12);
        ++vistos[static_cast<std::size_t>(n)];
    }
    for (const int v : vistos) EXPECT_GT(v, 800);
    // With one possible value, the draw is always 0.
    EXPECT_EQ(g.Sortear(1), 0);
}

TEST(Gerador, LerSemente) {
    // Seeds are plain decimal digits that fit in 64 bits. The largest value is read and one more
    // is refused, as are empty text, a sign, an exponent and a leading space. The 21-digit
    // spelling of 7 is refused though its value is small.
    const struct {
        const char* Texto;
        std::optional<std::uint64_t> Valor;
    } casos[] = {
        {"0", 0}, {"42", 42}, {"18446744073709551615", 18446744073709551615ull},
        {"18446744073709551616", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt}, {"1e3", std::nullopt},
        {" 5", std::nullopt}, {"000000000000000000007", std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(LerSemente(c.Texto), c.Valor) << c.Texto;
}

// ---------------------------------------------------------------------------
// Generated questions agree with the card

std::vector<std::string> OperacoesTnDoCartao(const TRelacao& r) {
    // Keeps the card's operations that contain no "M"; the answer reader refuses M operations.
    std::vector<std::string> ops;
    for (const auto& o : r.Operacoes)
        if (o.find('M') == std::string::npos) ops.push_back(o);
    return ops;
}

TEST(Gerar, AsRespostasConcordamComOCartaoEmMilharesDeSementes) {
    // Counts the questions of each kind over every level and seed.
    std::map<std::string, int> porTipo;
    for (const TNivel& nivel : Niveis()) {
        for (std::uint64_t semente = 0; semente < 500; ++semente) {
            TPedidoDeExercicios pedido;
            pedido.Nivel = nivel.Numero;
            pedido.Quantos = 8;
            // The level number is added so that each level gets its own seeds.
            pedido.Semente = semente * 2654435761u + static_cast<std::uint64_t>(nivel.Numero);
            for (const TExercicio& e : GerarExercicios(pedido)) {
                SCOPED_TRACE(e.Codigo + " '" + e.Dado + "' nivel " + std::to_string(nivel.Numero));
                ++porTipo[std::string(DefinicaoDe(e.Tipo).Codigo)];
                // The right answer is right, and the question rebuilt from its text is the same.
                const TCorrecao c = Corrigir(e, e.Resposta);
                ASSERT_EQ(c.Veredito, TVeredito::Certo) << Junto(c.Diagnostico);
                const TLeituraDeQuestao q = MontarExercicio(e.Codigo, e.Dado);
                ASSERT_TRUE(q.Exercicio) << q.Erro;
                EXPECT_EQ(q.Exercicio->Resposta, e.Resposta);
                // Every question carries worked steps.
                EXPECT_FALSE(e.Passos.empty());

                if (e.Tipo == TTipoExercicio::Relacao) {
                    // Relacao data is "X;Y", split at the first ';'.
                    const auto p = e.Dado.find(';');
                    const TLeituraDeConjunto x = LerConjuntoDeClasse(e.Dado.substr(0, p));
                    const TLeituraDeConjunto y = LerConjuntoDeClasse(e.Dado.substr(p + 1));
                    const auto ops = OperacoesTnDoCartao(RelacionarConjuntos(x.Conjunto, y.Conjunto));
                    std::string esperada;
                    // stable_sort puts Tn before TnI and keeps the card's order inside each group.
                    // The answer joins them with ", ", and "nenhuma" stands for no operation.
                    std::vector<std::string> ordenadas = ops;
                    // The answer lists Tn before TnI, each by n.
                    std::stable_sort(ordenadas.begin(), ordenadas.end(),
                                     [](const std::string& a, const std::string& b) { return (a.back() == 'I') < (b.back() == 'I'); });
                    for (const auto& o : ordenadas) esperada += (esperada.empty() ? "" : ", ") + o;
                    EXPECT_EQ(e.Resposta, ops.empty() ? "nenhuma" : esperada);
                    // The two sets are given with the same number of notes.
                    EXPECT_EQ(x.NotasDadas.size(), y.NotasDadas.size());
                    // At levels without inversion, no answer needs an I.
                    if (!nivel.Inversao) { EXPECT_EQ(e.Resposta.find('I'), std::string::npos); }
                    continue;
                }
                if (e.Tipo == TTipoExercicio::Serie) {
                    // Serie data is the row, then "; ", then either a form's label or its notes.
                    // The answer is the other one, so the loop accepts a match in either
                    // direction.
                    const auto p = e.Dado.find(';');
                    const TLeituraDeSerie s = LerSerie(e.Dado.substr(0, p));
                    ASSERT_TRUE(s.Valida);
                    const TCartaoDeSerie cartao = MontarCartaoDeSerie(s.Serie);
                    // p + 2 skips the ';' and the space after it.
                    const std::string segunda = e.Dado.substr(p + 2);
                    bool achou = false;
                    for (int i = 0; i < kFormasDaSerie; ++i) {
                        const std::string rotulo = RotuloDaForma(FormaDeIndice(i));
                        const auto& f = cartao.Formas[static_cast<std::size_t>(i)];
                        const std::string notas = Notas(std::vector<int>(f.begin(), f.end()));
                        if (rotulo == segunda) achou = achou || notas == e.Resposta;
                        if (notas == segunda) achou = achou || rotulo == e.Resposta;
                        // At levels without inversion, the label asked or answered must begin with
                        // P or R.
                        if (!nivel.Inversao && (rotulo == e.Resposta || rotulo == segunda)) {
                            EXPECT_TRUE(rotulo[0] == 'P' || rotulo == "R" + rotulo.substr(1)) << rotulo;
                        }
                    }
                    EXPECT_TRUE(achou) << e.Resposta;
                    continue;
                }
                // Every other kind gives a single set.
                const TLeituraDeConjunto l = LerConjuntoDeClasse(e.Dado);
                ASSERT_TRUE(l.Valida);
                const TCartaoDeClasse cartao = MontarCartao(l.Conjunto);
                const int tamanho = static_cast<int>(cartao.Notas.size());
                // Z questions are not held to the level's size range.
                if (e.Tipo != TTipoExercicio::Z) {
                    EXPECT_GE(tamanho, nivel.MenorTamanho);
                    EXPECT_LE(tamanho, nivel.MaiorTamanho);
                }
                switch (e.Tipo) {
                    case TTipoExercicio::FormaNormal: EXPECT_EQ(e.Resposta, "[" + Notas(cartao.FormaNormal) + "]"); break;
                    case TTipoExercicio::FormaPrima: {
                        // Picks the prime form for the question's convention, and the program's
                        // own when it is neither Forte nor Rahn.
                        const auto& fp = e.Convencao == TConvencao::Forte  ? cartao.FormaPrimaForte
                                         : e.Convencao == TConvencao::Rahn ? cartao.FormaPrimaRahn
                                                                           : cartao.FormaPrima;
                        EXPECT_EQ(e.Resposta, "(" + Notas(fp) + ")");
                        break;
                    }
                    case TTipoExercicio::Nome:
                        // The type letter follows the name only when asked. It is asked only at
                        // levels with inversion, and only for classes that have a type.
                        EXPECT_EQ(e.Resposta, cartao.Nome + (e.PedeTipo ? cartao.Tipo : ""));
                        if (!nivel.Inversao) { EXPECT_FALSE(e.PedeTipo); }
                        if (e.PedeTipo) { EXPECT_FALSE(cartao.Tipo.empty()); }
                        break;
                    case TTipoExercicio::Vetor: {
                        // Counts are written with no separator, as in <001110>.
                        std::string v = "<";
                        for (const int c : cartao.VetorIntervalar) v += std::to_string(c);
                        EXPECT_EQ(e.Resposta, v + ">");
                        break;
                    }
                    case TTipoExercicio::Complemento: {
                        const TLeituraDeConjunto r = LerConjuntoDeClasse(e.Resposta);
                        ASSERT_TRUE(r.Valida);
                        // The answer must be the set's own complement, not just any set of the
                        // complement's class.
                        EXPECT_EQ(r.Conjunto, ComplementarMascara(l.Conjunto));
                        EXPECT_EQ(MontarCartao(r.Conjunto).Nome, cartao.Complemento);
                        break;
                    }
                    // A class without a Z partner expects "nenhuma".
                    case TTipoExercicio::Z: EXPECT_EQ(e.Resposta, cartao.ParceiroZ.value_or("nenhuma")); break;
                    default: break;
                }
            }
        }
    }
    // Every kind was asked, and with the count it should have been.
    for (const auto& d : TiposDeExercicio()) EXPECT_EQ(porTipo[std::string(d.Codigo)], 6 * 500) << d.Codigo;
}

TEST(Gerar, SemInversaoOConjuntoEUmaTransposicaoDaFormaPrima) {
    for (std::uint64_t s = 0; s < 300; ++s) {
        // Prime form only, level 1, one question, seed s.
        TPedidoDeExercicios pedido{{TTipoExercicio::FormaPrima}, 1, 1, s};
        const TExercicio e = GerarExercicios(pedido).front();
        const TMascara m = LerConjuntoDeClasse(e.Dado).Conjunto;
        const TMascara fp = MascaraDaFormaPrima(m, e.Convencao);
        bool transposta = false;
        // Tries all twelve transpositions of the prime form for one equal to the given set.
        for (int n = 0; n < 12; ++n) transposta = transposta || TransporMascara(fp, n) == m;
        EXPECT_TRUE(transposta) << e.Dado;
    }
}

TEST(Gerar, AMesmaSementeDaAMesmaFolha) {
    // No kinds listed, level 4, twenty questions.
    TPedidoDeExercicios pedido{{}, 4, 20, 12345};
    const auto a = GerarExercicios(pedido);
    const auto b = GerarExercicios(pedido);
    ASSERT_EQ(a.size(), 20u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Dado, b[i].Dado);
        EXPECT_EQ(a[i].Pergunta, b[i].Pergunta);
    }
    // A question does not depend on how many follow it.
    pedido.Quantos = 5;
    const auto c = GerarExercicios(pedido);
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i].Dado, a[i].Dado);
    pedido.Semente = 12346;
    // The next seed changes at least the first question.
    EXPECT_NE(GerarExercicios(pedido).front().Dado, a.front().Dado);
}

// The sheet of one seed, pinned: the same text must come out of every
// build, the browser's included (tests/web checks it against this one).
TEST(Gerar, FolhaFixadaDaSemente42) {
    // Level 4, sixteen questions, seed 42. Each line is "code | data | answer".
    TPedidoDeExercicios pedido{{}, 4, 16, 42};
    std::string folha;
    for (const auto& e : GerarExercicios(pedido)) folha += e.Codigo + " | " + e.Dado + " | " + e.Resposta + "\n";
    // QUIRAL_FOLHA_42 is the path of the expected sheet, fixed when the tests are built.
    std::ifstream arquivo(QUIRAL_FOLHA_42);
    std::stringstream esperada;
    esperada << arquivo.rdbuf();
    EXPECT_EQ(folha, esperada.str());
}

// ---------------------------------------------------------------------------
// The answer reader

TEST(Respostas, NotasEmCadaGrafia) {
    // Accepted: brackets, parentheses, braces and angle brackets; commas, spaces and tabs; digits
    // run together; T/E and A/B for 10 and 11; repeated notes, kept in order; full-width digits;
    // trailing commas. Refused: 12, note-name letters, empty or blank text, nested brackets, a
    // padded 007, a negative number and semicolons.
    const struct {
        const char* Texto;
        std::vector<int> Notas;  // empty: refused
    } casos[] = {
        {"[0,3,7]", {0, 3, 7}},     {"(037)", {0, 3, 7}},        {"0 3 7", {0, 3, 7}},       {"037", {0, 3, 7}},
        {"0,3,7", {0, 3, 7}},       {"{0, 3, 7}", {0, 3, 7}},    {"<0 3 7>", {0, 3, 7}},     {"(01TE)", {0, 1, 10, 11}},
        {"0 1 t e", {0, 1, 10, 11}}, {"0 1 A B", {0, 1, 10, 11}}, {"0 1 10 11", {0, 1, 10, 11}}, {" 7\t3  0 ", {7, 3, 0}},
        {"0 4 4 7", {0, 4, 4, 7}},  {"０ ３ ７", {0, 3, 7}},
        {"0 3 12", {}}, {"0 3 x", {}}, {"C E G", {}}, {"", {}}, {"   ", {}}, {"[0 3 [7]]", {}}, {"037,,", {0, 3, 7}},
        {"0 3 007", {}}, {"-1 3", {}}, {"0;3;7", {}},
    };
    for (const auto& c : casos) {
        const auto l = LerNotasDaResposta(c.Texto);
        // A refusal must always come with a message.
        if (c.Notas.empty()) {
            EXPECT_FALSE(l) << c.Texto;
            EXPECT_FALSE(l.Erro.empty()) << c.Texto;
        } else {
            ASSERT_TRUE(l) << c.Texto << ": " << l.Erro;
            EXPECT_EQ(*l.Valor, c.Notas) << c.Texto;
        }
    }
    // A 500-digit answer and a byte that is not valid UTF-8 are refused.
    EXPECT_FALSE(LerNotasDaResposta(std::string(500, '0')));
    EXPECT_FALSE(LerNotasDaResposta("0 3 \xff"));
}

TEST(Respostas, Vetores) {
    // Six counts, packed when each is one digit and separated otherwise. Five or seven counts, a
    // letter, or a count of 100 are refused.
    const struct {
        const char* Texto;
        std::optional<std::array<int, 6>> Vetor;
    } casos[] = {
        {"332232", std::array{3, 3, 2, 2, 3, 2}}, {"<3,3,2,2,3,2>", std::array{3, 3, 2, 2, 3, 2}},
        {"3 3 2 2 3 2", std::array{3, 3, 2, 2, 3, 2}}, {"[001110]", std::array{0, 0, 1, 1, 1, 0}},
        {"<10 10 10 10 10 5>", std::array{10, 10, 10, 10, 10, 5}},
        {"33223", std::nullopt}, {"3322321", std::nullopt}, {"3 3 2 2 3", std::nullopt}, {"33a232", std::nullopt},
        {"3 3 2 2 3 100", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto l = LerVetorDaResposta(c.Texto);
        EXPECT_EQ(l.Valor, c.Vetor) << c.Texto << ": " << l.Erro;
    }
}

TEST(Respostas, NomesDeClasse) {
    // Z may be left out or written in lower case, and the catalogue's name is still found. The A
    // or B type takes either case and an optional space, an en dash counts as a hyphen, and outer
    // spaces are dropped. "4-40" and "13-1" are read but name no class.
    const struct {
        const char* Texto;
        bool Lido;
        const char* Classe;  // the catalogue's name, "" when it does not exist
        const char* Tipo;
    } casos[] = {
        {"4-Z15", true, "4-Z15", ""}, {"4-z15", true, "4-Z15", ""}, {"4-15", true, "4-Z15", ""},
        {"3-11B", true, "3-11", "B"}, {"3-11 b", true, "3-11", "B"}, {"3–11a", true, "3-11", "A"},
        {" 6-Z44 ", true, "6-Z44", ""}, {"4-40", true, "", ""}, {"13-1", true, "", ""},
        {"4Z15", false, "", ""}, {"4-", false, "", ""}, {"3-11C", false, "", ""}, {"maior", false, "", ""},
        {"-11", false, "", ""},
    };
    for (const auto& c : casos) {
        const auto l = LerNomeDaResposta(c.Texto);
        ASSERT_EQ(static_cast<bool>(l), c.Lido) << c.Texto << ": " << l.Erro;
        if (!l) continue;
        // An Indice below zero stands for a well-formed name with no class, compared as the empty
        // name.
        EXPECT_EQ(l.Valor->Indice < 0 ? std::string() : Catalogo()[static_cast<std::size_t>(l.Valor->Indice)].Nome, c.Classe) << c.Texto;
        EXPECT_EQ(l.Valor->Tipo, c.Tipo) << c.Texto;
    }
}

TEST(Respostas, Operacoes) {
    // "I7" means T7I, and spaces may split a label. A lone "I" is T0I, and E and T stand for 11
    // and 10. Commas, "e" and "and" separate operations, duplicates collapse, and the result lists
    // Tn before TnI. Words for none in several languages, and "-", give an empty list. T12, a bare
    // T, M5, stray words and a bare number are refused.
    const struct {
        const char* Texto;
        bool Lido;
        std::vector<TOperacaoTn> Ops;
    } casos[] = {
        {"T7", true, {{7, false}}},
        {"T7I", true, {{7, true}}},
        {"t7i", true, {{7, true}}},
        {"I7", true, {{7, true}}},
        {"T 7 I", true, {{7, true}}},
        {"T7 I", true, {{7, true}}},
        {"T7, I", true, {{7, false}, {0, true}}},
        {"I", true, {{0, true}}},
        {"TEI", true, {{11, true}}},
        {"T10", true, {{10, false}}},
        {"T E", true, {{11, false}}},
        {"T3, T7I", true, {{3, false}, {7, true}}},
        {"T7I e T3", true, {{3, false}, {7, true}}},
        {"T3 and T3", true, {{3, false}}},
        {"nenhuma", true, {}},
        {"None", true, {}},
        {"ninguna", true, {}},
        {"-", true, {}},
        {"T12", false, {}},
        {"T", false, {}},
        {"M5", false, {}},
        {"T7 x", false, {}},
        {"7", false, {}},
    };
    for (const auto& c : casos) {
        const auto l = LerOperacoesDaResposta(c.Texto);
        ASSERT_EQ(static_cast<bool>(l), c.Lido) << c.Texto << ": " << l.Erro;
        // The operations are compared only when the answer was read.
        if (l) { EXPECT_EQ(*l.Valor, c.Ops) << c.Texto; }
    }
}

TEST(Respostas, RotulosESeries) {
    // RI may be written IR and in any case, and T and E stand for 10 and 11. A number over 11, an
    // unknown letter, a missing number or split digits are refused.
    const struct {
        const char* Texto;
        std::optional<TForma> Forma;
    } casos[] = {
        {"RI7", TForma{TTipoDeForma::RI, 7}}, {"ri 7", TForma{TTipoDeForma::RI, 7}}, {"IR7", TForma{TTipoDeForma::RI, 7}},
        {"P11", TForma{TTipoDeForma::P, 11}}, {"PE", TForma{TTipoDeForma::P, 11}}, {"R0", TForma{TTipoDeForma::R, 0}},
        {"I10", TForma{TTipoDeForma::I, 10}}, {"RIT", TForma{TTipoDeForma::RI, 10}}, {"P12", std::nullopt},
        {"Q3", std::nullopt}, {"RI", std::nullopt}, {"P 1 2", std::nullopt},
    };
    for (const auto& c : casos) {
        const auto l = LerRotuloDaResposta(c.Texto);
        EXPECT_EQ(l.Valor, c.Forma) << c.Texto << ": " << l.Erro;
    }
    // A row may also be written with its digits packed and T/E; eleven notes are not a row.
    EXPECT_TRUE(LerSerieDaResposta("0 1 2 3 4 5 6 7 8 9 T E"));
    EXPECT_TRUE(LerSerieDaResposta("0123456789te"));
    EXPECT_FALSE(LerSerieDaResposta("0 1 2 3 4 5 6 7 8 9 10"));
}

// ---------------------------------------------------------------------------
// Checking and diagnoses

TEST(Corrigir, DiagnosticosDeRespostasErradasEscolhidas) {
    // Codigo is the question's kind, sometimes followed by ":" and an option, such as a convention
    // or "ab" to ask for the type.
    const struct {
        const char* Codigo;
        const char* Dado;
        const char* Resposta;
        TVeredito Veredito;
        const char* Diagnostico;  // a part of it; "" for none expected
    } casos[] = {
        // forma-normal of {2, 7, 11}: [7 11 2]
        {"forma-normal", "11 2 7 2", "[7,11,2]", TVeredito::Certo, ""},
        {"forma-normal", "11 2 7 2", "(7E2)", TVeredito::Certo, ""},
        {"forma-normal", "11 2 7", "0 4 7", TVeredito::Errado, "transposta para começar em 0"},
        {"forma-normal", "11 2 7", "2 7 11", TVeredito::Errado, "âmbito 9; a mais compacta tem âmbito 7"},
        {"forma-normal", "11 2 7", "7 2 11", TVeredito::Errado, "fora de ordem"},
        {"forma-normal", "11 2 7", "7 11 11 2", TVeredito::Errado, "mais de uma vez"},
        {"forma-normal", "11 2 7", "7 11 3", TVeredito::Errado, "faltam as notas 2"},
        {"forma-normal", "11 2 7", "7 11 x", TVeredito::Ilegivel, "Não foi possível ler"},
        {"forma-normal", "0 4 8", "4 8 0", TVeredito::Certo, "simétrico por transposição"},
        // Forte's tie-break (first to second note) and the program's (first to second-to-last) part here.
        {"forma-normal", "8 7 3 1 0", "[7 8 0 1 3]", TVeredito::Certo, ""},
        {"forma-normal", "8 7 3 1 0", "0 1 3 7 8", TVeredito::Errado, "desempate de Forte"},
        // forma-prima of 0 3 7 (major triad is 4 7 11 ...)
        {"forma-prima", "0 4 7", "(037)", TVeredito::Certo, ""},
        {"forma-prima", "0 4 7", "0 7 3", TVeredito::Certo, "ordem crescente"},
        {"forma-prima", "0 4 7", "0 4 7", TVeredito::Errado, "forma normal do conjunto transposta para 0"},
        {"forma-prima", "9 0 4", "0 3 7", TVeredito::Certo, ""},
        {"forma-prima", "2 5 9", "0 4 7", TVeredito::Errado, "forma normal da inversão transposta para 0"},
        {"forma-prima", "2 6 9", "2 6 9", TVeredito::Errado, "isto é a forma normal"},
        {"forma-prima", "0 4 7", "4 7 0", TVeredito::Errado, "começa em 0"},
        {"forma-prima", "0 4 7", "0 3 8", TVeredito::Errado, "a rotação não"},
        {"forma-prima", "0 4 7", "0 2 7", TVeredito::Errado, "não é a mesma classe"},
        {"forma-prima", "0 4 7", "0 2", TVeredito::Errado, "2 notas distintas"},
        // 5-20, where the rules part: Forte (0 1 3 7 8), Quiral and Rahn (0 1 5 6 8).
        {"forma-prima:rahn", "0 1 5 6 8", "0 1 3 7 8", TVeredito::Errado, "regra de Forte; a pergunta pede a de Rahn"},
        {"forma-prima:forte", "0 1 5 6 8", "0 1 3 7 8", TVeredito::Certo, ""},
        {"forma-prima:forte", "0 1 5 6 8", "0 1 5 6 8", TVeredito::Errado, "a pergunta pede a de Forte"},
        // nome
        {"nome", "0 4 7", "3-11", TVeredito::Certo, ""},
        {"nome", "0 4 7", "3-11b", TVeredito::Certo, ""},
        {"nome", "0 4 7", "3-11A", TVeredito::Certo, "que a pergunta não pedia"},
        {"nome:ab", "0 4 7", "3-11", TVeredito::Errado, "pede A ou B"},
        {"nome:ab", "0 4 7", "3-11A", TVeredito::Errado, "o tipo não"},
        {"nome:ab", "0 4 7", "3-11B", TVeredito::Certo, ""},
        {"nome", "0 1 4 6", "4-z29", TVeredito::Errado, "parceira Z"},
        {"nome", "0 1 4 6", "4-40", TVeredito::Errado, "vão de 4-1 a 4-29"},
        {"nome", "0 1 4 6", "3-11", TVeredito::Errado, "classe de 3 notas"},
        {"nome", "0 4 8", "3-12A", TVeredito::Certo, "não tem tipos A e B"},
        {"nome", "0 4 7", "maior", TVeredito::Ilegivel, ""},
        // vetor of 0 4 7: <001110>
        {"vetor", "0 4 7", "001110", TVeredito::Certo, ""},
        {"vetor", "0 4 7", "<0,1,1,1,0,0>", TVeredito::Errado, "ordem inversa"},
        {"vetor", "0 1 2 3", "321000", TVeredito::Certo, ""},
        {"vetor", "0 1 2 3", "301000", TVeredito::Errado, "notas vizinhas"},
        {"vetor", "0 4 7 0", "001220", TVeredito::Errado, "contadas duas vezes"},
        {"vetor", "0 4 7", "001111", TVeredito::Errado, "somam 4"},
        {"vetor", "0 4 7", "00111", TVeredito::Ilegivel, "seis contagens"},
        // relacao
        {"relacao", "0 4 7 ; 7 11 2", "T7", TVeredito::Certo, ""},
        {"relacao", "0 4 7 ; 7 11 2", "T5", TVeredito::Errado, "sentido está trocado"},
        {"relacao", "0 4 7 ; 7 11 2", "T7I", TVeredito::Errado, "sobra o I"},
        {"relacao", "0 4 7 ; 0 3 7", "I7", TVeredito::Certo, ""},
        {"relacao", "0 4 7 ; 0 3 7", "T7", TVeredito::Errado, "falta o I"},
        {"relacao", "0 4 7 ; 0 3 7", "T5I", TVeredito::Errado, "transpor e depois inverter"},
        {"relacao", "0 4 7 ; 0 3 7", "T2I", TVeredito::Errado, "não a Y"},
        {"relacao", "0 4 8 ; 1 5 9", "T1", TVeredito::Errado, "falta: T5, T9"},
        {"relacao", "0 4 8 ; 1 5 9", "T1 T5 T9 T1I T5I T9I", TVeredito::Certo, ""},
        {"relacao", "0 4 7 ; 0 2 7", "nenhuma", TVeredito::Certo, ""},
        {"relacao", "0 4 7 ; 0 2 7", "T0", TVeredito::Errado, "classe 3-11, Y da 3-9"},
        {"relacao", "0 4 7 ; 7 11 2", "none", TVeredito::Errado, "há operações"},
        {"relacao", "0 4 7 ; 7 11 2", "M5", TVeredito::Ilegivel, ""},
        // serie: a row whose 48 forms are all different
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; P0", "0 11 7 8 3 1 2 10 6 5 4 9", TVeredito::Certo, ""},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; R0", "9 4 5 6 10 2 1 3 8 7 11 0", TVeredito::Certo, ""},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; R0", "0 11 7 8 3 1 2 10 6 5 4 9", TVeredito::Errado, "faltou ler de trás para frente"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; R9", "9 4 5 6 10 2 1 3 8 7 11 0", TVeredito::Errado, "começa em 9, mas R9 termina em 9"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; P7", "0 11 7 8 3 1 2 10 6 5 4 9", TVeredito::Errado, "a transposição não"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; I0", "0 11 7 8 3 1 2 10 6 5 4 9", TVeredito::Errado, "faltou inverter"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; I0", "0 1 5 4 9 11 10 2 6 7 8 3", TVeredito::Certo, ""},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; P0", "0 11 7 8 3 1 2 10 6 5 4 4", TVeredito::Errado, "está duas vezes e falta 9"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; P0", "0 11 7 8 3 1 2 10 6", TVeredito::Ilegivel, "12 notas"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; P0", "0 11 7 8 3 1 2 10 6 4 5 9", TVeredito::Errado, "a partir da nota 10"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; 9 4 5 6 10 2 1 3 8 7 11 0", "R0", TVeredito::Certo, ""},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; 9 4 5 6 10 2 1 3 8 7 11 0", "r 0", TVeredito::Certo, ""},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; 9 4 5 6 10 2 1 3 8 7 11 0", "R9", TVeredito::Errado, "pela nota em que termina"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; 9 4 5 6 10 2 1 3 8 7 11 0", "P0", TVeredito::Errado, "P0 é 0 11 7"},
        {"serie", "0 11 7 8 3 1 2 10 6 5 4 9 ; 9 4 5 6 10 2 1 3 8 7 11 0", "R", TVeredito::Ilegivel, ""},
        // complemento of 0 4 7
        {"complemento", "0 4 7", "1 2 3 5 6 8 9 10 11", TVeredito::Certo, ""},
        {"complemento", "0 4 7", "0 4 7", TVeredito::Errado, "próprio conjunto"},
        {"complemento", "0 4 7", "0 1 2 4 5 7 8 9 10", TVeredito::Errado, "classe certa (9-11)"},
        {"complemento", "0 4 7", "1 2 3 4 5 6 8 9", TVeredito::Errado, "as notas 4 estão no conjunto"},
        // z
        {"z", "0 1 4 6", "4-Z29", TVeredito::Certo, ""},
        {"z", "0 1 4 6", "4-15", TVeredito::Errado, "próprio conjunto"},
        {"z", "0 1 4 6", "nenhuma", TVeredito::Errado, "há parceira Z"},
        {"z", "0 4 7", "none", TVeredito::Certo, ""},
        {"z", "0 4 7", "3-12", TVeredito::Errado, "não tem parceira Z"},
        {"z", "0 1 4 6", "4-1", TVeredito::Errado, "tem o vetor <321000>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Codigo) + " '" + c.Dado + "' <- '" + c.Resposta + "'");
        const TLeituraDeQuestao q = MontarExercicio(c.Codigo, c.Dado);
        ASSERT_TRUE(q.Exercicio) << q.Erro;
        const TCorrecao r = Corrigir(*q.Exercicio, c.Resposta);
        // On failure, the message shows the diagnosis and the right answer.
        EXPECT_EQ(r.Veredito, c.Veredito) << Junto(r.Diagnostico) << "certa: " << r.RespostaCerta;
        // The expected text need only appear somewhere in the diagnosis lines.
        if (*c.Diagnostico) { EXPECT_NE(Junto(r.Diagnostico).find(c.Diagnostico), std::string::npos) << Junto(r.Diagnostico); }
        // A right answer with no expected text must have no diagnosis at all. One with a text,
        // such as the symmetric set, may still carry a note.
        if (c.Veredito == TVeredito::Certo && !*c.Diagnostico) { EXPECT_TRUE(r.Diagnostico.empty()) << Junto(r.Diagnostico); }
        // Every correction comes with steps, whether the answer is right or wrong.
        EXPECT_FALSE(r.Passos.empty());
    }
}

TEST(Corrigir, QuestoesIlegiveis) {
    // Each case must fail to build a question and give a message: an unknown kind, convention or
    // option; a note over 11; a relation without exactly two sets; a row of three notes; an
    // unknown label; a second form that is not one of the row's; and empty data.
    const struct {
        const char* Codigo;
        const char* Dado;
    } casos[] = {
        {"forma-quinta", "0 4 7"}, {"forma-prima:bach", "0 4 7"}, {"nome:xy", "0 4 7"}, {"vetor", "0 4 13"},
        {"relacao", "0 4 7"}, {"relacao", "0 4 7 ; 1 ; 2"}, {"serie", "0 1 2 ; P0"},
        {"serie", "5 4 0 9 7 2 8 1 3 6 10 11 ; X9"}, {"serie", "5 4 0 9 7 2 8 1 3 6 10 11 ; 0 1 2 3 4 5 6 7 8 9 10 11"},
        {"forma-normal", ""},
    };
    for (const auto& c : casos) {
        const TLeituraDeQuestao q = MontarExercicio(c.Codigo, c.Dado);
        EXPECT_FALSE(q.Exercicio) << c.Codigo << " " << c.Dado;
        EXPECT_FALSE(q.Erro.empty()) << c.Codigo << " " << c.Dado;
    }
}

TEST(Corrigir, OsPassosSaoOsDoMotorPassoAPasso) {
    // The question's steps are the ones the step-by-step engine gives for the same notes.
    const TExercicio e = *MontarExercicio("forma-prima", "2 5 9").Exercicio;
    EXPECT_EQ(e.Passos, PassosDaFormaPrima(std::vector<int>{2, 5, 9}));
    const TExercicio forte = *MontarExercicio("forma-prima:forte", "0 1 5 6 8").Exercicio;
    EXPECT_NE(Junto(forte.Passos).find("Pela regra de Forte"), std::string::npos);
    const TExercicio fn = *MontarExercicio("forma-normal", "11 2 7").Exercicio;
    EXPECT_NE(Junto(fn.Passos).find("Forma normal: [7 11 2]"), std::string::npos);
    // Steps for the normal form include the result and have no inversion part.
    EXPECT_EQ(Junto(fn.Passos).find("Inversão"), std::string::npos);
}

}  // namespace
