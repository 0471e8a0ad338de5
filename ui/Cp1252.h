#pragma once
// Saved logs are 8-bit Windows-1252 text with CR LF line ends, as users of the
// older program expect; inside the program every text is UTF-8 / QString.
// The conversion happens here and nowhere else.
#include <QByteArray>
#include <QString>

// Bytes of a Windows-1252 file to text.  Every byte maps to one character; the
// five bytes the code page leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) map to
// the control characters of the same number, so a file read and saved again
// keeps every byte.
QString DecodificarCp1252(const QByteArray& bytes);

// Text to Windows-1252.  A character the code page lacks is not replaced:
// the conversion fails and tells which character and where, so nothing is
// written with a "?" in place of what the user had.
struct TResultadoCp1252 {
    QByteArray Bytes;
    bool Ok = true;
    QString Caractere;  // the first character that could not be converted
    int Linha = 0;      // its line, from 1
    int Coluna = 0;     // its column, from 1
};
TResultadoCp1252 CodificarCp1252(const QString& texto);
