// Fuzz target: any bytes as a log file opened in the output window.
//
// The file is read as the program reads it (LerLog: Windows-1252, CR LF, LF
// or a lone CR end a line) and its lines are added to an output window.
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

#include "JanelaOffscreen.h"
#include "Verificar.h"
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
    qsizetype fins = 0;
    for (const char b : bytes) fins += b == '\r' || b == '\n';
    Verificar(caracteres + fins == bytes.size(), "caracteres perdidos ou inventados ao separar as linhas");

    Janela->Limpar();
    Janela->AcrescentarLinhas(linhas);
    const QString naJanela = Janela->Texto();
    const QString esperado = linhas.join(QLatin1Char('\n'));
    Verificar(naJanela == esperado, "a janela nao mostra o que foi lido: [" + Mostrar(naJanela) + "] em vez de [" +
                                        Mostrar(esperado) + "]");
    const TResultadoCp1252 gravado = CodificarCp1252(TextoParaArquivo(naJanela));
    Verificar(gravado.Ok, "o texto aberto nao pode ser salvo de novo: " + Mostrar(gravado.Caractere));
    // A file as the program saves it (CR LF after every line) comes back
    // byte for byte: opening and saving again gains no blank line.
    const bool comoSalvo = !bytes.isEmpty() && bytes.endsWith("\r\n") &&
                           bytes.count('\r') == bytes.count("\r\n") && bytes.count('\n') == bytes.count("\r\n");
    if (comoSalvo) Verificar(gravado.Bytes == bytes, "abrir e salvar de novo mudou o arquivo");
    return 0;
}
