/*
 * Converts between Windows-1252 bytes and UTF-8 text, and decides how a file being opened is read.
 * Decoding maps each byte to one code point (the table for 0x80..0x9F, the byte itself elsewhere)
 * and appends it with AcrescentarUtf8. Encoding walks the text with LerUtf8 and maps each
 * character back with ByteDe, stopping at the first one with no byte and recording its line and
 * column. ArquivoEmUtf8 uses Utf8Valido to choose, and TextoDeArquivoAberto either passes the
 * bytes through without the byte-order mark or decodes them as Windows-1252.
 */
#include "arquivos/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F; the rest of the code page is ISO-8859-1.  0 marks the bytes
// Windows-1252 leaves undefined (they decode to the C1 control of that number).
constexpr std::array<char16_t, 32> Faixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The inverse of the decoding. A character in 0x80..0x9F matches the table entry at its index or,
// where that entry is 0, the C1 control of the same number, so a byte decoded and encoded again
// comes back unchanged. Any other character gives -1.
int ByteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        const char16_t m = Faixa80[static_cast<std::size_t>(i)];
        if ((m != 0 && m == c) || (m == 0 && c == static_cast<char32_t>(0x80 + i))) return 0x80 + i;
    }
    return -1;
}

// Standard UTF-8, one to four bytes by range. Example: c = 0xE9 is below 0x800, so it gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
void AcrescentarUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t Invalido = 0xFFFD;

// The character at texto[i] and its length in bytes; an invalid sequence is
// one byte long and reads as U+FFFD.
char32_t LerUtf8(std::string_view t, std::size_t i, std::size_t& largura) {
    const auto b0 = static_cast<unsigned char>(t[i]);
    largura = 1;
    if (b0 < 0x80) return b0;
    std::size_t n;
    char32_t c;
    char32_t minimo;
    if ((b0 & 0xE0) == 0xC0) { n = 2; c = b0 & 0x1Fu; minimo = 0x80; }
    else if ((b0 & 0xF0) == 0xE0) { n = 3; c = b0 & 0x0Fu; minimo = 0x800; }
    else if ((b0 & 0xF8) == 0xF0) { n = 4; c = b0 & 0x07u; minimo = 0x10000; }
    else return Invalido;
    // A sequence cut off by the end of the text is invalid, so t is never read past its end.
    if (i + n > t.size()) return Invalido;
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(t[i + k]);
        if ((b & 0xC0) != 0x80) return Invalido;
        c = (c << 6) | (b & 0x3Fu);
    }
    // Overlong forms, values beyond Unicode and surrogates are refused. Example: C0 80 builds c =
    // 0, below the minimum 0x80, so it reads as U+FFFD with width 1 and the next byte is read on
    // its own.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Invalido;
    largura = n;
    return c;
}

}  // namespace

std::string Cp1252ParaUtf8(std::string_view bytes) {
    std::string texto;
    texto.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0) {
            const char16_t m = Faixa80[u - 0x80u];
            // An undefined byte becomes the code point of its own number, which ByteDe maps back
            // to the same byte.
            AcrescentarUtf8(texto, m != 0 ? m : char32_t(u));
        } else {
            AcrescentarUtf8(texto, u);
        }
    }
    return texto;
}

TCodificacaoCp1252 Utf8ParaCp1252(std::string_view texto) {
    TCodificacaoCp1252 r;
    r.Bytes.reserve(texto.size());
    int linha = 1, coluna = 0;
    for (std::size_t i = 0; i < texto.size();) {
        std::size_t largura = 1;
        const char32_t c = LerUtf8(texto, i, largura);
        ++coluna;
        // U+FFFD, whether from a bad byte or written in the text, is refused here without a table
        // search.
        const int b = c == Invalido ? -1 : ByteDe(c);
        if (b < 0) {
            r.Ok = false;
            r.Codigo = c;
            AcrescentarUtf8(r.Caractere, c);
            r.Linha = linha;
            r.Coluna = coluna;
            // The header's rule that Bytes is empty on failure is kept by clearing what was
            // converted before the bad character.
            r.Bytes.clear();
            return r;
        }
        r.Bytes += static_cast<char>(b);
        if (c == U'\n') {
            ++linha;
            coluna = 0;
        }
        i += largura;
    }
    return r;
}

namespace {

constexpr std::string_view MarcaUtf8 = "\xEF\xBB\xBF";

// Valid UTF-8 throughout; `alemDoAscii` tells whether a multi-byte character
// was seen.
bool Utf8Valido(std::string_view t, bool& alemDoAscii) {
    alemDoAscii = false;
    for (std::size_t i = 0; i < t.size();) {
        std::size_t largura = 1;
        const char32_t c = LerUtf8(t, i, largura);
        // U+FFFD written in the file is valid; the same code from a bad byte is not.
        if (c == Invalido && largura == 1) return false;
        // Only a sequence of two bytes or more is a character beyond ASCII.
        if (largura > 1) alemDoAscii = true;
        i += largura;
    }
    return true;
}

}  // namespace

bool ArquivoEmUtf8(std::string_view bytes) {
    bool alemDoAscii = false;
    // After a byte-order mark, valid UTF-8 is enough, even when it is ASCII only. Without a mark,
    // ASCII-only text returns false and goes to Windows-1252, which decodes it to the same text;
    // an empty input does the same and gives an empty string.
    if (bytes.substr(0, MarcaUtf8.size()) == MarcaUtf8) return Utf8Valido(bytes.substr(MarcaUtf8.size()), alemDoAscii);
    return Utf8Valido(bytes, alemDoAscii) && alemDoAscii;
}

std::string TextoDeArquivoAberto(std::string_view bytes) {
    if (!ArquivoEmUtf8(bytes)) return Cp1252ParaUtf8(bytes);
    // The mark is dropped only on the UTF-8 path: a mark followed by invalid UTF-8 is decoded with
    // the rest as three Windows-1252 characters.
    if (bytes.substr(0, MarcaUtf8.size()) == MarcaUtf8) bytes.remove_prefix(MarcaUtf8.size());
    return std::string(bytes);
}
