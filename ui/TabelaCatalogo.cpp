/*
 * Shows the catalogue of set classes in a sortable table, filtered by size and by a search text.
 * Each model row is paired, by position, with an entry of Filtro->Linhas holding that class's
 * catalogue index. TFiltroCatalogo asks ProcurarNoCatalogo for the matching indexes, marks them in
 * Aceitas and hides the other rows. A double click, Enter or Space maps the visible row back
 * through the proxy to its catalogue index and emits ConjuntoPedido with the prime form.
 */
#include "ui/TabelaCatalogo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "classes/Classes.h"
#include "core/ColecaoNotas.h"  // DigitoDeContagem

namespace {

// NColunas comes last, so it counts the seven columns and sizes the model.
enum TColuna { ColNome, ColForma, ColVetor, ColParceiro, ColComplemento, ColMembros, ColNomes, NColunas };
// Each item keeps a separate sort key under this role, so a column can sort by a number while
// showing text.
constexpr int PapelOrdem = Qt::UserRole + 1;  // what a column sorts by

}  // namespace

// {0, 4, 7} becomes "0 4 7"; an empty vector gives an empty string.
QString TextoDasNotas(const std::vector<int>& notas) {
    QStringList t;
    for (int n : notas) t << QString::number(n);
    return t.join(QLatin1Char(' '));
}

QString TextoDoVetor(const std::array<int, 6>& vetor) {
    QString t;
    // One character per entry of the vector, made by DigitoDeContagem, so six counts give six
    // characters.
    for (int n : vetor) t += QLatin1Char(DigitoDeContagem(static_cast<unsigned>(n)));
    return t;
}

void TFiltroCatalogo::Filtrar(int cardinalidade, const QString& texto) {
    // The search is the engine's, shared with the web page's catalogue.
    Aceitas.fill(false);
    for (int i : ProcurarNoCatalogo(texto.toStdString(), cardinalidade)) Aceitas[static_cast<std::size_t>(i)] = true;
    invalidateFilter();
}

bool TFiltroCatalogo::filterAcceptsRow(int linha, const QModelIndex&) const {
    // linha is a row of the source model. Linhas was filled in the same order as the model's rows,
    // so the same position gives that row's catalogue index.
    if (linha < 0 || linha >= static_cast<int>(Linhas.size())) return false;
    const int indice = Linhas[static_cast<std::size_t>(linha)].Indice;
    return indice >= 0 && indice < static_cast<int>(Aceitas.size()) && Aceitas[static_cast<std::size_t>(indice)];
}

TTabelaCatalogo::TTabelaCatalogo(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Catalogo"));
    cb_Tamanho = new QComboBox(this);
    cb_Tamanho->setObjectName(QStringLiteral("cb_Tamanho"));
    cb_Tamanho->setToolTip(tr("mostrar só as classes deste número de notas"));
    // The item data -1 stands for every size; the entries after it carry their own note counts,
    // which Filtrar passes to the search.
    cb_Tamanho->addItem(tr("Todos os tamanhos"), -1);
    for (int n = 0; n <= 12; ++n)
        cb_Tamanho->addItem(n == 1 ? tr("1 nota") : tr("%1 notas").arg(n), n);
    txt_Busca = new QLineEdit(this);
    txt_Busca->setObjectName(QStringLiteral("txt_Busca"));
    txt_Busca->setClearButtonEnabled(true);
    txt_Busca->setPlaceholderText(tr("Procurar: nome (4-Z15), nome comum, vetor (001110) ou notas (0 4 7)"));
    txt_Busca->setToolTip(txt_Busca->placeholderText());
    txt_Busca->setAccessibleName(tr("Procurar"));
    txt_Busca->setAccessibleDescription(txt_Busca->placeholderText());
    txt_Contagem = new QLabel(this);
    txt_Contagem->setObjectName(QStringLiteral("txt_Contagem"));

    Modelo = new QStandardItemModel(0, NColunas, this);
    Modelo->setHorizontalHeaderLabels({tr("Nome"), tr("Forma prima"), tr("Vetor"),
                                       tr("Parceiro Z"), tr("Complemento"),
                                       tr("Membros"), tr("Nomes comuns")});
    Filtro = new TFiltroCatalogo(this);
    // Each catalogue line becomes one model row and one TLinhaCatalogo, appended in step, which
    // keeps the two lists parallel.
    for (const TLinhaDoCatalogo& c : LinhasDoCatalogo()) {
        TLinhaCatalogo linha;
        linha.Indice = c.Indice;
        QStringList nomes;
        for (const std::string& n : c.NomesComuns) nomes << QString::fromStdString(n);

        auto item = [](const QString& texto, const QVariant& ordem) {
            auto* i = new QStandardItem(texto);
            i->setEditable(false);
            i->setData(ordem, PapelOrdem);
            return i;
        };
        const int complemento = ProcurarClasse(c.Complemento);
        const QString nome = QString::fromStdString(c.Nome), forma = QString::fromStdString(c.FormaPrima),
                      vetor = QString::fromStdString(c.Vetor);
        // Name sorts by catalogue index and the Z partner by its class index; a class without a
        // partner gets 1000, so it follows all classes that have one in ascending order.
        QList<QStandardItem*> itens = {
            item(nome, c.Indice),
            item(forma, forma),
            item(vetor, vetor),
            item(QString::fromStdString(c.ParceiroZ), c.ParceiroZ.empty() ? 1000 : ProcurarClasse(c.ParceiroZ)),
            item(QString::fromStdString(c.Complemento), complemento),
            item(QString::number(c.Membros), c.Membros),
            item(nomes.join(QStringLiteral("; ")), nomes.join(QStringLiteral("; "))),
        };
        // The name is also the cell's tooltip, which shows it whole when the column is too narrow.
        itens[ColNome]->setData(QVariant::fromValue(nome), Qt::ToolTipRole);
        // The tooltip puts each common name on its own line, instead of the cell's "; " list.
        itens[ColNomes]->setToolTip(nomes.join(QLatin1Char('\n')));
        itens[ColMembros]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Modelo->appendRow(itens);
        Filtro->Linhas.push_back(linha);
    }
    // The rows are all built before the proxy gets its source, and sorting then uses PapelOrdem
    // instead of the shown text.
    Filtro->setSourceModel(Modelo);
    Filtro->setSortRole(PapelOrdem);

    Tabela = new QTableView(this);
    Tabela->setObjectName(QStringLiteral("tb_Catalogo"));
    Tabela->setModel(Filtro);
    Tabela->setSortingEnabled(true);
    // The table opens sorted by the name column's key, the catalogue index, in ascending order.
    Tabela->sortByColumn(ColNome, Qt::AscendingOrder);
    Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->setAlternatingRowColors(true);
    Tabela->verticalHeader()->hide();
    Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 8);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Tabela->setToolTip(tr("duplo clique, Enter ou Espaço: carregar a forma prima na calculadora como um novo conjunto"));
    Tabela->setAccessibleName(tr("Catálogo"));
    // Tab leaves the table for the next control; the arrows move inside it.
    Tabela->setTabKeyNavigation(false);
    // The filter sees key presses before the table does, so Enter and Space can load a row instead
    // of moving or editing.
    Tabela->installEventFilter(this);
    // Columns are sized from the full, unfiltered contents, once, when the table is built.
    Tabela->resizeColumnsToContents();
    Tabela->setWordWrap(false);

    auto* filtros = new QHBoxLayout;
    auto* rotuloTamanho = new QLabel(tr("&Tamanho:"), this);
    rotuloTamanho->setBuddy(cb_Tamanho);
    // (A screen reader on Linux names a combo box by its label, through the
    // buddy relation; its own name is its value.)
    filtros->addWidget(rotuloTamanho);
    filtros->addWidget(cb_Tamanho);
    filtros->addWidget(txt_Busca, 1);
    filtros->addWidget(txt_Contagem);
    auto* leiaute = new QVBoxLayout(this);
    leiaute->addLayout(filtros);
    leiaute->addWidget(Tabela, 1);

    // Both changes call Filtrar with no arguments, and it reads the current size and text from the
    // widgets themselves.
    connect(cb_Tamanho, &QComboBox::currentIndexChanged, this, &TTabelaCatalogo::Filtrar);
    connect(txt_Busca, &QLineEdit::textChanged, this, &TTabelaCatalogo::Filtrar);
    connect(Tabela, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // 0-1, the empty class, loads as a cleared display.
        emit ConjuntoPedido(FormaPrimaDaLinha(i.row()));
    });
    // The first call applies the initial size and text and fills the count label before the table
    // is shown.
    Filtrar();
}

bool TTabelaCatalogo::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter and Space load the current row, as a double click does.
    if (objeto == Tabela && evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const bool carregar = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
        // The key is taken only without modifiers (keypad ones aside) and with a current row; any
        // other key press goes on to the table.
        if (carregar && !(k->modifiers() & ~Qt::KeypadModifier) && Tabela->currentIndex().isValid()) {
            emit ConjuntoPedido(FormaPrimaDaLinha(Tabela->currentIndex().row()));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

std::vector<int> TTabelaCatalogo::FormaPrimaDaLinha(int linhaVisivel) const {
    // The visible row goes to the proxy index in column 0, then to the source row, through Linhas
    // to the catalogue index, and from that line's prime-form mask to the list of notes. A row
    // outside the proxy gives an empty vector.
    const QModelIndex i = Filtro->mapToSource(Filtro->index(linhaVisivel, 0));
    if (!i.isValid()) return {};
    return NotasDaMascara(Catalogo()[static_cast<std::size_t>(Filtro->Linhas[static_cast<std::size_t>(i.row())].Indice)].FormaPrima);
}

void TTabelaCatalogo::Filtrar() {
    // The size is -1 for every size, or from 0 to 12.
    Filtro->Filtrar(cb_Tamanho->currentData().toInt(), txt_Busca->text());
    const int n = Filtro->rowCount();
    // Counts the rows the proxy shows after filtering, with the singular for exactly one.
    txt_Contagem->setText(n == 1 ? tr("1 classe") : tr("%1 classes").arg(n));
}
