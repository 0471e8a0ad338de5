// The set-class commands of quiral-cli.  Every argument is checked before
// anything is printed, so a bad one leaves standard output empty.
#include "cli/ComandosDeClasse.h"

#include <optional>
#include <ostream>

#include "classes/Classes.h"
#include "classes/Json.h"
#include "classes/Serie.h"
#include "classes/Texto.h"
#include "idiomas/Idiomas.h"
#include "core/Citacao.h"

namespace {

// Writes each line of the text forms followed by a lone LF.
void Escrever(std::ostream& saida, const std::vector<std::string>& linhas) {
    for (const auto& l : linhas) saida << l << '\n';
}

// "--tamanho 3": 0 to 12 notes.
std::optional<int> LerTamanho(const std::string& n) {
    // Only one or two digits get as far as std::stoi, so it can neither throw nor overflow. A sign
    // or a blank fails the digit test, and "13" fails the bound; "07" gives 7.
    if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) > 12)
        return std::nullopt;
    return std::stoi(n);
}

}  // namespace

// Dereferences argumentos.Comando, so the parser must already have set it. A bad --tamanho goes
// through ErroDeUso, and a bad set or row gives status 2; both happen before anything reaches
// saida.
int ExecutarComandoDeClasse(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro) {
    auto falhar = [&](const std::string& mensagem) {
        erro << "quiral-cli: " << mensagem << '\n';
        return 2;
    };
    const TArgumentosCli::TDada& comando = *argumentos.Comando;
    // --tamanho is checked whichever command is given, so a bad value is refused even where the
    // catalogue is not asked for.
    std::optional<int> tamanho;
    if (const auto n = argumentos.Valor(TOpcao::Tamanho)) {
        tamanho = LerTamanho(*n);
        if (!tamanho) {
            return ErroDeUso(erro, Formatar(Traduzir("tamanho inválido: {1} (o número de notas vai de 0 a 12)"), {CitarValor(*n)}));
        }
    }
    const bool json = argumentos.Tem(TOpcao::Json);
    // The indent that every JSON form here is given.
    const int recuo = 2;
    // A row is read as a row: twelve notes in order, a class name is no row.
    if (comando.Opcao->Id == TOpcao::Serie) {
        const TLeituraDeSerie lida = LerSerie(comando.Valores[0]);
        if (!lida.Valida) return falhar(comando.ComoEscrita + ": " + lida.Erro);
        const TCartaoDeSerie cartao = MontarCartaoDeSerie(lida.Serie);
        if (json)
            saida << SerieEmJson(cartao, recuo) << '\n';
        else
            Escrever(saida, TextoDaSerie(cartao));
        return 0;
    }
    std::vector<TLeituraDeConjunto> lidos;
    // Each value is read and checked in turn, and the first invalid one stops the run. Its message
    // is prefixed by the option as the user wrote it.
    for (const auto& texto : comando.Valores) {
        lidos.push_back(LerConjuntoDeClasse(texto));
        if (!lidos.back().Valida) return falhar(comando.ComoEscrita + ": " + lidos.back().Erro);
    }
    switch (comando.Opcao->Id) {
        case TOpcao::Classe: {
            const TCartaoDeClasse cartao = MontarCartao(lidos[0].Conjunto);
            if (json)
                saida << CartaoEmJson(cartao, recuo) << '\n';
            else
                Escrever(saida, TextoDoCartao(cartao));
            break;
        }
        case TOpcao::Comparar: {
            const TComparacao c = CompararConjuntos(lidos[0], lidos[1]);
            if (json)
                saida << ComparacaoEmJson(c, recuo) << '\n';
            else
                Escrever(saida, TextoDaComparacao(c));
            break;
        }
        case TOpcao::Catalogo: {
            // With no --tamanho, -1 is passed in place of a size.
            const std::vector<TCartaoDeClasse> cartoes = CartoesDoCatalogo(tamanho.value_or(-1));
            if (json) {
                saida << CartoesEmJson(cartoes, recuo) << '\n';
                break;
            }
            const std::string quantas = std::to_string(cartoes.size());
            // The heading's wording follows the count and the size. One card with --tamanho 1
            // reads "1 classe de 1 nota"; one card with --tamanho 0 reads "1 classe de 0 notas";
            // any other count uses the plural.
            if (!tamanho)
                saida << Formatar(Traduzir("Catálogo das classes de conjuntos: {1} classes"), {quantas});
            else
                saida << Formatar(cartoes.size() == 1 ? *tamanho == 1 ? Traduzir("Catálogo das classes de conjuntos: {1} classe de {2} nota")
                                                                      : Traduzir("Catálogo das classes de conjuntos: {1} classe de {2} notas")
                                                      : Traduzir("Catálogo das classes de conjuntos: {1} classes de {2} notas"),
                                  {quantas, std::to_string(*tamanho)});
            saida << '\n';
            // A blank line goes before each card, so the heading and the cards stay apart.
            for (const auto& c : cartoes) {
                saida << '\n';
                Escrever(saida, TextoDoCartao(c));
            }
            break;
        }
        case TOpcao::Passos: {
            // Uses the notes as typed (NotasDadas), so the steps start from the user's own set.
            const std::vector<std::string> passos = PassosDaFormaPrima(lidos[0].NotasDadas);
            if (json)
                saida << PassosEmJson(lidos[0].NotasDadas, passos, recuo) << '\n';
            else
                Escrever(saida, passos);
            break;
        }
        case TOpcao::Relacionar: {
            const TRelacao r = RelacionarConjuntos(lidos[0], lidos[1]);
            if (json)
                saida << RelacaoEmJson(r, recuo) << '\n';
            else
                Escrever(saida, TextoDaRelacao(r));
            break;
        }
        // Any other command option prints nothing and still returns 0.
        default: break;
    }
    return 0;
}
