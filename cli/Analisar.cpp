// quiral-cli --analisar.  Everything is checked and computed before anything
// is printed, so a failure leaves standard output empty.
#include "cli/Analisar.h"

#include <ostream>
#include <string>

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
    "                         seguidas de cada parte)\n"
    "  --json, --csv          a análise em JSON ou em CSV\n"
    "\n");

int ExecutarAnalise(const TArgumentosCli& argumentos, std::ostream& saida, std::ostream& erro) {
    auto usoErrado = [&](const std::string& mensagem) {
        erro << "quiral-cli: " << mensagem << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
        return 2;
    };
    if (argumentos.Tem(TOpcao::Json) && argumentos.Tem(TOpcao::Csv))
        return usoErrado(std::string(Traduzir("--json e --csv não podem ser usados juntos")));
    TSegmentacao segmentacao;
    if (const auto por = argumentos.Valor(TOpcao::Por)) {
        std::string problema;
        const auto s = LerSegmentacao(*por, problema);
        if (!s) return usoErrado("--por: " + problema);
        segmentacao = *s;
    }
    const std::string arquivo = argumentos.Valor(TOpcao::Analisar).value_or("");
    const TPartituraAberta aberta = AbrirPartitura(arquivo);
    if (!aberta.Valida) {
        erro << "quiral-cli: " << aberta.Mensagem << '\n';
        return 2;
    }
    const TAnalise analise = AnalisarPartitura(aberta.Partitura, segmentacao);
    // ExecutarCli checks that standard output took it all.
    if (argumentos.Tem(TOpcao::Json)) saida << AnaliseEmJson(aberta.Partitura, analise, arquivo);
    else if (argumentos.Tem(TOpcao::Csv)) saida << AnaliseEmCsv(aberta.Partitura, analise);
    else saida << AnaliseEmTexto(aberta.Partitura, analise, arquivo);
    return 0;
}
