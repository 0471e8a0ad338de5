/*
 * Lists each catalogue class found in either corpus, with both segment counts, both proportions
 * and their difference B - A. When both corpora have segments, it adds the Jensen-Shannon distance
 * and a chi-square statistic of the two distributions.
 */
#include "corpus/Comparacao.h"

#include <algorithm>
#include <cmath>

#include "classes/Classes.h"

TComparacaoDeCorpora CompararCorpora(const TResumoDoCorpus& a, const TResumoDoCorpus& b) {
    TComparacaoDeCorpora c;
    const int total = int(Catalogo().size());
    for (int i = 0; i < total; ++i) {
        const TClasseNoCorpus x = a.Classe(i), y = b.Classe(i);
        // Classes absent from both corpora are skipped, so every expected count in the chi-square
        // below stays above zero.
        if (x.Segmentos == 0 && y.Segmentos == 0) continue;
        c.Linhas.push_back({i, x.Nome, x.Segmentos, y.Segmentos, x.Proporcao, y.Proporcao, y.Proporcao - x.Proporcao});
    }
    if (a.Segmentos > 0 && b.Segmentos > 0) {
        double divergencia = 0, qui = 0;
        const double na = double(a.Segmentos), nb = double(b.Segmentos), n = na + nb;
        for (const auto& l : c.Linhas) {
            const double m = (l.ProporcaoA + l.ProporcaoB) / 2;
            // Base-2 logarithms bound the divergence by 1.
            if (l.ProporcaoA > 0) divergencia += l.ProporcaoA * std::log2(l.ProporcaoA / m) / 2;
            if (l.ProporcaoB > 0) divergencia += l.ProporcaoB * std::log2(l.ProporcaoB / m) / 2;
            const double linha = double(l.SegmentosA + l.SegmentosB);
            // These are the counts expected if both corpora shared one distribution: a class with
            // 10 segments in corpora of 30 and 70 expects 3 and 7.
            const double ea = linha * na / n, eb = linha * nb / n;
            qui += (double(l.SegmentosA) - ea) * (double(l.SegmentosA) - ea) / ea +
                   (double(l.SegmentosB) - eb) * (double(l.SegmentosB) - eb) / eb;
        }
        // Rounding can leave the sum a hair below 0 for equal distributions.
        c.DistanciaJensenShannon = std::sqrt(std::clamp(divergencia, 0.0, 1.0));
        c.QuiQuadrado = qui;
        c.GrausDeLiberdade = int(c.Linhas.size()) - 1;
    }
    // The sort is stable, so lines with equal absolute difference keep catalogue order.
    std::stable_sort(c.Linhas.begin(), c.Linhas.end(), [](const TLinhaDaComparacao& x, const TLinhaDaComparacao& y) {
        return std::abs(x.Diferenca) > std::abs(y.Diferenca);
    });
    return c;
}
