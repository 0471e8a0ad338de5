// The desktop program's own "Salvar", for the browser test: the text of the
// output window (UTF-8 on standard input) written to FILE exactly as the
// output window writes it.  The page's download must give the same bytes.
#include <QFile>
#include <QString>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "ui/ArquivoLog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: quiral-gravar-log ARQUIVO < texto\n";
        return 2;
    }
    const std::string texto{std::istreambuf_iterator<char>(std::cin), {}};
    const TResultadoArquivo r = GravarLog(QString::fromLocal8Bit(argv[1]), TextoParaArquivo(QString::fromUtf8(texto)));
    if (!r.Ok) {
        std::cerr << r.Erro.toStdString() << '\n';
        return 1;
    }
    return 0;
}
