#include "ui/Ajuda.h"

#include "idiomas/Idiomas.h"
#include "ui/Geometria.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// QListView asks an item's size without the width it will have, so a long
// title ("Entrada de notas: piano, teclado del ordenador, MIDI") got one
// line and lost its last words.  Here the size is asked at the list's
// width, and the list lays its items out again when that width changes.
class TTitulosQuebrados : public QStyledItemDelegate {
public:
    explicit TTitulosQuebrados(QListWidget* lista) : QStyledItemDelegate(lista), Lista(lista) {}
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QStyleOptionViewItem o(opcao);
        // The item is measured at the width it will get, the viewport less the spacing on both
        // sides: with a 300-pixel viewport and spacing 1 the text wraps at 298.
        o.rect.setWidth(Lista->viewport()->width() - 2 * Lista->spacing());
        o.features |= QStyleOptionViewItem::WrapText;
        return QStyledItemDelegate::sizeHint(o, indice);
    }

private:
    QListWidget* Lista;
};

}  // namespace

QString SemAcentos(const QString& texto) {
    // Decomposition splits an accented letter into its base and a combining mark, which is then
    // dropped: "Série" becomes "serie".
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing) r.append(c.toLower());
    return r;
}

std::vector<TTopicoAjuda> TopicosDaAjuda(const QString& html) {
    std::vector<TTopicoAjuda> topicos;
    // The lazy capture with DotMatchesEverythingOption takes a title up to its own closing tag,
    // even across line breaks.
    static const QRegularExpression titulo(QStringLiteral("<h2 id=\"([^\"]+)\">(.*?)</h2>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    auto it = titulo.globalMatch(html);
    std::vector<QRegularExpressionMatch> marcas;
    while (it.hasNext()) marcas.push_back(it.next());
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        const qsizetype inicio = marcas[i].capturedStart();
        // A topic runs from its heading to the next heading, the last one to the end of the text;
        // anything before the first heading belongs to no topic.
        const qsizetype fim = i + 1 < marcas.size() ? marcas[i + 1].capturedStart() : html.size();
        TTopicoAjuda t;
        t.Id = marcas[i].captured(1);
        QTextDocument d;
        // Going through QTextDocument strips tags and entities from the title and the text,
        // leaving what a reader sees.
        d.setHtml(marcas[i].captured(2));
        t.Titulo = d.toPlainText().trimmed();
        t.Html = html.mid(inicio, fim - inicio);
        d.setHtml(t.Html);
        t.TextoSimples = SemAcentos(d.toPlainText());
        topicos.push_back(std::move(t));
    }
    return topicos;
}

std::vector<int> ProcurarNaAjuda(const std::vector<TTopicoAjuda>& topicos, const QString& busca) {
    // Each word must occur somewhere; with no words the loop never clears todas, so every topic is
    // kept. For "forma prima", a topic needs both "forma" and "prima" in its title or text.
    const QStringList palavras = SemAcentos(busca).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<int> achados;
    for (std::size_t i = 0; i < topicos.size(); ++i) {
        const QString onde = SemAcentos(topicos[i].Titulo) + QLatin1Char(' ') + topicos[i].TextoSimples;
        bool todas = true;
        for (const QString& p : palavras)
            if (!onde.contains(p)) todas = false;
        if (todas) achados.push_back(static_cast<int>(i));
    }
    return achados;
}

TJanelaAjuda::TJanelaAjuda(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("TJanelaAjuda"));
    setWindowTitle(tr("Ajuda do Quiral (QRL)"));
    // The topics are loaded before any widget so that Filtrar, at the end, has them.
    CarregarPaginas();

    Busca = new QLineEdit(this);
    Busca->setObjectName(QStringLiteral("Busca"));
    Busca->setPlaceholderText(tr("Procurar na ajuda (por exemplo: forma prima)"));
    Busca->setClearButtonEnabled(true);
    Busca->setAccessibleName(Busca->placeholderText());
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Conteudo"));
    // Long titles ("Sn, sn e dn – superconjuntos, ...") wrap instead of
    // being cut (TTitulosQuebrados).
    Lista->setWordWrap(true);
    Lista->setTextElideMode(Qt::ElideNone);
    Lista->setItemDelegate(new TTitulosQuebrados(Lista));
    Lista->setResizeMode(QListView::Adjust);
    Lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lista->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Lista->setSpacing(1);
    Pagina = new QTextBrowser(this);
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setAccessibleName(windowTitle());
    Pagina->setOpenLinks(false);
    QFont texto(QStringLiteral("Liberation Sans"));
    texto.setPixelSize(14);
    Pagina->setFont(texto);

    auto* esquerda = new QWidget(this);
    auto* le = new QVBoxLayout(esquerda);
    le->setContentsMargins(0, 0, 0, 0);
    le->addWidget(new QLabel(tr("Conteúdo"), esquerda));
    le->addWidget(Lista);
    auto* divisor = new QSplitter(this);
    divisor->addWidget(esquerda);
    divisor->addWidget(Pagina);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({340, 560});

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(Busca);
    leiaute->addWidget(divisor);
    resize(940, 620);
    LembrarGeometria(this, QStringLiteral("Ajuda"));

    connect(Busca, &QLineEdit::textChanged, this, &TJanelaAjuda::Filtrar);
    connect(Lista, &QListWidget::currentRowChanged, this, [this](int linha) {
        // The row is mapped to its topic through the stored index; clearing the list reports row
        // -1, which has no item and is ignored.
        if (QListWidgetItem* item = Lista->item(linha)) MostrarTopico(item->data(Qt::UserRole).toInt());
    });
    // Links between topics: href="#id".
    connect(Pagina, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        for (std::size_t i = 0; i < Todos.size(); ++i)
            if (Todos[i].Id == url.fragment()) {
                // Clearing the search lists every topic again (an empty search keeps all), so row
                // i is topic i.
                Busca->clear();
                Lista->setCurrentRow(static_cast<int>(i));
            }
    });
    // The connections come first so that selecting the first row here already shows its page.
    Filtrar();
}

// The help in the language of the texts below the windows (the card, the
// steps), made at build time: ajuda.html is the Portuguese page.
void TJanelaAjuda::CarregarPaginas() {
    IdiomaDasPaginas = IdiomaAtual();
    const QString nome = IdiomaDasPaginas == TIdioma::Portugues
                             ? QStringLiteral(":/quiral/ajuda.html")
                             : QStringLiteral(":/quiral/ajuda.%1.html").arg(QString::fromUtf8(CodigoDoIdioma(IdiomaDasPaginas)));
    QFile arquivo(nome);
    QString html;
    // A resource that cannot be opened leaves html empty, so there are no topics and the list
    // stays empty.
    if (arquivo.open(QIODevice::ReadOnly)) html = QString::fromUtf8(arquivo.readAll());
    Todos = TopicosDaAjuda(html);
}

void TJanelaAjuda::Filtrar() {
    const std::vector<int> achados = ProcurarNaAjuda(Todos, Busca->text());
    Lista->clear();
    for (int i : achados) {
        auto* item = new QListWidgetItem(Todos[static_cast<std::size_t>(i)].Titulo, Lista);
        item->setToolTip(item->text());
        item->setData(Qt::UserRole, i);
    }
    // With no match the page is replaced by a notice quoting the search, escaped so its text is
    // not read as HTML.
    if (!achados.empty()) Lista->setCurrentRow(0);
    else Pagina->setHtml(tr("<p>Nenhum tópico contém \u201C%1\u201D.</p>").arg(Busca->text().toHtmlEscaped()));
}

void TJanelaAjuda::MostrarTopico(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Todos.size())) return;
    Pagina->setHtml(Todos[static_cast<std::size_t>(indice)].Html);
}

void TJanelaAjuda::keyPressEvent(QKeyEvent* evento) {
    // Only Esc without modifiers closes; any other key goes to the default handling.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void TJanelaAjuda::MostrarConteudo() {
    // The language may have changed since the window was made.
    if (IdiomaDasPaginas != IdiomaAtual()) {
        CarregarPaginas();
        Filtrar();
    }
    Busca->clear();
    // Set even when the search was already empty, so the contents always open at the first topic.
    Lista->setCurrentRow(0);
    show();
    raise();
    activateWindow();
    Busca->setFocus();
}
