// quiral-cli.  One calculator for the whole run; keys are fed in order from
// the start-up state, exactly as the desktop program's buttons feed them
// (key plus the button's follow-up), so both behave alike.
#include "cli/Cli.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iostream>

#include "arquivos/GravacaoSegura.h"
#include "cli/Analisar.h"
#include "cli/Corpus.h"
#include "cli/ComandosDeClasse.h"
#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"
#include "cli/Opcoes.h"
#include "cli/Praticar.h"
#include "cli/Tocar.h"
#include "core/Citacao.h"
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
    "  ou: quiral-cli --serie SERIE [--json]\n"
    "  ou: quiral-cli --relacionar CONJUNTO CONJUNTO [--json]\n"
    "  ou: quiral-cli --analisar ARQUIVO [--por acorde|compasso|janela:N]\n"
    "                 [--json|--csv]\n"
    "\n"
    "Calculadora de conjuntos de classes de alturas no terminal.  As teclas são nomes\n"
    "separados por espaços, lidos de cada -e, senão de ARQUIVO, senão da entrada\n"
    "padrão, e aplicados em ordem a partir do visor limpo.\n"
    "\n"
    "Opções:\n"
    "  -e TECLAS              teclas a aplicar (pode repetir-se; as outras opções\n"
    "                         valem uma vez)\n"
    "  --state                no fim, mostra o estado: Estado, Operando, Entrada,\n"
    "                         Expressao, Resultado, Trilha, Deslocamentos, Historico\n"
    "                         e Contagem\n"
    "  --display              no fim, mostra as três linhas do visor (58 caracteres)\n"
    "  --teclas               lista os nomes das teclas, um por linha\n"
    "  --idioma L             o idioma dos textos: pt, en ou es.  Sem ela, o que\n"
    "                         LC_ALL nomeia; senão, o primeiro de LANGUAGE, qualquer\n"
    "                         que seja o locale (C também); senão, o de LC_MESSAGES\n"
    "                         ou LANG; senão, português\n"
    "  -h, --help             mostra esta ajuda\n"
    "  --version              mostra a versão do programa\n"
    "%TOCAR%Sem --state nem --display, mostra o texto da saída.  Um ARQUIVO ou a entrada\n"
    "padrão tem no máximo 64 MB de teclas.\n"
    "\n"
    "Classes de conjuntos:\n"
    "  --classe CONJUNTO      a ficha da classe do conjunto: nome, tipo A/B, formas\n"
    "                         normal e prima (Quiral, Forte, Rahn), vetores, parceiro\n"
    "                         Z, complemento, simetrias, DFT e nomes comuns\n"
    "  --comparar X Y         medidas de semelhança e relações entre dois conjuntos\n"
    "  --catalogo             as fichas das 224 classes, por tamanho e número\n"
    "  --tamanho N            com --catalogo, só as classes de N notas (0 a 12)\n"
    "  --passos CONJUNTO      a forma prima calculada passo a passo\n"
    "  --serie SERIE          a ficha da série dodecafônica: as 48 formas, a matriz,\n"
    "                         intervalos, segmentos, combinatoriedade e invariância\n"
    "  --relacionar X Y       as operações Tn, TnI, TnM e TnMI que levam X a Y; se X\n"
    "                         e Y são séries, qual forma de X é Y\n"
    "  --json                 a resposta em JSON\n"
    "  CONJUNTO: notas de 0 a 11 separadas por espaços ou vírgulas (A e B valem 10 e\n"
    "  11), o nome de uma classe ('4-Z15', '3-11B') ou um nome comum ('tríade maior',\n"
    "  'escala octatônica'; sem distinguir acentos, hífens nem maiúsculas).\n"
    "  SERIE: as 12 notas de 0 a 11, cada uma uma vez, em ordem\n"
    "  ('5 4 0 9 7 2 8 1 3 6 A B').\n"
    "\n"
    "%ANALISAR%Nomes das teclas:\n"
    "%TECLAS%\n"
    "Com a entrada padrão num terminal, o programa é interativo: depois de cada linha\n"
    "mostra o visor; 'sair' ou o fim da entrada termina e mostra a saída.\n"
    "\n"
    "Exemplos: quiral-cli -e '0 4 7 Ti 5 R ='\n"
    "          quiral-cli --classe 'tríade maior'\n"
    "          quiral-cli --comparar '0 4 7' '0 3 7 10'\n"
    "Estado de saída 2: tecla, opção ou conjunto inválido, ou partitura que não pode\n"
    "ser lida; 1: arquivo de teclas ou som indisponível.\n");

// The key list of the help, from the calculator's key table: one line per
// group, its names and what they are.  Names that only repeat another key
// (10 and 11 for A and B) are given in parentheses.
// Columns are counted in characters, not bytes ("também" is six columns),
// and a description that would pass column 80 goes on under itself.
std::size_t Colunas(std::string_view texto) {
    std::size_t n = 0;
    for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string ListaDeTeclas() {
    constexpr std::size_t kColuna = 49, kLargura = 80;
    auto linha = [](const std::string& nomes, std::string_view descricao) {
        std::string l = "  " + nomes;
        std::size_t coluna = Colunas(l);
        const std::size_t margem = coluna < kColuna ? kColuna : coluna + 1;
        l.append(margem - coluna, ' ');
        coluna = margem;
        bool primeira = true;
        while (!descricao.empty()) {
            const std::size_t fim = descricao.find(' ');
            const std::string_view palavra = descricao.substr(0, fim);
            if (!primeira && coluna + 1 + Colunas(palavra) > kLargura) {
                l += "\n" + std::string(kColuna, ' ');
                coluna = kColuna;
            } else if (!primeira) {
                l += ' ';
                ++coluna;
            }
            l += palavra;
            coluna += Colunas(palavra);
            primeira = false;
            descricao = fim == std::string_view::npos ? std::string_view() : descricao.substr(fim + 1);
        }
        return l + "\n";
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

// A key file, or standard input, is read whole before any key runs (an
// unknown name must leave standard output empty), so its size is bounded:
// /dev/zero or an endless pipe is refused instead of filling the memory.
constexpr std::size_t kMaximoDeTeclas = 64u << 20;

enum class TLeituraDeTeclas { Lida, Grande };

TLeituraDeTeclas LerTeclas(std::istream& entrada, std::string& texto) {
    texto.clear();
    std::streambuf& fonte = *entrada.rdbuf();
    char bloco[65536];
    for (;;) {
        const std::streamsize n = fonte.sgetn(bloco, sizeof bloco);
        if (n <= 0) break;
        if (texto.size() + static_cast<std::size_t>(n) > kMaximoDeTeclas) return TLeituraDeTeclas::Grande;
        texto.append(bloco, static_cast<std::size_t>(n));
    }
    return TLeituraDeTeclas::Lida;
}

// A named key file, read with the system's calls so that a failure (a
// folder, a device error) is told apart from the end of the file.
TLeituraDeTeclas LerArquivoDeTeclas(const std::string& nome, std::string& texto, TErroArquivo& erro) {
    texto.clear();
    erro = {};
    const int fd = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        erro = {TPassoArquivo::Abrir, errno, nome};
        return TLeituraDeTeclas::Lida;
    }
    char bloco[65536];
    TLeituraDeTeclas r = TLeituraDeTeclas::Lida;
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            erro = {TPassoArquivo::Ler, errno, nome};
            break;
        }
        if (n == 0) break;
        if (texto.size() + static_cast<std::size_t>(n) > kMaximoDeTeclas) {
            r = TLeituraDeTeclas::Grande;
            break;
        }
        texto.append(bloco, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return r;
}

// The texts of keys, each with where it came from for the messages.
struct TFonteDeTeclas {
    std::string Origem;  // "-e n.º 2", "arquivo \"x\"", "entrada padrão"
    std::string Texto;
};

bool Branco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Calls `f(nome, linha, palavra)` for every blank-separated name, lines
// counted from 1 at each LF, words from 1 in each line; stops when f
// returns false.
template <class F>
bool ParaCadaNome(std::string_view texto, F&& f) {
    int linha = 1, palavra = 0;
    std::size_t i = 0;
    while (i < texto.size()) {
        const char c = texto[i];
        if (Branco(c)) {
            if (c == '\n') ++linha, palavra = 0;
            ++i;
            continue;
        }
        std::size_t fim = i;
        while (fim < texto.size() && !Branco(texto[fim])) ++fim;
        if (!f(texto.substr(i, fim - i), linha, ++palavra)) return false;
        i = fim;
    }
    return true;
}

// The log as it grows, written out with LF line ends instead of held whole.
// Only what the last clear of the output leaves is the log, so it is told
// how many clears the keys hold and drops everything before the last one;
// it still knows whether the log is empty, which the calculator asks.
// Without an output (--state, --display) it drops everything.
class TLogEmFluxo : public TSaida {
public:
    TLogEmFluxo(std::ostream* saida, std::size_t limpezas) : Destino(saida), Limpezas(limpezas) {
        Bloco.reserve(kBloco + 512);
    }
    void Inserir(const std::string& texto) override {
        if (texto.empty()) return;
        Vazio = false;
        if (Destino == nullptr || Limpezas > 0) return;
        // CR LF becomes LF, a CR alone stays: one may end this insertion and
        // its LF begin the next.
        if (CRPendente) {
            CRPendente = false;
            if (texto.front() != '\n') Bloco += '\r';
        }
        // Nearly every insertion is one line ending in its only CR LF.
        const std::size_t n = texto.size();
        if (n >= 2 && texto[n - 2] == '\r' && texto[n - 1] == '\n' &&
            std::char_traits<char>::find(texto.data(), n - 2, '\r') == nullptr) {
            Bloco.append(texto.data(), n - 2);
            Bloco += '\n';
            if (Bloco.size() >= kBloco) Descarregar();
            return;
        }
        for (std::size_t i = 0; i < texto.size();) {
            const std::size_t cr = texto.find('\r', i);
            if (cr == std::string::npos) {
                Bloco.append(texto, i);
                break;
            }
            Bloco.append(texto, i, cr - i);
            i = cr + 1;
            if (i == texto.size())
                CRPendente = true;
            else if (texto[i] != '\n')
                Bloco += '\r';
        }
        if (Bloco.size() >= kBloco) Descarregar();
    }
    bool Vazia() const override { return Vazio; }
    void Limpar() override {
        Vazio = true;
        CRPendente = false;
        if (Limpezas > 0) --Limpezas;
    }
    // Writes what is held; false once the output has failed.
    bool Terminar() {
        if (CRPendente) Bloco += '\r';
        CRPendente = false;
        Descarregar();
        return Destino == nullptr || static_cast<bool>(Destino->flush());
    }
    bool Falhou() const { return Destino != nullptr && !*Destino; }

private:
    static constexpr std::size_t kBloco = 1 << 16;
    void Descarregar() {
        if (Destino != nullptr && !Bloco.empty()) Destino->write(Bloco.data(), static_cast<std::streamsize>(Bloco.size()));
        Bloco.clear();
    }
    std::ostream* Destino;
    std::size_t Limpezas;
    std::string Bloco;
    bool Vazio = true;
    bool CRPendente = false;
};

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
void MostrarFinal(TModo modo, const TCalculadora& calc, const TSaidaTexto* log, std::ostream& saida) {
    switch (modo) {
        case TModo::Saida:
            if (log) saida << SemCR(log->Texto);
            break;
        case TModo::Estado: {
            const auto& d = calc.Deslocamentos;
            saida << "Estado=[" << Letra(calc.Estado) << "]\n"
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

// The keys of the interactive mode: one line at a time, the display after
// each; an unknown name is skipped with a word on standard error.
int ExecutarInterativo(TModo modo, std::istream& entrada, std::ostream& saida, std::ostream& erro) {
    TVisorMemoria visor;
    TEcoMudo eco;
    TSaidaTexto log;
    TCalculadora calc(visor, eco, log);
    saida << Traduzir("Quiral (QRL) no terminal.  Digite teclas separadas por espaços; 'sair' termina.") << '\n';
    DesenharVisor(calc, saida);
    std::string linha;
    bool sair = false;
    for (int n = 1; !sair && (saida << "> " << std::flush, std::getline(entrada, linha)); ++n) {
        ParaCadaNome(linha, [&](std::string_view nome, int, int p) {
            // The word to leave in any of the program's languages, as the greeting says it.
            if (nome == "sair" || nome == "quit" || nome == "salir") {
                sair = true;
                return false;
            }
            if (!calc.Pressionar(nome))
                erro << "quiral-cli: "
                     << Formatar(Traduzir("tecla desconhecida {1} (linha {2}, palavra {3}), ignorada"),
                                 {CitarValor(nome), std::to_string(n), std::to_string(p)})
                     << '\n';
            return true;
        });
        if (!sair) DesenharVisor(calc, saida);
    }
    if (!sair) saida << '\n';
    MostrarFinal(modo, calc, &log, saida);
    return 0;
}

// Keys from -e, a file or standard input, all checked before any runs.
int ExecutarTeclas(const TArgumentosCli& argumentos, std::istream& entrada, std::ostream& saida, std::ostream& erro,
                   bool terminal) {
    const TModo modo = argumentos.Tem(TOpcao::Estado) ? TModo::Estado
                       : argumentos.Tem(TOpcao::Visor) ? TModo::Visor
                                                        : TModo::Saida;
    std::vector<TFonteDeTeclas> fontes;
    auto grande = [&](const std::string& origem) {
        erro << "quiral-cli: "
             << Formatar(Traduzir("{1}: mais de {2} MB de teclas; nada foi calculado"),
                         {origem, std::to_string(kMaximoDeTeclas >> 20)})
             << '\n';
        return 2;
    };
    int n = 0;
    for (const auto& d : argumentos.Dadas)
        if (d.Opcao->Id == TOpcao::Teclas) fontes.push_back({Formatar(Traduzir("-e n.º {1}"), {std::to_string(++n)}), d.Valores.front()});
    if (!fontes.empty()) {
        if (!argumentos.Arquivos.empty())
            erro << "quiral-cli: "
                 << Formatar(Traduzir("aviso: com -e, o arquivo {1} não é lido"), {CitarValor(argumentos.Arquivos[0])})
                 << '\n';
    } else if (!argumentos.Arquivos.empty() && argumentos.Arquivos[0] != "-") {
        const std::string& nome = argumentos.Arquivos[0];
        TFonteDeTeclas f{Formatar(Traduzir("arquivo {1}"), {CitarValor(nome)}), {}};
        TErroArquivo falha;
        const TLeituraDeTeclas lida = LerArquivoDeTeclas(nome, f.Texto, falha);
        if (falha) {
            erro << "quiral-cli: "
                 << Formatar(falha.Passo == TPassoArquivo::Abrir ? Traduzir("não foi possível abrir o arquivo {1}: {2}")
                                                                  : Traduzir("não foi possível ler o arquivo {1}: {2}"),
                             {CitarValor(nome), falha.Causa()})
                 << "\n";
            return 1;
        }
        if (lida == TLeituraDeTeclas::Grande) return grande(f.Origem);
        fontes.push_back(std::move(f));
    } else if (argumentos.Arquivos.empty() && terminal) {
        return ExecutarInterativo(modo, entrada, saida, erro);
    } else {
        TFonteDeTeclas f{std::string(Traduzir("entrada padrão")), {}};
        if (LerTeclas(entrada, f.Texto) == TLeituraDeTeclas::Grande) return grande(f.Origem);
        fontes.push_back(std::move(f));
    }

    // Every name is checked before any key runs: an unknown one prints
    // nothing.  Each key is kept as its row in the key table, then the
    // command table (two bytes, as many as the shortest key and its blank),
    // so the names are looked up once.
    const auto botoes = TabelaDeTeclas();
    const auto comandos = TabelaDeComandos();
    std::vector<std::uint16_t> linhas;
    std::size_t limpezas = 0;
    for (const auto& f : fontes) {
        const bool conhecidas = ParaCadaNome(f.Texto, [&](std::string_view nome, int linha, int palavra) {
            if (const TDefinicaoTecla* t = ProcurarTecla(nome)) {
                linhas.push_back(static_cast<std::uint16_t>(t - botoes.data()));
                return true;
            }
            const auto c = std::find_if(comandos.begin(), comandos.end(), [&](const auto& d) { return d.Nome == nome; });
            if (c == comandos.end()) {
                erro << "quiral-cli: "
                     << Formatar(Traduzir("tecla desconhecida {1} ({2}, linha {3}, palavra {4})"),
                                 {CitarValor(nome), f.Origem, std::to_string(linha), std::to_string(palavra)})
                     << '\n';
                return false;
            }
            linhas.push_back(static_cast<std::uint16_t>(botoes.size() + static_cast<std::size_t>(c - comandos.begin())));
            limpezas += c->Comando == TComando::LimparSaida || c->Comando == TComando::LimparTudo;
            return true;
        });
        if (!conhecidas) return 2;
    }

    TVisorMemoria visor;
    TEcoMudo eco;
    TLogEmFluxo log(modo == TModo::Saida ? &saida : nullptr, limpezas);
    TCalculadora calc(visor, eco, log);
    for (const std::uint16_t l : linhas) {
        if (l < botoes.size())
            calc.PressionarBotao(botoes[l]);
        else
            calc.Executar(comandos[l - botoes.size()].Comando);
        if (log.Falhou()) break;  // a closed output: the rest would go nowhere
    }
    log.Terminar();
    MostrarFinal(modo, calc, nullptr, saida);
    return 0;
}

std::string TextoDaAjuda() {
    std::string ajuda(Traduzir(Ajuda));
    ajuda.replace(ajuda.find("%TOCAR%"), 7, Traduzir(AjudaTocar));
    ajuda.replace(ajuda.find("%ANALISAR%"), 10, std::string(Traduzir(AjudaAnalisar)) + std::string(Traduzir(AjudaCorpus)) + std::string(Traduzir(AjudaPratica)));
    ajuda.replace(ajuda.find("%TECLAS%"), 8, ListaDeTeclas());
    return ajuda;
}

int Executar(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& saida,
             std::ostream& erro, bool terminal) {
    TArgumentosCli lidos;
    if (const auto problema = LerArgumentos(argumentos, lidos)) {
        return ErroDeUso(erro, *problema);
    }
    if (lidos.Acao) {
        switch (*lidos.Acao) {
            case TOpcao::Ajuda: saida << TextoDaAjuda(); break;
            case TOpcao::Versao:
                saida << TextoDeVersao("quiral-cli", [](std::string_view t) { return Traduzir(t); });
                break;
            case TOpcao::ListaTeclas:
                // Read by the shell completion, so it lists exactly what is accepted.
                for (const auto& t : TabelaDeTeclas())
                    if (!t.Nome.empty()) saida << t.Nome << '\n';
                for (const auto& c : TabelaDeComandos()) saida << c.Nome << '\n';
                break;
            default: break;
        }
        return 0;
    }
    switch (lidos.Familia()) {
        case TFamilia::Classes: return ExecutarComandoDeClasse(lidos, saida, erro);
        case TFamilia::Tocar: return ExecutarTocar(lidos, erro);
        case TFamilia::Partitura:
            // The bar only where a person watches it: a terminal on standard error.
            return ExecutarPartituras(lidos, saida, erro, &erro == &std::cerr && isatty(STDERR_FILENO) != 0);
        case TFamilia::Pratica: return ExecutarPratica(lidos, entrada, saida, erro);
        default: return ExecutarTeclas(lidos, entrada, saida, erro, terminal);
    }
}

// The language of one run, for its texts only: the calling program's
// language comes back when the run ends.
class TIdiomaDaExecucao {
public:
    explicit TIdiomaDaExecucao(const std::vector<std::string>& argumentos) : Anterior(IdiomaAtual()) {
        // Read before the other options, whose messages are in it; the
        // parser checks the option itself like any other.
        for (std::size_t i = 0; i < argumentos.size() && argumentos[i] != "--"; ++i) {
            const std::string& a = argumentos[i];
            const std::string codigo = a == "--idioma" && i + 1 < argumentos.size() ? argumentos[i + 1]
                                       : a.starts_with("--idioma=")                 ? a.substr(9)
                                                                                    : std::string();
            if (codigo.size() != 2) continue;
            if (const auto idioma = IdiomaDoCodigo(codigo)) {
                DefinirIdioma(*idioma);
                break;
            }
        }
    }
    ~TIdiomaDaExecucao() { DefinirIdioma(Anterior); }
    TIdiomaDaExecucao(const TIdiomaDaExecucao&) = delete;
    TIdiomaDaExecucao& operator=(const TIdiomaDaExecucao&) = delete;

private:
    TIdioma Anterior;
};

}  // namespace

int ExecutarCli(const std::vector<std::string>& argumentos, std::istream& entrada, std::ostream& saida,
                std::ostream& erro, bool terminal) {
    const TIdiomaDaExecucao idioma(argumentos);
    const int estado = Executar(argumentos, entrada, saida, erro, terminal);
    // A full disk or a closed pipe must not pass for a complete answer.
    if (!saida.flush()) {
        erro << "quiral-cli: " << Traduzir("não foi possível escrever na saída padrão; a resposta está incompleta") << '\n';
        return estado == 0 ? 1 : estado;
    }
    return estado;
}
