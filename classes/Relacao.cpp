// Which operations take one set to another, and which form of a row another
// row is.
#include "classes/Serie.h"

// Tries x → a·x + n for a = 1, 11, 5, 7 and every n from 0 to 11, after cutting both masks to the
// twelve notes. Every label that gives y is kept, so a symmetric set can yield several. Only a = 1
// or 11 (T and TI) marks the two sets as one class.
TRelacao RelacionarConjuntos(TMascara x, TMascara y) {
    x &= kMascaraCheia;
    y &= kMascaraCheia;
    TRelacao r;
    r.X = NotasDaMascara(x);
    r.Y = NotasDaMascara(y);
    // x -> a*x + n, with the label's suffix for each a.
    const struct {
        int Fator;
        const char* Sufixo;
    } operacoes[] = {{1, ""}, {11, "I"}, {5, "M"}, {7, "MI"}};
    for (const auto& o : operacoes) {
        const TMascara multiplicada = MultiplicarMascara(x, o.Fator);
        for (int n = 0; n < 12; ++n)
            if (TransporMascara(multiplicada, n) == y) {
                r.Operacoes.push_back("T" + std::to_string(n) + o.Sufixo);
                r.MesmaClasse = r.MesmaClasse || o.Fator == 1 || o.Fator == 11;
            }
    }
    return r;
}

// Replaces the notes with the lists as given. When both lists read as rows, it also labels the
// form that takes one row to the other.
TRelacao RelacionarConjuntos(const TLeituraDeConjunto& x, const TLeituraDeConjunto& y) {
    TRelacao r = RelacionarConjuntos(x.Conjunto, y.Conjunto);
    r.X = x.NotasDadas;
    r.Y = y.NotasDadas;
    const auto serieX = SerieDe(x.NotasDadas), serieY = SerieDe(y.NotasDadas);
    if (serieX && serieY)
        if (const auto forma = ProcurarForma(*serieX, *serieY)) r.Forma = RotuloDaForma(*forma);
    return r;
}

// The comparison of the masks, with the relation of the lists as given added to it.
TComparacao CompararConjuntos(const TLeituraDeConjunto& x, const TLeituraDeConjunto& y) {
    TComparacao c = CompararConjuntos(x.Conjunto, y.Conjunto);
    c.Relacao = RelacionarConjuntos(x, y);
    return c;
}
