#include "JanelaSaida.h"

#include <QCloseEvent>
#include <QFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

TJSaida::TJSaida(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("TJSaida"));
    setWindowTitle(QStringLiteral("Saída"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    QFont fonte(QStringLiteral("Liberation Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPixelSize(20);
    Memo1->setFont(fonte);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setUndoRedoEnabled(true);
    // The text field fills the window.
    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(Memo1);
    resize(660, 420);
}

void TJSaida::closeEvent(QCloseEvent* evento) {
    evento->accept();
    emit Fechada();
}

bool TJSaida::Vazia() const { return Memo1->document()->isEmpty(); }

QString TJSaida::Texto() const {
    QString t = Memo1->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

void TJSaida::Limpar() {
    Memo1->clear();
    PontoSeguinte = QTextCursor();
    AncoraGuardada = PosicaoGuardada = -1;
}

void TJSaida::Inserir(const std::string& texto) {
    QString t = QString::fromStdString(texto);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (t.isEmpty()) return;

    QTextCursor visivel = Memo1->textCursor();
    const bool selecao = visivel.hasSelection();
    int ponto = visivel.position();
    // Several lines written while the same selection stands follow each other.
    if (selecao && !PontoSeguinte.isNull() && visivel.anchor() == AncoraGuardada && visivel.position() == PosicaoGuardada)
        ponto = PontoSeguinte.position();

    const int ancora = visivel.anchor();
    const int posicao = visivel.position();
    QTextCursor c(Memo1->document());
    c.setPosition(ponto);
    c.insertText(t);
    const int tamanho = c.position() - ponto;

    if (!selecao) {
        c.setPosition(ponto + tamanho);
        Memo1->setTextCursor(c);
        PontoSeguinte = QTextCursor();
        AncoraGuardada = PosicaoGuardada = -1;
        return;
    }
    // Keep the same characters selected: an end after the new text, or the
    // start of the selection standing where the text went in, moves along.
    const int inicio = std::min(ancora, posicao), fim = std::max(ancora, posicao);
    auto mover = [&](int p) {
        if (p > ponto) return p + tamanho;
        if (p == ponto && p == inicio && inicio != fim) return p + tamanho;
        return p;
    };
    QTextCursor s(Memo1->document());
    s.setPosition(mover(ancora));
    s.setPosition(mover(posicao), QTextCursor::KeepAnchor);
    Memo1->setTextCursor(s);
    PontoSeguinte = QTextCursor(Memo1->document());
    PontoSeguinte.setPosition(ponto + tamanho);
    AncoraGuardada = s.anchor();
    PosicaoGuardada = s.position();
}

void TJSaida::AcrescentarLinhas(const QStringList& linhas) {
    if (linhas.isEmpty()) return;
    QTextCursor c(Memo1->document());
    c.movePosition(QTextCursor::End);
    QString t;
    if (!Vazia() && !Texto().endsWith(QLatin1Char('\n'))) t += QLatin1Char('\n');
    for (const QString& l : linhas) t += l + QLatin1Char('\n');
    c.insertText(t);
}
