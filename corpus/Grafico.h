#pragma once
// The chart of a corpus's set classes, or of two corpora side by side: the
// bars every front end draws (the desktop's window, an exported SVG), made
// once here so that they agree.
#include <string>
#include <vector>

#include "corpus/Corpus.h"

enum class TMedidaDoGrafico {
    Proporcao,  // the share of the segments (0..1)
    Segmentos,  // the count of segments
    Duracao,    // the summed duration, in quarter notes
};

struct TBarraDoGrafico {
    std::string Nome;   // the class, or "outras (N)" for the rest grouped
    int Indice = -1;    // in Catalogo(); -1 for the rest
    double A = 0, B = 0;  // B only when two corpora are compared
};

// The `topo` largest classes (by A, or by the larger of A and B when
// comparing), then the rest added up in one bar when there is any.
std::vector<TBarraDoGrafico> BarrasDoGrafico(const TResumoDoCorpus& a, const TResumoDoCorpus* b,
                                             TMedidaDoGrafico medida, int topo);

// The value as the chart's label writes it: "12.34 %", "120", "33.500".
std::string ValorDoGrafico(double valor, TMedidaDoGrafico medida);

// A standalone SVG of the bars: horizontal, one row a class, A above B.
std::string GraficoEmSvg(const std::vector<TBarraDoGrafico>& barras, bool comparando, TMedidaDoGrafico medida,
                         const std::string& nomeA, const std::string& nomeB);
