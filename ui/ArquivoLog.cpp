/*
 * Adapts the log-file functions to Qt strings: each turns its QString into UTF-8 bytes, calls the
 * std::string version of the same name and converts the answer back.
 */
#include "ui/ArquivoLog.h"

#include <QFile>

#include "arquivos/DocumentoLog.h"

QString TextoParaArquivo(const QString& textoDaJanela) {
    const QByteArray utf8 = textoDaJanela.toUtf8();
    const std::string t = TextoParaArquivo(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(t);
}

QString NomeComExtensao(const QString& nome) {
    const QByteArray utf8 = nome.toUtf8();
    const std::string t = NomeComExtensao(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return QString::fromUtf8(t);
}

TResultadoArquivo GravarLog(const QString& nome, const QString& texto, TCodificacaoDoLog codificacao) {
    const QByteArray utf8 = texto.toUtf8();
    // The file name goes through QFile::encodeName, the encoding Qt uses for names on disk, not
    // through the text's UTF-8.
    const TGravacaoDoLog r = GravarArquivoDoLog(QFile::encodeName(nome).toStdString(),
                                                std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), codificacao);
    TResultadoArquivo resultado{r.Ok, QString::fromStdString(r.Erro)};
    resultado.ForaDoCp1252 = r.ForaDoCp1252;
    return resultado;
}

TResultadoArquivo LerLog(const QString& nome, QStringList& linhas) {
    // Cleared first, so the list holds only this file's lines, also when an error is returned.
    linhas.clear();
    const TLeituraDoLog r = LerLinhasDoLog(QFile::encodeName(nome).toStdString());
    for (const std::string& l : r.Linhas) linhas << QString::fromStdString(l);
    return {r.Ok(), QString::fromStdString(r.Erro)};
}
