#include "ui/Impressao.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

TLayoutImpressao CalcularLayout(const QString& texto, int largura, int altura) {
    TLayoutImpressao layout;
    // A page too small for the margins would give c <= 2 and a piece of no
    // characters, which never shortens the line; at least one character is
    // printed per piece.
    layout.Caracteres = std::max(3, (largura - 2 * MargemImpressao) / 36);
    layout.Passo = std::max(1, (altura - 2 * MargemImpressao) / 60);
    const int c = layout.Caracteres;

    std::vector<TLinhaImpressa> pagina;
    int y = MargemImpressao;
    int n = 1;
    qsizetype inicio = 0;
    const qsizetype fim = texto.size();
    while (inicio < fim) {
        qsizetype cr = texto.indexOf(QLatin1Char('\r'), inicio);
        if (cr < 0) cr = fim;
        QString linha = texto.mid(inicio, cr - inicio);
        inicio = std::min(fim, cr + 2);  // the line and the CR LF after it

        while (linha.size() >= c) {
            pagina.push_back({MargemImpressao, y, linha.left(c - 2)});
            y += layout.Passo;
            ++n;
            linha = linha.mid(c - 2);
        }
        pagina.push_back({MargemImpressao, y, linha});
        y += layout.Passo;
        ++n;
        // A new page only when more text follows: no blank sheet at the end.
        if (n > LinhasPorPagina && inicio < fim) {
            layout.Paginas.push_back(std::move(pagina));
            pagina.clear();
            y = MargemImpressao;
            n = 1;
        }
    }
    if (!pagina.empty()) layout.Paginas.push_back(std::move(pagina));
    return layout;
}

TTamanhoPagina TamanhoDaPagina(const QPrinter& impressora) {
    const double escala = static_cast<double>(impressora.resolution()) / UnidadesPorPolegada;
    return {static_cast<int>(impressora.width() / escala), static_cast<int>(impressora.height() / escala)};
}

bool ImprimirLog(QPrinter& impressora, const QString& texto) {
    const double escala = static_cast<double>(impressora.resolution()) / UnidadesPorPolegada;
    const auto [largura, altura] = TamanhoDaPagina(impressora);
    const TLayoutImpressao layout = CalcularLayout(texto, largura, altura);

    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    pintor.scale(escala, escala);
    // Liberation Mono advances 0.6 of its size: 60 units give the 36-unit
    // characters the layout counts with.
    QFont fonte(QStringLiteral("Liberation Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPixelSize(60);
    pintor.setFont(fonte);
    pintor.setPen(Qt::black);
    bool primeira = true;
    for (const auto& pagina : layout.Paginas) {
        if (!primeira) impressora.newPage();
        primeira = false;
        for (const auto& linha : pagina) {
            if (linha.Texto.isEmpty()) continue;
            pintor.drawText(QRectF(linha.X, linha.Y, largura, layout.Passo), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                            linha.Texto);
        }
    }
    return pintor.end();
}
