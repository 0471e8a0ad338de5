// quiral-cli.  One calculator for the whole run; keys are fed in order from
// the start-up state, exactly as the desktop program's buttons feed them
// (key plus the button's follow-up), so both behave alike.
#include "cli/Cli.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/ComandosDeClasse.h"
#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"
#include "cli/Tocar.h"
#include "gerado/Versao.h"
#include "idiomas/Idiomas.h"

namespace {

// One message: the manual page quiral-cli(1) is made from this help, and a
// translation keeps its layout whole.
constexpr std::string_view Ajuda = Traduzivel(
    "Uso: quiral-cli [--state | --display] [-e 'TECLAS']... [ARQUIVO]\n"
    "  ou: quiral-cli --tocar 'TEXTO' [--wav ARQUIVO] [--volume N]\n"
    "  ou: quiral-cli --classe CONJUNTO [--json]\n"
    "  ou: quiral-cli --comparar CONJUNTO CONJUNTO [--json]\n"
    "  ou: quiral-cli --catalogo [--tamanho N] [--json]\n"
    "  ou: quiral-cli --passos CONJUNTO [--json]\n"
    "\n"
    "Calculadora de conjuntos de classes de notas no terminal.  As teclas são\n"
    "nomes separados por espaços, lidos de cada -e, senão de ARQUIVO, senão da\n"
    "entrada padrão, e aplicados em ordem a partir do visor limpo.\n"
    "\n"
    "Opções:\n"
    "  -e TECLAS    teclas a aplicar (pode repetir-se)\n"
    "  --state      no fim, mostra o estado: Estado, Operando, Entrada, Expressao,\n"
    "               Resultado, Trilha, Deslocamentos, Historico e Contagem\n"
    "  --display    no fim, mostra as três linhas do visor (58 caracteres)\n"
    "  --teclas     lista os nomes das teclas, um por linha\n"
    "  --idioma L   o idioma dos textos: pt, en ou es (senão, de LANGUAGE,\n"
    "               LC_ALL, LC_MESSAGES, LANG)\n"
    "  -h, --help   mostra esta ajuda\n"
    "  --version    mostra a versão do programa\n"
    "%TOCAR%"
    "Sem --state nem --display, mostra o texto da saída.\n"
    "\n"
    "Classes de conjuntos:\n"
    "  --classe CONJUNTO      a ficha da classe do conjunto: nome, tipo A/B, formas\n"
    "                         normal e prima (Quiral, Forte, Rahn), vetores, parceiro Z,\n"
    "                         complemento, simetrias, DFT e nomes comuns\n"
    "  --comparar X Y         medidas de semelhança e relações entre dois conjuntos\n"
    "  --catalogo             as fichas das 224 classes, por tamanho e número\n"
    "  --tamanho N            com --catalogo, só as classes de N notas (0 a 12)\n"
    "  --passos CONJUNTO      a forma prima calculada passo a passo\n"
    "  --json                 a resposta em JSON\n"
    "  CONJUNTO: notas de 0 a 11 separadas por espaços ou vírgulas (A e B valem 10\n"
    "  e 11), o nome de uma classe ('4-Z15', '3-11B') ou um nome comum ('tríade\n"
    "  maior', 'escala octatônica'; sem distinguir acentos nem maiúsculas).\n"
    "\n"
    "Nomes das teclas:\n"
    "%TECLAS%"
    "\n"
    "Com a entrada padrão num terminal, o programa é interativo: depois de cada\n"
    "linha mostra o visor; 'sair' ou o fim da entrada termina e mostra a saída.\n"
    "\n"
    "Exemplos: quiral-cli -e '0 4 7 Ti 5 R ='\n"
    "          quiral-cli --classe 'tríade maior'\n"
    "          quiral-cli --comparar '0 4 7' '0 3 7 10'\n"
    "Saída de estado 2: tecla, opção ou conjunto inválido; 1: arquivo ou som indisponível.\n");

// The key list of the help, from the calculator's key table: one line per
// group, its names and what they are.  Names that only repeat another key
// (10 and 11 for A and B) are given in parentheses.
std::string ListaDeTeclas() {
    auto linha = [](const std::string& nomes, std::string_view descricao) {
        std::string l = "  " + nomes;
        l.append(l.size() < 49 ? 49 - l.size() : 1, ' ');
        return l + std::string(descricao) + "\n";
    };
    std::string lista;
    for (TGrupoTecla grupo : {TGrupoTecla::Notas, TGrupoTecla::Transformacoes, TGrupoTecla::Analises, TGrupoTecla::Listas,
                              TGrupoTecla::Sinais, TGrupoTecla::Visor}) {
        // One blank between names: two or more end the names column, as the
        // manual page quiral-cli(1), made from this help, reads it.
        const std::string separador = " ";
        std::string nomes, sinonimos;
        for (const TDefinicaoTecla& t : TabelaDeTeclas()) {
            if (t.Grupo != grupo || t.Nome.empty()) continue;
            const bool sinonimo = t.Controle.empty();
            std::string& destino = sinonimo ? sinonimos : nomes;
            if (!destino.empty()) destino += sinonimo ? ", " : separador;
            destino += t.Nome;
        }
        if (!sinonimos.empty()) nomes += Formatar(Traduzir(" (também {1})"), {sinonimos});
        lista += linha(nomes, Traduzir(DescricaoDoGrupo(grupo)));
    }
    std::string nomes, descricoes;
    for (const TDefinicaoComando& c : TabelaDeComandos()) {
        nomes += (nomes.empty() ? "" : " ") + std::string(c.Nome);
        descricoes += (descricoes.empty() ? "" : ", ") + std::string(Traduzir(c.Dica));
    }
    return lista + linha(nomes, descricoes);
}

enum class TModo { Saida, Estado, Visor };

// A key name and where it stands, for the error message.
struct TPalavra {
    std::string Nome;
    std::string Onde;
};

void LerPalavras(std::istream& texto, const std::string& origem, std::vector<TPalavra>& palavras) {
    std::string linha;
    for (int n = 1; std::getline(texto, linha); ++n) {
        std::istringstream l(linha);
        std::string nome;
        for (int p = 1; l >> nome; ++p)
            palavras.push_back({nome, Formatar(Traduzir("{1}, linha {2}, palavra {3}"), {origem, std::to_string(n), std::to_string(p)})});
    }
}

bool Conhecido(const std::string& nome) { return ProcurarTecla(nome) || ProcurarComando(nome); }

std::string SemCR(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i)
        if (!(texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n')) r += texto[i];
    return r;
}

// Only reads the calculator: showing its display must not move its scroll
// offsets (a refresh would give back the offsets of lines that a clear has
// emptied), or the state printed would differ from what the keys left.
void MostrarFinal(TModo modo, const TCalculadora& calc, const TSaidaTexto& log, std::ostream& saida) {
    switch (modo) {
        case TModo::Saida: saida << SemCR(log.Texto); break;
        case TModo::Estado: {
            const auto& d = calc.Deslocamentos;
            saida << "Estado=[" << calc.Estado << "]\n"
                  << "Operando=[" << calc.Linhas[Operando] << "]\n"
                  << "Entrada=[" << calc.Linhas[Entrada] << "]\n"
                  << "Expressao=[" << calc.Linhas[Expressao] << "]\n"
                  << "Resultado=[" << calc.Linhas[Resultado] << "]\n"
                  << "Trilha=[" << calc.Linhas[Trilha] << "]\n"
                  << "Deslocamentos=[" << int(d[0]) << ' ' << int(d[1]) << ' ' << int(d[2]) << "]\n"
                  << "Historico=[" << calc.Historico.Texto << "]\n"
                  << "Contagem=[" << calc.Historico.Contagem << "]\n";
            break;
        }
        case TModo::Visor:
            for (const auto& l : calc.LinhasVisiveis()) saida << '[' << l << "]\n";
            break;
    }
    saida.flush();
}

// The display as the window shows it (the lines as last shown, without a
// refresh of its own): right-aligned in a 58-character frame.
void DesenharVisor(const TCalculadora& calc, std::ostream& saida) {
    const std::string borda(LarguraDoVisor + 2, '-');
    saida << borda << '\n';
    for (const auto& l : calc.LinhasVisiveis())
        saida << '|' << std::string(LarguraDoVisor - std::min(l.size(), LarguraDoVisor), ' ') << l << "|\n";
    saida << borda << '\n';
}

// The language of this run, for its texts only: the calling program's
// language comes back when the run ends.
class TIdiomaDaExecucao {
public:
    TIdiomaDaExecucao() : Anterior(IdiomaAtual()) {}
    ~TIdiomaDaExecucao() { DefinirIdioma(Anterior); }
    TIdiomaDaExecucao(const TIdiomaDaExecucao&) = delete;
    TIdiomaDaExecucao& operator=(const TIdiomaDaExecucao&) = delete;

private:
    TIdioma Anterior;
};

}  // namespace

int ExecutarCli(const std::vector<std::string>& argumentosDados, std::istream& entrada, std::ostream& saida,
                std::ostream& erro, bool terminal) {
    // --idioma is taken out first: it changes the words of every other
    // option's messages, and means the same wherever it stands.
    const TIdiomaDaExecucao idiomaDaExecucao;
    std::vector<std::string> argumentos;
    for (std::size_t i = 0; i < argumentosDados.size(); ++i) {
        const std::string& a = argumentosDados[i];
        if (a == "--") {
            argumentos.insert(argumentos.end(), argumentosDados.begin() + static_cast<std::ptrdiff_t>(i), argumentosDados.end());
            break;
        }
        if (a != "--idioma") {
            argumentos.push_back(a);
            continue;
        }
        const std::optional<TIdioma> idioma =
            i + 1 < argumentosDados.size() ? IdiomaDoCodigo(argumentosDados[i + 1]) : std::nullopt;
        if (!idioma || argumentosDados[i + 1].size() != 2) {
            erro << "quiral-cli: "
                 << Formatar(Traduzir("--idioma pede pt, en ou es, não \"{1}\""),
                             {i + 1 < argumentosDados.size() ? argumentosDados[i + 1] : ""})
                 << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
            return 2;
        }
        DefinirIdioma(*idioma);
        ++i;
    }
    if (PedeComandoDeClasse(argumentos)) return ExecutarComandoDeClasse(argumentos, saida, erro);
    TModo modo = TModo::Saida;
    bool modoDado = false;
    std::vector<std::string> expressoes;
    std::vector<std::string> arquivos;
    bool soArquivos = false;
    TOpcoesTocar tocar;

    auto usoErrado = [&](const std::string& mensagem) {
        erro << "quiral-cli: " << mensagem << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
        return 2;
    };

    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (soArquivos || a.empty() || a[0] != '-' || a == "-") {
            arquivos.push_back(a);
        } else if (a == "--") {
            soArquivos = true;
        } else if (a == "-h" || a == "--help") {
            std::string ajuda(Traduzir(Ajuda));
            if (const auto p = ajuda.find("%TOCAR%"); p != std::string::npos) ajuda.replace(p, 7, Traduzir(AjudaTocar));
            if (const auto p = ajuda.find("%TECLAS%"); p != std::string::npos) ajuda.replace(p, 8, ListaDeTeclas());
            saida << ajuda;
            return 0;
        } else if (a == "--version") {
            saida << "quiral-cli (Quiral) " QUIRAL_VERSAO "\n";
            return 0;
        } else if (a == "--teclas") {
            // Read by the shell completion, so it lists exactly what is accepted.
            for (const auto& t : TabelaDeTeclas())
                if (!t.Nome.empty()) saida << t.Nome << '\n';
            for (const auto& c : TabelaDeComandos()) saida << c.Nome << '\n';
            return 0;
        } else if (a == "--state" || a == "--display") {
            const TModo novo = a == "--state" ? TModo::Estado : TModo::Visor;
            if (modoDado && novo != modo) return usoErrado(std::string(Traduzir("--state e --display não podem ser usados juntos")));
            modo = novo;
            modoDado = true;
        } else if (a == "-e") {
            if (i + 1 >= argumentos.size()) return usoErrado(std::string(Traduzir("falta o texto das teclas depois de -e")));
            expressoes.push_back(argumentos[++i]);
        } else if (a.rfind("-e", 0) == 0) {
            expressoes.push_back(a.substr(2));
        } else if (std::string e; LerOpcaoTocar(argumentos, i, tocar, e)) {
            if (!e.empty()) return usoErrado(e);
        } else {
            return usoErrado(Formatar(Traduzir("opção desconhecida \"{1}\""), {a}));
        }
    }
    if (tocar.Dadas()) return ExecutarTocar(tocar, modoDado || !expressoes.empty() || !arquivos.empty(), erro);
    if (arquivos.size() > 1) return usoErrado(std::string(Traduzir("só pode ser dado um ARQUIVO")));

    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);

    std::vector<TPalavra> palavras;
    if (!expressoes.empty()) {
        if (!arquivos.empty())
            erro << "quiral-cli: " << Formatar(Traduzir("aviso: com -e, o arquivo \"{1}\" não é lido"), {arquivos[0]}) << '\n';
        for (std::size_t n = 0; n < expressoes.size(); ++n) {
            std::istringstream texto(expressoes[n]);
            LerPalavras(texto, Formatar(Traduzir("-e n.º {1}"), {std::to_string(n + 1)}), palavras);
        }
    } else if (!arquivos.empty()) {
        const std::string& nome = arquivos[0];
        if (nome == "-") {
            LerPalavras(entrada, std::string(Traduzir("entrada padrão")), palavras);
        } else {
            std::ifstream arquivo(nome);
            if (!arquivo) {
                erro << "quiral-cli: " << Formatar(Traduzir("não foi possível abrir o arquivo \"{1}\""), {nome}) << '\n';
                return 1;
            }
            LerPalavras(arquivo, Formatar(Traduzir("arquivo \"{1}\""), {nome}), palavras);
            if (arquivo.bad()) {
                erro << "quiral-cli: " << Formatar(Traduzir("erro ao ler o arquivo \"{1}\""), {nome}) << '\n';
                return 1;
            }
        }
    } else if (terminal) {
        // Interactive: one line of keys at a time, the display after each.
        saida << Traduzir("Quiral (QRL) no terminal.  Digite teclas separadas por espaços; 'sair' termina.") << '\n';
        DesenharVisor(calc, saida);
        std::string linha;
        bool sair = false;
        for (int n = 1; !sair && (saida << "> " << std::flush, std::getline(entrada, linha)); ++n) {
            std::istringstream l(linha);
            std::string nome;
            for (int p = 1; l >> nome; ++p) {
                // The word to leave in any of the program's languages, as the greeting says it.
                if (nome == "sair" || nome == "quit" || nome == "salir") {
                    sair = true;
                    break;
                }
                if (!calc.Pressionar(nome))
                    erro << "quiral-cli: "
                         << Formatar(Traduzir("tecla desconhecida \"{1}\" (linha {2}, palavra {3}), ignorada"),
                                     {nome, std::to_string(n), std::to_string(p)})
                         << '\n';
            }
            if (!sair) DesenharVisor(calc, saida);
        }
        if (!sair) saida << '\n';
        MostrarFinal(modo, calc, log, saida);
        return 0;
    } else {
        LerPalavras(entrada, std::string(Traduzir("entrada padrão")), palavras);
    }

    // Every name is checked before any key runs: an unknown one prints nothing.
    for (const auto& p : palavras)
        if (!Conhecido(p.Nome)) {
            erro << "quiral-cli: " << Formatar(Traduzir("tecla desconhecida \"{1}\" ({2})"), {p.Nome, p.Onde}) << '\n';
            return 2;
        }
    for (const auto& p : palavras) calc.Pressionar(p.Nome);
    MostrarFinal(modo, calc, log, saida);
    return 0;
}
