// The common ground of every operation: the operand reader, the result
// writer and two number/text conversions.
#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "core/ColecaoNotas.h"
#include "operations/Operacoes.h"

namespace {
// An operand never has more notes than this; later tokens are dropped.
constexpr int kMaximoDeTokens = 127;
// Operand tokens are pitch numbers of one or two digits (or "-" and a digit).
constexpr std::size_t kTamanhoDoToken = 2;

bool Digito(char c) { return c >= '0' && c <= '9'; }

// A token's value as ValorInteiro gives it; the one or two digits of nearly
// every token are read here, without the general reader's call.
std::int32_t ValorDoToken(std::string_view token) {
    if (token.size() == 1 && Digito(token[0])) return token[0] - '0';
    if (token.size() == 2 && Digito(token[0]) && Digito(token[1])) return (token[0] - '0') * 10 + (token[1] - '0');
    return ValorInteiro(token);
}

// Tokens are at most kTamanhoDoToken characters: compared here rather than
// through a library comparison of any length.
bool Iguais(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
}  // namespace

TColecaoNumerica LerConjunto(const std::string& texto) {
    // The tokens are read straight into their values: every operation key
    // reads its operand, so no token text is kept but the last one, which
    // the next is compared with.
    std::array<std::int32_t, kMaximoDeTokens> valores;
    std::size_t quantos = 0;
    std::string_view anterior;

    // One pass over the text: it can be any length, so nothing here may be
    // quadratic, and we stop as soon as the token bound is reached.
    std::size_t i = texto.find_first_not_of(' ');
    if (i != std::string::npos) {
        const std::size_t fim = texto.size();
        while (i < fim && quantos < valores.size()) {
            std::size_t branco = i;  // the last token ends the text
            while (branco < fim && texto[branco] != ' ') ++branco;
            const std::string_view token(texto.data() + i, std::min(branco - i, kTamanhoDoToken));
            // Only a token equal to the one just kept is merged: " 0 0 4" has
            // two notes, " 0 4 0" three.  The comparison is on the text.
            if (quantos == 0 || !Iguais(token, anterior)) {
                valores[quantos++] = ValorDoToken(token);
                anterior = token;
            }
            i = branco + 1;
        }
    }
    TColecaoNumerica conjunto;
    conjunto.Criar(static_cast<std::uint16_t>(quantos), 12, false);
    for (std::size_t k = 0; k < quantos; ++k) conjunto.Notas[k] = conjunto.Reduzir(valores[k]);
    return conjunto;
}

std::string EscreverConjunto(const TColecaoNotas& conjunto) {
    std::string texto;
    const int n = conjunto.Tamanho();
    for (int i = 1; i <= n; ++i) {
        texto += ' ';
        texto += conjunto.TextoDaNota(i);
    }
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
