// Fuzz target: any bytes as a log file opened in the output window.
//
// The file is read as the program reads it (LerLog: Windows-1252, or UTF-8
// for a file plainly in UTF-8; CR LF, LF or a lone CR end a line) and its lines are added to an output window.
// Nothing may be lost on the way: every byte decodes to one character that
// encodes back to the same byte, no line keeps a line-end character, and the
// window then holds exactly the lines read, so saving it again writes the
// file's bytes back (with normalised line ends; a file saved by the program
// comes back byte for byte).
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/JanelaOffscreen.h"
#include "fuzz/Verificar.h"
#include "ui/ArquivoLog.h"
#include "ui/Cp1252.h"
#include "ui/JanelaSaida.h"

namespace {

QString CaminhoTemporario() {
    return QDir::temp().filePath(QStringLiteral("quiral-fuzz-log-%1.txt").arg(QCoreApplication::applicationPid()));
}

std::string Mostrar(const QString& s) { return ::Mostrar(s.toStdString()); }

TJSaida* Janela = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Janela = &JanelaDeSaidaOffscreen("fuzz_log");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (Janela == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    const QByteArray bytes(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));

    // Decoding keeps every byte.
    const QString texto = DecodificarCp1252(bytes);
    Verificar(texto.size() == bytes.size(), "a decodificacao mudou o numero de caracteres");
    const TResultadoCp1252 volta = CodificarCp1252(texto);
    Verificar(volta.Ok, "um caractere lido do arquivo nao pode ser gravado: " + Mostrar(volta.Caractere));
    Verificar(volta.Bytes == bytes, "ler e gravar de novo mudou os bytes");

    // The file as the output window opens it.
    const QString caminho = CaminhoTemporario();
    {
        QFile f(caminho);
        Verificar(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                  "nao foi possivel preparar o arquivo temporario");
    }
    QStringList linhas;
    const TResultadoArquivo r = LerLog(caminho, linhas);
    QFile::remove(caminho);
    Verificar(r.Ok, "LerLog falhou num arquivo legivel: " + Mostrar(r.Erro));
    qsizetype caracteres = 0;
    for (const QString& l : linhas) {
        Verificar(!l.contains(QLatin1Char('\r')) && !l.contains(QLatin1Char('\n')),
                  "linha lida ainda com fim de linha: " + Mostrar(l));
        caracteres += l.size();
    }
    // A file plainly in UTF-8 is read as UTF-8, any other as Windows-1252.
    const bool utf8 = ArquivoEmUtf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const QString lido = DecodificarArquivoAberto(bytes);
    Verificar(utf8 || lido == texto, "um arquivo que nao e UTF-8 nao foi lido como Windows-1252");
    qsizetype fins = 0;
    for (const QChar c : lido) fins += c == QLatin1Char('\r') || c == QLatin1Char('\n');
    Verificar(caracteres + fins == lido.size(), "caracteres perdidos ou inventados ao separar as linhas");

    Janela->Limpar();
    Janela->AcrescentarLinhas(linhas);
    const QString naJanela = Janela->Texto();
    const QString esperado = linhas.join(QLatin1Char('\n'));
    Verificar(naJanela == esperado, "a janela nao mostra o que foi lido: [" + Mostrar(naJanela) + "] em vez de [" +
                                        Mostrar(esperado) + "]");
    // Text read as UTF-8 may hold characters Windows-1252 lacks; saving it
    // then refuses with a message, which is the writer's own business.
    if (utf8) return 0;
    const TResultadoCp1252 gravado = CodificarCp1252(TextoParaArquivo(naJanela));
    Verificar(gravado.Ok, "o texto aberto nao pode ser salvo de novo: " + Mostrar(gravado.Caractere));
    // A file as the program saves it (CR LF after every line) comes back
    // byte for byte: opening and saving again gains no blank line.
    const bool comoSalvo = !bytes.isEmpty() && bytes.endsWith("\r\n") &&
                           bytes.count('\r') == bytes.count("\r\n") && bytes.count('\n') == bytes.count("\r\n");
    if (comoSalvo) Verificar(gravado.Bytes == bytes, "abrir e salvar de novo mudou o arquivo");
    return 0;
}
