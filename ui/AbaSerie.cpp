/*
 * Shows a twelve-tone series as a 12×12 matrix ringed by 48 form buttons, its card's fields and a
 * dial drawing the series, or only a warning when no series is set. Definir builds the card and
 * calls Preencher, which labels buttons and cells from the matrix and ends in Colorir. Colorir
 * redraws the highlighting, bold and check marks from the card and the chosen form, and runs again
 * on palette changes. Clicking a button goes through EscolherForma, which queues the form's notes
 * for the timer to emit one by one through TocarProxima. The Enter button sends the chosen form's
 * notes out as a set.
 */
#include "ui/AbaSerie.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "classes/Texto.h"
#include "ui/Mostrador.h"
#include "ui/TabelaCatalogo.h"

namespace {

// The calculator plays a line at this pace too.
constexpr int kMilissegundosPorNota = 500;

// Where a label stands around the matrix.
enum TLado { Topo, Esquerda, Direita, Base };

// Turns the engine's label text for a form into a QString.
QString Rotulo(TForma f) { return QString::fromStdString(RotuloDaForma(f)); }

// Copies the series into a vector because TextoDasNotas takes one.
QString Notas(const TSerie& s) { return TextoDasNotas(std::vector<int>(s.begin(), s.end())); }

}  // namespace

TAbaSerie::TAbaSerie(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("AbaSerie"));
    // Each timeout emits one queued note, so a form plays as evenly spaced notes.
    Relogio = new QTimer(this);
    Relogio->setInterval(kMilissegundosPorNota);
    connect(Relogio, &QTimer::timeout, this, &TAbaSerie::TocarProxima);

    txt_Aviso = new QLabel(tr("X não é uma série dodecafônica. Entre as 12 notas, cada uma uma vez, "
                              "na ordem da série: a matriz, as 48 formas e a ficha da série aparecem aqui."),
                           this);
    txt_Aviso->setObjectName(QStringLiteral("txt_AvisoSerie"));
    txt_Aviso->setWordWrap(true);

    pnSerie = new QWidget(this);
    // The matrix: I labels above, RI below, P on the left, R on the right.
    auto* pnMatriz = new QWidget;
    pnMatriz->setObjectName(QStringLiteral("pnMatriz"));
    auto* grade = new QGridLayout(pnMatriz);
    grade->setSpacing(1);
    // Creates one label button at a grid cell; its form is not fixed here because Preencher
    // assigns one on each new series.
    auto novoRotulo = [&](int linha, int coluna) {
        auto* b = new QToolButton(pnMatriz);
        b->setAutoRaise(true);
        b->setCheckable(true);
        b->setMinimumWidth(38);
        b->setFocusPolicy(Qt::StrongFocus);
        // A button that plays its form (the check mark only shows which was
        // chosen): so it is told to a screen reader (see Acessibilidade.h).
        b->setProperty("papelDeBotao", true);
        grade->addWidget(b, linha, coluna, Qt::AlignCenter);
        // Before Preencher has set the "forma" property the QVariant is invalid, so a click does
        // nothing.
        connect(b, &QToolButton::clicked, this, [this, b] {
            const QVariant indice = b->property("forma");
            if (indice.isValid()) EscolherForma(FormaDeIndice(indice.toInt()));
        });
        return b;
    };
    // Positional: [lado][k], filled with forms in Preencher.
    static_assert(kFormasDaSerie == 4 * 12);
    // Grid rows and columns 0 and 13 hold the labels, and 1 to 12 hold the cells.
    std::array<std::array<QToolButton*, 12>, 4> posicoes{};
    for (int k = 0; k < 12; ++k) {
        posicoes[Topo][static_cast<std::size_t>(k)] = novoRotulo(0, k + 1);
        posicoes[Esquerda][static_cast<std::size_t>(k)] = novoRotulo(k + 1, 0);
        posicoes[Direita][static_cast<std::size_t>(k)] = novoRotulo(k + 1, 13);
        posicoes[Base][static_cast<std::size_t>(k)] = novoRotulo(13, k + 1);
    }
    // Both arrays start out in positional order; Preencher later re-indexes Rotulos by form index,
    // while Posicoes stays positional.
    for (std::size_t lado = 0; lado < 4; ++lado)
        for (std::size_t k = 0; k < 12; ++k) Posicoes[lado * 12 + k] = Rotulos[lado * 12 + k] = posicoes[lado][k];
    // Tab reads the matrix as it is printed: the labels above, then each row's
    // two (P at the left, R at the right), then those below.
    QList<QWidget*> ordem;
    for (QToolButton* b : posicoes[Topo]) ordem << b;
    for (std::size_t k = 0; k < 12; ++k) ordem << posicoes[Esquerda][k] << posicoes[Direita][k];
    for (QToolButton* b : posicoes[Base]) ordem << b;
    // Chains each widget to the next one, so the order list decides the whole Tab path through the
    // labels.
    for (qsizetype i = 0; i + 1 < ordem.size(); ++i) setTabOrder(ordem[i], ordem[i + 1]);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            auto* celula = new QLabel(pnMatriz);
            celula->setAlignment(Qt::AlignCenter);
            celula->setMinimumSize(30, 22);
            celula->setMargin(2);
            grade->addWidget(celula, r + 1, c + 1);
            Celulas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = celula;
        }

    txt_Escolhida = new QLabel(pnSerie);
    txt_Escolhida->setObjectName(QStringLiteral("txt_FormaEscolhida"));
    txt_Escolhida->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    bt_Entrar = new QPushButton(tr("&Entrar na calculadora"), pnSerie);
    bt_Entrar->setObjectName(QStringLiteral("bt_EntrarForma"));
    bt_Entrar->setToolTip(tr("limpar o visor e entrar a forma escolhida como X"));
    // Does nothing until there is both a card and a chosen form, though Colorir already disables
    // the button in that case.
    connect(bt_Entrar, &QPushButton::clicked, this, [this] {
        if (CartaoAtual && Escolhida) {
            const TSerie& f = CartaoAtual->Formas[static_cast<std::size_t>(IndiceDaForma(*Escolhida))];
            emit ConjuntoPedido(std::vector<int>(f.begin(), f.end()));
        }
    });
    // Makes Tab continue from the last label below the matrix to the Enter button.
    setTabOrder(ordem.constLast(), bt_Entrar);
    auto* escolha = new QHBoxLayout;
    escolha->addWidget(txt_Escolhida, 1);
    escolha->addWidget(bt_Entrar);
    // Why a form chosen is not heard, when nothing can sound.
    txt_Silencio = new QLabel(pnSerie);
    txt_Silencio->setObjectName(QStringLiteral("txt_Silencio"));
    txt_Silencio->setWordWrap(true);
    txt_Silencio->hide();

    // The card's fields, laid out as the engine gives them.
    auto* pnCampos = new QWidget;
    // The rows are added in Preencher the first time a series is shown.
    Campos = new QFormLayout(pnCampos);
    Campos->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    Campos->setRowWrapPolicy(QFormLayout::WrapLongRows);

    Mostrador = new TMostrador(pnSerie);
    Mostrador->setObjectName(QStringLiteral("MostradorSerie"));
    Mostrador->setAccessibleName(tr("a série no mostrador, nota a nota"));
    Mostrador->setMinimumSize(220, 220);

    auto* esquerda = new QVBoxLayout;
    auto* legenda = new QLabel(tr("Clique num rótulo para tocar a forma. Em destaque: as formas "
                                  "combinatórias com a série (hexacordes complementares)."),
                               pnSerie);
    legenda->setWordWrap(true);
    esquerda->addWidget(pnMatriz);
    esquerda->addWidget(legenda);
    esquerda->addLayout(escolha);
    esquerda->addWidget(txt_Silencio);
    esquerda->addStretch(1);
    auto* direita = new QVBoxLayout;
    direita->addWidget(Mostrador, 1);
    direita->addWidget(pnCampos);
    auto* lado = new QHBoxLayout(pnSerie);
    lado->addLayout(esquerda);
    lado->addLayout(direita, 1);

    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(pnSerie);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(txt_Aviso);
    leiaute->addWidget(rolagem, 1);
    // Starts with no series, so only the warning is shown until a series is set.
    Definir(std::nullopt);
}

void TAbaSerie::Definir(const std::optional<TSerie>& serie) {
    // Setting the same series again returns here, so the chosen form and a line that is playing
    // are not interrupted.
    if (serie && CartaoAtual && CartaoAtual->Serie == *serie) return;
    Relogio->stop();
    Tocando.clear();
    Escolhida.reset();
    CartaoAtual.reset();
    if (serie) CartaoAtual = MontarCartaoDeSerie(*serie);
    Preencher();
}

void TAbaSerie::Preencher() {
    // Without a card the warning is shown and the matrix panel is hidden, and the dial gets an
    // empty figure.
    txt_Aviso->setVisible(!CartaoAtual);
    pnSerie->setVisible(CartaoAtual.has_value());
    TFiguraMostrador figura;
    if (!CartaoAtual) {
        Mostrador->DefinirFigura(figura);
        return;
    }
    const TCartaoDeSerie& c = *CartaoAtual;
    figura.Caminho.assign(c.Serie.begin(), c.Serie.end());
    Mostrador->DefinirFigura(figura);

    // Each label button takes the form its place names in this matrix.
    for (std::size_t k = 0; k < 12; ++k) {
        const int linha = c.Matriz[k][0], coluna = c.Matriz[0][k];
        const TForma formas[4] = {{TTipoDeForma::I, coluna}, {TTipoDeForma::P, linha}, {TTipoDeForma::R, linha}, {TTipoDeForma::RI, coluna}};
        for (std::size_t lado = 0; lado < 4; ++lado) {
            QToolButton* b = Posicoes[lado * 12 + k];
            const TForma f = formas[lado];
            const TSerie& notas = c.Formas[static_cast<std::size_t>(IndiceDaForma(f))];
            b->setText(Rotulo(f));
            b->setObjectName(QStringLiteral("bt_Forma") + Rotulo(f));
            b->setProperty("forma", IndiceDaForma(f));
            b->setToolTip(tr("%1: %2 — clique para tocar").arg(Rotulo(f), Notas(notas)));
            b->setAccessibleName(Rotulo(f));
            // Indexes the button by form as well as by place, so Colorir and the Enter button can
            // find the button for a form index.
            Rotulos[static_cast<std::size_t>(IndiceDaForma(f))] = b;
        }
    }
    for (std::size_t r = 0; r < 12; ++r) {
        // Each cell read out with the form of its row and its place in it.
        const QString forma = Rotulo({TTipoDeForma::P, c.Matriz[r][0]});
        for (std::size_t k = 0; k < 12; ++k) {
            QLabel* celula = Celulas[r][k];
            celula->setText(QString::number(c.Matriz[r][k]));
            // For example, a row beginning with 5 whose third cell is 9 is read as the P5 label,
            // then "nota 3: 9".
            celula->setAccessibleName(tr("%1, nota %2: %3").arg(forma).arg(k + 1).arg(c.Matriz[r][k]));
        }
    }

    const std::vector<TCampo> campos = CamposDaSerie(c);
    // The rows are built only once, from the first card. Later series only replace the texts,
    // index by index, up to whichever of the two lists is shorter.
    if (Valores.empty())
        for (const TCampo& campo : campos) {
            auto* valor = new QLabel;
            valor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            valor->setWordWrap(true);
            auto* rotulo = new QLabel(QString::fromStdString(campo.Rotulo) + QLatin1Char(':'));
            // The buddy lets the label's mnemonic and screen readers lead to the value it names.
            rotulo->setBuddy(valor);
            valor->setAccessibleName(QString::fromStdString(campo.Rotulo));
            Campos->addRow(rotulo, valor);
            Valores.push_back(valor);
        }
    for (std::size_t i = 0; i < campos.size() && i < Valores.size(); ++i)
        Valores[i]->setText(QString::fromStdString(campos[i].Valor));
    Colorir();
}

bool TAbaSerie::Destacada(int linha, int coluna) const {
    return CartaoAtual && NaFormaCombinatoria(*CartaoAtual, linha, coluna);
}

void TAbaSerie::Colorir() {
    // With no card there are no cells or buttons in use to colour.
    if (!CartaoAtual) return;
    // A tint of the highlight colour over the field colour: readable in
    // light and dark palettes alike.
    const QPalette& pal = palette();
    const QColor base = pal.color(QPalette::Base), realce = pal.color(QPalette::Highlight);
    // Each channel is two parts base and one part highlight. For example, a white base with
    // highlight (0,120,215) gives (170,210,241).
    const QColor tinta((base.red() * 2 + realce.red()) / 3, (base.green() * 2 + realce.green()) / 3,
                       (base.blue() * 2 + realce.blue()) / 3);
    for (int r = 0; r < 12; ++r)
        for (int k = 0; k < 12; ++k) {
            QLabel* celula = Celulas[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            QPalette p = celula->palette();
            p.setColor(QPalette::Window, Destacada(r, k) ? tinta : base);
            p.setColor(QPalette::WindowText, pal.color(QPalette::Text));
            celula->setPalette(p);
            // Without auto-fill the label would not paint its Window colour, so the tint would not
            // show.
            celula->setAutoFillBackground(true);
        }
    const auto& combinatorias = CartaoAtual->Combinatorias;
    for (int i = 0; i < kFormasDaSerie; ++i) {
        QToolButton* b = Rotulos[static_cast<std::size_t>(i)];
        QFont f = b->font();
        // Bold marks the forms in the card's combinatorial list, and the check mark shows only the
        // chosen form.
        f.setBold(std::find(combinatorias.begin(), combinatorias.end(), FormaDeIndice(i)) != combinatorias.end());
        b->setFont(f);
        b->setChecked(Escolhida && IndiceDaForma(*Escolhida) == i);
    }
    bt_Entrar->setEnabled(Escolhida.has_value());
    txt_Escolhida->setText(
        Escolhida ? QStringLiteral("%1: %2")
                        .arg(Rotulo(*Escolhida), Notas(CartaoAtual->Formas[static_cast<std::size_t>(IndiceDaForma(*Escolhida))]))
                  : tr("Nenhuma forma escolhida"));
}

void TAbaSerie::EscolherForma(TForma forma) {
    if (!CartaoAtual) return;
    Escolhida = forma;
    const TSerie& notas = CartaoAtual->Formas[static_cast<std::size_t>(IndiceDaForma(forma))];
    // Stored in reverse so that back() is the form's first note and each step is a cheap pop_back.
    Tocando.assign(notas.rbegin(), notas.rend());  // taken from the back
    Colorir();
    // The reason is asked for at each choice, so the text follows whatever currently stops sound.
    // Without a callback or without a reason, the label is hidden.
    const QString silencio = PorQueNaoSoa ? PorQueNaoSoa() : QString();
    txt_Silencio->setText(silencio);
    txt_Silencio->setVisible(!silencio.isEmpty());
    // The first note sounds at once rather than after the first 500 ms interval. The timer then
    // emits the rest, and it stops on the tick after the last note.
    TocarProxima();
    Relogio->start();
}

void TAbaSerie::TocarProxima() {
    // A line has finished, or was cleared by Definir, so the timer is stopped until the next
    // choice.
    if (Tocando.empty()) {
        Relogio->stop();
        return;
    }
    const int nota = Tocando.back();
    Tocando.pop_back();
    emit NotaTocada(nota);
}

// Finds a field's value by its label as the engine spells it, without the colon that Preencher
// appends. Returns an empty string if no row matches.
QString TAbaSerie::Campo(const QString& rotulo) const {
    for (int i = 0; i < Campos->rowCount(); ++i) {
        const auto* r = qobject_cast<QLabel*>(Campos->itemAt(i, QFormLayout::LabelRole) ? Campos->itemAt(i, QFormLayout::LabelRole)->widget() : nullptr);
        const auto* v = qobject_cast<QLabel*>(Campos->itemAt(i, QFormLayout::FieldRole) ? Campos->itemAt(i, QFormLayout::FieldRole)->widget() : nullptr);
        if (r && v && r->text() == rotulo + QLatin1Char(':')) return v->text();
    }
    return {};
}

void TAbaSerie::changeEvent(QEvent* evento) {
    // The tint and text colours are computed from the palette, so they have to be recomputed when
    // the palette changes, for example on a switch between light and dark.
    if (evento->type() == QEvent::PaletteChange) Colorir();
    QWidget::changeEvent(evento);
}
