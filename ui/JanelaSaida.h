#pragma once
// The output window: the log the operations write to, shown in an editable
// text field.  The user may edit and select freely; a line written by an
// operation goes in at the insertion point and never replaces a selection.
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>
#include <functional>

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
    // Empties the log as one edit that Ctrl+Z in the window takes back.
    void Limpar() override;
    // Runs a clearing of the log (the calculator's, which empties it and may
    // write the new header) as one step of the window's undo; the log that
    // is left counts as unchanged.
    void LimparDesfazivel(const std::function<void()>& limpeza);
    // Adds whole lines at the end of the log, after a line break if the log
    // does not end with one.  The last line gets no line break of its own, so
    // a saved log opened into an empty window is saved again byte for byte.
    void AcrescentarLinhas(const QStringList& linhas);

    // Lines written or edits made since the log was last saved or opened.
    bool Alterada() const;
    void MarcarSalva();

    // The width that shows a line of 78 characters of the log's font whole,
    // with the scroll bar: the listings and tables are laid out for 78.
    int LarguraParaColunas(int colunas) const;

    QPlainTextEdit* Memo1;

signals:
    // The user closed the window.
    void Fechada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    // Brings the text from `inicio` to `fim` into view, its start first when
    // it is taller than the window, leaving the user's cursor and selection
    // alone.  Texts written one after the other in the same event (the lines
    // of a listing) are shown together once the event is over; a hidden
    // window shows them when it is shown.
    void MostrarTrecho(int inicio, int fim);
    // The log's last line has text and no line end (a file opened without
    // one, or text the user typed): what is written next starts a new line.
    bool TerminaSemFimDeLinha() const;
    void Rolar();
    int TrechoInicio = -1, TrechoFim = -1;
    bool RolagemMarcada = false;

    // Where the operations' last line ended, while the user keeps a selection:
    // the following lines go after it, in the order written.
    QTextCursor PontoSeguinte;
    // The last line written when it was an "Original:" header: what is
    // written right after it later belongs to it.
    QTextCursor CabecalhoInicio, CabecalhoFim;
    int AncoraGuardada = -1;
    int PosicaoGuardada = -1;
};
