#include "ui/TabelaCatalogo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "ui/Ajuda.h"
#include "classes/Classes.h"
#include "core/ColecaoNotas.h"  // DigitoDeContagem

namespace {

enum TColuna { ColNome, ColForma, ColVetor, ColParceiro, ColComplemento, ColMembros, ColNomes, NColunas };
constexpr int PapelOrdem = Qt::UserRole + 1;  // what a column sorts by

QString SemZ(QString nome) { return nome.toLower().remove(QLatin1Char('z')); }

}  // namespace

QString TextoDasNotas(const std::vector<int>& notas) {
    QStringList t;
    for (int n : notas) t << QString::number(n);
    return t.join(QLatin1Char(' '));
}

QString TextoDoVetor(const std::array<int, 6>& vetor) {
    QString t;
    for (int n : vetor) t += QLatin1Char(DigitoDeContagem(static_cast<unsigned>(n)));
    return t;
}

TBuscaCatalogo::TBuscaCatalogo(const QString& bruto) {
    const QString texto = bruto.trimmed();
    if (texto.isEmpty()) return;
    // Notes: two or more pitch classes separated by blanks or commas.
    static const QRegularExpression notas(QStringLiteral("^[0-9abAB]+([\\s,]+[0-9abAB]+)+$"));
    // Six counts with a repeated one are a vector written with blanks ("0 0 1 1 1 0"), not notes.
    const QStringList partes = texto.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    const bool vetorComBrancos = partes.size() == 6 && std::all_of(partes.begin(), partes.end(), [](const QString& p) { return p.size() == 1; }) &&
                                 QSet<QString>(partes.begin(), partes.end()).size() < 6;
    if (!vetorComBrancos && notas.match(texto).hasMatch()) {
        const TLeituraDeConjunto l = LerConjuntoDeClasse(texto.toStdString());
        if (l.Valida) {
            ClasseDasNotas = IndiceDaClasse(l.Conjunto);
            return;
        }
    }
    Nome = texto.toLower();
    static const QRegularExpression membro(QStringLiteral("^(\\d+-z?\\d+)[ab]$"));
    if (const auto m = membro.match(Nome); m.hasMatch()) Nome = m.captured(1);
    // A vector: three to six counts, perhaps in brackets or with separators.
    QString digitos = texto.toUpper();
    digitos.remove(QRegularExpression(QStringLiteral("[<>\\[\\]()\\s,]")));
    static const QRegularExpression vetor(QStringLiteral("^[0-9ABC]{3,6}$"));
    if (vetor.match(digitos).hasMatch()) Vetor = digitos;
    Texto = SemAcentos(texto);
}

bool LinhaCombina(const TLinhaCatalogo& linha, const TBuscaCatalogo& busca) {
    if (busca.ClasseDasNotas >= 0) return linha.Indice == busca.ClasseDasNotas;
    if (busca.Nome.isEmpty()) return true;
    // "4-15" finds 4-Z15; "6-z" finds only the Z classes.
    const QString nome = linha.Nome.toLower();
    if (nome.startsWith(busca.Nome)) return true;
    if (!busca.Nome.contains(QLatin1Char('z')) && SemZ(nome).startsWith(busca.Nome)) return true;
    if (!busca.Vetor.isEmpty() && linha.Vetor.startsWith(busca.Vetor)) return true;
    return busca.Texto.size() >= 2 && linha.NomesComuns.contains(busca.Texto);
}

void TFiltroCatalogo::Filtrar(int cardinalidade, const QString& texto) {
    Cardinalidade = cardinalidade;
    Busca = TBuscaCatalogo(texto);
    invalidateFilter();
}

bool TFiltroCatalogo::filterAcceptsRow(int linha, const QModelIndex&) const {
    if (linha < 0 || linha >= static_cast<int>(Linhas.size())) return false;
    const TLinhaCatalogo& l = Linhas[static_cast<std::size_t>(linha)];
    if (Cardinalidade >= 0 && l.Cardinalidade != Cardinalidade) return false;
    return LinhaCombina(l, Busca);
}

TTabelaCatalogo::TTabelaCatalogo(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Catalogo"));
    cb_Tamanho = new QComboBox(this);
    cb_Tamanho->setObjectName(QStringLiteral("cb_Tamanho"));
    cb_Tamanho->setToolTip(QStringLiteral("mostrar só as classes deste número de notas"));
    cb_Tamanho->addItem(QStringLiteral("Todos os tamanhos"), -1);
    for (int n = 0; n <= 12; ++n)
        cb_Tamanho->addItem(n == 1 ? QStringLiteral("1 nota") : QStringLiteral("%1 notas").arg(n), n);
    txt_Busca = new QLineEdit(this);
    txt_Busca->setObjectName(QStringLiteral("txt_Busca"));
    txt_Busca->setClearButtonEnabled(true);
    txt_Busca->setPlaceholderText(QStringLiteral("Procurar: nome (4-Z15), nome comum, vetor (001110) ou notas (0 4 7)"));
    txt_Busca->setToolTip(txt_Busca->placeholderText());
    txt_Contagem = new QLabel(this);
    txt_Contagem->setObjectName(QStringLiteral("txt_Contagem"));

    Modelo = new QStandardItemModel(0, NColunas, this);
    Modelo->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Forma prima"), QStringLiteral("Vetor"),
                                       QStringLiteral("Parceiro Z"), QStringLiteral("Complemento"),
                                       QStringLiteral("Membros"), QStringLiteral("Nomes comuns")});
    Filtro = new TFiltroCatalogo(this);
    const std::vector<TCartaoDeClasse> cartoes = CartoesDoCatalogo();
    for (const TCartaoDeClasse& c : cartoes) {
        TLinhaCatalogo linha;
        linha.Indice = c.Classe;
        linha.Cardinalidade = static_cast<int>(c.Notas.size());
        linha.Nome = QString::fromStdString(c.Nome);
        linha.Vetor = TextoDoVetor(c.VetorIntervalar);
        // Every common name of the class, of both its A and B forms, as the
        // engine's catalogue gives them.
        QStringList nomes;
        for (const std::string& n : c.NomesComuns) nomes << QString::fromStdString(n);
        linha.NomesComuns = SemAcentos(nomes.join(QStringLiteral(" | ")));

        auto item = [](const QString& texto, const QVariant& ordem) {
            auto* i = new QStandardItem(texto);
            i->setEditable(false);
            i->setData(ordem, PapelOrdem);
            return i;
        };
        const int complemento = ProcurarClasse(c.Complemento);
        QList<QStandardItem*> itens = {
            item(linha.Nome, c.Classe),
            item(TextoDasNotas(c.FormaPrima), TextoDasNotas(c.FormaPrima)),
            item(linha.Vetor, linha.Vetor),
            item(c.ParceiroZ ? QString::fromStdString(*c.ParceiroZ) : QString(),
                 c.ParceiroZ ? ProcurarClasse(*c.ParceiroZ) : 1000),
            item(QString::fromStdString(c.Complemento), complemento),
            item(QString::number(c.Membros), c.Membros),
            item(nomes.join(QStringLiteral("; ")), nomes.join(QStringLiteral("; "))),
        };
        itens[ColNome]->setData(QVariant::fromValue(QString::fromStdString(c.Nome)), Qt::ToolTipRole);
        itens[ColNomes]->setToolTip(nomes.join(QLatin1Char('\n')));
        itens[ColMembros]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Modelo->appendRow(itens);
        Filtro->Linhas.push_back(linha);
    }
    Filtro->setSourceModel(Modelo);
    Filtro->setSortRole(PapelOrdem);

    Tabela = new QTableView(this);
    Tabela->setObjectName(QStringLiteral("tb_Catalogo"));
    Tabela->setModel(Filtro);
    Tabela->setSortingEnabled(true);
    Tabela->sortByColumn(ColNome, Qt::AscendingOrder);
    Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->setAlternatingRowColors(true);
    Tabela->verticalHeader()->hide();
    Tabela->verticalHeader()->setDefaultSectionSize(Tabela->fontMetrics().height() + 8);
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Tabela->setToolTip(QStringLiteral("duplo clique: carregar a forma prima na calculadora como um novo conjunto"));
    Tabela->resizeColumnsToContents();
    Tabela->setWordWrap(false);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Tamanho:"), this));
    filtros->addWidget(cb_Tamanho);
    filtros->addWidget(txt_Busca, 1);
    filtros->addWidget(txt_Contagem);
    auto* leiaute = new QVBoxLayout(this);
    leiaute->addLayout(filtros);
    leiaute->addWidget(Tabela, 1);

    connect(cb_Tamanho, &QComboBox::currentIndexChanged, this, &TTabelaCatalogo::Filtrar);
    connect(txt_Busca, &QLineEdit::textChanged, this, &TTabelaCatalogo::Filtrar);
    connect(Tabela, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        // 0-1, the empty class, loads as a cleared display.
        emit ConjuntoPedido(FormaPrimaDaLinha(i.row()));
    });
    Filtrar();
}

std::vector<int> TTabelaCatalogo::FormaPrimaDaLinha(int linhaVisivel) const {
    const QModelIndex i = Filtro->mapToSource(Filtro->index(linhaVisivel, 0));
    if (!i.isValid()) return {};
    return NotasDaMascara(Catalogo()[static_cast<std::size_t>(Filtro->Linhas[static_cast<std::size_t>(i.row())].Indice)].FormaPrima);
}

void TTabelaCatalogo::Filtrar() {
    Filtro->Filtrar(cb_Tamanho->currentData().toInt(), txt_Busca->text());
    const int n = Filtro->rowCount();
    txt_Contagem->setText(n == 1 ? QStringLiteral("1 classe") : QStringLiteral("%1 classes").arg(n));
}
