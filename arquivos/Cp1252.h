#pragma once
// Saved logs are 8-bit Windows-1252 text with CR LF line ends, as users of the
// older program expect; inside the program every text is UTF-8.  The
// conversion happens here and nowhere else (the windows only wrap it for
// their own string type).
#include <string>
#include <string_view>

// Bytes of a Windows-1252 file to UTF-8 text.  Every byte maps to one
// character; the five bytes the code page leaves undefined (0x81 0x8D 0x8F
// 0x90 0x9D) map to the control characters of the same number, so a file read
// and saved again keeps every byte.
std::string Cp1252ParaUtf8(std::string_view bytes);

// UTF-8 text to Windows-1252.  A character the code page lacks is not
// replaced: the conversion fails and tells which character and where, so
// nothing is written with a "?" in place of what the user had.  A byte that
// is not valid UTF-8 counts as such a character (shown as U+FFFD).
struct TCodificacaoCp1252 {
    std::string Bytes;     // empty when the conversion failed
    bool Ok = true;
    char32_t Codigo = 0;   // the first character that could not be converted
    std::string Caractere; // the same, as UTF-8
    int Linha = 0;         // its line, from 1
    int Coluna = 0;        // its column in characters, from 1
};
TCodificacaoCp1252 Utf8ParaCp1252(std::string_view texto);

// A file being opened as a log: files this program writes are Windows-1252,
// but one from another editor is often UTF-8.  It is read as UTF-8 when it
// begins with the UTF-8 byte-order mark (dropped) and is valid UTF-8 after
// it, or when it is valid UTF-8 holding at least one character beyond ASCII;
// otherwise as Windows-1252, which keeps every byte.
bool ArquivoEmUtf8(std::string_view bytes);
std::string TextoDeArquivoAberto(std::string_view bytes);  // UTF-8 text
