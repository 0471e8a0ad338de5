// quiral-cli --analisar.  Everything is checked and computed before anything
// is printed, so a failure leaves standard output empty.
#include "cli/Analisar.h"

#include <optional>
#include <ostream>

#include "partitura/ArquivoDePartitura.h"
#include "partitura/Relatorio.h"

const char* const AjudaAnalisar =
    "Partituras:\n"
    "  --analisar ARQUIVO     lê uma partitura MusicXML (.musicxml, .xml, .mxl) ou um\n"
    "                         arquivo MIDI e rotula cada segmento com a sua classe\n"
    "  --por MODO             acorde (as sonoridades verticais; o padrão), compasso\n"
    "                         (as notas de cada compasso) ou janela:N (N notas\n"
    "                         seguidas de cada parte)\n"
    "  --json, --csv          a análise em JSON ou em CSV\n"
    "\n";

namespace {

enum class TForma { Texto, Json, Csv };

struct TPedidoDeAnalise {
    std::string Arquivo;
    TSegmentacao Segmentacao;
    TForma Forma = TForma::Texto;
};

std::optional<std::string> Interpretar(const std::vector<std::string>& argumentos, TPedidoDeAnalise& p) {
    bool arquivoDado = false, porDado = false, formaDada = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        if (a == "--analisar") {
            if (arquivoDado) return "--analisar só pode ser dado uma vez";
            if (i + 1 >= argumentos.size()) return "falta o ARQUIVO depois de --analisar";
            p.Arquivo = argumentos[++i];
            arquivoDado = true;
        } else if (a == "--por") {
            if (porDado) return "--por só pode ser dado uma vez";
            if (i + 1 >= argumentos.size()) return "falta a segmentação depois de --por (acorde, compasso ou janela:N)";
            std::string erro;
            const auto s = LerSegmentacao(argumentos[++i], erro);
            if (!s) return "--por: " + erro;
            p.Segmentacao = *s;
            porDado = true;
        } else if (a == "--json" || a == "--csv") {
            const TForma f = a == "--json" ? TForma::Json : TForma::Csv;
            if (formaDada && f != p.Forma) return "--json e --csv não podem ser usados juntos";
            p.Forma = f;
            formaDada = true;
        } else {
            return "a opção \"" + a + "\" não pode ser usada com --analisar";
        }
    }
    if (!arquivoDado) return "--por e --csv só se usam com --analisar";
    return std::nullopt;
}

}  // namespace

bool PedeAnalise(const std::vector<std::string>& argumentos) {
    bool pede = false;
    for (const auto& a : argumentos) {
        if (a == "-h" || a == "--help") return false;
        pede = pede || a == "--analisar" || a == "--por" || a == "--csv";
    }
    return pede;
}

int ExecutarAnalise(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro) {
    TPedidoDeAnalise p;
    if (const auto problema = Interpretar(argumentos, p)) {
        erro << "quiral-cli: " << *problema << "\nUse 'quiral-cli --help' para ver as opções.\n";
        return 2;
    }
    const TPartituraAberta aberta = AbrirPartitura(p.Arquivo);
    if (!aberta.Valida) {
        erro << "quiral-cli: " << aberta.Mensagem << '\n';
        return 2;
    }
    const TAnalise analise = AnalisarPartitura(aberta.Partitura, p.Segmentacao);
    switch (p.Forma) {
        case TForma::Texto: saida << AnaliseEmTexto(aberta.Partitura, analise, p.Arquivo); break;
        case TForma::Json: saida << AnaliseEmJson(aberta.Partitura, analise, p.Arquivo); break;
        case TForma::Csv: saida << AnaliseEmCsv(aberta.Partitura, analise); break;
    }
    saida.flush();
    if (!saida) {
        erro << "quiral-cli: não foi possível escrever a análise na saída padrão\n";
        return 1;
    }
    return 0;
}
