#pragma once
// The log on disk (arquivos/DocumentoLog.h) for the windows' string types:
// the rules and the messages are there, only the types are converted here.
#include <QString>
#include <QStringList>

#include "arquivos/FormaDoLog.h"

// The file form and the ".txt" rule of arquivos/FormaDoLog.h for the
// window's strings: the output window's text as the file holds it, and the
// name "Salvar como ..." writes to.
QString TextoParaArquivo(const QString& textoDaJanela);
QString NomeComExtensao(const QString& nome);

struct TResultadoArquivo {
    bool Ok = true;
    QString Erro;  // a sentence naming the file and what failed
    // The text holds a character Windows-1252 lacks (named in Erro): the
    // file could still be written in UTF-8.
    bool ForaDoCp1252 = false;
};

// Writes the text (already in file form, see TextoParaArquivo) to the file
// with GravarComSeguranca: the old file stays whole when the new one cannot
// be written completely, a device or pipe gets the bytes themselves.  In
// Windows-1252 it fails, writing nothing, when the text holds a character
// that code page lacks (ForaDoCp1252).
TResultadoArquivo GravarLog(const QString& nome, const QString& texto,
                            TCodificacaoDoLog codificacao = TCodificacaoDoLog::Windows1252);

// Reads the file's lines (CR LF, LF or a lone CR end a line; a last line
// without an end counts), as Windows-1252 or, for a file plainly in UTF-8,
// as UTF-8.  On a read error the lines read so far are returned together
// with the error.
TResultadoArquivo LerLog(const QString& nome, QStringList& linhas);
