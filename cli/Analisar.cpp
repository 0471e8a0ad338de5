// quiral-cli --analisar.  Everything is checked and computed before anything
// is printed, so a failure leaves standard output empty.
#include "cli/Analisar.h"

#include <ostream>
#include <string>

#include "arquivos/GravacaoSegura.h"
#include "cli/Opcoes.h"
#include "idiomas/Idiomas.h"
#include "partitura/ArquivoDePartitura.h"
#include "partitura/Relatorio.h"

// The help block for the score options, marked with Traduzivel so that the catalogue's extractor
// finds it.
const std::string_view AjudaAnalisar = Traduzivel(
    "Partituras:\n"
    "  --analisar ARQUIVO     lê uma partitura MusicXML (.musicxml, .xml, .mxl) ou um\n"
    "                         arquivo MIDI e rotula cada segmento com a sua classe\n"
    "  --por MODO             acorde (as sonoridades verticais; o padrão), compasso\n"
    "                         (as notas de cada compasso) ou janela:N (N notas\n"
    "                         seguidas de cada parte; notas ligadas contam uma vez);\n"
    "                         sonoridades vizinhas iguais formam um só segmento\n"
    "  --tolerancia Q         em semínimas (0.0625 ou 1/16, o padrão; 0 desliga): um\n"
    "                         segmento mais curto se junta ao vizinho, e uma nota que\n"
    "                         acaba a menos de Q da nota seguinte da sua parte dura\n"
    "                         até ela\n"
    "  --compassos A-B        só os compassos de A a B, pelos números impressos na\n"
    "                         partitura (\"12\" só um; \"-20\" ou \"12-\" deixam um\n"
    "                         lado aberto)\n"
    "  --partes P,Q           só as partes dadas, pelo número (de 1) ou pelo nome\n"
    "  --json, --csv          a análise em JSON ou em CSV; as chaves do JSON e os\n"
    "                         nomes das colunas do CSV ficam em português (são dados)\n"
    "  Os compassos vêm com o número da partitura (compasso_impresso: \"0\" numa\n"
    "  anacruse) além da ordem (compasso).  Avisos sobre a leitura vão para a saída\n"
    "  de erros; uma partitura que não pode ser lida dá o estado de saída 2.\n"
    "\n");

// Starts from TSegmentacao's defaults. A --por value replaces the whole segmentation, so
// --tolerancia must be read after it, or the --por result would overwrite the tolerance. Each
// failure puts the option's name in front of the parser's message and returns nothing.
std::optional<TSegmentacao> LerOpcoesDeSegmentacao(const TArgumentosCli& argumentos, std::string& erro) {
    TSegmentacao segmentacao;
    if (const auto por = argumentos.Valor(TOpcao::Por)) {
        std::string problema;
        const auto s = LerSegmentacao(*por, problema);
        if (!s) {
            erro = "--por: " + problema;
            return std::nullopt;
        }
        segmentacao = *s;
    }
    if (const auto tolerancia = argumentos.Valor(TOpcao::Tolerancia)) {
        std::string problema;
        const auto t = LerTolerancia(*tolerancia, problema);
        if (!t) {
            erro = "--tolerancia: " + problema;
            return std::nullopt;
        }
        segmentacao.Tolerancia = *t;
    }
    return segmentacao;
}

std::optional<TRecorte> LerRecorte(const TArgumentosCli& argumentos) {
    const auto compassos = argumentos.Valor(TOpcao::Compassos);
    const auto partes = argumentos.Valor(TOpcao::Partes);
    // Without --compassos and --partes there is no cut, and the caller analyses the whole score.
    if (!compassos && !partes) return std::nullopt;
    TRecorte r;
    if (compassos) {
        // "12-20"; "12" alone is that measure; "-20" and "12-" leave an end open.
        const auto traco = compassos->find('-');
        r.De = compassos->substr(0, traco);
        r.Ate = traco == std::string::npos ? r.De : compassos->substr(traco + 1);
    }
    if (partes)
        for (std::size_t i = 0; i <= partes->size();) {
            const std::size_t virgula = std::min(partes->find(',', i), partes->size());
            std::string nome = partes->substr(i, virgula - i);
            while (!nome.empty() && nome.front() == ' ') nome.erase(nome.begin());
            while (!nome.empty() && nome.back() == ' ') nome.pop_back();
            if (!nome.empty()) r.Partes.push_back(std::move(nome));
            i = virgula + 1;
        }
    return r;
}

void EscreverAvisos(const TPartitura& partitura, std::string_view arquivo, std::ostream& erro) {
    // Each warning from the reader becomes one line on the error stream, headed with the program
    // name and the file's name, and is passed through TextoParaLinha with a limit of 600.
    for (const auto& aviso : partitura.Avisos)
        erro << "quiral-cli: "
             << TextoParaLinha(Formatar(Traduzir("aviso sobre {1}: {2}"), {NomeParaMensagem(std::string(arquivo)), aviso}), 600)
             << '\n';
}

int ExecutarAnalise(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro) {
    auto usoErrado = [&](const std::string& mensagem) { return ErroDeUso(erro, mensagem); };
    // Every option is checked before the file is opened, so a usage error never costs a read of
    // the score.
    if (argumentos.Tem(TOpcao::Json) && argumentos.Tem(TOpcao::Csv))
        return usoErrado(std::string(Traduzir("--json e --csv não podem ser usados juntos")));
    std::string problema;
    const auto segmentacao = LerOpcoesDeSegmentacao(argumentos, problema);
    if (!segmentacao) return usoErrado(problema);
    const std::string arquivo = argumentos.Valor(TOpcao::Analisar).value_or("");
    // A missing --analisar value reaches AbrirPartitura as an empty name, and the result is judged
    // only by Valida.
    const TPartituraAberta aberta = AbrirPartitura(arquivo);
    if (!aberta.Valida) {
        erro << "quiral-cli: " << aberta.Mensagem << '\n';
        // Exit status 2 marks a score that cannot be read, or a cut that fails, and sets these
        // apart from usage errors.
        return 2;
    }
    // The reading warnings are written before the cut is applied, so they appear even when the cut
    // then fails.
    EscreverAvisos(aberta.Partitura, arquivo, erro);
    const TPartitura* partitura = &aberta.Partitura;
    // The cut copy is declared at function scope because `partitura` may point into it until the
    // output has been written.
    std::optional<TPartitura> recortada;
    if (const auto recorte = LerRecorte(argumentos)) {
        recortada = RecortarPartitura(aberta.Partitura, *recorte, problema);
        if (!recortada) {
            erro << "quiral-cli: " << TextoParaLinha(problema, 600) << '\n';
            return 2;
        }
        partitura = &*recortada;
    }
    // Analysis runs on the cut score when there is one, and it finishes before a single byte goes
    // to standard output.
    const TAnalise analise = AnalisarPartitura(*partitura, *segmentacao);
    // ExecutarCli checks that standard output took it all.
    if (argumentos.Tem(TOpcao::Json)) saida << AnaliseEmJson(*partitura, analise, arquivo);
    else if (argumentos.Tem(TOpcao::Csv)) saida << AnaliseEmCsv(*partitura, analise);
    else saida << AnaliseEmTexto(*partitura, analise, arquivo);
    // 0 is returned even when the stream fails, because the write to standard output is checked by
    // the caller.
    return 0;
}
