/*
 * Turns typed text into one normal form, and names into a comparison key, with one of two back
 * ends chosen at build time. In the browser a JavaScript helper writes into a buffer sized by the
 * caller. Natively utf8proc allocates the result itself. Both back ends are reached through
 * Mapear, whose flag picks the plain form (composed) or the key form (decomposed, marks stripped,
 * case folded). ChaveDeNome then collapses and trims the blanks of the key form. Invalid UTF-8
 * gives no value on either path.
 */
#include "classes/Normalizacao.h"

#include <cstdlib>
#include <memory>

#include "core/Citacao.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// clang-format off
// Writes the result into `destino` when it fits in `capacidade` bytes (with
// its NUL) and gives its length in bytes either way.
EM_JS(int, quiral_normalizar, (const char* texto, int chave, char* destino, int capacidade), {
    var t = UTF8ToString(texto);
    t = t.normalize(chave ? "NFKD" : "NFKC")
         .replace(new RegExp("[\\u00A0\\u1680\\u2000-\\u200A\\u202F\\u205F\\u3000]", "g"), " ")
         .replace(new RegExp("[\\u2010-\\u2015\\u2212]", "g"), "-");
    if (chave) t = t.replace(new RegExp("\\\\p{M}", "gu"), "").toLowerCase();
    var n = lengthBytesUTF8(t);
    if (n < capacidade) stringToUTF8(t, destino, capacidade);
    return n;
});
// clang-format on

namespace {
// The JavaScript helper returns only a length and has no way to report bad input, so UTF-8
// validity is checked here before the text is handed over.
std::optional<std::string> Mapear(std::string_view texto, bool chave) {
    if (!EUtf8Valido(texto)) return std::nullopt;
    const std::string copia(texto);
    // The first guess is four bytes per input byte plus 16, so a 3-byte input gets 28. When the
    // helper reports a length n that does not fit, it has written nothing; the buffer is then
    // resized to n + 1 and the call is made once more.
    std::string saida(4 * copia.size() + 16, '\0');
    int n = quiral_normalizar(copia.c_str(), chave ? 1 : 0, saida.data(), static_cast<int>(saida.size()));
    if (static_cast<std::size_t>(n) >= saida.size()) {
        saida.assign(static_cast<std::size_t>(n) + 1, '\0');
        n = quiral_normalizar(copia.c_str(), chave ? 1 : 0, saida.data(), static_cast<int>(saida.size()));
    }
    // Cuts off the terminating NUL and any unused bytes, leaving exactly the n bytes of text.
    saida.resize(static_cast<std::size_t>(n));
    return saida;
}
}  // namespace

#else
#include <utf8proc.h>

namespace {
std::optional<std::string> Mapear(std::string_view texto, bool chave) {
    // Both modes use the compatibility forms and lumping; the key mode adds decomposition, mark
    // stripping and case folding, while the plain mode recomposes.
    int opcoes = UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_LUMP;
    opcoes |= chave ? (UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD) : UTF8PROC_COMPOSE;
    utf8proc_uint8_t* r = nullptr;
    const utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(texto.data()),
                                            static_cast<utf8proc_ssize_t>(texto.size()), &r,
                                            static_cast<utf8proc_option_t>(opcoes));
    // Frees the buffer utf8proc allocated, whichever return below is taken.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> dono(r, &std::free);
    // A negative n is utf8proc's error code, which includes invalid UTF-8.
    if (n < 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(r), static_cast<std::size_t>(n));
}
}  // namespace
#endif

std::optional<std::string> NormalizarTexto(std::string_view texto) { return Mapear(texto, false); }

std::optional<std::string> ChaveDeNome(std::string_view texto) {
    const auto mapeado = Mapear(texto, true);
    if (!mapeado) return std::nullopt;
    std::string r;
    // branco records that a blank followed some text. A single space is written only before the
    // next non-blank character, so leading and trailing blanks vanish: "  a \t b " gives "a b".
    bool branco = false;
    for (const char c : *mapeado) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            branco = !r.empty();
            continue;
        }
        if (branco) r += ' ';
        branco = false;
        r += c;
    }
    return r;
}
