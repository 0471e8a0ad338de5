/*
 * Lays the log out on pages in 1/600-inch units and prints that layout. CalcularLayout asks
 * PaginasDeImpressao for the page split and gives each line a fixed step from the top margin.
 * TamanhoDaPagina converts the printer's page to the same units. ImprimirLog then scales the
 * painter by the printer's dots per unit, so the layout is drawn unchanged.
 */
#include "ui/Impressao.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

TLayoutImpressao CalcularLayout(const QString& texto, int largura, int altura) {
    TLayoutImpressao layout;
    layout.Caracteres = CaracteresPorLinha(largura);
    // A sixtieth of the height between the margins, never below 1. For example, 6000 units between
    // the margins gives a step of 100.
    layout.Passo = std::max(1, (altura - 2 * MargemImpressao) / 60);
    // The pagination works on UTF-8 bytes, and each line is turned back into a QString as it is
    // placed.
    const QByteArray utf8 = texto.toUtf8();
    for (const auto& linhas : PaginasDeImpressao(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                                                 layout.Caracteres)) {
        std::vector<TLinhaImpressa> pagina;
        pagina.reserve(linhas.size());
        int y = MargemImpressao;
        for (const std::string& linha : linhas) {
            pagina.push_back({MargemImpressao, y, QString::fromUtf8(linha)});
            y += layout.Passo;
        }
        layout.Paginas.push_back(std::move(pagina));
    }
    return layout;
}

TTamanhoPagina TamanhoDaPagina(const QPrinter& impressora) {
    // Printer dots per layout unit. A 1200 dpi printer gives 2.0 and a 300 dpi printer gives 0.5,
    // and the page size is truncated after dividing by it.
    const double escala = static_cast<double>(impressora.resolution()) / UnidadesPorPolegada;
    return {static_cast<int>(impressora.width() / escala), static_cast<int>(impressora.height() / escala)};
}

bool ImprimirLog(QPrinter& impressora, const QString& texto) {
    const double escala = static_cast<double>(impressora.resolution()) / UnidadesPorPolegada;
    const auto [largura, altura] = TamanhoDaPagina(impressora);
    const TLayoutImpressao layout = CalcularLayout(texto, largura, altura);

    QPainter pintor;
    if (!pintor.begin(&impressora)) return false;
    // The scale goes before any drawing, so every rectangle below is in layout units.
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
        // A new page is started between pages only, never before the first.
        if (!primeira) impressora.newPage();
        primeira = false;
        for (const auto& linha : pagina) {
            // Empty lines draw nothing, but their place was already counted in the layout's Y
            // positions.
            if (linha.Texto.isEmpty()) continue;
            pintor.drawText(QRectF(linha.X, linha.Y, largura, layout.Passo), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                            linha.Texto);
        }
    }
    // The job's success is what QPainter::end reports.
    return pintor.end();
}
