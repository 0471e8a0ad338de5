// The set-class commands of quiral-cli.  Every argument is checked before
// anything is printed, so a bad one leaves standard output empty.
#include "cli/ComandosDeClasse.h"

#include <optional>
#include <ostream>

#include "classes/Classes.h"
#include "classes/Json.h"
#include "classes/Serie.h"
#include "classes/Texto.h"

namespace {

enum class TComando { Nenhum, Classe, Comparar, Catalogo, Passos, Serie, Relacionar };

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
    std::size_t Conjuntos;  // how many arguments follow
    const char* Falta;      // the missing one, as the message names it
};

constexpr TComandoConhecido kComandos[] = {
    {"--classe", TComando::Classe, 1, "o CONJUNTO"},
    {"--comparar", TComando::Comparar, 2, "um dos dois CONJUNTOS"},
    {"--catalogo", TComando::Catalogo, 0, ""},
    {"--passos", TComando::Passos, 1, "o CONJUNTO"},
    {"--serie", TComando::Serie, 1, "a SERIE"},
    {"--relacionar", TComando::Relacionar, 2, "um dos dois CONJUNTOS"},
};

// The options, as the messages name them all.
constexpr const char* kTodosOsComandos = "--classe, --comparar, --catalogo, --passos, --serie ou --relacionar";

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
                return a + " não pode ser usado junto com " + p.Opcao;
            p.Comando = c->Comando;
            p.Opcao = a;
            for (std::size_t k = 0; k < c->Conjuntos; ++k) {
                if (i + 1 >= argumentos.size())
                    return "falta " + std::string(c->Falta) + " depois de " + a;
                p.Conjuntos.push_back(argumentos[++i]);
            }
        } else if (a == "--json") {
            p.Json = true;
        } else if (a == "--tamanho") {
            if (i + 1 >= argumentos.size()) return "falta o número de notas depois de --tamanho";
            const std::string& n = argumentos[++i];
            if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos || std::stoi(n) > 12)
                return "tamanho inválido: \"" + n + "\" (o número de notas vai de 0 a 12)";
            p.Tamanho = std::stoi(n);
        } else {
            return "a opção \"" + a + "\" não pode ser usada com " +
                   (p.Comando == TComando::Nenhum ? std::string(kTodosOsComandos) : p.Opcao);
        }
    }
    if (p.Comando == TComando::Nenhum)
        return std::string(p.Json ? "--json" : "--tamanho") + " só se usa com " + kTodosOsComandos;
    if (p.Tamanho && p.Comando != TComando::Catalogo) return "--tamanho só se usa com --catalogo";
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
        erro << "quiral-cli: " << *problema << "\nUse 'quiral-cli --help' para ver as opções.\n";
        return 2;
    }
    if (p.Comando == TComando::Serie) {
        const TLeituraDeSerie lida = LerSerie(p.Conjuntos[0]);
        if (!lida.Valida) return falhar(p.Opcao + ": " + lida.Erro);
        const TCartaoDeSerie cartao = MontarCartaoDeSerie(lida.Serie);
        if (p.Json)
            saida << SerieEmJson(cartao, 2) << '\n';
        else
            Escrever(saida, TextoDaSerie(cartao));
        saida.flush();
        return 0;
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
            const TComparacao c = CompararConjuntos(lidos[0], lidos[1]);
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
            saida << "Catálogo das classes de conjuntos: " << cartoes.size()
                  << (cartoes.size() == 1 ? " classe" : " classes");
            if (p.Tamanho) saida << " de " << *p.Tamanho << (*p.Tamanho == 1 ? " nota" : " notas");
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
        case TComando::Relacionar: {
            const TRelacao r = RelacionarConjuntos(lidos[0], lidos[1]);
            if (p.Json)
                saida << RelacaoEmJson(r, recuo) << '\n';
            else
                Escrever(saida, TextoDaRelacao(r));
            break;
        }
        case TComando::Serie:
        case TComando::Nenhum: break;
    }
    saida.flush();
    return 0;
}
