#pragma once
// The output window: the log the operations write to, shown in an editable
// text field.  The user may edit and select freely; a line written by an
// operation goes in at the insertion point and never replaces a selection.
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>

#include "operations/Saida.h"

class TJSaida : public QWidget, public TSaida {
    Q_OBJECT
public:
    explicit TJSaida(QWidget* pai = nullptr);

    // TSaida: text from the operations, lines ended by CR LF.
    void Inserir(const std::string& texto) override;
    bool Vazia() const override;

    // The log with "\n" line ends, every character kept (non-breaking spaces
    // too, which the widget's plain-text export would turn into blanks).
    QString Texto() const;
    void Limpar() override;
    // Adds whole lines at the end of the log, after a line break if the log
    // does not end with one.
    void AcrescentarLinhas(const QStringList& linhas);

    QPlainTextEdit* Memo1;

signals:
    // The user closed the window.
    void Fechada();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    // Where the operations' last line ended, while the user keeps a selection:
    // the following lines go after it, in the order written.
    QTextCursor PontoSeguinte;
    int AncoraGuardada = -1;
    int PosicaoGuardada = -1;
};
