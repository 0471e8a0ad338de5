#include "ui/JanelaClasse.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "classes/Serie.h"
#include "ui/AbaSerie.h"
#include "ui/Acessibilidade.h"
#include "ui/Geometria.h"
#include "ui/Icones.h"
#include "ui/Mostrador.h"
#include "ui/TabelaCatalogo.h"
#include "classes/Texto.h"
#include "ui/TeclaPiano.h"

// The six DFT magnitudes of X as bars, each scaled to the largest a set of
// that size can have (its number of notes), so sets of any size compare.
class TBarrasDft : public QWidget {
public:
    explicit TBarrasDft(QWidget* pai) : QWidget(pai) {
        setObjectName(QStringLiteral("DftBarras"));
        setMinimumSize(180, 86);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void Definir(const std::array<double, 6>& valores, int notas) {
        Valores = valores;
        Notas = notas;
        update();
    }
    QSize sizeHint() const override { return {240, 86}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        const QColor texto = pal.color(QPalette::WindowText);
        QColor cor = pal.color(QPalette::Base).lightness() < 128 ? QColor(96, 165, 250) : QColor(29, 78, 216);
        QFont f = font();
        f.setPixelSize(11);
        p.setFont(f);
        const int alturaTexto = 14;
        const QRectF area = QRectF(rect()).adjusted(4, alturaTexto + 2, -4, -alturaTexto - 2);
        const double largura = area.width() / 6;
        QColor linha = texto;
        linha.setAlphaF(0.4);
        p.setPen(QPen(linha, 1));
        p.drawLine(area.bottomLeft(), area.bottomRight());
        for (int k = 0; k < 6; ++k) {
            const double v = Valores[static_cast<std::size_t>(k)];
            const double h = Notas > 0 ? area.height() * std::clamp(v / Notas, 0.0, 1.0) : 0;
            const QRectF barra(area.left() + k * largura + largura * 0.2, area.bottom() - h, largura * 0.6, h);
            p.setPen(Qt::NoPen);
            p.setBrush(cor);
            p.drawRect(barra);
            p.setPen(texto);
            p.drawText(QRectF(barra.left() - 10, barra.top() - alturaTexto - 1, barra.width() + 20, alturaTexto),
                       Qt::AlignCenter, QString::number(v, 'f', v < 10 ? 2 : 1));
            p.drawText(QRectF(area.left() + k * largura, area.bottom() + 2, largura, alturaTexto), Qt::AlignCenter,
                       QStringLiteral("f%1").arg(k + 1));
        }
    }

private:
    std::array<double, 6> Valores{};
    int Notas = 0;
};

namespace {

// The rows of the card and of the comparison, from the engine's one model:
// "txt_" or "cmp_" and the field's key name the value's label.
std::string NomeDoCampo(const char* prefixo, const std::string& chave) { return prefixo + chave; }

QString Texto(const std::string& t) { return QString::fromStdString(t); }

QString NomeComTipo(TMascara m) {
    const TClasse& c = ClasseDe(m);
    return QString::fromStdString(c.Nome + TipoDe(m));
}

}  // namespace

TJanelaClasse::TJanelaClasse(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("TJanelaClasse"));
    setWindowTitle(tr("Classe", "janela"));
    setWindowIcon(Icone(TIcone::Classe));
    ExporJanelasComoJanelas();

    Abas = new QTabWidget(this);
    Abas->setObjectName(QStringLiteral("Abas"));

    // The face, its legend and the step-by-step button.
    auto* pnFace = new QWidget;
    Mostrador = new TMostrador(pnFace);
    Mostrador->setToolTip(QString());
    txt_Legenda = new QLabel(pnFace);
    txt_Legenda->setObjectName(QStringLiteral("txt_Legenda"));
    txt_Legenda->setTextFormat(Qt::RichText);
    txt_Legenda->setWordWrap(true);
    txt_Legenda->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bt_Passos = new QPushButton(tr("Passo a passo"), pnFace);
    bt_Passos->setObjectName(QStringLiteral("bt_Passos"));
    bt_Passos->setToolTip(tr("escrever na saída o cálculo da forma prima de X, passo a passo"));
    bt_Copiar = new QPushButton(tr("Copiar cartão"), pnFace);
    bt_Copiar->setObjectName(QStringLiteral("bt_Copiar"));
    bt_Copiar->setToolTip(tr("copiar todos os campos do cartão de X como texto"));
    // Enter presses the button that has the focus, as Space does.
    bt_Passos->setAutoDefault(true);
    bt_Copiar->setAutoDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bt_Passos);
    botoes->addWidget(bt_Copiar);
    botoes->addStretch(1);
    auto* lf = new QVBoxLayout(pnFace);
    lf->addWidget(Mostrador, 1);
    lf->addWidget(txt_Legenda);
    lf->addLayout(botoes);

    // The card.
    gb_Cartao = new QGroupBox(tr("Cartão de X"));
    gb_Cartao->setObjectName(QStringLiteral("gb_Cartao"));
    auto* fc = new QFormLayout(gb_Cartao);
    fc->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Narrow columns put the value under its name rather than squeeze it away.
    fc->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (const TCampo& c : CamposDoCartao(MontarCartao(0))) {
        NovoCampo(fc, NomeDoCampo("txt_", c.Chave).c_str(), Texto(c.Rotulo), Texto(c.Dica));
        if (c.Chave == "dft") {
            Dft = new TBarrasDft(gb_Cartao);
            Dft->setToolTip(Texto(c.Dica));
            fc->addRow(QString(), Dft);
        }
    }

    // The comparison.
    gb_Comparacao = new QGroupBox(tr("Comparação de X e Y"));
    gb_Comparacao->setObjectName(QStringLiteral("gb_Comparacao"));
    auto* fm = new QFormLayout(gb_Comparacao);
    fm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (const TCampo& c : CamposDaComparacao(CompararConjuntos(0, 0)))
        NovoCampo(fm, NomeDoCampo("cmp_", c.Chave).c_str(), Texto(c.Rotulo), Texto(c.Dica));

    auto rolavel = [](QWidget* dentro) {
        auto* s = new QScrollArea;
        s->setWidget(dentro);
        s->setWidgetResizable(true);
        s->setFrameShape(QFrame::NoFrame);
        // Values wrap: the columns scroll up and down only.
        s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        s->setMinimumWidth(220);
        // The fields inside take the focus (and are scrolled into view);
        // the area itself would be a Tab stop with nothing to show for it.
        s->setFocusPolicy(Qt::NoFocus);
        return s;
    };
    auto* divisor = new QSplitter(Qt::Horizontal);
    divisor->setObjectName(QStringLiteral("Divisor"));
    divisor->setChildrenCollapsible(false);
    divisor->addWidget(pnFace);
    divisor->addWidget(rolavel(gb_Cartao));
    pnComparacao = rolavel(gb_Comparacao);
    divisor->addWidget(pnComparacao);
    divisor->setStretchFactor(0, 1);
    divisor->setStretchFactor(1, 1);
    divisor->setStretchFactor(2, 1);
    divisor->setSizes({330, 370, 340});
    Abas->addTab(divisor, tr("Conjunto"));

    Tabela = new TTabelaCatalogo;
    Abas->addTab(Tabela, tr("Catálogo"));

    Serie = new TAbaSerie;
    Abas->addTab(Serie, tr("Série"));
    connect(Serie, &TAbaSerie::ConjuntoPedido, this, &TJanelaClasse::ConjuntoPedido);
    connect(Serie, &TAbaSerie::NotaTocada, this, &TJanelaClasse::NotaTocada);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(6, 6, 6, 6);
    leiaute->addWidget(Abas);
    // The smallest size that keeps the face's numbers apart and every value readable.
    setMinimumSize(800, 500);
    // Wide enough for the face and both columns, narrow enough to stand
    // beside the calculator on a screen 1600 pixels wide.
    resize(1050, 600);
    LembrarGeometria(this, QStringLiteral("Classe"));  // a settings key: the same in every language

    // Esc closes the window, as it does a dialog; Ctrl+Tab and Ctrl+PgDn (with
    // Shift, or PgUp, backwards) go from tab to tab whatever control has the
    // focus: the size box and the table would take them for themselves.
    auto* fechar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    fechar->setObjectName(QStringLiteral("atalho_Fechar"));
    connect(fechar, &QShortcut::activated, this, &QWidget::close);
    auto proximaAba = [this](int passo) {
        Abas->setCurrentIndex((Abas->currentIndex() + passo + Abas->count()) % Abas->count());
    };
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, [proximaAba] { proximaAba(1); });
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                  QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(k, this), &QShortcut::activated, this, [proximaAba] { proximaAba(-1); });

    connect(Mostrador, &TMostrador::NotaClicada, this, &TJanelaClasse::NotaPedida);
    connect(Tabela, &TTabelaCatalogo::ConjuntoPedido, this, &TJanelaClasse::ConjuntoPedido);
    connect(bt_Passos, &QPushButton::clicked, this, [this] {
        if (DadasX.empty()) return;
        QStringList linhas;
        for (const std::string& l : PassosDaFormaPrima(DadasX)) linhas << QString::fromStdString(l);
        emit PassosPedidos(linhas);
    });
    connect(bt_Copiar, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TextoDoCartaoAtual()); });
    Redesenhar();
}

TJanelaClasse::~TJanelaClasse() = default;

void TJanelaClasse::keyPressEvent(QKeyEvent* evento) {
    // The computer keyboard stays a one-octave piano while this window is
    // the active one: what no field took (the catalogue's filter takes its
    // letters) enters a note, as on the calculator.
    if (!evento->isAutoRepeat() && evento->text().size() == 1 && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (const int n = NotaDoTeclado(evento->text().at(0)); n >= 0) {
            emit NotaPedida(n);
            return;
        }
    }
    QWidget::keyPressEvent(evento);
}

void TJanelaClasse::changeEvent(QEvent* evento) {
    // The legend's colours are the face's, which follow the palette.
    if (evento->type() == QEvent::PaletteChange) AtualizarLegenda();
    QWidget::changeEvent(evento);
}

QLabel* TJanelaClasse::NovoCampo(QFormLayout* leiaute, const char* nome, const QString& rotulo, const QString& dica) {
    auto* campo = new QLabel;
    campo->setObjectName(QString::fromLatin1(nome));
    // Selectable by mouse and keyboard, with the usual Copy menu: every field
    // can be copied.  Long values wrap instead of being cut.
    campo->setTextFormat(Qt::PlainText);
    campo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    campo->setFocusPolicy(Qt::StrongFocus);  // a Tab stop, read by a screen reader as it is reached
    campo->setWordWrap(true);
    campo->setFrameShape(QFrame::StyledPanel);
    campo->setFrameShadow(QFrame::Sunken);
    campo->setMargin(2);
    campo->setAutoFillBackground(true);
    campo->setBackgroundRole(QPalette::Base);
    campo->setForegroundRole(QPalette::Text);
    campo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    campo->setToolTip(dica);
    // A screen reader reads the field as its name and value ("Classe: 3-11B").
    campo->setProperty("rotulo", rotulo);
    campo->setAccessibleName(rotulo);
    campo->setMinimumWidth(110);  // "transposicional" whole
    auto* r = new QLabel(rotulo + QLatin1Char(':'));
    r->setObjectName(QLatin1String("rotulo_") + QString::fromLatin1(nome));
    r->setToolTip(dica);
    r->setBuddy(campo);
    leiaute->addRow(r, campo);
    Campos.push_back(campo);
    return campo;
}

QLabel* TJanelaClasse::CampoChamado(const char* nome) const {
    for (QLabel* c : Campos)
        if (c->objectName() == QLatin1String(nome)) return c;
    return nullptr;
}

QString TJanelaClasse::Campo(const char* nome) const {
    const QLabel* c = CampoChamado(nome);
    return c ? c->text() : QString();
}

void TJanelaClasse::DefinirCampo(const char* nome, const QString& texto) {
    if (QLabel* c = CampoChamado(nome)) {
        c->setText(texto);
        const QString rotulo = c->property("rotulo").toString();
        c->setAccessibleName(texto.isEmpty() ? rotulo : rotulo + QStringLiteral(": ") + texto);
    }
}

void TJanelaClasse::Acompanhar(const std::string& entrada, const std::string& expressao, const std::string& resultado) {
    const auto x = LerConjuntoDoVisor(entrada);
    DadasX = x ? *x : std::vector<int>();
    X = x ? std::optional<TMascara>(MascaraDe(*x)) : std::nullopt;
    Y.reset();
    DadasY.clear();
    if (const auto y = LerResultadoDoVisor(expressao, resultado)) {
        Y = MascaraDe(*y);
        DadasY = *y;
    }
    Redesenhar();
}

void TJanelaClasse::MostrarConjunto() { Abas->setCurrentIndex(0); }
void TJanelaClasse::MostrarCatalogo() { Abas->setCurrentIndex(1); }

void TJanelaClasse::Redesenhar() {
    TFiguraMostrador f;
    if (X) {
        f.X = NotasDaMascara(*X);
        for (int n = 0; n < 12; ++n)
            if (InverterMascara(*X, n) == *X) f.Eixos.push_back(n);
        f.FormaNormal = FormaNormalDe(*X);
    }
    if (Y) f.Y = NotasDaMascara(*Y);
    Mostrador->DefinirFigura(f);
    PreencherCartao();
    PreencherComparacao();
    AtualizarLegenda();
    Serie->Definir(SerieDe(DadasX));
    bt_Passos->setEnabled(X.has_value());
    bt_Copiar->setEnabled(X.has_value());
}

void TJanelaClasse::MostrarCampos(const char* prefixo, const std::vector<TCampo>& campos, bool comValores) {
    for (const TCampo& c : campos) {
        const std::string nome = NomeDoCampo(prefixo, c.Chave);
        QLabel* campo = CampoChamado(nome.c_str());
        if (!campo) continue;
        // Labels and hints too: they follow the language of the texts.
        campo->setProperty("rotulo", Texto(c.Rotulo));
        campo->setToolTip(Texto(c.Dica));
        DefinirCampo(nome.c_str(), comValores ? Texto(c.Valor) : QString());
        if (auto* r = findChild<QLabel*>(QLatin1String("rotulo_") + QString::fromStdString(nome))) {
            r->setText(Texto(c.Rotulo) + QLatin1Char(':'));
            r->setToolTip(Texto(c.Dica));
        }
    }
}

void TJanelaClasse::PreencherCartao() {
    if (!X) {
        MostrarCampos("txt_", CamposDoCartao(MontarCartao(0)), false);
        Dft->Definir({}, 0);
        gb_Cartao->setTitle(tr("Cartão de X"));
        return;
    }
    const TCartaoDeClasse c = MontarCartao(*X);
    gb_Cartao->setTitle(tr("Cartão de X: %1").arg(Texto(c.Nome + c.Tipo)));
    MostrarCampos("txt_", CamposDoCartao(c), true);
    Dft->Definir(c.Dft, static_cast<int>(c.Notas.size()));
}

void TJanelaClasse::PreencherComparacao() {
    const bool ha = X && Y;
    pnComparacao->setVisible(ha);
    if (!ha) return;
    TComparacao c = CompararConjuntos(*X, *Y);
    // The operations relate X and Y as they were entered, in their order.
    TLeituraDeConjunto x, y;
    x.Conjunto = *X;
    x.NotasDadas = DadasX;
    y.Conjunto = *Y;
    y.NotasDadas = DadasY;
    c.Relacao = RelacionarConjuntos(x, y);
    gb_Comparacao->setTitle(tr("Comparação de X (%1) e Y (%2)").arg(Texto(c.X), Texto(c.Y)));
    MostrarCampos("cmp_", CamposDaComparacao(c), true);
}

void TJanelaClasse::AtualizarLegenda() {
    if (!X) {
        txt_Legenda->setText(tr("Nenhum conjunto X: toque notas no piano da calculadora ou clique nos pontos do mostrador."));
        return;
    }
    auto parte = [](const QColor& cor, const char* letra, TMascara m, const QString& notas) {
        return QStringLiteral("<span style=\"color:%1\"><b>%2</b> = %3 &nbsp;(%4)</span>")
            .arg(cor.name(), QString::fromLatin1(letra), notas.toHtmlEscaped(), NomeComTipo(m));
    };
    QString t = parte(Mostrador->CorX(), "X", *X, TextoDasNotas(DadasX));
    if (Y) t += QStringLiteral("<br>") + parte(Mostrador->CorY(), "Y", *Y, TextoDasNotas(NotasDaMascara(*Y)));
    const int eixos = static_cast<int>(Mostrador->Figura().Eixos.size());
    t += tr("<br><small>%1; arco: forma normal de X</small>")
             .arg(eixos == 0 ? tr("sem eixos de simetria")
                  : eixos == 1 ? tr("1 eixo de simetria inversional")
                               : tr("%1 eixos de simetria inversional").arg(eixos));
    txt_Legenda->setText(t);
}

QString TJanelaClasse::TextoDoCartaoAtual() const {
    // The same text as the terminal's card: one model, one wording.
    if (!X) return QString();
    QString texto;
    for (const std::string& l : TextoDoCartao(MontarCartao(*X))) texto += Texto(l) + QLatin1Char('\n');
    return texto;
}
