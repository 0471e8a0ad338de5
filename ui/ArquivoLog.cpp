#include "ui/ArquivoLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "arquivos/GravacaoSegura.h"
#include "ui/Cp1252.h"

namespace {
QString Nome(const QString& nome) { return QString::fromStdString(NomeParaMensagem(QFile::encodeName(nome).toStdString())); }
}  // namespace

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
    const TCodificacaoCp1252 cod = BytesDoLog(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), codificacao);
    if (!cod.Ok) {
        const QString caractere = QString::fromStdString(cod.Caractere);
        TResultadoArquivo r{false,
                            QCoreApplication::translate("ArquivoLog", "O caractere \u201C%2\u201D (U+%3, linha %4, coluna %5) não existe no "
                                                        "conjunto de caracteres Windows-1252 dos arquivos QRL: o "
                                                        "arquivo %1 não foi salvo assim.")
                                .arg(Nome(nome), caractere,
                                     QString::number(static_cast<quint32>(cod.Codigo), 16).toUpper().rightJustified(4, QLatin1Char('0')))
                                .arg(cod.Linha)
                                .arg(cod.Coluna)};
        r.ForaDoCp1252 = true;
        return r;
    }
    const TErroArquivo erro = GravarComSeguranca(QFile::encodeName(nome).toStdString(), cod.Bytes);
    if (erro) return {false, QString::fromStdString(erro.Mensagem())};
    return {};
}

TResultadoArquivo LerLog(const QString& nome, QStringList& linhas) {
    linhas.clear();
    // Only a plain file can be a saved log: a device such as /dev/zero would
    // be read without end and a pipe with no writer would freeze the window.
    // The whole file goes into the output window, hence the size bound.
    const QFileInfo info(nome);
    if (info.isDir()) return {false, QString::fromStdString(TErroArquivo{TPassoArquivo::Abrir, EISDIR, QFile::encodeName(nome).toStdString()}.Mensagem())};
    if (info.exists() && !info.isFile()) {
        return {false, QCoreApplication::translate("ArquivoLog", "Não foi possível abrir o arquivo %1: não é um arquivo comum, mas um dispositivo ou um pipe.").arg(Nome(nome))};
    }
    constexpr qint64 TamanhoMaximo = 64 * 1024 * 1024;
    if (info.size() > TamanhoMaximo) {
        return {false, QCoreApplication::translate("ArquivoLog", "Não foi possível abrir o arquivo %1: tem %2 MB, mais do que os %3 MB que a janela Saída aceita.")
                           .arg(Nome(nome))
                           .arg(info.size() / (1024 * 1024))
                           .arg(TamanhoMaximo / (1024 * 1024))};
    }
    std::string lidos;
    const TErroArquivo erro = LerArquivo(QFile::encodeName(nome).toStdString(), lidos);
    if (erro.Passo == TPassoArquivo::Abrir) return {false, QString::fromStdString(erro.Mensagem())};
    const QString texto = DecodificarArquivoAberto(QByteArray(lidos.data(), static_cast<qsizetype>(lidos.size())));
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            linhas << texto.mid(inicio, i - inicio);
            if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
            inicio = i + 1;
        }
    }
    if (inicio < texto.size()) linhas << texto.mid(inicio);
    if (erro) {
        return {false, QString::fromStdString(erro.Mensagem()) +
                           QCoreApplication::translate("ArquivoLog", " As linhas lidas antes do erro foram acrescentadas à saída.")};
    }
    return {};
}
