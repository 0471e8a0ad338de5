// The common ground of every operation: the shared working collection, the
// operand reader, the result writer, two number/text conversions and the
// writer of the output log.
#include <limits>

#include "ColecaoNotas.h"
#include "Operacoes.h"

TColecaoNumerica ConjuntoAtual;
std::uint8_t NotasLidas = 0;
bool OriginalPendente = true;

namespace {
// An operand never has more notes than this; later tokens are dropped.
constexpr int kMaximoDeTokens = 127;
// Operand tokens are pitch numbers of one or two digits (or "-" and a digit).
constexpr std::size_t kTamanhoDoToken = 2;
}  // namespace

void LerConjunto(const std::string& texto) {
    NotasLidas = 0;
    std::vector<std::string> tokens;
    tokens.reserve(16);

    // One pass over the text: it can be any length, so nothing here may be
    // quadratic, and we stop as soon as the token bound is reached.
    std::size_t i = texto.find_first_not_of(' ');
    if (i != std::string::npos) {
        const std::size_t fim = texto.size();
        while (i < fim && tokens.size() < static_cast<std::size_t>(kMaximoDeTokens)) {
            std::size_t branco = texto.find(' ', i);
            if (branco == std::string::npos) branco = fim;  // the last token ends the text
            std::string token = texto.substr(i, std::min(branco - i, kTamanhoDoToken));
            // Only a token equal to the one just kept is merged: " 0 0 4" has
            // two notes, " 0 4 0" three.  The comparison is on the text.
            if (tokens.empty() || token != tokens.back()) tokens.push_back(std::move(token));
            i = branco + 1;
        }
    }
    NotasLidas = static_cast<std::uint8_t>(tokens.size());
    ConjuntoAtual.CriarComNotas(NotasLidas, 12, false, tokens);
}

std::string EscreverConjunto() {
    std::string texto;
    const int n = ConjuntoAtual.Tamanho();
    for (int i = 1; i <= n; ++i) {
        texto += ' ';
        texto += ConjuntoAtual.TextoDaNota(i);
    }
    ConjuntoAtual.Liberar();
    return texto;
}

std::int32_t TextoParaInteiro(const std::string& texto) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) {
        negativo = texto[i] == '-';
        ++i;
    }
    // Saturate instead of overflowing: a number this large is not a note,
    // an interval or a count, and any answer beyond the bound is as good.
    constexpr std::int64_t limite = std::numeric_limits<std::int32_t>::max();
    std::int64_t valor = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        valor = valor * 10 + (texto[i] - '0');
        if (valor > limite) valor = limite;
    }
    return static_cast<std::int32_t>(negativo ? -valor : valor);
}

std::string InteiroParaTexto(std::int64_t valor) {
    std::string texto = std::to_string(valor);
    if (texto.size() > 6) texto.resize(6);
    return texto;
}

void EscreverLinha(const std::string& texto, std::uint8_t recuo) {
    // An empty display line never becomes a line of blanks in the log.
    if (texto.empty()) return;
    TSaida* saida = SaidaAtual();
    if (saida == nullptr) return;
    std::string linha(recuo, ' ');
    linha += texto;
    linha += "\r\n";
    saida->Inserir(linha);
}

void EscreverOriginal(const std::string& entrada) {
    if (!OriginalPendente) return;
    EscreverLinha("Original: " + entrada, 0);
    OriginalPendente = false;
}

void EscreverResultado(const std::string& entrada, const std::string& expressao, const std::string& resultado) {
    const TSaida* saida = SaidaAtual();
    if (saida == nullptr || saida->Vazia()) EscreverOriginal(entrada);
    EscreverLinha(expressao + ": " + resultado, 1);
}
