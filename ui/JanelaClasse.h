#pragma once
// The class window: the set the calculator holds on a clock face, the card of
// its set class, its comparison with the result Y, and the catalogue of every
// class.  It follows the calculator: the main window hands it the display's
// working strings after every key, and it asks the main window to enter notes
// (a click on the face, a double click in the catalogue) through the same
// keys as the piano, so the log and the note echo follow as they always do.
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "classes/Classes.h"
#include "classes/Texto.h"
#include "classes/ConjuntosDoVisor.h"  // LerConjuntoDoVisor, LerResultadoDoVisor

class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TMostrador;
class TTabelaCatalogo;
class TBarrasDft;
class TAbaSerie;


class TJanelaClasse : public QWidget {
    Q_OBJECT
public:
    explicit TJanelaClasse(QWidget* pai = nullptr);
    ~TJanelaClasse() override;

    // The calculator's entered set X, expression and result Y, as its working
    // strings hold them.  Y counts only when it is a set: the value of a
    // chain of transformations, a normal or prime form.
    void Acompanhar(const std::string& entrada, const std::string& expressao, const std::string& resultado);
    void MostrarConjunto();  // the face and card tab
    void MostrarCatalogo();

    // What is shown, for the tests.
    const std::vector<int>& NotasX() const { return DadasX; }
    std::optional<TMascara> X, Y;
    QString Campo(const char* nome) const;  // text of a card or comparison field

    QTabWidget* Abas;
    TMostrador* Mostrador;
    TTabelaCatalogo* Tabela;
    QPushButton* bt_Passos;
    QPushButton* bt_Copiar;
    QGroupBox* gb_Cartao;
    QGroupBox* gb_Comparacao;
    QWidget* pnComparacao;  // the comparison's column, shown only when there is a Y
    QLabel* txt_Legenda;
    TBarrasDft* Dft;
    TAbaSerie* Serie;  // the "Série" tab

    // The card of X as plain text, one field per line.
    QString TextoDoCartaoAtual() const;

signals:
    void NotaPedida(int nota);
    // A note of a row form being played (the "Série" tab).
    void NotaTocada(int nota);
    void ConjuntoPedido(const std::vector<int>& notas);
    // "Passo a passo": the lines to write into the output log as one block.
    void PassosPedidos(const QStringList& linhas);

protected:
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QLabel* NovoCampo(QFormLayout* leiaute, const char* nome, const QString& rotulo, const QString& dica);
    // The card or comparison field of that object name (nullptr if none), and its text set.
    QLabel* CampoChamado(const char* nome) const;
    void DefinirCampo(const char* nome, const QString& texto);
    void Redesenhar();
    // The values (or none), labels and hints of one column's rows from the model.
    void MostrarCampos(const char* prefixo, const std::vector<TCampo>& campos, bool comValores);
    void PreencherCartao();
    void PreencherComparacao();
    void AtualizarLegenda();

    std::vector<int> DadasX;   // X as entered, repetitions kept
    std::vector<int> DadasY;   // Y as the display shows it
    std::vector<QLabel*> Campos;
    std::vector<QWidget*> LinhasDaComparacao;
};
