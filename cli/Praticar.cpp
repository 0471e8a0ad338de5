// Practice in the terminal.  The engine makes and checks the questions;
// this only reads the options and prints.
#include "cli/Praticar.h"

#include <chrono>
#include <istream>
#include <ostream>

#include "cli/Opcoes.h"
#include "core/Citacao.h"
#include "exercicios/Exercicios.h"
#include "exercicios/Gerador.h"
#include "exercicios/Json.h"
#include "exercicios/Placar.h"
#include "idiomas/Idiomas.h"

// Help lines for the practice options; the exit statuses of --corrigir it gives are the ones
// CorrigirUma returns.
const std::string_view AjudaPratica = Traduzivel(
    "Exercícios:\n"
    "  --exercicios           questões para praticar e, depois delas, as respostas\n"
    "  --tipo TIPOS           só estes tipos, separados por vírgulas: forma-normal,\n"
    "                         forma-prima, nome, vetor, relacao, serie,\n"
    "                         complemento, z\n"
    "  --nivel N              1 a 6: conjuntos de 3-4 notas (1, 2), 5-6 (3, 4) ou 7-9\n"
    "                         (5, 6); os níveis pares incluem a inversão (padrão 2)\n"
    "  --quantos K            quantas questões, de 1 a 1000 (padrão 10)\n"
    "  --semente S            a mesma semente dá as mesmas questões em qualquer\n"
    "                         computador (padrão: uma nova a cada vez, mostrada)\n"
    "  --corrigir TIPO QUESTAO RESPOSTA\n"
    "                         corrige uma resposta e a explica; saída 0 certa,\n"
    "                         1 errada, 2 ilegível\n"
    "  --praticar             treino no terminal, uma questão por vez; 'sair' termina\n"
    "                         e mostra o placar\n"
    "  TIPO de --corrigir: um dos tipos; forma-prima:forte ou forma-prima:rahn para\n"
    "  essas regras, nome:ab quando a questão pede A ou B.  QUESTAO: o conjunto como\n"
    "  em --classe; em relacao, dois conjuntos separados por ';' ('0 4 7 ; 5 9 0');\n"
    "  em serie, a série e a forma pedida ('5 4 0 9 7 2 8 1 3 6 A B ; RI7') ou dada.\n"
    "  RESPOSTA: notas como '[0,3,7]', '(037)' ou '0 3 7' (T ou A vale 10, E ou B\n"
    "  vale 11); vetores como '332232' ou '<3,3,2,2,3,2>'; nomes como '4-z15';\n"
    "  operações como 'T7' ou 'T7I', e 'I7' se lê T7I (inverte, depois transpõe:\n"
    "  x vira 7 - x); 'nenhuma' quando não há.\n"
    "\n");

namespace {

// The request handed to the generator, plus whether its seed came from --semente.
struct TOpcoesDePratica {
    TPedidoDeExercicios Pedido;
    bool SementeDada = false;
};

// Prints the usage error and returns an empty string, so callers can write `return UsoErrado(...),
// false;` and return false through the comma operator.
std::string UsoErrado(std::ostream& erro, const std::string& mensagem) {
    ErroDeUso(erro, mensagem);
    return {};
}

// Digits only, at most four, so stoi cannot overflow and signs or spaces are refused before the
// range test. With a range of 1 to 6, "0007" reads 7 and is refused, "3" gives 3.
std::optional<int> LerInteiro(const std::string& t, int minimo, int maximo) {
    if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int n = std::stoi(t);
    if (n < minimo || n > maximo) return std::nullopt;
    return n;
}

// The known codes joined with ", ", for the unknown-type message.
std::string ListaDeTipos() {
    std::string t;
    for (const auto& d : TiposDeExercicio()) t += (t.empty() ? "" : ", ") + std::string(d.Codigo);
    return t;
}

// The options of --exercicios and --praticar; false (the message written) when one is wrong.
bool LerOpcoes(const TArgumentosCli& a, std::ostream& erro, TOpcoesDePratica& o) {
    // --corrigir takes its type and question from its own values, so --tipo, --nivel and --semente
    // are refused with it. a.Comando must be set.
    const bool corrigir = a.Comando->Opcao->Id == TOpcao::Corrigir;
    for (const TOpcao id : {TOpcao::TipoDeExercicio, TOpcao::Nivel, TOpcao::Semente})
        if (corrigir && a.Tem(id))
            return UsoErrado(erro, Formatar(Traduzir("{1} só se usa com {2}"),
                                            {DefinicaoDe(id).Nome, "--exercicios" + std::string(Traduzir(" ou ")) + "--praticar"})),
                   false;
    // A comma-separated list: each piece must be a known code, and the types are appended in the
    // order given, repeats included.
    if (const auto tipos = a.Valor(TOpcao::TipoDeExercicio)) {
        std::string_view resto = *tipos;
        while (true) {
            const auto virgula = resto.find(',');
            const std::string_view codigo = resto.substr(0, virgula);
            const auto tipo = TipoDoCodigo(codigo);
            if (!tipo)
                return UsoErrado(erro, Formatar(Traduzir("tipo de exercício desconhecido: {1} (os tipos são {2})"),
                                                {CitarValor(codigo), ListaDeTipos()})),
                       false;
            o.Pedido.Tipos.push_back(*tipo);
            if (virgula == std::string_view::npos) break;
            resto = resto.substr(virgula + 1);
        }
    }
    if (const auto nivel = a.Valor(TOpcao::Nivel)) {
        // The highest level is the number of entries in Niveis(); the message says 1 to 6.
        const auto n = LerInteiro(*nivel, 1, static_cast<int>(Niveis().size()));
        if (!n) return UsoErrado(erro, Formatar(Traduzir("nível inválido: {1} (de 1 a 6)"), {CitarValor(*nivel)})), false;
        o.Pedido.Nivel = *n;
    }
    if (const auto quantos = a.Valor(TOpcao::Quantos)) {
        // The largest count is kMaximoDeExercicios; the message says 1000.
        const auto n = LerInteiro(*quantos, 1, kMaximoDeExercicios);
        if (!n) return UsoErrado(erro, Formatar(Traduzir("número de questões inválido: {1} (de 1 a 1000)"), {CitarValor(*quantos)})), false;
        o.Pedido.Quantos = *n;
    }
    if (const auto semente = a.Valor(TOpcao::Semente)) {
        const auto s = LerSemente(*semente);
        if (!s)
            return UsoErrado(erro, Formatar(Traduzir("semente inválida: {1} (um número inteiro de 0 a 18446744073709551615)"),
                                            {CitarValor(*semente)})),
                   false;
        o.Pedido.Semente = *s;
        o.SementeDada = true;
    } else {
        // A new sheet each time, with a seed short enough to write down.
        const auto agora = std::chrono::system_clock::now().time_since_epoch();
        // Microseconds since the epoch modulo one million: at most six digits, printed in the
        // sheet's header so that the same sheet can be asked for again with --semente.
        o.Pedido.Semente = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(agora).count()) % 1000000u;
    }
    return true;
}

// Empty lines are written without the indent, so they carry no trailing spaces.
void EscreverLinhas(std::ostream& saida, const std::vector<std::string>& linhas, std::string_view recuo) {
    for (const auto& l : linhas) saida << (l.empty() ? std::string_view() : recuo) << l << '\n';
}

// Right-aligned to the width of the total: with 12 questions, 3 gives " 3. " and 12 gives "12. ".
std::string Numero(int i, int total) {
    std::string n = std::to_string(i);
    const std::size_t largura = std::to_string(total).size();
    return std::string(largura - std::min(largura, n.size()), ' ') + n + ". ";
}

// The whole sheet is generated at once; the questions and then the answers are printed with the
// same numbers.
int Folha(const TOpcoesDePratica& o, bool json, std::ostream& saida) {
    const std::vector<TExercicio> exercicios = GerarExercicios(o.Pedido);
    if (json) {
        saida << ExerciciosEmJson(o.Pedido.Semente, o.Pedido.Nivel, exercicios, 2) << '\n';
        return 0;
    }
    const int total = static_cast<int>(exercicios.size());
    saida << Formatar(Traduzir("Exercícios: nível {1}, semente {2}"), {std::to_string(o.Pedido.Nivel), std::to_string(o.Pedido.Semente)})
          << "\n\n";
    for (int i = 0; i < total; ++i) saida << Numero(i + 1, total) << exercicios[static_cast<std::size_t>(i)].Pergunta << '\n';
    saida << '\n' << Traduzir("Respostas") << "\n\n";
    for (int i = 0; i < total; ++i) saida << Numero(i + 1, total) << exercicios[static_cast<std::size_t>(i)].Resposta << '\n';
    return 0;
}

// The check as the terminal shows it.
void MostrarCorrecao(const TCorrecao& c, std::ostream& saida) {
    // Certo lists the diagnosis; Errado gives the right answer, where the answer went wrong (when
    // known) and the steps; Ilegivel only the diagnosis.
    switch (c.Veredito) {
        case TVeredito::Certo:
            saida << Traduzir("Certo.") << '\n';
            EscreverLinhas(saida, c.Diagnostico, "  - ");
            break;
        case TVeredito::Errado:
            saida << Formatar(Traduzir("Errado.  Resposta certa: {1}"), {c.RespostaCerta}) << '\n';
            if (!c.Diagnostico.empty()) {
                saida << Traduzir("Onde a resposta errou:") << '\n';
                EscreverLinhas(saida, c.Diagnostico, "  - ");
            }
            saida << Traduzir("Passo a passo:") << '\n';
            EscreverLinhas(saida, c.Passos, "  ");
            break;
        case TVeredito::Ilegivel: EscreverLinhas(saida, c.Diagnostico, ""); break;
    }
}

// The three values of --corrigir are TIPO, QUESTAO and RESPOSTA in that order; a question that
// cannot be built gives status 2 before any check.
int CorrigirUma(const TArgumentosCli& a, bool json, std::ostream& saida, std::ostream& erro) {
    const auto& v = a.Comando->Valores;
    const TLeituraDeQuestao q = MontarExercicio(v[0], v[1]);
    if (!q.Exercicio) {
        erro << "quiral-cli: --corrigir: " << q.Erro << '\n';
        return 2;
    }
    const TCorrecao c = Corrigir(*q.Exercicio, v[2]);
    if (json)
        saida << CorrecaoEmJson(c, 2) << '\n';
    else
        MostrarCorrecao(c, saida);
    // 0 right, 1 wrong, 2 unreadable, as the help says.
    return c.Veredito == TVeredito::Certo ? 0 : c.Veredito == TVeredito::Errado ? 1 : 2;
}

// Spaces, tabs and '\r' are trimmed from both ends, so a line ending in CRLF still counts; a blank
// line is not a word to quit. Accepts the word in the three languages.
bool EPalavraDeSair(std::string_view linha) {
    const auto i = linha.find_first_not_of(" \t\r");
    if (i == std::string_view::npos) return false;
    linha = linha.substr(i, linha.find_last_not_of(" \t\r") - i + 1);
    return linha == "sair" || linha == "quit" || linha == "salir";
}

// Question i comes from GerarExercicio(o.Pedido, i), so one seed gives the same sequence. A blank
// line asks again silently, an unreadable answer asks again without scoring, and the end of input
// or a quit word ends the run at once, even mid-question, and the final score is printed. Always
// returns 0.
int Treinar(const TOpcoesDePratica& o, std::istream& entrada, std::ostream& saida) {
    saida << Formatar(Traduzir("Prática: nível {1}, semente {2}.  Responda a cada questão; 'sair' termina."),
                      {std::to_string(o.Pedido.Nivel), std::to_string(o.Pedido.Semente)})
          << '\n';
    TPlacar placar;
    std::string linha;
    bool fim = false;
    for (int i = 0; !fim; ++i) {
        const TExercicio e = GerarExercicio(o.Pedido, i);
        saida << '\n' << i + 1 << ". " << e.Pergunta << '\n';
        for (;;) {
            saida << "> " << std::flush;
            if (!std::getline(entrada, linha) || EPalavraDeSair(linha)) {
                fim = true;
                break;
            }
            if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
            const TCorrecao c = Corrigir(e, linha);
            MostrarCorrecao(c, saida);
            if (c.Veredito == TVeredito::Ilegivel) {
                saida << Traduzir("Tente de novo.") << '\n';
                continue;
            }
            placar.Registrar(e.Tipo, c.Veredito == TVeredito::Certo);
            saida << Formatar(Traduzir("Placar: {1}"), {TPlacar::Resumo(placar.Total())}) << '\n';
            break;
        }
    }
    saida << '\n' << Formatar(Traduzir("Placar final: {1}"), {TPlacar::Resumo(placar.Total())}) << '\n';
    // The types with the most errors, each with its wrong answers counted as Feitas - Certas.
    const auto errados = placar.MaisErrados();
    if (!errados.empty()) {
        std::string lista;
        for (const TTipoExercicio t : errados) {
            const TContagem& c = placar.De(t);
            lista += (lista.empty() ? "" : ", ") + std::string(Traduzir(DefinicaoDe(t).Nome)) + " (" +
                     std::to_string(c.Feitas - c.Certas) + ")";
        }
        saida << Formatar(Traduzir("Tipos com mais erros: {1}"), {lista}) << '\n';
    }
    return 0;
}

}  // namespace

// The parser lets --json through with any command of the family, so --json with --praticar is
// refused here; the default branch is --praticar. argumentos.Comando must be set, since LerOpcoes
// reads it.
int ExecutarPratica(const TArgumentosCli& argumentos, std::istream& entrada, std::ostream& saida, std::ostream& erro) {
    TOpcoesDePratica opcoes;
    if (!LerOpcoes(argumentos, erro, opcoes)) return 2;
    const bool json = argumentos.Tem(TOpcao::Json);
    switch (argumentos.Comando->Opcao->Id) {
        case TOpcao::Exercicios: return Folha(opcoes, json, saida);
        case TOpcao::Corrigir: return CorrigirUma(argumentos, json, saida, erro);
        default:
            if (json) {
                UsoErrado(erro, Formatar(Traduzir("{1} só se usa com {2}"), {"--json", "--exercicios" + std::string(Traduzir(" ou ")) + "--corrigir"}));
                return 2;
            }
            return Treinar(opcoes, entrada, saida);
    }
}
