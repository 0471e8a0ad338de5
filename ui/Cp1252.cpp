/*
 * Converts between Windows-1252 bytes and Qt strings, one byte per character; ByteDe finds each
 * character's byte for the encoder, while the decoder reads the table directly.
 */
#include "Cp1252.h"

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

int ByteDe(char32_t c) {
    // ASCII and 0xA0 to 0xFF are their own bytes, so U+00E9 is 0xE9.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i) {
        const char16_t m = Faixa80[static_cast<std::size_t>(i)];
        // A zero slot matches the C1 control of the same number, so such a byte decodes and
        // encodes back to itself.
        if ((m != 0 && m == c) || (m == 0 && c == static_cast<char32_t>(0x80 + i))) return 0x80 + i;
    }
    return -1;
}

}  // namespace

QString DecodificarCp1252(const QByteArray& bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0) {
            const char16_t m = Faixa80[u - 0x80u];
            texto.append(QChar(m != 0 ? m : char16_t(u)));
        } else {
            texto.append(QChar(char16_t(u)));
        }
    }
    return texto;
}

TResultadoCp1252 CodificarCp1252(const QString& texto) {
    TResultadoCp1252 r;
    r.Bytes.reserve(texto.size());
    int linha = 1, coluna = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i].unicode();
        qsizetype largura = 1;
        // A surrogate pair counts as one character and one column; being above the table's range,
        // it never has a byte.
        if (texto[i].isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i], texto[i + 1]);
            largura = 2;
        }
        ++coluna;
        const int b = ByteDe(c);
        if (b < 0) {
            r.Ok = false;
            r.Caractere = texto.mid(i, largura);
            r.Linha = linha;
            r.Coluna = coluna;
            r.Bytes.clear();
            return r;
        }
        r.Bytes.append(static_cast<char>(b));
        if (c == U'\n') {
            ++linha;
            // The newline was counted on its own line; the next character starts at column 1.
            coluna = 0;
        }
        i += largura - 1;
    }
    return r;
}
