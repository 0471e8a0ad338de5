#pragma once
// The catalogue tab of the class window: every set class in a table that the
// user narrows by size and by typing, sorts by any column, and loads into the
// calculator with a double click, or Enter or Space on a row.
#include <QSortFilterProxyModel>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// The texts of the class window and of this table: notes separated by
// blanks ("0 4 7"), and an interval vector as the Vi key writes it, one
// character a count ("001110"; 10 to 12 are A to C).
QString TextoDasNotas(const std::vector<int>& notas);
QString TextoDoVetor(const std::array<int, 6>& vetor);

// One row of the table, as the filter reads it.
struct TLinhaCatalogo {
    int Indice = 0;  // in the engine's catalogue
};

// Rows of the size chosen that match the text typed, by the engine's search
// (ProcurarNoCatalogo).
class TFiltroCatalogo : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    std::vector<TLinhaCatalogo> Linhas;  // by source row
    void Filtrar(int cardinalidade, const QString& texto);  // cardinalidade < 0: every size

protected:
    bool filterAcceptsRow(int linha, const QModelIndex& pai) const override;

private:
    std::array<bool, 224> Aceitas{};  // by catalogue index
};

class TTabelaCatalogo : public QWidget {
    Q_OBJECT
public:
    explicit TTabelaCatalogo(QWidget* pai = nullptr);

    QComboBox* cb_Tamanho;
    QLineEdit* txt_Busca;
    QLabel* txt_Contagem;
    QTableView* Tabela;
    TFiltroCatalogo* Filtro;
    QStandardItemModel* Modelo;

    // The prime form (the program's own) of the row shown at that place.
    std::vector<int> FormaPrimaDaLinha(int linhaVisivel) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

signals:
    // A row was double-clicked, or Enter or Space pressed on it: its prime form goes into the calculator.
    void ConjuntoPedido(const std::vector<int>& notas);

private:
    void Filtrar();
};
