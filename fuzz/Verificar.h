#pragma once
// Property checks inside the fuzz targets.  A broken property throws: under
// libFuzzer an escaping exception is a crash with the input saved, and the
// corpus replay of the normal test build reports the message with the file.
#include <stdexcept>
#include <string>
#include <string_view>

class TFalhaDePropriedade : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void Verificar(bool condicao, std::string_view mensagem) {
    if (!condicao) throw TFalhaDePropriedade(std::string(mensagem));
}

// A text shown in a message: printable, cut, with the bytes outside ASCII as \xNN.
inline std::string Mostrar(std::string_view texto, std::size_t maximo = 200) {
    static const char* const hex = "0123456789ABCDEF";
    std::string r;
    for (std::size_t i = 0; i < texto.size() && i < maximo; ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            r += static_cast<char>(c);
        } else {
            r += "\\x";
            r += hex[c >> 4];
            r += hex[c & 15];
        }
    }
    if (texto.size() > maximo) r += "...(" + std::to_string(texto.size()) + " bytes)";
    return r;
}

// True when the text is valid UTF-8 without control characters and every
// character exists in Windows-1252, the character set of saved logs: a log
// line that breaks this could not be saved.
inline bool LinhaGravavel(std::string_view s, std::string* motivo = nullptr) {
    // Windows-1252 0x80..0x9F (the other bytes are ISO-8859-1).
    static const char32_t faixa80[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                       0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    auto falha = [&](const std::string& m) {
        if (motivo) *motivo = m;
        return false;
    };
    for (std::size_t i = 0; i < s.size();) {
        const auto c0 = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        std::size_t n = 0;
        if (c0 < 0x80) { cp = c0; n = 1; }
        else if ((c0 & 0xE0) == 0xC0) { cp = c0 & 0x1F; n = 2; }
        else if ((c0 & 0xF0) == 0xE0) { cp = c0 & 0x0F; n = 3; }
        else if ((c0 & 0xF8) == 0xF0) { cp = c0 & 0x07; n = 4; }
        else return falha("UTF-8 invalido na posicao " + std::to_string(i));
        if (i + n > s.size()) return falha("UTF-8 cortado na posicao " + std::to_string(i));
        for (std::size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return falha("UTF-8 invalido na posicao " + std::to_string(i));
            cp = (cp << 6) | (c & 0x3F);
        }
        bool existe = (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF);
        for (char32_t m : faixa80) existe = existe || cp == m;
        if (!existe) return falha("caractere U+" + std::to_string(static_cast<unsigned long>(cp)) + " (decimal) na posicao " +
                                  std::to_string(i) + " nao cabe em Windows-1252 ou e de controle");
        i += n;
    }
    return true;
}
