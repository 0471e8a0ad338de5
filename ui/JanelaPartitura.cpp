/*
 * Reads a score on a worker thread, cuts it into segments and shows the analysis three ways: a
 * piano roll with the segment bands above it, a table backed by a lazy model, and a bar chart of
 * the classes. Abrir and SegmentacaoMudou both go through Iniciar, which starts a thread, stops
 * every earlier one through its cancel flag and tags the job with a generation number. Receber
 * runs on the GUI thread, drops any result that is not the latest and hands the same shared score
 * and analysis to the model, the roll and the chart. A selected segment can be played on the
 * synthesizer or exported, and a folder opens the corpus window, whose requests come back here as
 * a file to open and a segment to select. The destructor cancels and waits for every thread still
 * running.
 */
#include "ui/JanelaPartitura.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>
#include <atomic>

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "arquivos/GravacaoSegura.h"
#include "partitura/ArquivoDePartitura.h"
#include "partitura/Relatorio.h"
#include "som/Melodia.h"
#include "som/SaidaSintetizador.h"
#include "ui/Acessibilidade.h"
#include "ui/Dialogos.h"
#include "ui/Geometria.h"
#include "ui/JanelaCorpus.h"

namespace {

// QString::fromStdString reads the bytes as UTF-8, so names with accents from the score or the
// analysis come through intact.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// One colour per part, and the bands of the segments in turn.
QColor CorDaParte(int parte) {
    // Eight colours, reused in turn: part 9 gets 9 % 8 = 1, the same colour as part 1.
    static const QColor cores[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                   QColor(0x94, 0x67, 0xbd), QColor(0xff, 0x7f, 0x0e), QColor(0x8c, 0x56, 0x4b),
                                   QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};
    return cores[std::size_t(parte) % std::size(cores)];
}

// Layout in pixels: the measure numbers' row on top, then one or three band rows, then the roll,
// where each semitone is one row of kPixelsPorSemitom.
constexpr int kAlturaDosNumeros = 16;  // the measure numbers' row
constexpr int kAlturaDaBanda = 20;
constexpr int kPixelsPorSemitom = 5;
// Caps the roll's width, so a very long score is drawn at a smaller scale instead of overflowing a
// widget's size.
constexpr double kLarguraMaxima = 4e6;  // pixels: a widget has room for 16 million

// "C4", "F♯5": the sounding pitch as the roll names it (middle C is C4).
QString NomeDaAltura(int altura) {
    // Indexed by pitch class; the octave number is altura / 12 - 1. Example: 60 gives nomes[0] "C"
    // and 60 / 12 - 1 = 4, so "C4"; 66 gives "F♯4".
    static const char* const nomes[] = {"C", "C♯", "D", "E♭", "E", "F", "F♯", "G", "G♯", "A", "B♭", "B"};
    return QString::fromUtf8(nomes[altura % 12]) + QString::number(altura / 12 - 1);
}

}  // namespace

// ---------------------------------------------------------------------------
// The table of segments: a model over the analysis, so that a score of many
// thousand segments costs nothing to show.

class TModeloDeSegmentos : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset makes every view drop its rows and ask again. The shared pointers keep the score
    // and the analysis alive for as long as the model shows them.
    void Definir(std::shared_ptr<const TPartitura> p, std::shared_ptr<const TAnalise> a) {
        beginResetModel();
        P = std::move(p);
        A = std::move(a);
        endResetModel();
    }

    // A flat table: a valid parent has no children, and there are no rows until an analysis is
    // set.
    int rowCount(const QModelIndex& pai) const override {
        return pai.isValid() || !A ? 0 : int(A->Segmentos.size());
    }
    // Nine columns, one per name in headerData and one per case in data.
    int columnCount(const QModelIndex& pai) const override { return pai.isValid() ? 0 : 9; }

    QVariant headerData(int secao, Qt::Orientation o, int papel) const override {
        // QT_TRANSLATE_NOOP only marks these names for extraction; the lookup happens below, in
        // the TJanelaPartitura context.
        static const char* const nomes[] = {
            QT_TRANSLATE_NOOP("TJanelaPartitura", "Início"),      QT_TRANSLATE_NOOP("TJanelaPartitura", "Fim"),
            QT_TRANSLATE_NOOP("TJanelaPartitura", "Compasso"),    QT_TRANSLATE_NOOP("TJanelaPartitura", "Parte"),
            QT_TRANSLATE_NOOP("TJanelaPartitura", "Notas"),       QT_TRANSLATE_NOOP("TJanelaPartitura", "Classes"),
            QT_TRANSLATE_NOOP("TJanelaPartitura", "Classe"),      QT_TRANSLATE_NOOP("TJanelaPartitura", "Forma prima"),
            QT_TRANSLATE_NOOP("TJanelaPartitura", "Nomes comuns")};
        if (papel != Qt::DisplayRole) return {};
        // The row headers count segments from 1.
        if (o == Qt::Vertical) return secao + 1;
        return QCoreApplication::translate("TJanelaPartitura", nomes[secao]);
    }

    QVariant data(const QModelIndex& i, int papel) const override {
        // Rows past the end can be asked for while a reset is pending; they get an empty value.
        if (!A || !i.isValid() || i.row() >= int(A->Segmentos.size())) return {};
        const TSegmento& s = A->Segmentos[std::size_t(i.row())];
        // Start, end and measure are numbers, so they are right-aligned.
        if (papel == Qt::TextAlignmentRole && i.column() <= 2) return int(Qt::AlignRight | Qt::AlignVCenter);
        // A measure's notes can be many: the column is kept narrow and the
        // whole list shown on hover.
        if (papel == Qt::ToolTipRole && (i.column() == 4 || i.column() == 8)) return data(i, Qt::DisplayRole);
        if (papel != Qt::DisplayRole) return {};
        switch (i.column()) {
            case 0: return Q(SeminimasEmTexto(*P, s.Inicio));
            case 1: return Q(SeminimasEmTexto(*P, s.Fim));
            case 2: return Q(P->CompassoImpresso(s.Compasso));
            // A negative part is shown as an empty cell. Receber hides this column unless the cut
            // is by windows.
            case 3: return s.Parte >= 0 ? Q(P->Partes[std::size_t(s.Parte)]) : QString();
            case 4: return Q(ListaEmTexto(s.Notas));
            // The set is stored as a mask; it is listed as its notes.
            case 5: return Q(ListaEmTexto(NotasDaMascara(s.Conjunto)));
            case 6: return Q(s.Nome + s.Tipo);
            case 7: return Q(ListaEmTexto(s.FormaPrima));
            // Columns 4 and 8 also serve as their own tooltip, through the ToolTipRole case above.
            case 8: return Q(NomesEmTexto(s.NomesComuns));
        }
        return {};
    }

private:
    std::shared_ptr<const TPartitura> P;
    std::shared_ptr<const TAnalise> A;
};

// ---------------------------------------------------------------------------
// The time line.

TLinhaDoTempo::TLinhaDoTempo(QWidget* pai) : QWidget(pai) {
    // Its size is set by Definir, not by the scroll area that holds it, which keeps the widget
    // resizable flag at its default.
    setObjectName(QStringLiteral("LinhaDoTempo"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    resize(400, 200);
}

// The number of band rows. Y and RetanguloDoSegmento both depend on it, so the roll moves down
// when windows are shown.
int TLinhaDoTempo::FaixasDeBandas() const {
    // Windows overlap: their bands take turns in three rows.
    return A && A->Segmentacao.Modo == TModoDeSegmentacao::Janela ? 3 : 1;
}

int TLinhaDoTempo::X(std::int64_t t) const { return 4 + int(P ? P->EmSeminimas(t) * Escala : 0); }

// Higher pitches are drawn higher. Example: with one band row, the top is 16 + 20 + 6 = 42;
// AlturaMaxima sits at 42 and each semitone below it adds 5.
int TLinhaDoTempo::Y(int altura) const {
    const int topo = kAlturaDosNumeros + FaixasDeBandas() * kAlturaDaBanda + 6;
    return topo + (AlturaMaxima - altura) * kPixelsPorSemitom;
}

// Both pointers are dereferenced here, so neither may be null. The old selection is dropped
// because its index belongs to the old analysis.
void TLinhaDoTempo::Definir(std::shared_ptr<const TPartitura> partitura, std::shared_ptr<const TAnalise> analise) {
    P = std::move(partitura);
    A = std::move(analise);
    Selecionado = -1;
    // The range starts inverted, so the first note sets both ends.
    AlturaMinima = 127;
    AlturaMaxima = 0;
    for (const auto& n : P->Notas) {
        AlturaMinima = std::min(AlturaMinima, n.Altura);
        AlturaMaxima = std::max(AlturaMaxima, n.Altura);
    }
    // A score with no notes keeps the inverted range; it is given C4 to C5 so the roll still has a
    // height.
    if (AlturaMinima > AlturaMaxima) AlturaMinima = 60, AlturaMaxima = 72;
    // At least one quarter note, so the division below never divides by zero.
    const double seminimas = std::max(1.0, P->EmSeminimas(P->Fim));
    // Room for a class name on the band of a sixteenth note, or as much as a
    // very long score leaves.
    // Whole measures need less.
    const double desejada = A->Segmentacao.Modo == TModoDeSegmentacao::Compasso ? 40.0 : 160.0;
    // Example: a score of 200000 quarter notes gives 4e6 / 2e5 = 20 px per quarter, below either
    // desired scale.
    Escala = std::min(desejada, kLarguraMaxima / seminimas);
    // The width is the music plus 4 px of margin on each side. The height reaches the bottom of
    // the lowest pitch row plus 4 px.
    resize(int(seminimas * Escala) + 8, Y(AlturaMinima) + kPixelsPorSemitom + 4);
    update();
}

// The index is not checked here; paintEvent ignores one that is out of range, and that clears the
// highlight.
void TLinhaDoTempo::Selecionar(int segmento) {
    Selecionado = segmento;
    update();
}

QRect TLinhaDoTempo::RetanguloDoSegmento(int segmento) const {
    if (!A || segmento < 0 || segmento >= int(A->Segmentos.size())) return {};
    const TSegmento& s = A->Segmentos[std::size_t(segmento)];
    // Consecutive segments take the band rows in turn: with windows, segments 0, 1 and 2 fill rows
    // 0, 1 and 2, and segment 3 returns to row 0.
    const int faixa = segmento % FaixasDeBandas();
    // The right edge stops 1 px short and the bottom 2 px short, which leaves gaps between
    // neighbouring bands. A band is always at least 1 px wide.
    return QRect(QPoint(X(s.Inicio), kAlturaDosNumeros + faixa * kAlturaDaBanda),
                 QPoint(std::max(X(s.Inicio) + 1, X(s.Fim) - 1), kAlturaDosNumeros + (faixa + 1) * kAlturaDaBanda - 2));
}

void TLinhaDoTempo::paintEvent(QPaintEvent* evento) {
    QPainter g(this);
    // The painter is made first so that the background is still filled when there is nothing to
    // draw.
    if (!P || !A) return;
    const QRect area = evento->rect();
    const QPalette& pal = palette();
    // Measures: a line and the number.
    g.setFont(font());
    for (std::size_t k = 0; k < P->Compassos.size(); ++k) {
        const int x = X(P->Compassos[k]);
        // A number that starts up to 40 px left of the damaged area can still reach into it,
        // because its text box is 40 px wide.
        if (x < area.left() - 40 || x > area.right()) continue;
        g.setPen(pal.color(QPalette::Mid));
        g.drawLine(x, kAlturaDosNumeros, x, height());
        g.setPen(pal.color(QPalette::Text));
        // The k-th measure start is measure k + 1 for CompassoImpresso.
        g.drawText(QRect(x + 2, 0, 40, kAlturaDosNumeros), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(P->CompassoImpresso(int(k + 1))));
    }
    // The bands, labelled with the class when there is room.
    for (int i = 0; i < int(A->Segmentos.size()); ++i) {
        const QRect r = RetanguloDoSegmento(i);
        // Only the bands inside the repainted area are drawn. A long score can have many thousand
        // segments.
        if (!r.intersects(area)) continue;
        const bool sel = i == Selecionado;
        g.setPen(pal.color(QPalette::Dark));
        // The two shades alternate, so adjacent bands stay distinct even when no label fits.
        g.setBrush(sel ? pal.color(QPalette::Highlight) : (i % 2 ? QColor(0xe8, 0xee, 0xf6) : QColor(0xd4, 0xde, 0xec)));
        g.drawRect(r);
        const QString rotulo = Q(A->Segmentos[std::size_t(i)].Nome + A->Segmentos[std::size_t(i)].Tipo);
        // The label is drawn only when it fits with 2 px to spare on each side.
        if (g.fontMetrics().horizontalAdvance(rotulo) + 4 <= r.width()) {
            g.setPen(sel ? pal.color(QPalette::HighlightedText) : QColor(Qt::black));
            g.drawText(r, Qt::AlignCenter, rotulo);
        }
    }
    // The selected span across the roll.
    if (Selecionado >= 0 && Selecionado < int(A->Segmentos.size())) {
        const TSegmento& s = A->Segmentos[std::size_t(Selecionado)];
        QColor c = pal.color(QPalette::Highlight);
        c.setAlpha(40);
        // A translucent column over the selected span, from just above the highest pitch to the
        // bottom.
        g.fillRect(QRect(QPoint(X(s.Inicio), Y(AlturaMaxima) - 2), QPoint(X(s.Fim), height())), c);
    }
    // The notes, one colour per part; the C of each octave marked.
    g.setPen(QColor(0xdd, 0xdd, 0xdd));
    for (int a = AlturaMinima; a <= AlturaMaxima; ++a)
        if (a % 12 == 0) g.drawLine(area.left(), Y(a) + kPixelsPorSemitom, area.right(), Y(a) + kPixelsPorSemitom);
    // The pitch scale: each C named at the left edge of what is shown, so
    // that it stays in view as the roll scrolls.
    const QRect visivel = visibleRegion().boundingRect();
    g.setPen(pal.color(QPalette::PlaceholderText));
    for (int a = AlturaMinima; a <= AlturaMaxima; ++a)
        if (a % 12 == 0 || a == AlturaMinima || a == AlturaMaxima)
            g.drawText(QRect(visivel.left() + 2, Y(a) - 8, 40, kPixelsPorSemitom + 16), Qt::AlignLeft | Qt::AlignVCenter,
                       NomeDaAltura(a));
    g.setPen(Qt::NoPen);
    for (const auto& n : P->Notas) {
        const int x0 = X(n.Inicio);
        if (x0 > area.right()) break;  // the notes are by start
        // Each note fills its pitch row less 1 px and is at least 1 px wide, so very short notes
        // still show.
        const QRect r(QPoint(x0, Y(n.Altura)), QPoint(std::max(x0 + 1, X(n.Fim) - 1), Y(n.Altura) + kPixelsPorSemitom - 1));
        if (!r.intersects(area)) continue;
        g.setBrush(CorDaParte(n.Parte));
        g.drawRect(r);
    }
}

// Returns the index of the first note, in score order, whose span (ends included) and row hold the
// point, or -1. Like paintEvent, it stops at the first note that starts right of the point.
int TLinhaDoTempo::NotaEm(QPoint p) const {
    if (!P) return -1;
    for (std::size_t i = 0; i < P->Notas.size(); ++i) {
        const TNotaDaPartitura& n = P->Notas[i];
        if (X(n.Inicio) > p.x()) break;  // by start
        if (p.x() <= X(n.Fim) && p.y() >= Y(n.Altura) && p.y() < Y(n.Altura) + kPixelsPorSemitom) return int(i);
    }
    return -1;
}

bool TLinhaDoTempo::event(QEvent* evento) {
    // Only tooltips are handled here; every other event goes to QWidget.
    if (evento->type() != QEvent::ToolTip) return QWidget::event(evento);
    const auto* dica = static_cast<QHelpEvent*>(evento);
    const int i = NotaEm(dica->pos());
    // Off any note the tip is hidden. The event is still reported as handled, so no other tooltip
    // appears.
    if (i < 0) {
        QToolTip::hideText();
        evento->ignore();
        return true;
    }
    const TNotaDaPartitura& n = P->Notas[std::size_t(i)];
    // Pitch name, MIDI number, part, start, end and the measure where the note starts.
    QToolTip::showText(dica->globalPos(),
                       tr("%1 (%2), %3: de %4 a %5, compasso %6")
                           .arg(NomeDaAltura(n.Altura))
                           .arg(n.Altura)
                           .arg(Q(P->Partes[std::size_t(n.Parte)]), Q(SeminimasEmTexto(*P, n.Inicio)),
                                Q(SeminimasEmTexto(*P, n.Fim)), Q(P->CompassoImpresso(P->CompassoEm(n.Inicio)))),
                       this);
    return true;
}

void TLinhaDoTempo::mousePressEvent(QMouseEvent* evento) {
    if (!A) return;
    const QPoint p = evento->position().toPoint();
    // A click on a band selects that segment.
    for (int i = 0; i < int(A->Segmentos.size()); ++i)
        if (RetanguloDoSegmento(i).contains(p)) {
            emit SegmentoClicado(i);
            return;
        }
    // A click on the roll picks the segment sounding there (the first band row).
    for (int i = 0; i < int(A->Segmentos.size()); ++i) {
        const QRect r = RetanguloDoSegmento(i);
        if (p.y() > r.bottom() && p.x() >= r.left() && p.x() <= r.right()) {
            emit SegmentoClicado(i);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// The bar chart of the summary.

TGraficoDeClasses::TGraficoDeClasses(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("GraficoDeClasses"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

// The minimum height grows by 18 px per class plus 8, so the scroll area scrolls a long summary
// instead of squeezing the bars.
void TGraficoDeClasses::Definir(std::shared_ptr<const TAnalise> analise) {
    A = std::move(analise);
    setMinimumHeight(A ? int(A->Resumo.size()) * 18 + 8 : 0);
    updateGeometry();
    update();
}

// The same height as the minimum set in Definir; 40 px before any analysis.
QSize TGraficoDeClasses::sizeHint() const { return {280, A ? int(A->Resumo.size()) * 18 + 8 : 40}; }

void TGraficoDeClasses::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (!A || A->Resumo.empty()) return;
    // The first entry's count sets the full bar length; the others are drawn relative to it.
    const int maximo = A->Resumo.front().Segmentos;
    // Room for a label as wide as this sample name, with 6 px to spare.
    const int margem = g.fontMetrics().horizontalAdvance(QStringLiteral("10-Z99 ")) + 6;
    // 50 px are left at the right for the count. The bar area is never less than 20 px.
    const int largura = std::max(20, width() - margem - 50);
    for (std::size_t i = 0; i < A->Resumo.size(); ++i) {
        const auto& r = A->Resumo[i];
        const int y = 4 + int(i) * 18;
        g.setPen(palette().color(QPalette::Text));
        g.drawText(QRect(4, y, margem - 6, 16), Qt::AlignRight | Qt::AlignVCenter, Q(r.Nome));
        // Integer scaling with at least 1 px. Example: largura 200, maximo 40, 10 segments gives
        // 200 * 10 / 40 = 50 px.
        const int l = std::max(1, largura * r.Segmentos / std::max(1, maximo));
        g.fillRect(QRect(margem, y + 2, l, 12), CorDaParte(0));
        g.drawText(QRect(margem + l + 4, y, 60, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::number(r.Segmentos));
    }
}

// ---------------------------------------------------------------------------
// The window.

struct TJanelaPartitura::TResultado {
    // Filled on the worker thread and read in Receber. A non-empty Erro means failure, and then
    // the pointers may be empty.
    QString Arquivo;
    std::shared_ptr<const TPartitura> Partitura;
    std::shared_ptr<const TAnalise> Analise;
    QString Erro;
};

TJanelaPartitura::TJanelaPartitura(TDialogos& dialogos, QWidget* pai) : QWidget(pai), Dialogos(dialogos) {
    setObjectName(QStringLiteral("JanelaPartitura"));
    setWindowTitle(tr("Partitura"));
    ExporJanelasComoJanelas();
    resize(900, 640);
    // Back where the user left it, and inside the screen whatever its size
    // and scale (a settings key: the same in every language).
    LembrarGeometria(this, QStringLiteral("Partitura"));

    txt_Arquivo = new QLabel(tr("Nenhuma partitura"), this);
    txt_Arquivo->setObjectName(QStringLiteral("txt_Arquivo"));
    cb_Segmentacao = new QComboBox(this);
    cb_Segmentacao->setObjectName(QStringLiteral("cb_Segmentacao"));
    cb_Segmentacao->addItem(tr("Acordes (sonoridades verticais)"));
    cb_Segmentacao->addItem(tr("Compassos"));
    cb_Segmentacao->addItem(tr("Janelas de notas de cada parte"));
    cb_Segmentacao->setToolTip(tr("como cortar a partitura em segmentos"));
    sp_Janela = new QSpinBox(this);
    sp_Janela->setObjectName(QStringLiteral("sp_Janela"));
    // Window size is used only by the third cut. The spin box stays disabled until
    // SegmentacaoMudou enables it for that choice.
    sp_Janela->setRange(1, kMaximoDaJanela);
    sp_Janela->setValue(4);
    sp_Janela->setSuffix(tr(" notas"));
    sp_Janela->setToolTip(tr("notas por janela"));
    sp_Janela->setAccessibleName(sp_Janela->toolTip());
    sp_Janela->setEnabled(false);
    bt_Tocar = new QPushButton(tr("&Tocar"), this);
    bt_Tocar->setObjectName(QStringLiteral("bt_Tocar"));
    bt_Tocar->setToolTip(tr("tocar as notas do segmento escolhido"));
    bt_Csv = new QPushButton(tr("Exportar &CSV ..."), this);
    bt_Csv->setObjectName(QStringLiteral("bt_Csv"));
    bt_Json = new QPushButton(tr("Exportar &JSON ..."), this);
    bt_Json->setObjectName(QStringLiteral("bt_Json"));
    bt_Pasta = new QPushButton(tr("Abrir &pasta ..."), this);
    bt_Pasta->setObjectName(QStringLiteral("bt_Pasta"));
    bt_Pasta->setToolTip(tr("analisar todas as partituras de uma pasta como um corpus"));
    pb_Carga = new QProgressBar(this);
    pb_Carga->setObjectName(QStringLiteral("pb_Carga"));
    pb_Carga->setRange(0, 0);  // busy: the readers do not know how far they are
    pb_Carga->setMaximumWidth(120);
    pb_Carga->setVisible(false);
    // Why "Tocar" is not heard, when the synthesizer cannot sound.
    txt_Silencio = new QLabel(this);
    txt_Silencio->setObjectName(QStringLiteral("txt_Silencio"));
    txt_Silencio->setWordWrap(true);
    txt_Silencio->hide();

    auto* barra = new QHBoxLayout;
    barra->addWidget(cb_Segmentacao);
    barra->addWidget(sp_Janela);
    barra->addWidget(bt_Tocar);
    barra->addStretch(1);
    barra->addWidget(pb_Carga);
    barra->addWidget(bt_Csv);
    barra->addWidget(bt_Json);
    // The folder button beside the file's name: on the button row it would
    // make the window wider than a small screen at twice the scale.
    auto* topo = new QHBoxLayout;
    topo->addWidget(txt_Arquivo, 1);
    topo->addWidget(bt_Pasta);
    // A long file name is cut by the window, not the window widened by it.
    txt_Arquivo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // The roll is added without setWidgetResizable, so it keeps the size Definir gives it and the
    // scroll area scrolls it both ways.
    LinhaDoTempo = new TLinhaDoTempo;
    RolagemDoTempo = new QScrollArea;
    RolagemDoTempo->setObjectName(QStringLiteral("RolagemDoTempo"));
    RolagemDoTempo->setWidget(LinhaDoTempo);
    RolagemDoTempo->setBackgroundRole(QPalette::Base);
    LinhaDoTempo->setAccessibleName(tr("Linha do tempo dos segmentos"));

    // The model is owned by the window; the table only shows it.
    Modelo = new TModeloDeSegmentos(this);
    tb_Segmentos = new QTableView;
    tb_Segmentos->setObjectName(QStringLiteral("tb_Segmentos"));
    tb_Segmentos->setModel(Modelo);
    tb_Segmentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    tb_Segmentos->setSelectionMode(QAbstractItemView::SingleSelection);
    tb_Segmentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tb_Segmentos->horizontalHeader()->setStretchLastSection(true);
    tb_Segmentos->verticalHeader()->setDefaultSectionSize(20);
    tb_Segmentos->setAccessibleName(tr("Segmentos"));
    // Tab leaves the table for the next control; the arrows move inside it.
    tb_Segmentos->setTabKeyNavigation(false);

    Grafico = new TGraficoDeClasses;
    auto* rolagemDoGrafico = new QScrollArea;
    rolagemDoGrafico->setWidget(Grafico);
    // The chart follows the width of the area, and its own minimum height makes the area scroll
    // vertically.
    rolagemDoGrafico->setWidgetResizable(true);
    rolagemDoGrafico->setMinimumWidth(200);

    // Table and chart side by side at 3 : 1, under the roll at 2 : 3.
    auto* baixo = new QSplitter(Qt::Horizontal);
    baixo->addWidget(tb_Segmentos);
    baixo->addWidget(rolagemDoGrafico);
    baixo->setStretchFactor(0, 3);
    baixo->setStretchFactor(1, 1);
    auto* divisao = new QSplitter(Qt::Vertical);
    divisao->addWidget(RolagemDoTempo);
    divisao->addWidget(baixo);
    divisao->setStretchFactor(0, 2);
    divisao->setStretchFactor(1, 3);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addLayout(topo);
    leiaute->addLayout(barra);
    leiaute->addWidget(txt_Silencio);
    leiaute->addWidget(divisao, 1);

    // A change of mode or of window size both re-cut the score already loaded. Before one is
    // loaded, Segmentar does nothing.
    connect(cb_Segmentacao, &QComboBox::currentIndexChanged, this, &TJanelaPartitura::SegmentacaoMudou);
    connect(sp_Janela, &QSpinBox::valueChanged, this, &TJanelaPartitura::SegmentacaoMudou);
    connect(LinhaDoTempo, &TLinhaDoTempo::SegmentoClicado, this, &TJanelaPartitura::SelecionarSegmento);
    // A mouse click and activation by keyboard both select the row's segment.
    connect(tb_Segmentos, &QTableView::clicked, this, [this](const QModelIndex& i) { SelecionarSegmento(i.row()); });
    connect(tb_Segmentos, &QTableView::activated, this, [this](const QModelIndex& i) { SelecionarSegmento(i.row()); });
    connect(bt_Tocar, &QPushButton::clicked, this, &TJanelaPartitura::TocarSegmento);
    connect(bt_Csv, &QPushButton::clicked, this, &TJanelaPartitura::ExportarCsv);
    connect(bt_Json, &QPushButton::clicked, this, &TJanelaPartitura::ExportarJson);
    // Esc closes the window, as it does a dialog.
    auto* fechar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    fechar->setObjectName(QStringLiteral("atalho_Fechar"));
    connect(fechar, &QShortcut::activated, this, &QWidget::close);
    connect(bt_Pasta, &QPushButton::clicked, this, [this] {
        // A cancelled folder dialog returns no value, and nothing happens.
        if (const auto pasta = Dialogos.PastaParaAbrir(this)) AbrirPasta(*pasta);
    });
    // No analysis yet, so both export buttons and Tocar start disabled.
    AtualizarBotoes();
}

TJanelaPartitura::~TJanelaPartitura() {
    JanelaDoCorpus.reset();  // its requests come here
    // A reading still running is told to stop, then waited for: its thread
    // must not outlive what it reports to, and a long segmentation must not
    // keep a core busy after its window is gone.
    for (auto& c : Cancelamentos) *c = true;
    // A QPointer becomes null once its thread has been deleted, so only threads that still exist
    // are waited for.
    for (auto& t : Trabalhos)
        if (t) t->wait();
    if (Sintetizador)
        for (const int n : Soando) Sintetizador->EnviarCurta(0x80, DadoMidi(n), 0);
}

TSegmentacao TJanelaPartitura::SegmentacaoEscolhida() const {
    // Combo index 0 is chords, 1 is measures and 2 is windows of sp_Janela notes. The second field
    // is 0 for the modes that take no size.
    switch (cb_Segmentacao->currentIndex()) {
        case 1: return {TModoDeSegmentacao::Compasso, 0};
        case 2: return {TModoDeSegmentacao::Janela, sp_Janela->value()};
        default: return {TModoDeSegmentacao::Acorde, 0};
    }
}

// Visibility of the busy bar is the loading flag: Iniciar shows it, and only an accepted result in
// Receber hides it.
bool TJanelaPartitura::Carregando() const { return pb_Carga->isVisible(); }

// With no score passed, the worker reads the file itself.
void TJanelaPartitura::Abrir(const QString& arquivo) { Iniciar(arquivo, SegmentacaoEscolhida(), nullptr); }

void TJanelaPartitura::Segmentar(TSegmentacao segmentacao) {
    if (!P) return;
    // Re-cuts the score already read, so the file is not parsed again.
    Iniciar(NomeDoArquivo, segmentacao, P);
}

void TJanelaPartitura::SegmentacaoMudou() {
    sp_Janela->setEnabled(cb_Segmentacao->currentIndex() == 2);
    Segmentar(SegmentacaoEscolhida());
}

void TJanelaPartitura::Iniciar(const QString& arquivo, TSegmentacao segmentacao,
                               std::shared_ptr<const TPartitura> partitura) {
    // Receber compares against this number, so a job overtaken by a newer call has its result
    // dropped.
    const unsigned geracao = ++Geracao;
    auto r = std::make_shared<TResultado>();
    r->Arquivo = arquivo;
    // The path in the file system's encoding, for the reader outside Qt.
    const std::string caminho = QFile::encodeName(arquivo).toStdString();
    // Only the latest work is shown: the ones before it are stopped.
    for (auto& c : Cancelamentos) *c = true;
    // Each job has its own flag, shared with the analysis, which is given a pointer to it.
    auto cancelar = std::make_shared<std::atomic<bool>>(false);
    // The captures are copies; the shared result stays alive until both this job and Receber are
    // done with it. The lambda is mutable so that partitura can take the score it reads.
    QThread* t = QThread::create([r, caminho, segmentacao, partitura, cancelar]() mutable {
        try {
            if (!partitura) {
                TPartituraAberta aberta = AbrirPartitura(caminho);
                if (!aberta.Valida) {
                    r->Erro = Q(aberta.Mensagem);
                    return;
                }
                partitura = std::make_shared<const TPartitura>(std::move(aberta.Partitura));
            }
            // The analysis runs before partitura is moved into the result, while it is still valid
            // here.
            r->Analise = std::make_shared<const TAnalise>(AnalisarPartitura(*partitura, segmentacao, cancelar.get()));
            r->Partitura = std::move(partitura);
        } catch (const std::exception& e) {
            // Any standard exception from reading or analysis becomes the message Receber shows.
            r->Erro = tr("Não foi possível analisar a partitura: %1.").arg(QString::fromUtf8(e.what()));
        }
    });
    // With the window as context the lambda runs on the GUI thread, after the worker has finished
    // writing r.
    connect(t, &QThread::finished, this, [this, r, geracao] { Receber(r, geracao); });
    // The thread object deletes itself once finished, and that clears its QPointer in Trabalhos.
    connect(t, &QThread::finished, t, &QObject::deleteLater);
    // Threads already deleted are pruned before the new one is added.
    std::erase_if(Trabalhos, [](const QPointer<QThread>& q) { return q.isNull(); });
    Trabalhos.emplace_back(t);
    // A flag whose count is one is held only by this list, so no job uses it any more.
    std::erase_if(Cancelamentos, [](const auto& c) { return c.use_count() == 1; });  // their threads are done
    Cancelamentos.push_back(std::move(cancelar));
    // The busy bar must be shown before AtualizarBotoes, which reads it through Carregando.
    pb_Carga->setVisible(true);
    AtualizarBotoes();
    t->start();
}

void TJanelaPartitura::Receber(const std::shared_ptr<TResultado>& r, unsigned geracao) {
    // Stale or cancelled results are dropped and the busy bar stays up for the job still running.
    // A cancelled analysis can only come from a job that a newer one stopped.
    if (geracao != Geracao || (r->Analise && r->Analise->Cancelada)) return;  // a later request is on its way
    pb_Carga->setVisible(false);
    // On failure the score and analysis shown before are kept; only the busy bar and the buttons
    // change.
    if (!r->Erro.isEmpty()) {
        AtualizarBotoes();
        Dialogos.Erro(this, tr("Analisar partitura"), r->Erro);
        emit Concluida();
        return;
    }
    P = r->Partitura;
    A = r->Analise;
    NomeDoArquivo = r->Arquivo;
    // The old selection is dropped, because its index refers to the old segments.
    SegmentoAtual = -1;
    // One of each is said in the singular.
    auto quantos = [](std::size_t n, const char* um, const char* varios) { return n == 1 ? tr(um) : tr(varios).arg(n); };
    txt_Arquivo->setText(tr("%1 — %2, %3, %4, %5; %6, %7")
                             .arg(QFileInfo(NomeDoArquivo).fileName(),
                                  P->Formato == TFormatoDePartitura::Midi ? QStringLiteral("MIDI") : QStringLiteral("MusicXML"),
                                  quantos(P->Partes.size(), QT_TR_NOOP("1 parte"), QT_TR_NOOP("%1 partes")),
                                  quantos(P->Compassos.size(), QT_TR_NOOP("1 compasso"), QT_TR_NOOP("%1 compassos")),
                                  quantos(P->Notas.size(), QT_TR_NOOP("1 nota"), QT_TR_NOOP("%1 notas")),
                                  quantos(A->Segmentos.size(), QT_TR_NOOP("1 segmento"), QT_TR_NOOP("%1 segmentos")),
                                  quantos(A->Resumo.size(), QT_TR_NOOP("1 classe"), QT_TR_NOOP("%1 classes"))));
    setWindowTitle(tr("Partitura [%1]").arg(QFileInfo(NomeDoArquivo).fileName()));
    Modelo->Definir(P, A);
    LinhaDoTempo->Definir(P, A);
    Grafico->Definir(A);
    // Only windows belong to one part; a chord or a measure takes them all.
    tb_Segmentos->setColumnHidden(3, A->Segmentacao.Modo != TModoDeSegmentacao::Janela);
    tb_Segmentos->resizeColumnsToContents();
    // A measure's notes would push the class out of view: the column is
    // bounded and the full list is on its tooltip.
    const int larguraDasNotas = tb_Segmentos->fontMetrics().horizontalAdvance(QStringLiteral("000 000 000 000 000 000 000 00"));
    if (tb_Segmentos->columnWidth(4) > larguraDasNotas) tb_Segmentos->setColumnWidth(4, larguraDasNotas);
    AtualizarBotoes();
    // A segment asked for by the corpus window is selected once the file is loaded. exchange
    // resets it to -1 so it applies only once.
    if (SegmentoPedido >= 0) SelecionarSegmento(std::exchange(SegmentoPedido, -1));
    // Emitted after a failure as well as a success.
    emit Concluida();
}

void TJanelaPartitura::AtualizarBotoes() {
    // Exports need an analysis and no load in progress; Tocar also needs a selected segment.
    const bool tem = A && !Carregando();
    bt_Csv->setEnabled(tem);
    bt_Json->setEnabled(tem);
    bt_Tocar->setEnabled(tem && SegmentoAtual >= 0);
}

void TJanelaPartitura::SelecionarSegmento(int segmento) {
    // Indexes outside the current analysis are ignored, which covers -1 and a stale request.
    if (!A || segmento < 0 || segmento >= int(A->Segmentos.size())) return;
    SegmentoAtual = segmento;
    LinhaDoTempo->Selecionar(segmento);
    // Scrolls the band's centre into view with 80 px to spare at each side, and leaves the
    // vertical position alone.
    RolagemDoTempo->ensureVisible(LinhaDoTempo->RetanguloDoSegmento(segmento).center().x(), 10, 80, 0);
    // When the call came from the table, its row is already current and is not selected again.
    if (tb_Segmentos->currentIndex().row() != segmento) {
        tb_Segmentos->selectRow(segmento);
        tb_Segmentos->scrollTo(Modelo->index(segmento, 0));
    }
    AtualizarBotoes();
    // Sends the segment's notes taken from its mask, in the same form as the table's Classes
    // column.
    emit ConjuntoPedido(NotasDaMascara(A->Segmentos[std::size_t(segmento)].Conjunto));
}

void TJanelaPartitura::TocarSegmento() {
    if (!A || SegmentoAtual < 0) return;
    // The synthesizer is made on the first play, on output index 0.
    if (!Sintetizador) {
        Sintetizador = std::make_unique<TSaidaSintetizador>();
        Sintetizador->SelecionarIndice(0);
        Sintetizador->Abrir();
    }
    MostrarSilencio();
    // What was sounding stops; then the notes one by one from the lowest,
    // and held together at the end: the set as a line and as a sonority.
    for (const int n : Soando) Sintetizador->EnviarCurta(0x80, DadoMidi(n), 0);
    Soando = A->Segmentos[std::size_t(SegmentoAtual)].Notas;
    const std::vector<int> notas = Soando;
    // Note i starts at i × passo; with three notes, at 0, passo and 2 × passo, and all are
    // released at 3 × passo + 1500 ms.
    const int passo = PausaEntreNotas / 2;
    for (std::size_t i = 0; i < notas.size(); ++i)
        QTimer::singleShot(int(i) * passo, this, [this, n = notas[i]] {
            if (Sintetizador) Sintetizador->EnviarCurta(0x90, DadoMidi(n), VolumePadrao);
        });
    QTimer::singleShot(int(notas.size()) * passo + 1500, this, [this, notas] {
        MostrarSilencio();  // the SoundFont may have failed to load meanwhile
        // Soando holds whatever play came last; if it differs, a newer segment owns the notes and
        // this timer leaves them alone.
        if (!Sintetizador || Soando != notas) return;  // another segment took over
        for (const int n : notas) Sintetizador->EnviarCurta(0x80, DadoMidi(n), 0);
        Soando.clear();
    });
}

void TJanelaPartitura::MostrarSilencio() {
    // Without an audio device or a SoundFont the synthesizer takes the notes
    // in silence: the user is told why nothing is heard.
    const QString silencio = Sintetizador ? QString::fromStdString(Sintetizador->Aviso()).trimmed() : QString();
    txt_Silencio->setText(silencio);
    txt_Silencio->setVisible(!silencio.isEmpty());
}

bool TJanelaPartitura::ExportarCsv() { return Exportar(true); }
bool TJanelaPartitura::ExportarJson() { return Exportar(false); }

bool TJanelaPartitura::Exportar(bool csv) {
    // Nothing to export until a score and its analysis are loaded.
    if (!A || !P) return false;
    // Beside the score, named after it: fuga.mxl gives fuga-analise.csv.
    const QFileInfo partitura(NomeDoArquivo);
    const QString sugestao = partitura.absoluteDir().filePath(partitura.completeBaseName() + QStringLiteral("-analise.") +
                                                              (csv ? QStringLiteral("csv") : QStringLiteral("json")));
    // No value when the user cancels the dialog.
    const std::optional<QString> nome = Dialogos.AnaliseParaSalvar(this, csv, sugestao);
    if (!nome) return false;
    // Only the JSON is given the score's file name.
    const std::string texto = csv ? AnaliseEmCsv(*P, *A) : AnaliseEmJson(*P, *A, NomeDoArquivo.toStdString());
    // A TErroArquivo that tests true is a failed write. The user is told, and the export reports
    // false.
    if (const TErroArquivo e = GravarComSeguranca(QFile::encodeName(*nome).toStdString(), texto)) {
        Dialogos.Erro(this, csv ? tr("Exportar CSV") : tr("Exportar JSON"), Q(e.Mensagem()));
        return false;
    }
    return true;
}

void TJanelaPartitura::AbrirPasta(const QString& pasta) {
    // Made once, as a window with no parent, owned here. Its signals are connected only at that
    // time, so reopening it does not connect them again.
    if (!JanelaDoCorpus) {
        JanelaDoCorpus = std::make_unique<TJanelaCorpus>(Dialogos);
        // Signal to signal: a class clicked in the corpus goes out as this window's request for
        // its card.
        connect(JanelaDoCorpus.get(), &TJanelaCorpus::ConjuntoPedido, this, &TJanelaPartitura::ConjuntoPedido);
        connect(JanelaDoCorpus.get(), &TJanelaCorpus::ArquivoPedido, this, [this](const QString& arquivo, int segmento) {
            // The corpus was cut as this window cuts, so the segment's number is the same here.
            SegmentoPedido = segmento;
            show();
            raise();
            // The file is cut by the combo's current choice, the same one the corpus was given
            // below.
            Abrir(arquivo);
        });
    }
    JanelaDoCorpus->show();
    JanelaDoCorpus->raise();
    // Opened as corpus A, cut by this window's current segmentation.
    JanelaDoCorpus->Abrir(pasta, false, SegmentacaoEscolhida());
}
