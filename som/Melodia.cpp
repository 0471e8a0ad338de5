/*
 * Turns display lines and typed text into lists of note numbers. TextoParaTocar cuts a display
 * line down to its numbers. LerMelodia reads such a text leniently, cutting each token to three
 * characters and keeping the notes read before an error. LerTextoParaTocar reads typed text
 * strictly: it first strips the text with TextoParaTocar's line-3 rule, and it gives no notes on
 * any error. Both readers add NotaBase to each value.
 */
#include "som/Melodia.h"

#include "core/Citacao.h"
#include "idiomas/Idiomas.h"

namespace {

// A whole decimal number with an optional sign.
bool Inteiro(std::string_view t, int& v) {
    // A lone sign, or an empty text, leaves nothing to read and is rejected.
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size()) return false;
    int r = 0;
    for (std::size_t k = i; k < t.size(); ++k) {
        if (t[k] < '0' || t[k] > '9') return false;
        r = r * 10 + (t[k] - '0');  // at most 3 characters: no overflow
    }
    v = t[0] == '-' ? -r : r;
    return true;
}

}  // namespace

std::string TextoParaTocar(int linha, const std::string& textoDaLinha) {
    switch (linha) {
    case 1:
        // Appending a blank keeps the substr(1) within range even for an empty line, and leaves a
        // trailing separator.
        return (textoDaLinha + " ").substr(1);
    case 2: {
        const std::size_t d = textoDaLinha.find_first_of("0123456789");
        if (d == std::string::npos) return {};
        std::string t = textoDaLinha.substr(d);
        // The last character is replaced rather than removed, so " T(5)" becomes "5 ".
        t.back() = ' ';  // the closing bracket
        return t;
    }
    case 3: {
        std::string t = (textoDaLinha + " ").substr(1);
        if (const std::size_t p = t.find('('); p != std::string::npos) t.erase(p);
        return t;
    }
    default:
        return {};
    }
}

TMelodia LerMelodia(std::string_view texto) {
    TMelodia m;
    while (!texto.empty()) {
        const std::size_t branco = texto.find(' ');
        std::string_view token = texto.substr(0, branco);
        // With no blank left, the whole rest is consumed, which ends the loop.
        texto.remove_prefix(branco == std::string_view::npos ? texto.size() : branco + 1);
        if (token.empty()) continue;  // a doubled blank separates nothing
        // "1234" is read as "123" and "-12" stays whole, so a sign takes one of the three
        // characters.
        token = token.substr(0, 3);
        int v = 0;
        if (!Inteiro(token, v)) {
            m.Erro = Formatar(Traduzir("{1} não é um número inteiro"), {"\"" + std::string(token) + "\""});
            break;
        }
        m.Notas.push_back(NotaBase + v);
    }
    return m;
}

TMelodia LerTextoParaTocar(std::string_view texto) {
    TMelodia m;
    // The added leading blank is what the line-3 rule removes. "0 4 7 (3-11)" becomes "0 4 7 "
    // before tokens are read.
    std::string semNome = TextoParaTocar(3, " " + std::string(texto));
    std::string_view resto = semNome;
    constexpr std::string_view kBrancos = " \t\r\n";
    auto falhar = [&](std::string erro) {
        m.Notas.clear();
        m.Erro = std::move(erro);
        return m;
    };
    while (true) {
        const std::size_t inicio = resto.find_first_not_of(kBrancos);
        if (inicio == std::string_view::npos) break;
        resto.remove_prefix(inicio);
        const std::string_view token = resto.substr(0, resto.find_first_of(kBrancos));
        resto.remove_prefix(token.size());
        // The token is never empty here, because it starts at a non-blank character.
        const std::size_t sinal = (token[0] == '-' || token[0] == '+') ? 1 : 0;
        const std::string_view digitos = token.substr(sinal);
        if (digitos.empty() || digitos.find_first_not_of("0123456789") != std::string_view::npos)
            return falhar(Formatar(Traduzir("{1} não é um número inteiro"), {CitarValor(token)}));
        // Past four digits no note can sound; the value is not needed then.
        const std::string_view significativos = digitos.substr(std::min(digitos.find_first_not_of('0'), digitos.size()));
        int v = 0;
        for (const char d : significativos.substr(0, 4)) v = v * 10 + (d - '0');
        if (token[0] == '-') v = -v;
        // Five or more significant digits lie outside -60..48 anyway, so they are refused without
        // being summed. For example, "-60" passes and plays MIDI note 0.
        if (significativos.size() > 4 || v < NotaTocavelMaisGrave || v > NotaTocavelMaisAguda)
            return falhar(Formatar(Traduzir("a nota {1} não soa: as notas vão de {2} a {3} (0 é o dó central)"),
                                   {CitarValor(token), std::to_string(NotaTocavelMaisGrave), std::to_string(NotaTocavelMaisAguda)}));
        // The check is made before adding, so exactly 120 notes pass; the message shows 120 × 500
        // / 1000 = 60 seconds.
        if (m.Notas.size() == MaximoDeNotasParaTocar)
            return falhar(Formatar(Traduzir("mais de {1} notas ({2} segundos de som)"),
                                   {std::to_string(MaximoDeNotasParaTocar), std::to_string(MaximoDeNotasParaTocar * PausaEntreNotas / 1000)}));
        m.Notas.push_back(NotaBase + v);
    }
    return m;
}
