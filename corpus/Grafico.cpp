/*
 * Turns one or two corpus summaries into chart bars and writes those bars as a standalone SVG.
 * BarrasDoGrafico reads every catalogue index from both summaries, keeps the classes found in
 * either, sorts them by the larger of their two values and folds everything past `topo` into one
 * "outras" bar. ValorDoGrafico formats a bar's value. GraficoEmSvg writes that same text beside
 * each bar and scales every bar against the largest value among the bars it is given.
 */
#include "corpus/Grafico.h"

#include <algorithm>
#include <cstdio>

#include "classes/Classes.h"
#include "idiomas/Idiomas.h"

namespace {

// The fallback return is reached only for a value outside the enum's three cases.
double Valor(const TClasseNoCorpus& c, TMedidaDoGrafico medida) {
    switch (medida) {
        case TMedidaDoGrafico::Proporcao: return c.Proporcao;
        case TMedidaDoGrafico::Segmentos: return double(c.Segmentos);
        case TMedidaDoGrafico::Duracao: return c.Duracao;
    }
    return 0;
}

// Names and translated labels go into SVG text and double-quoted attributes, so the four
// characters that would end a tag or an attribute are replaced by entities; every other byte is
// copied unchanged.
std::string Escapar(const std::string& s) {
    std::string r;
    for (const char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            case '"': r += "&quot;"; break;
            default: r += c;
        }
    }
    return r;
}

}  // namespace

std::vector<TBarraDoGrafico> BarrasDoGrafico(const TResumoDoCorpus& a, const TResumoDoCorpus* b,
                                             TMedidaDoGrafico medida, int topo) {
    std::vector<TBarraDoGrafico> todas;
    // The loop walks the whole catalogue rather than a.Classes(), so a class found only in B still
    // gets a bar. When b is null, y is all zeros and every bar's B stays 0.
    for (int i = 0; i < int(Catalogo().size()); ++i) {
        const TClasseNoCorpus x = a.Classe(i);
        const TClasseNoCorpus y = b ? b->Classe(i) : TClasseNoCorpus{};
        if (x.Segmentos == 0 && y.Segmentos == 0) continue;
        todas.push_back({x.Nome, i, Valor(x, medida), Valor(y, medida)});
    }
    // Values are never negative, so without B the key is just A. stable_sort keeps catalogue order
    // among equal keys, which makes the bar order repeatable.
    std::stable_sort(todas.begin(), todas.end(), [](const TBarraDoGrafico& x, const TBarraDoGrafico& y) {
        return std::max(x.A, x.B) > std::max(y.A, y.B);
    });
    // A negative topo keeps every bar, and topo 0 folds them all into one. Example: with 12
    // classes and topo 10, bars 10 and 11 are summed into "outras (2)", giving 11 bars, and the
    // rest bar keeps Indice -1.
    if (topo >= 0 && todas.size() > std::size_t(topo)) {
        TBarraDoGrafico resto;
        const std::size_t quantas = todas.size() - std::size_t(topo);
        for (std::size_t i = std::size_t(topo); i < todas.size(); ++i) {
            resto.A += todas[i].A;
            resto.B += todas[i].B;
        }
        resto.Nome = Formatar(Traduzir("outras ({1})"), {std::to_string(quantas)});
        todas.resize(std::size_t(topo));
        todas.push_back(std::move(resto));
    }
    return todas;
}

std::string ValorDoGrafico(double valor, TMedidaDoGrafico medida) {
    char texto[64];
    switch (medida) {
        // A proportion of 0.1234 prints as "12.34 %". The segment count arrives as a double, hence
        // %.0f.
        case TMedidaDoGrafico::Proporcao: std::snprintf(texto, sizeof texto, "%.2f %%", valor * 100); break;
        case TMedidaDoGrafico::Segmentos: std::snprintf(texto, sizeof texto, "%.0f", valor); break;
        case TMedidaDoGrafico::Duracao: std::snprintf(texto, sizeof texto, "%.3f", valor); break;
    }
    return texto;
}

std::string GraficoEmSvg(const std::vector<TBarraDoGrafico>& barras, bool comparando, TMedidaDoGrafico medida,
                         const std::string& nomeA, const std::string& nomeB) {
    // Sizes are in pixels. A row is 28 tall when comparing (A's bar at y+1 and B's at y+13, each
    // 10 high) and 18 otherwise. The larger top leaves room for the two legend lines at y 8 and
    // 22. The 90 on the right holds the value labels.
    const int linha = comparando ? 28 : 18, margem = 90, largura = 420, topo = comparando ? 40 : 10;
    const int altura = topo + int(barras.size()) * linha + 10;
    double maximo = 0;
    for (const auto& b : barras) maximo = std::max({maximo, b.A, b.B});
    // If every value is zero, the scale would divide by zero. With maximo set to 1, every bar is
    // drawn at its 1-pixel minimum.
    if (maximo <= 0) maximo = 1;
    const char* const corA = "#1f77b4";
    const char* const corB = "#d62728";
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(margem + largura + 90) + "\" height=\"" + std::to_string(altura) +
                    "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    if (comparando) {
        s += "<rect x=\"10\" y=\"8\" width=\"12\" height=\"10\" fill=\"" + std::string(corA) + "\"/><text x=\"26\" y=\"17\">A: " +
             Escapar(nomeA) + "</text>\n";
        s += "<rect x=\"10\" y=\"22\" width=\"12\" height=\"10\" fill=\"" + std::string(corB) + "\"/><text x=\"26\" y=\"31\">B: " +
             Escapar(nomeB) + "</text>\n";
    }
    auto barra = [&](int y, double v, const char* cor) {
        // Example: with maximo 40 and v 10, l = 420·10/40 = 105 px. The minimum of 1 keeps a tiny
        // value visible, and the label starts 4 px past the bar's end.
        const int l = std::max(1, int(largura * v / maximo));
        return "<rect x=\"" + std::to_string(margem) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(l) +
               "\" height=\"10\" fill=\"" + cor + "\"/><text x=\"" + std::to_string(margem + l + 4) + "\" y=\"" +
               std::to_string(y + 9) + "\">" + Escapar(ValorDoGrafico(v, medida)) + "</text>\n";
    };
    for (std::size_t i = 0; i < barras.size(); ++i) {
        const int y = topo + int(i) * linha;
        s += "<text x=\"" + std::to_string(margem - 6) + "\" y=\"" + std::to_string(y + 10) + "\" text-anchor=\"end\">" +
             Escapar(barras[i].Nome) + "</text>\n";
        s += barra(y + 1, barras[i].A, corA);
        if (comparando) s += barra(y + 13, barras[i].B, corB);
    }
    return s + "</svg>\n";
}
