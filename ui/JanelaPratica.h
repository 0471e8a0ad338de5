#pragma once
// The practice window: questions of the kinds and level chosen, answered by
// typing, on its piano or with the computer keyboard's piano letters,
// checked and explained by the exercises' engine; the running score per
// kind is kept in the preferences from one use to the next, and a sheet of
// questions with the answers on a page of their own can be printed.
#include <QWidget>
#include <array>

#include "exercicios/Exercicios.h"
#include "exercicios/Placar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextBrowser;
class QPrinter;

// The sheet as a document: the questions, then on a new page the answers.
QString HtmlDaFolha(const TPedidoDeExercicios& pedido);

class TJanelaPratica : public QWidget {
    Q_OBJECT
public:
    explicit TJanelaPratica(QWidget* pai = nullptr);

    // What the controls ask for; the seed is the field's, or a new one
    // written into it.
    TPedidoDeExercicios Pedido();
    const TExercicio& Atual() const { return Questao; }
    const TPlacar& Placar() const { return Pontos; }

    void NovaQuestao();
    // Checks the answer field against the question shown.
    void Corrigir();
    // Adds a note to the answer, as the piano does.
    void AcrescentarNota(int nota);
    void ImprimirFolha();
    bool ImprimirFolha(QPrinter& impressora);
    void ZerarPlacar();

    std::array<QCheckBox*, 8> cb_Tipos{};
    QComboBox* cb_Nivel = nullptr;
    QLineEdit* txt_Semente = nullptr;
    QSpinBox* sp_Quantos = nullptr;
    QLabel* lb_Pergunta = nullptr;
    QLineEdit* txt_Resposta = nullptr;
    QPushButton* bt_Corrigir = nullptr;
    QPushButton* bt_Nova = nullptr;
    QPushButton* bt_Imprimir = nullptr;
    QPushButton* bt_Zerar = nullptr;
    QTextBrowser* txt_Explicacao = nullptr;
    QLabel* lb_Placar = nullptr;

signals:
    void NotaTocada(int nota);

protected:
    void changeEvent(QEvent* evento) override;

private:
    void EscreverTextos();
    void MostrarPlacar();
    void CarregarPlacar();
    void GuardarPlacar() const;

    TExercicio Questao;
    int Indice = 0;
    bool Respondida = false;
    TPlacar Pontos;
    QLabel* lb_Tipos = nullptr;
    QLabel* lb_Nivel = nullptr;
    QLabel* lb_Semente = nullptr;
    QLabel* lb_Quantos = nullptr;
    QLabel* lb_Resposta = nullptr;
};
