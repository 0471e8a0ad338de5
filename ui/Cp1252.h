#pragma once
// The Windows-1252 codec of saved logs (arquivos/Cp1252.h) for the windows'
// own string types.  Only the types are converted here; the rules are there.
#include <QByteArray>
#include <QString>

#include "arquivos/Cp1252.h"

// Bytes of a Windows-1252 file to text: one character per byte.
inline QString DecodificarCp1252(const QByteArray& bytes) {
    const std::string texto = Cp1252ParaUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromUtf8(texto);
}

// A file being opened as a log: UTF-8 when it is plainly UTF-8, otherwise
// Windows-1252 (see TextoDeArquivoAberto).
inline QString DecodificarArquivoAberto(const QByteArray& bytes) {
    const std::string texto = TextoDeArquivoAberto(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromUtf8(texto);
}

// Text to Windows-1252; fails on the first character the code page lacks,
// telling which one and where.
struct TResultadoCp1252 {
    QByteArray Bytes;
    bool Ok = true;
    QString Caractere;  // the first character that could not be converted
    int Linha = 0;      // its line, from 1
    int Coluna = 0;     // its column, from 1
};
inline TResultadoCp1252 CodificarCp1252(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    const TCodificacaoCp1252 c = Utf8ParaCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return {QByteArray(c.Bytes.data(), static_cast<qsizetype>(c.Bytes.size())), c.Ok,
            QString::fromUtf8(c.Caractere), c.Linha, c.Coluna};
}
