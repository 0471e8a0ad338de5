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

namespace {

const char* const Ajuda =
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
    "Saída de estado 2: tecla, opção ou conjunto inválido; 1: arquivo ou som indisponível.\n";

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
        if (!sinonimos.empty()) nomes += " (também " + sinonimos + ")";
        lista += linha(nomes, DescricaoDoGrupo(grupo));
    }
    std::string nomes, descricoes;
    for (const TDefinicaoComando& c : TabelaDeComandos()) {
        nomes += (nomes.empty() ? "" : " ") + std::string(c.Nome);
        descricoes += (descricoes.empty() ? "" : ", ") + std::string(c.Dica);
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
            palavras.push_back({nome, origem + ", linha " + std::to_string(n) + ", palavra " + std::to_string(p)});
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

}  // namespace

int ExecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& saida,
                std::ostream& erro, bool terminal) {
    if (PedeComandoDeClasse(argumentos)) return ExecutarComandoDeClasse(argumentos, saida, erro);
    TModo modo = TModo::Saida;
    bool modoDado = false;
    std::vector<std::string> expressoes;
    std::vector<std::string> arquivos;
    bool soArquivos = false;
    TOpcoesTocar tocar;

    auto usoErrado = [&](const std::string& mensagem) {
        erro << "quiral-cli: " << mensagem << "\nUse 'quiral-cli --help' para ver as opções.\n";
        return 2;
    };

    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (soArquivos || a.empty() || a[0] != '-' || a == "-") {
            arquivos.push_back(a);
        } else if (a == "--") {
            soArquivos = true;
        } else if (a == "-h" || a == "--help") {
            std::string ajuda = Ajuda;
            ajuda.replace(ajuda.find("%TOCAR%"), 7, AjudaTocar);
            ajuda.replace(ajuda.find("%TECLAS%"), 8, ListaDeTeclas());
            saida << ajuda;
            return 0;
        } else if (a == "--version") {
            saida << TextoDeVersao("quiral-cli");
            return 0;
        } else if (a == "--teclas") {
            // Read by the shell completion, so it lists exactly what is accepted.
            for (const auto& t : TabelaDeTeclas())
                if (!t.Nome.empty()) saida << t.Nome << '\n';
            for (const auto& c : TabelaDeComandos()) saida << c.Nome << '\n';
            return 0;
        } else if (a == "--state" || a == "--display") {
            const TModo novo = a == "--state" ? TModo::Estado : TModo::Visor;
            if (modoDado && novo != modo) return usoErrado("--state e --display não podem ser usados juntos");
            modo = novo;
            modoDado = true;
        } else if (a == "-e") {
            if (i + 1 >= argumentos.size()) return usoErrado("falta o texto das teclas depois de -e");
            expressoes.push_back(argumentos[++i]);
        } else if (a.rfind("-e", 0) == 0) {
            expressoes.push_back(a.substr(2));
        } else if (std::string e; LerOpcaoTocar(argumentos, i, tocar, e)) {
            if (!e.empty()) return usoErrado(e);
        } else {
            return usoErrado("opção desconhecida \"" + a + "\"");
        }
    }
    if (tocar.Dadas()) return ExecutarTocar(tocar, modoDado || !expressoes.empty() || !arquivos.empty(), erro);
    if (arquivos.size() > 1) return usoErrado("só pode ser dado um ARQUIVO");

    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);

    std::vector<TPalavra> palavras;
    if (!expressoes.empty()) {
        if (!arquivos.empty())
            erro << "quiral-cli: aviso: com -e, o arquivo \"" << arquivos[0] << "\" não é lido\n";
        for (std::size_t n = 0; n < expressoes.size(); ++n) {
            std::istringstream texto(expressoes[n]);
            LerPalavras(texto, "-e n.º " + std::to_string(n + 1), palavras);
        }
    } else if (!arquivos.empty()) {
        const std::string& nome = arquivos[0];
        if (nome == "-") {
            LerPalavras(entrada, "entrada padrão", palavras);
        } else {
            std::ifstream arquivo(nome);
            if (!arquivo) {
                erro << "quiral-cli: não foi possível abrir o arquivo \"" << nome << "\"\n";
                return 1;
            }
            LerPalavras(arquivo, "arquivo \"" + nome + "\"", palavras);
            if (arquivo.bad()) {
                erro << "quiral-cli: erro ao ler o arquivo \"" << nome << "\"\n";
                return 1;
            }
        }
    } else if (terminal) {
        // Interactive: one line of keys at a time, the display after each.
        saida << "Quiral (QRL) no terminal.  Digite teclas separadas por espaços; 'sair' termina.\n";
        DesenharVisor(calc, saida);
        std::string linha;
        bool sair = false;
        for (int n = 1; !sair && (saida << "> " << std::flush, std::getline(entrada, linha)); ++n) {
            std::istringstream l(linha);
            std::string nome;
            for (int p = 1; l >> nome; ++p) {
                if (nome == "sair") {
                    sair = true;
                    break;
                }
                if (!calc.Pressionar(nome))
                    erro << "quiral-cli: tecla desconhecida \"" << nome << "\" (linha " << n << ", palavra " << p
                         << "), ignorada\n";
            }
            if (!sair) DesenharVisor(calc, saida);
        }
        if (!sair) saida << '\n';
        MostrarFinal(modo, calc, log, saida);
        return 0;
    } else {
        LerPalavras(entrada, "entrada padrão", palavras);
    }

    // Every name is checked before any key runs: an unknown one prints nothing.
    for (const auto& p : palavras)
        if (!Conhecido(p.Nome)) {
            erro << "quiral-cli: tecla desconhecida \"" << p.Nome << "\" (" << p.Onde << ")\n";
            return 2;
        }
    for (const auto& p : palavras) calc.Pressionar(p.Nome);
    MostrarFinal(modo, calc, log, saida);
    return 0;
}
