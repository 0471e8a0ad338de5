// quiral-cli's corpora.  Results are written as each file's turn comes, not
// kept for the end, so that the output of a large corpus can be read (or
// piped into another program) while the run goes on; failures go to
// standard error as they come, in the same order.
#include "cli/Corpus.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Analisar.h"
#include "cli/Opcoes.h"
#include "core/Citacao.h"
#include "corpus/Comparacao.h"
#include "corpus/Corpus.h"
#include "corpus/RelatorioDoCorpus.h"
#include "idiomas/Idiomas.h"
#include "partitura/Relatorio.h"

// Help lines for the corpus options, exported through Corpus.h; the closing paragraph describes
// the 0 and 1 statuses that ExecutarPartituras returns below.
const std::string_view AjudaCorpus = Traduzivel(
    "Corpora (muitas partituras de uma vez):\n"
    "  --analisar ARQUIVO_OU_PASTA...\n"
    "                         várias partituras e pastas, percorridas com as\n"
    "                         subpastas em ordem de caminho (nomes que começam\n"
    "                         com ponto são saltados): --json escreve uma linha\n"
    "                         JSON por arquivo, --csv uma só tabela com a coluna\n"
    "                         arquivo\n"
    "  --resumo               só o resumo do corpus: arquivos lidos e falhas,\n"
    "                         notas, segmentos e, de cada classe, os segmentos,\n"
    "                         a duração, os arquivos e a proporção dos segmentos\n"
    "  --comparar-corpora A B os resumos de dois corpora (pastas, ou listas com\n"
    "                         um caminho por linha) lado a lado, a diferença de\n"
    "                         proporção de cada classe, a distância de\n"
    "                         Jensen–Shannon e o qui-quadrado\n"
    "  --tarefas N            quantas partituras analisar ao mesmo tempo (o\n"
    "                         padrão: uma por núcleo)\n"
    "  Um arquivo que não pode ser lido não para o resto: o estado de saída é 0\n"
    "  quando todos foram lidos, 1 quando algum falhou.\n"
    "\n");

namespace {

namespace fs = std::filesystem;
using TRelogio = std::chrono::steady_clock;

// Upper bound accepted by --tarefas; LerTarefas refuses 0 and anything above it.
inline constexpr unsigned kMaximoDeTarefas = 256;

// Files done of the total, the rate and the time left, on one line of the
// terminal redrawn at most ten times a second.
class TBarraDeProgresso {
public:
    // A null `erro` means no bar, and Mostrar and Apagar then do nothing. `ultima_` starts at the
    // clock's epoch, so the first call is never held back by the 100 ms limit.
    TBarraDeProgresso(std::ostream* erro, std::size_t total) : erro_(erro), total_(total), inicio_(TRelogio::now()) {}

    // `feitos` is the number of files finished. Redraws are limited to one per 100 ms, but the
    // call with feitos == total_ always draws, so the bar ends full. Example: 30 of 120 files
    // after 10 s gives 3.0/s, 30*30/120 = 7 '#' of 30, and 90/3 = 30 s left, shown as "0:30".
    void Mostrar(std::size_t feitos) {
        if (erro_ == nullptr) return;
        const auto agora = TRelogio::now();
        if (feitos < total_ && agora - ultima_ < std::chrono::milliseconds(100)) return;
        ultima_ = agora;
        const double segundos = std::chrono::duration<double>(agora - inicio_).count();
        const double taxa = segundos > 0 ? double(feitos) / segundos : 0;
        const std::size_t largura = 30;
        // With a total of 0 the bar is drawn full instead of dividing by zero.
        const std::size_t cheios = total_ ? feitos * largura / total_ : largura;
        char linha[160];
        // Seconds left, rounded to the nearest, then printed as minutes:seconds; 0 while no rate
        // is known yet.
        const long resta = taxa > 0 ? long(double(total_ - feitos) / taxa + 0.5) : 0;
        std::snprintf(linha, sizeof linha, "%zu/%zu  %.1f/s  %ld:%02ld", feitos, total_, taxa, resta / 60, resta % 60);
        *erro_ << "\r[" << std::string(cheios, '#') << std::string(largura - cheios, '.') << "] " << linha << "\x1b[K"
               << std::flush;
        // Remembered so that Apagar sends the clearing sequence only after something was drawn.
        desenhada_ = true;
    }
    // Clears the line, so that a message or the end leaves no trace of it.
    void Apagar() {
        // "\r\x1b[K" goes back to the start of the line and erases it to the end.
        if (erro_ != nullptr && desenhada_) *erro_ << "\r\x1b[K" << std::flush;
        desenhada_ = false;
    }

private:
    std::ostream* erro_;
    std::size_t total_;
    TRelogio::time_point inicio_, ultima_{};
    bool desenhada_ = false;
};

// A separate walk of the same roots, only to learn the bar's total before the analysis starts;
// Percorrer calls it only when progress is shown.
std::size_t ContarArquivos(const std::vector<fs::path>& raizes) {
    TPercursoDoCorpus percurso(raizes);
    TEntradaDoCorpus e;
    std::size_t n = 0;
    while (percurso.Proximo(e)) ++n;
    return n;
}

enum class TFormatoDeSaida { Texto, Json, Csv };

// What every walk of one run shares: the corpus options (tasks, segmentation, formatter), the
// output format and whether to draw the bar.
struct TExecucaoDoCorpus {
    TOpcoesDoCorpus Opcoes;
    TFormatoDeSaida Formato = TFormatoDeSaida::Texto;
    bool Progresso = false;
};

// One corpus, its files' results written as they come unless `soResumo`.
TResumoDoCorpus Percorrer(const std::vector<fs::path>& raizes, const TExecucaoDoCorpus& execucao, bool soResumo,
                          std::ostream& saida, std::ostream& erro, bool& saidaFechada) {
    // Without progress the bar gets a null stream and a total of 0, so the counting walk is
    // skipped.
    TBarraDeProgresso barra(execucao.Progresso ? &erro : nullptr, execucao.Progresso ? ContarArquivos(raizes) : 0);
    TOpcoesDoCorpus opcoes = execucao.Opcoes;
    // Only the summary is wanted, so the formatter is cleared on this copy; `execucao` stays as it
    // is for the other corpus of a comparison.
    if (soResumo) opcoes.Formatar = nullptr;
    bool primeiro = true;
    TPercursoDoCorpus percurso(raizes);
    // Called once for each file; returning false stops the walk, true goes on.
    TResumoDoCorpus resumo = AnalisarCorpus(percurso, opcoes, [&](const TResultadoDoArquivo& r, const TResumoDoCorpus&) {
        if (!r.Lido) {
            // The bar is erased first so that the message does not land on top of it.
            barra.Apagar();
            erro << "quiral-cli: " << r.Erro << '\n';
        }
        if (!soResumo) {
            // In text, a blank line separates consecutive results; `primeiro` turns false only
            // after a file that was read, so failed files add no separator.
            if (r.Lido && execucao.Formato == TFormatoDeSaida::Texto && !primeiro) saida << '\n';
            if (r.Lido) {
                saida << r.Saida;
                primeiro = false;
            } else if (execucao.Formato == TFormatoDeSaida::Json) {
                // A reader of the stream sees every file, the failed ones too.
                saida << FalhaEmLinhaJson(r.Arquivo, r.Erro);
            }
            // Once the output stream has failed nothing more can be written, so the walk stops and
            // the caller, told through `saidaFechada`, returns 1.
            if (!saida) {
                saidaFechada = true;
                return false;
            }
        }
        // `Ordem` counts from zero, so Ordem + 1 is the number of files done.
        barra.Mostrar(r.Ordem + 1);
        return true;
    });
    barra.Apagar();
    return resumo;
}

// With no --tarefas the default is kept and true returned. Otherwise the whole value must read as
// an unsigned from 1 to 256: "8x" stops from_chars before the end and "0" is below the range, both
// refused.
bool LerTarefas(const TArgumentosCli& argumentos, unsigned& tarefas, std::string& problema) {
    tarefas = TarefasPadrao();
    const auto valor = argumentos.Valor(TOpcao::Tarefas);
    if (!valor) return true;
    const auto [fim, e] = std::from_chars(valor->data(), valor->data() + valor->size(), tarefas);
    if (e != std::errc() || fim != valor->data() + valor->size() || tarefas < 1 || tarefas > kMaximoDeTarefas) {
        problema = Formatar(Traduzir("--tarefas pede um número de 1 a {1}, não {2}"),
                            {std::to_string(kMaximoDeTarefas), CitarValor(*valor)});
        return false;
    }
    return true;
}

}  // namespace

// A run is a corpus when it compares, asks for a summary, has extra files or folders, or the
// --analisar value is a folder; the error_code overload of status keeps a missing path from
// throwing, and such a path is then not a folder, so one file goes to ExecutarAnalise.
int ExecutarPartituras(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro, bool progresso) {
    const bool comparar = argumentos.Tem(TOpcao::CompararCorpora);
    const std::string primeiro = argumentos.Valor(TOpcao::Analisar).value_or("");
    std::error_code e;
    const bool corpus = comparar || argumentos.Tem(TOpcao::Resumo) || !argumentos.Arquivos.empty() ||
                        fs::is_directory(fs::status(primeiro, e));
    TExecucaoDoCorpus execucao;
    std::string problema;
    // --tarefas is checked before the one-file branch, so a bad value is a usage error in either
    // case.
    if (!LerTarefas(argumentos, execucao.Opcoes.Tarefas, problema)) return ErroDeUso(erro, problema);
    if (!corpus) return ExecutarAnalise(argumentos, saida, erro);

    if (argumentos.Tem(TOpcao::Json) && argumentos.Tem(TOpcao::Csv))
        return ErroDeUso(erro, std::string(Traduzir("--json e --csv não podem ser usados juntos")));
    // The same reading of --por and --tolerancia as one file's.
    const auto segmentacao = LerOpcoesDeSegmentacao(argumentos, problema);
    if (!segmentacao) return ErroDeUso(erro, problema);
    execucao.Opcoes.Segmentacao = *segmentacao;
    // A span or parts are a place in one score: in a corpus they would be
    // left out without a word.
    if (argumentos.Tem(TOpcao::Compassos) || argumentos.Tem(TOpcao::Partes))
        return ErroDeUso(erro, std::string(Traduzir("--compassos e --partes são de uma partitura só, não de um corpus")));
    // --json and --csv were refused together above, so at most one of them is set here.
    execucao.Formato = argumentos.Tem(TOpcao::Json)  ? TFormatoDeSaida::Json
                       : argumentos.Tem(TOpcao::Csv) ? TFormatoDeSaida::Csv
                                                     : TFormatoDeSaida::Texto;
    execucao.Progresso = progresso;
    switch (execucao.Formato) {
        case TFormatoDeSaida::Json: execucao.Opcoes.Formatar = AnaliseEmLinhaJson; break;
        case TFormatoDeSaida::Csv: execucao.Opcoes.Formatar = AnaliseEmLinhasCsv; break;
        case TFormatoDeSaida::Texto: execucao.Opcoes.Formatar = AnaliseEmTexto; break;
    }

    bool saidaFechada = false;
    if (comparar) {
        const auto* dada = argumentos.Procurar(TOpcao::CompararCorpora);
        // Each value of --comparar-corpora becomes a list of roots (a folder or a file listing
        // paths); a bad one prints its problem and returns 2 before either walk starts.
        std::vector<fs::path> raizes[2];
        for (int i = 0; i < 2; ++i)
            if (!RaizesDoCorpus(dada->Valores[std::size_t(i)], raizes[i], problema)) {
                erro << "quiral-cli: " << problema << '\n';
                return 2;
            }
        // Both walks only build summaries; the comparison is written after both, in the chosen
        // format.
        const TResumoDoCorpus a = Percorrer(raizes[0], execucao, true, saida, erro, saidaFechada);
        const TResumoDoCorpus b = Percorrer(raizes[1], execucao, true, saida, erro, saidaFechada);
        const TComparacaoDeCorpora c = CompararCorpora(a, b);
        const std::string& nomeA = dada->Valores[0];
        const std::string& nomeB = dada->Valores[1];
        switch (execucao.Formato) {
            case TFormatoDeSaida::Json: saida << ComparacaoEmJson(a, nomeA, b, nomeB, c); break;
            case TFormatoDeSaida::Csv: saida << ComparacaoEmCsv(c); break;
            case TFormatoDeSaida::Texto: saida << ComparacaoEmTexto(a, nomeA, b, nomeB, c); break;
        }
        return a.Falhas.empty() && b.Falhas.empty() ? 0 : 1;
    }

    // The --analisar value is the first root, then the loose words in the order given.
    std::vector<fs::path> raizes{fs::path(primeiro)};
    for (const auto& a : argumentos.Arquivos) raizes.emplace_back(a);
    const bool soResumo = argumentos.Tem(TOpcao::Resumo);
    // One header for the whole table, written before any file's rows.
    if (!soResumo && execucao.Formato == TFormatoDeSaida::Csv) saida << CabecalhoCsvDoCorpus();
    const TResumoDoCorpus resumo = Percorrer(raizes, execucao, soResumo, saida, erro, saidaFechada);
    if (saidaFechada) return 1;  // ExecutarCli says why
    if (soResumo) {
        switch (execucao.Formato) {
            case TFormatoDeSaida::Json: saida << ResumoEmJson(resumo); break;
            case TFormatoDeSaida::Csv: saida << ResumoEmCsv(resumo); break;
            case TFormatoDeSaida::Texto: saida << ResumoEmTexto(resumo, execucao.Opcoes.Segmentacao); break;
        }
    } else if (execucao.Formato == TFormatoDeSaida::Texto) {
        // After the full listing in text comes the summary, after a blank line; JSON and CSV
        // streams of files get no summary.
        saida << '\n' << ResumoEmTexto(resumo, execucao.Opcoes.Segmentacao);
    }
    // Only a warning: with nothing found and nothing failed the status stays 0.
    if (resumo.Arquivos == 0 && resumo.Falhas.empty())
        erro << "quiral-cli: " << Traduzir("aviso: nenhuma partitura encontrada (.musicxml, .xml, .mxl, .mid, .midi)")
             << '\n';
    return resumo.Falhas.empty() ? 0 : 1;
}
