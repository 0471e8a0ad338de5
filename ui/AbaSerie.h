#pragma once
// The class window's "Série" tab: when X is a twelve-tone row, its matrix
// with the 48 forms labelled around it, the row's card (intervals, segment
// classes, combinatoriality) and the row drawn on the clock face as a path.
// A click on a label plays that form; "Entrar na calculadora" then puts it
// into the calculator through the piano keys, like every other way in.
// Everything shown comes from the engine's row card.
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "classes/Serie.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TMostrador;

class TAbaSerie : public QWidget {
    Q_OBJECT
public:
    explicit TAbaSerie(QWidget* pai = nullptr);

    // The row to show, or nothing when X is not one.
    void Definir(const std::optional<TSerie>& serie);
    // Selects a form and plays it, as a click on its label does.
    void EscolherForma(TForma forma);

    // What is shown, for the tests.
    const std::optional<TCartaoDeSerie>& Cartao() const { return CartaoAtual; }
    const std::optional<TForma>& FormaEscolhida() const { return Escolhida; }
    // The label of each form around the matrix, by IndiceDaForma.
    std::array<QToolButton*, kFormasDaSerie> Rotulos{};
    std::array<std::array<QLabel*, 12>, 12> Celulas{};
    // A cell lies on a form combinatorial with the row.
    bool Destacada(int linha, int coluna) const;
    // The text of a field of the card by its label ("Intervalos").
    QString Campo(const QString& rotulo) const;

    TMostrador* Mostrador;
    QLabel* txt_Aviso;       // what to do when X is not a row
    QLabel* txt_Escolhida;   // the chosen form and its notes
    QPushButton* bt_Entrar;
    QLabel* txt_Silencio;    // why a form played is not heard
    // Why the notes played would not be heard ("" when they would): asked
    // each time a form is played.
    std::function<QString()> PorQueNaoSoa;
    QWidget* pnSerie;        // everything but the notice

signals:
    // One note of the form being played, every half second.
    void NotaTocada(int nota);
    void ConjuntoPedido(const std::vector<int>& notas);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Preencher();
    void Colorir();
    void TocarProxima();

    // The label buttons by place: I above, P left, R right, RI below, 12 each.
    std::array<QToolButton*, kFormasDaSerie> Posicoes{};
    std::optional<TCartaoDeSerie> CartaoAtual;
    std::optional<TForma> Escolhida;
    std::vector<int> Tocando;  // the notes still to play
    QTimer* Relogio;
    QFormLayout* Campos;
    std::vector<QLabel*> Valores;
};
