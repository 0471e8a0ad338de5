/*
 * Quotes user-given values for messages by decoding UTF-8 by hand. Invalid bytes, control
 * characters and bidirectional marks become escapes, and long values are cut to a character limit.
 * EUtf8Valido runs the same decoder over the whole text.
 */
#include "core/Citacao.h"

namespace {

// Length of the UTF-8 sequence that starts at t[i] and its code point; 0 when
// the bytes there are not a valid, shortest-form sequence.
std::size_t LerCaractere(std::string_view t, std::size_t i, char32_t& cp) {
    // The lead byte decides the sequence length and keeps its payload bits; an ASCII byte is
    // already a whole character.
    const auto c0 = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    char32_t minimo = 0;
    if (c0 < 0x80) {
        cp = c0;
        return 1;
    } else if ((c0 & 0xE0) == 0xC0) {
        cp = c0 & 0x1F, n = 2, minimo = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        cp = c0 & 0x0F, n = 3, minimo = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        cp = c0 & 0x07, n = 4, minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid.
    if (i + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(t[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds 6 bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms are rejected here: C0 80 decodes to 0, below the minimum 0x80.
    if (cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Characters that act on the terminal or the line instead of being shown.
bool Invisivel(char32_t cp) {
    // These are C0 controls, DEL and C1, the line and paragraph separators, direction marks,
    // embeddings and overrides, isolates, and the byte-order mark.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || cp == 0x200E ||
           cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

void Hex(std::string& r, char32_t v, int digitos) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (int d = digitos - 1; d >= 0; --d) r += kHex[(v >> (4 * d)) & 15];
}

}  // namespace

std::string CitarValor(std::string_view valor, std::size_t maximo) {
    std::string r = "\"";
    std::size_t caracteres = 0, i = 0;
    // The limit counts characters, not bytes; an invalid byte counts as one character.
    for (; i < valor.size() && caracteres < maximo; ++caracteres) {
        char32_t cp = 0;
        const std::size_t n = LerCaractere(valor, i, cp);
        if (n == 0) {
            r += "\\x";
            // An invalid byte is escaped alone, and decoding resumes at the next byte.
            Hex(r, static_cast<unsigned char>(valor[i]), 2);
            ++i;
            continue;
        }
        switch (cp) {
            case '\n': r += "\\n"; break;
            case '\t': r += "\\t"; break;
            case '\r': r += "\\r"; break;
            case '"': r += "\\\""; break;
            case '\\': r += "\\\\"; break;
            default:
                if (!Invisivel(cp)) {
                    // Printable characters are copied as their original bytes.
                    r.append(valor.substr(i, n));
                } else if (cp < 0x80) {
                    r += "\\x";
                    Hex(r, cp, 2);
                } else {
                    r += "\\u";
                    Hex(r, cp, 4);
                }
        }
        i += n;
    }
    r += '"';
    if (i < valor.size()) {
        // The ellipsis goes inside the closing quote, followed by the full length in bytes.
        r.insert(r.size() - 1, "…");
        r += " (" + std::to_string(valor.size()) + " bytes)";
    }
    return r;
}

bool EUtf8Valido(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size();) {
        char32_t cp = 0;
        const std::size_t n = LerCaractere(texto, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}
