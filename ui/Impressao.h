#pragma once
// Printing the log: the pages of arquivos/FormaDoLog.h (59 lines, pieces of
// c - 2 characters) placed on the page in units of a 600-dot-per-inch page.
// The layout is a pure function so it can be checked without a printer;
// ImprimirLog scales it to the printer's own units.
#include <QString>
#include <vector>

#include "arquivos/FormaDoLog.h"

class QPrinter;

struct TLinhaImpressa {
    int X = 0;
    int Y = 0;
    QString Texto;  // may be empty: an empty line takes its place and prints nothing
};

struct TLayoutImpressao {
    int Caracteres = 0;  // c: characters that fit on a printed line
    int Passo = 0;       // height of one line
    std::vector<std::vector<TLinhaImpressa>> Paginas;
};

// texto: the log's lines, each ended by LF or CR LF.  largura, altura: the
// printable page in units of 1/600 inch.  The lines fall one step apart from
// the top margin, 60 steps to the printable height.
TLayoutImpressao CalcularLayout(const QString& texto, int largura, int altura);

// The printable page of the printer in units of 1/600 inch.
struct TTamanhoPagina {
    int Largura = 0;
    int Altura = 0;
};
TTamanhoPagina TamanhoDaPagina(const QPrinter& impressora);

// Prints on a printer already set up (by the print dialog, or as a PDF file).
// False when the print job cannot be started.
bool ImprimirLog(QPrinter& impressora, const QString& texto);
