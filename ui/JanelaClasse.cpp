#include "ui/JanelaClasse.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "classes/Serie.h"
#include "ui/AbaSerie.h"
#include "ui/Geometria.h"
#include "ui/Icones.h"
#include "ui/Mostrador.h"
#include "ui/TabelaCatalogo.h"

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

QString Numero(double v, int casas) { return QString::number(v, 'f', casas); }
QString Numero(const std::optional<double>& v, int casas) { return v ? Numero(*v, casas) : QStringLiteral("—"); }
QString SimNao(bool v) { return v ? QStringLiteral("sim") : QStringLiteral("não"); }

QString Inclusao(const std::optional<std::string>& v) {
    if (!v) return QStringLiteral("nenhuma");
    if (*v == "x_em_y") return QStringLiteral("X está em Y");
    if (*v == "y_em_x") return QStringLiteral("Y está em X");
    if (*v == "iguais") return QStringLiteral("iguais");
    return QString::fromStdString(*v);
}

// The card's fields: object name, label, what it means.
struct TCampo {
    const char* Nome;
    const char* Rotulo;
    const char* Dica;
};

const TCampo CamposDoCartao[] = {
    {"txt_Nome", "Classe", "nome da classe; A ou B diz qual das duas formas inversas X é (nada quando X é simétrico por inversão)"},
    {"txt_Notas", "Notas", "as classes de alturas de X, sem repetições, em ordem"},
    {"txt_FormaNormal", "Forma normal (Quiral)", "a forma normal como o botão FN a dá"},
    {"txt_FormaPrima", "Forma prima (Quiral)", "a forma prima como o botão FP a dá: a regra do próprio programa"},
    {"txt_FormaForte", "Forma prima (Forte)", "forma prima pela regra de Forte: menor extensão, depois os intervalos mais compactos a partir da primeira nota"},
    {"txt_FormaRahn", "Forma prima (Rahn)", "forma prima pela regra de Rahn: menor extensão, depois os intervalos mais compactos a partir da última nota"},
    {"txt_Vetor", "Vetor intervalar", "quantos intervalos de cada classe, de 1 a 6, há entre as notas de X"},
    {"txt_ParceiroZ", "Parceiro Z", "a outra classe do mesmo tamanho com o mesmo vetor intervalar"},
    {"txt_Complemento", "Complemento", "a classe das notas que não estão em X"},
    {"txt_Membros", "Membros da classe", "quantos conjuntos diferentes a classe tem sob transposição e inversão"},
    {"txt_Simetria", "Simetria", "quantas transposições Tn e quantas inversões TnI levam X nele mesmo"},
    {"txt_Invariancia", "Vetor de invariância", "Tn, TnI, TnM, TnMI que levam X nele mesmo, depois os mesmos quatro que o levam ao complemento (Morris)"},
    {"txt_Dft", "DFT (|f1| a |f6|)", "as magnitudes da transformada de Fourier discreta de X: quanto X se parece com o total cromático dividido em k partes iguais"},
    {"txt_NomesComuns", "Nomes comuns", "como a classe é chamada na teoria e na prática"},
};

const TCampo CamposDaComparacao[] = {
    {"cmp_Sim", "sim (Morris)", "a soma das diferenças, entrada por entrada, entre os vetores intervalares de X e Y; 0 = mesmos vetores"},
    {"cmp_Asim", "asim (Morris)", "sim dividido pelo número de intervalos dos dois conjuntos; de 0 (iguais) a 1 (nada em comum)"},
    {"cmp_Icvsim", "icvsim (Isaacson)", "o desvio padrão das diferenças entre os vetores intervalares; 0 = vetores iguais a menos de uma constante"},
    {"cmp_Angulo", "ângulo (Scott e Isaacson)", "o ângulo, em graus, entre os vetores intervalares; 0° = mesmas proporções de intervalos"},
    {"cmp_Rel", "rel (Lewin)", "semelhança pelo conteúdo de subconjuntos de 2 ou mais notas, classe por classe; 1 = mesmo conteúdo"},
    {"cmp_Atmemb", "atmemb (Rahn)", "a parte dos subconjuntos de 2 ou mais notas de X e de Y cujas classes estão nos dois"},
    {"cmp_RelacaoZ", "Relação Z", "classes diferentes, do mesmo tamanho e com o mesmo vetor intervalar"},
    {"cmp_R", "R (Forte)", "mesmo tamanho: R0 nenhuma entrada dos vetores igual; R1 quatro iguais e as outras duas trocadas; R2 quatro iguais e as outras duas não"},
    {"cmp_Rp", "Rp (Forte)", "mesmo tamanho n, e alguma classe de n − 1 notas está contida nos dois"},
    {"cmp_K", "K (Forte)", "tamanhos diferentes: X contém ou está contido em Y ou no complemento de Y, a menos de Tn e TnI"},
    {"cmp_Kh", "Kh (Forte)", "K vale tanto para Y quanto para o complemento de Y"},
    {"cmp_Complementares", "Complementares", "a classe de Y é a classe complementar da de X"},
    {"cmp_InclusaoLiteral", "Inclusão literal", "um conjunto está contido no outro, nota por nota"},
    {"cmp_InclusaoAbstrata", "Inclusão abstrata", "alguma transposição ou inversão do menor está contida no outro"},
    {"cmp_Operacoes", "Operações de X em Y", "as operações Tn, TnI (x → n − x), TnM (x → 5x + n) e TnMI (x → 7x + n) que levam X exatamente a Y; quando X e Y são séries, também qual forma de X é Y"},
};

QString NomeComTipo(TMascara m) {
    const TClasse& c = ClasseDe(m);
    return QString::fromStdString(c.Nome + TipoDe(m));
}

}  // namespace

TJanelaClasse::TJanelaClasse(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("TJanelaClasse"));
    setWindowTitle(QStringLiteral("Classe"));
    setWindowIcon(Icone(TIcone::Classe));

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
    bt_Passos = new QPushButton(QStringLiteral("Passo a passo"), pnFace);
    bt_Passos->setObjectName(QStringLiteral("bt_Passos"));
    bt_Passos->setToolTip(QStringLiteral("escrever na saída o cálculo da forma prima de X, passo a passo"));
    bt_Copiar = new QPushButton(QStringLiteral("Copiar cartão"), pnFace);
    bt_Copiar->setObjectName(QStringLiteral("bt_Copiar"));
    bt_Copiar->setToolTip(QStringLiteral("copiar todos os campos do cartão de X como texto"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bt_Passos);
    botoes->addWidget(bt_Copiar);
    botoes->addStretch(1);
    auto* lf = new QVBoxLayout(pnFace);
    lf->addWidget(Mostrador, 1);
    lf->addWidget(txt_Legenda);
    lf->addLayout(botoes);

    // The card.
    gb_Cartao = new QGroupBox(QStringLiteral("Cartão de X"));
    gb_Cartao->setObjectName(QStringLiteral("gb_Cartao"));
    auto* fc = new QFormLayout(gb_Cartao);
    fc->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Narrow columns put the value under its name rather than squeeze it away.
    fc->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (const TCampo& c : CamposDoCartao) {
        NovoCampo(fc, c.Nome, QString::fromUtf8(c.Rotulo), QString::fromUtf8(c.Dica));
        if (std::string_view(c.Nome) == "txt_Dft") {
            Dft = new TBarrasDft(gb_Cartao);
            Dft->setToolTip(QString::fromUtf8(c.Dica));
            fc->addRow(QString(), Dft);
        }
    }

    // The comparison.
    gb_Comparacao = new QGroupBox(QStringLiteral("Comparação de X e Y"));
    gb_Comparacao->setObjectName(QStringLiteral("gb_Comparacao"));
    auto* fm = new QFormLayout(gb_Comparacao);
    fm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    fm->setRowWrapPolicy(QFormLayout::WrapLongRows);
    for (const TCampo& c : CamposDaComparacao) NovoCampo(fm, c.Nome, QString::fromUtf8(c.Rotulo), QString::fromUtf8(c.Dica));

    auto rolavel = [](QWidget* dentro) {
        auto* s = new QScrollArea;
        s->setWidget(dentro);
        s->setWidgetResizable(true);
        s->setFrameShape(QFrame::NoFrame);
        // Values wrap: the columns scroll up and down only.
        s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        s->setMinimumWidth(220);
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
    Abas->addTab(divisor, QStringLiteral("Conjunto"));

    Tabela = new TTabelaCatalogo;
    Abas->addTab(Tabela, QStringLiteral("Catálogo"));

    Serie = new TAbaSerie;
    Abas->addTab(Serie, QStringLiteral("Série"));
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
    LembrarGeometria(this, QStringLiteral("Classe"));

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
    campo->setWordWrap(true);
    campo->setFrameShape(QFrame::StyledPanel);
    campo->setFrameShadow(QFrame::Sunken);
    campo->setMargin(2);
    campo->setAutoFillBackground(true);
    campo->setBackgroundRole(QPalette::Base);
    campo->setForegroundRole(QPalette::Text);
    campo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    campo->setToolTip(dica);
    campo->setAccessibleName(rotulo);
    campo->setMinimumWidth(110);  // "transposicional" whole
    auto* r = new QLabel(rotulo + QLatin1Char(':'));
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
    if (QLabel* c = CampoChamado(nome)) c->setText(texto);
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

void TJanelaClasse::PreencherCartao() {
    if (!X) {
        for (const TCampo& c : CamposDoCartao) DefinirCampo(c.Nome, QString());
        Dft->Definir({}, 0);
        gb_Cartao->setTitle(QStringLiteral("Cartão de X"));
        return;
    }
    const TCartaoDeClasse c = MontarCartao(*X);
    const QString nome = QString::fromStdString(c.Nome + c.Tipo);
    gb_Cartao->setTitle(QStringLiteral("Cartão de X: %1").arg(nome));
    DefinirCampo("txt_Nome", nome);
    DefinirCampo("txt_Notas", TextoDasNotas(c.Notas));
    DefinirCampo("txt_FormaNormal", TextoDasNotas(c.FormaNormal));
    DefinirCampo("txt_FormaPrima", TextoDasNotas(c.FormaPrima));
    DefinirCampo("txt_FormaForte", TextoDasNotas(c.FormaPrimaForte));
    DefinirCampo("txt_FormaRahn", TextoDasNotas(c.FormaPrimaRahn));
    DefinirCampo("txt_Vetor", TextoDoVetor(c.VetorIntervalar));
    DefinirCampo("txt_ParceiroZ", c.ParceiroZ ? QString::fromStdString(*c.ParceiroZ) : QStringLiteral("nenhum"));
    DefinirCampo("txt_Complemento", QString::fromStdString(c.Complemento));
    DefinirCampo("txt_Membros", QString::number(c.Membros));
    DefinirCampo("txt_Simetria", QStringLiteral("transposicional %1, inversional %2").arg(c.Simetria.Transposicional).arg(c.Simetria.Inversional));
    DefinirCampo("txt_Invariancia", TextoDasNotas({c.VetorDeInvariancia.begin(), c.VetorDeInvariancia.end()}));
    QStringList dft;
    for (double v : c.Dft) dft << Numero(v, 3);
    DefinirCampo("txt_Dft", dft.join(QLatin1Char(' ')));
    Dft->Definir(c.Dft, static_cast<int>(c.Notas.size()));
    QStringList comuns;
    for (const std::string& n : c.NomesComuns) comuns << QString::fromStdString(n);
    DefinirCampo("txt_NomesComuns", comuns.isEmpty() ? QStringLiteral("—") : comuns.join(QStringLiteral("; ")));
}

void TJanelaClasse::PreencherComparacao() {
    const bool ha = X && Y;
    pnComparacao->setVisible(ha);
    if (!ha) return;
    const TComparacao c = CompararConjuntos(*X, *Y);
    gb_Comparacao->setTitle(QStringLiteral("Comparação de X (%1) e Y (%2)").arg(QString::fromStdString(c.X), QString::fromStdString(c.Y)));
    const QString so = QStringLiteral("não se aplica");
    DefinirCampo("cmp_Sim", QString::number(c.Sim));
    DefinirCampo("cmp_Asim", Numero(c.Asim, 3));
    DefinirCampo("cmp_Icvsim", Numero(c.Icvsim, 3));
    DefinirCampo("cmp_Angulo", c.Angulo ? Numero(*c.Angulo, 2) + QStringLiteral("°") : QStringLiteral("—"));
    DefinirCampo("cmp_Rel", Numero(c.Rel, 3));
    DefinirCampo("cmp_Atmemb", Numero(c.Atmemb, 3));
    DefinirCampo("cmp_RelacaoZ", SimNao(c.RelacaoZ));
    DefinirCampo("cmp_R", c.R ? QString::fromStdString(*c.R)
                         : c.ConjuntoX && Cardinalidade(c.ConjuntoX) == Cardinalidade(c.ConjuntoY) ? QStringLiteral("nenhuma")
                                                                                                : QStringLiteral("não se aplica"));
    DefinirCampo("cmp_Rp", SimNao(c.Rp));
    DefinirCampo("cmp_K", c.K ? SimNao(*c.K) : so);
    DefinirCampo("cmp_Kh", c.Kh ? SimNao(*c.Kh) : so);
    DefinirCampo("cmp_Complementares", SimNao(c.Complementares));
    DefinirCampo("cmp_InclusaoLiteral", Inclusao(c.InclusaoLiteral));
    DefinirCampo("cmp_InclusaoAbstrata", Inclusao(c.InclusaoAbstrata));
    TLeituraDeConjunto x, y;
    x.Conjunto = *X;
    x.NotasDadas = DadasX;
    y.Conjunto = *Y;
    y.NotasDadas = DadasY;
    const TRelacao r = RelacionarConjuntos(x, y);
    QStringList operacoes;
    for (const std::string& o : r.Operacoes) operacoes << QString::fromStdString(o);
    QString relacao = operacoes.isEmpty() ? QStringLiteral("nenhuma") : operacoes.join(QStringLiteral(", "));
    if (r.Forma) relacao += QStringLiteral("; Y é a forma %1 da série X").arg(QString::fromStdString(*r.Forma));
    DefinirCampo("cmp_Operacoes", relacao);
}

void TJanelaClasse::AtualizarLegenda() {
    if (!X) {
        txt_Legenda->setText(QStringLiteral("Nenhum conjunto X: toque notas no piano da calculadora ou clique nos pontos do mostrador."));
        return;
    }
    auto parte = [](const QColor& cor, const char* letra, TMascara m, const QString& notas) {
        return QStringLiteral("<span style=\"color:%1\"><b>%2</b> = %3 &nbsp;(%4)</span>")
            .arg(cor.name(), QString::fromLatin1(letra), notas.toHtmlEscaped(), NomeComTipo(m));
    };
    QString t = parte(Mostrador->CorX(), "X", *X, TextoDasNotas(DadasX));
    if (Y) t += QStringLiteral("<br>") + parte(Mostrador->CorY(), "Y", *Y, TextoDasNotas(NotasDaMascara(*Y)));
    const int eixos = static_cast<int>(Mostrador->Figura().Eixos.size());
    t += QStringLiteral("<br><small>%1; arco: forma normal de X</small>")
             .arg(eixos == 0 ? QStringLiteral("sem eixos de simetria")
                  : eixos == 1 ? QStringLiteral("1 eixo de simetria inversional")
                               : QStringLiteral("%1 eixos de simetria inversional").arg(eixos));
    txt_Legenda->setText(t);
}

QString TJanelaClasse::TextoDoCartaoAtual() const {
    QStringList linhas;
    for (const TCampo& c : CamposDoCartao) linhas << QString::fromUtf8(c.Rotulo) + QStringLiteral(": ") + Campo(c.Nome);
    return linhas.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
