// The set-class commands of quiral-cli.  Every argument is checked before
// anything is printed, so a bad one leaves standard output empty.
#include "cli/ComandosDeClasse.h"

#include <optional>
#include <ostream>

#include "classes/Classes.h"
#include "classes/Json.h"
#include "classes/Texto.h"
#include "idiomas/Idiomas.h"

namespace {

enum class TComando { Nenhum, Classe, Comparar, Catalogo, Passos };

struct TPedido {
    TComando Comando = TComando::Nenhum;
    std::string Opcao;                 // as written, for the messages
    std::vector<std::string> Conjuntos;
    std::optional<int> Tamanho;
    bool Json = false;
};

struct TComandoConhecido {
    const char* Opcao;
    TComando Comando;
    std::size_t Conjuntos;  // how many CONJUNTO arguments follow
};

constexpr TComandoConhecido kComandos[] = {
    {"--classe", TComando::Classe, 1},
    {"--comparar", TComando::Comparar, 2},
    {"--catalogo", TComando::Catalogo, 0},
    {"--passos", TComando::Passos, 1},
};

// The four options, as the messages name them all.
constexpr std::string_view kTodosOsComandos = Traduzivel("--classe, --comparar, --catalogo ou --passos");

const TComandoConhecido* ProcurarComando(const std::string& a) {
    for (const auto& c : kComandos)
        if (a == c.Opcao) return &c;
    return nullptr;
}

void Escrever(std::ostream& saida, const std::vector<std::string>& linhas) {
    for (const auto& l : linhas) saida << l << '\n';
}

// The error text, or nothing when the request is sound.
std::optional<std::string> Interpretar(const std::vector<std::string>& argumentos, TPedido& p) {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (const TComandoConhecido* c = ProcurarComando(a)) {
            if (p.Comando != TComando::Nenhum)
                return Formatar(Traduzir("{1} não pode ser usado junto com {2}"), {a, p.Opcao});
            p.Comando = c->Comando;
            p.Opcao = a;
            for (std::size_t k = 0; k < c->Conjuntos; ++k) {
                if (i + 1 >= argumentos.size())
                    return Formatar(c->Conjuntos == 2 ? Traduzir("falta um dos dois CONJUNTOS depois de {1}")
                                                      : Traduzir("falta o CONJUNTO depois de {1}"),
                                    {a});
                p.Conjuntos.push_back(argumentos[++i]);
            }
        } else if (a == "--json") {
            p.Json = true;
        } else if (a == "--tamanho") {
            if (i + 1 >= argumentos.size()) return std::string(Traduzir("falta o número de notas depois de --tamanho"));
            const std::string& n = argumentos[++i];
            if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) > 12)
                return Formatar(Traduzir("tamanho inválido: \"{1}\" (o número de notas vai de 0 a 12)"), {n});
            p.Tamanho = std::stoi(n);
        } else {
            return Formatar(Traduzir("a opção \"{1}\" não pode ser usada com {2}"),
                            {a, p.Comando == TComando::Nenhum ? Traduzir(kTodosOsComandos) : p.Opcao});
        }
    }
    if (p.Comando == TComando::Nenhum)
        return Formatar(Traduzir("{1} só se usa com {2}"), {p.Json ? "--json" : "--tamanho", Traduzir(kTodosOsComandos)});
    if (p.Tamanho && p.Comando != TComando::Catalogo) return std::string(Traduzir("--tamanho só se usa com --catalogo"));
    return std::nullopt;
}

}  // namespace

bool PedeComandoDeClasse(const std::vector<std::string>& argumentos) {
    bool pede = false;
    for (const auto& a : argumentos) {
        if (a == "-h" || a == "--help") return false;
        pede = pede || ProcurarComando(a) != nullptr || a == "--json" || a == "--tamanho";
    }
    return pede;
}

int ExecutarComandoDeClasse(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro) {
    auto falhar = [&](const std::string& mensagem) {
        erro << "quiral-cli: " << mensagem << '\n';
        return 2;
    };
    TPedido p;
    if (const auto problema = Interpretar(argumentos, p)) {
        erro << "quiral-cli: " << *problema << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
        return 2;
    }
    std::vector<TLeituraDeConjunto> lidos;
    for (const auto& texto : p.Conjuntos) {
        lidos.push_back(LerConjuntoDeClasse(texto));
        if (!lidos.back().Valida) return falhar(p.Opcao + ": " + lidos.back().Erro);
    }
    const int recuo = 2;
    switch (p.Comando) {
        case TComando::Classe: {
            const TCartaoDeClasse cartao = MontarCartao(lidos[0].Conjunto);
            if (p.Json)
                saida << CartaoEmJson(cartao, recuo) << '\n';
            else
                Escrever(saida, TextoDoCartao(cartao));
            break;
        }
        case TComando::Comparar: {
            const TComparacao c = CompararConjuntos(lidos[0].Conjunto, lidos[1].Conjunto);
            if (p.Json)
                saida << ComparacaoEmJson(c, recuo) << '\n';
            else
                Escrever(saida, TextoDaComparacao(c));
            break;
        }
        case TComando::Catalogo: {
            const std::vector<TCartaoDeClasse> cartoes = CartoesDoCatalogo(p.Tamanho.value_or(-1));
            if (p.Json) {
                saida << CartoesEmJson(cartoes, recuo) << '\n';
                break;
            }
            const std::string quantas = std::to_string(cartoes.size());
            if (!p.Tamanho)
                saida << Formatar(Traduzir("Catálogo das classes de conjuntos: {1} classes"), {quantas});
            else
                saida << Formatar(cartoes.size() == 1 ? *p.Tamanho == 1 ? Traduzir("Catálogo das classes de conjuntos: {1} classe de {2} nota")
                                                                        : Traduzir("Catálogo das classes de conjuntos: {1} classe de {2} notas")
                                                      : Traduzir("Catálogo das classes de conjuntos: {1} classes de {2} notas"),
                                  {quantas, std::to_string(*p.Tamanho)});
            saida << '\n';
            for (const auto& c : cartoes) {
                saida << '\n';
                Escrever(saida, TextoDoCartao(c));
            }
            break;
        }
        case TComando::Passos: {
            const std::vector<std::string> passos = PassosDaFormaPrima(lidos[0].NotasDadas);
            if (p.Json)
                saida << PassosEmJson(lidos[0].NotasDadas, passos, recuo) << '\n';
            else
                Escrever(saida, passos);
            break;
        }
        case TComando::Nenhum: break;
    }
    saida.flush();
    return 0;
}
