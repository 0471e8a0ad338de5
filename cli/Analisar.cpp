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
    "  --json, --csv          a análise em JSON ou em CSV; as chaves do JSON e os\n"
    "                         nomes das colunas do CSV ficam em português (são dados)\n"
    "  Os compassos vêm com o número da partitura (compasso_impresso: \"0\" numa\n"
    "  anacruse) além da ordem (compasso).  Avisos sobre a leitura vão para a saída\n"
    "  de erros; uma partitura que não pode ser lida dá o estado de saída 2.\n"
    "\n");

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

void EscreverAvisos(const TPartitura& partitura, std::string_view arquivo, std::ostream& erro) {
    for (const auto& aviso : partitura.Avisos)
        erro << "quiral-cli: "
             << TextoParaLinha(Formatar(Traduzir("aviso sobre {1}: {2}"), {NomeParaMensagem(std::string(arquivo)), aviso}), 600)
             << '\n';
}

int ExecutarAnalise(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro) {
    auto usoErrado = [&](const std::string& mensagem) {
        erro << "quiral-cli: " << mensagem << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
        return 2;
    };
    if (argumentos.Tem(TOpcao::Json) && argumentos.Tem(TOpcao::Csv))
        return usoErrado(std::string(Traduzir("--json e --csv não podem ser usados juntos")));
    std::string problema;
    const auto segmentacao = LerOpcoesDeSegmentacao(argumentos, problema);
    if (!segmentacao) return usoErrado(problema);
    const std::string arquivo = argumentos.Valor(TOpcao::Analisar).value_or("");
    const TPartituraAberta aberta = AbrirPartitura(arquivo);
    if (!aberta.Valida) {
        erro << "quiral-cli: " << aberta.Mensagem << '\n';
        return 2;
    }
    EscreverAvisos(aberta.Partitura, arquivo, erro);
    const TAnalise analise = AnalisarPartitura(aberta.Partitura, *segmentacao);
    // ExecutarCli checks that standard output took it all.
    if (argumentos.Tem(TOpcao::Json)) saida << AnaliseEmJson(aberta.Partitura, analise, arquivo);
    else if (argumentos.Tem(TOpcao::Csv)) saida << AnaliseEmCsv(aberta.Partitura, analise);
    else saida << AnaliseEmTexto(aberta.Partitura, analise, arquivo);
    return 0;
}
