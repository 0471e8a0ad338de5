#pragma once
// Two corpora's summaries side by side: each class's share of the segments
// in both, the difference, and how far apart the two distributions are.
//
// The distance is the Jensen–Shannon distance of the two distributions of
// segments over the set classes: the square root of the Jensen–Shannon
// divergence with logarithms of base 2, so 0 when both corpora use every
// class in the same proportion and 1 when they share no class; symmetric,
// and a true metric.  Beside it, Pearson's chi-square statistic of
// homogeneity on the 2 × k table of segment counts (k the classes found in
// either corpus) with its k − 1 degrees of freedom, for a reader who wants a
// test: with the thousands of segments of a corpus almost any difference is
// "significant", so the distance is the figure to compare corpora by.
#include <optional>
#include <vector>

#include "corpus/Corpus.h"

struct TLinhaDaComparacao {
    int Indice = 0;
    std::string Nome;
    std::int64_t SegmentosA = 0, SegmentosB = 0;
    double ProporcaoA = 0, ProporcaoB = 0;
    double Diferenca = 0;  // ProporcaoB − ProporcaoA
};

struct TComparacaoDeCorpora {
    // Every class found in either corpus: the largest difference (either
    // way) first, then catalogue order.
    std::vector<TLinhaDaComparacao> Linhas;
    // Neither is defined when a corpus has no segment.
    std::optional<double> DistanciaJensenShannon;
    std::optional<double> QuiQuadrado;
    int GrausDeLiberdade = 0;
};

TComparacaoDeCorpora CompararCorpora(const TResumoDoCorpus& a, const TResumoDoCorpus& b);
