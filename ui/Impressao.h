#pragma once
// Printing the log: a page of 59 lines with a margin of 572 units at the left
// and at the top, in units of a 600-dot-per-inch page, characters 36 units
// wide.  The layout is a pure function so it can be checked without a printer;
// ImprimirLog scales it to the printer's own units.
#include <QString>
#include <vector>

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

constexpr int UnidadesPorPolegada = 600;
constexpr int MargemImpressao = 572;
constexpr int LinhasPorPagina = 59;

// texto: the log in file form (lines ended by CR LF).  largura, altura: the
// printable page in units of 1/600 inch.  A line of c characters or more is
// printed in pieces of c - 2 characters; a wrapped line is kept together even
// past the 59th line of its page.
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
