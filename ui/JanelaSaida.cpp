#include "ui/JanelaSaida.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "arquivos/FormaDoLog.h"

TJSaida::TJSaida(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("TJSaida"));
    setWindowTitle(tr("Saída"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(windowTitle());
    QFont fonte(QStringLiteral("Liberation Mono"));
    fonte.setStyleHint(QFont::Monospace);
    fonte.setPixelSize(20);
    Memo1->setFont(fonte);
    // The log is a fixed-width text: the tables, matrices and worked steps
    // are laid out in columns and lose their shape when wrapped.  A long
    // line scrolls sideways instead.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setUndoRedoEnabled(true);
    // The text field fills the window.
    auto* leiaute = new QVBoxLayout(this);
    leiaute->setContentsMargins(0, 0, 0, 0);
    leiaute->addWidget(Memo1);
    resize(LarguraParaColunas(78), 420);
}

int TJSaida::LarguraParaColunas(int colunas) const {
    const QFontMetrics medida(Memo1->font());
    const int texto = medida.horizontalAdvance(QString(colunas, QLatin1Char('M')));
    const int margens = 2 * static_cast<int>(std::ceil(Memo1->document()->documentMargin()));
    // The caret at the end of a full line must not push it to a second one.
    const int cursor = Memo1->cursorWidth() + 2;
    return texto + margens + cursor + 2 * Memo1->frameWidth() + Memo1->verticalScrollBar()->sizeHint().width();
}

void TJSaida::closeEvent(QCloseEvent* evento) {
    evento->accept();
    emit Fechada();
}

void TJSaida::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // Lines written while the window was hidden are the ones to see.
    if (TrechoInicio >= 0) Rolar();
}

void TJSaida::MostrarTrecho(int inicio, int fim) {
    if (TrechoInicio < 0) {
        TrechoInicio = inicio;
        TrechoFim = fim;
    } else {
        TrechoInicio = std::min(TrechoInicio, inicio);
        TrechoFim = std::max(TrechoFim, fim);
    }
    if (!isVisible() || RolagemMarcada) return;
    RolagemMarcada = true;
    QMetaObject::invokeMethod(this, &TJSaida::Rolar, Qt::QueuedConnection);
}

void TJSaida::Rolar() {
    RolagemMarcada = false;
    if (TrechoInicio < 0 || !isVisible()) return;
    const int ultima = Memo1->document()->characterCount() - 1;
    const int inicio = std::clamp(TrechoInicio, 0, ultima);
    const int fim = std::clamp(TrechoFim, 0, ultima);
    TrechoInicio = TrechoFim = -1;
    // The widget scrolls to its cursor: move it to the end of the text, then
    // to its start, and give the user's cursor back without scrolling again.
    const QTextCursor doUsuario = Memo1->textCursor();
    QTextCursor c(Memo1->document());
    c.setPosition(fim);
    Memo1->setTextCursor(c);
    c.setPosition(inicio);
    Memo1->setTextCursor(c);
    QScrollBar* v = Memo1->verticalScrollBar();
    QScrollBar* h = Memo1->horizontalScrollBar();
    const int valorV = v->value(), valorH = h->value();
    Memo1->setTextCursor(doUsuario);
    v->setValue(valorV);
    h->setValue(valorH);
}

bool TJSaida::Alterada() const { return Memo1->document()->isModified(); }

void TJSaida::MarcarSalva() { Memo1->document()->setModified(false); }

bool TJSaida::Vazia() const { return Memo1->document()->isEmpty(); }

QString TJSaida::Texto() const {
    QString t = Memo1->document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

void TJSaida::Limpar() {
    // Not QPlainTextEdit::clear(), which forgets the undo history.
    QTextCursor tudo(Memo1->document());
    tudo.select(QTextCursor::Document);
    tudo.removeSelectedText();
    PontoSeguinte = QTextCursor();
    AncoraGuardada = PosicaoGuardada = -1;
    TrechoInicio = TrechoFim = -1;
    CabecalhoInicio = CabecalhoFim = QTextCursor();
}

void TJSaida::LimparDesfazivel(const std::function<void()>& limpeza) {
    // Every change between the two ends of the block, from whatever cursor,
    // is one step of the document's undo.
    QTextCursor bloco(Memo1->document());
    bloco.beginEditBlock();
    limpeza();
    bloco.endEditBlock();
    MarcarSalva();
}

bool TJSaida::TerminaSemFimDeLinha() const {
    // Looked up in place: the log may be a whole opened file, not worth
    // copying to read one character.
    const QTextDocument* doc = Memo1->document();
    const int fim = doc->characterCount() - 1;  // the last one is the document's own end
    if (fim <= 0) return false;
    const QChar c = doc->characterAt(fim - 1);
    return c != QChar::ParagraphSeparator && c != QChar::LineSeparator;
}

void TJSaida::Inserir(const std::string& texto) {
    if (texto.empty()) return;
    QTextCursor visivel = Memo1->textCursor();
    const bool selecao = visivel.hasSelection();
    int ponto = visivel.position();
    // Several lines written while the same selection stands follow each other.
    if (selecao && !PontoSeguinte.isNull() && visivel.anchor() == AncoraGuardada && visivel.position() == PosicaoGuardada)
        ponto = PontoSeguinte.position();

    const bool noFim = ponto == Memo1->document()->characterCount() - 1;
    const QString t = QString::fromStdString(TextoParaOLog(texto, noFim && TerminaSemFimDeLinha()));
    if (t.isEmpty()) return;

    // A result that follows its own "Original:" header, written on an
    // earlier key (a listing completed later), is shown together with it.
    int mostrarDesde = ponto;
    if (!CabecalhoInicio.isNull() && CabecalhoFim.position() == ponto) mostrarDesde = CabecalhoInicio.position();

    const int ancora = visivel.anchor();
    const int posicao = visivel.position();
    QTextCursor c(Memo1->document());
    c.setPosition(ponto);
    c.insertText(t);
    const int tamanho = c.position() - ponto;

    const bool cabecalho = t.startsWith(QLatin1String("Original:")) || t.startsWith(QLatin1String("\nOriginal:"));
    if (cabecalho) {
        CabecalhoInicio = QTextCursor(Memo1->document());
        CabecalhoInicio.setPosition(ponto);
        CabecalhoFim = QTextCursor(Memo1->document());
        CabecalhoFim.setPosition(ponto + tamanho);
    } else {
        CabecalhoInicio = CabecalhoFim = QTextCursor();
    }

    if (!selecao) {
        c.setPosition(ponto + tamanho);
        Memo1->setTextCursor(c);
        PontoSeguinte = QTextCursor();
        AncoraGuardada = PosicaoGuardada = -1;
        MostrarTrecho(mostrarDesde, ponto + tamanho);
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
    MostrarTrecho(mostrarDesde, ponto + tamanho);
}

void TJSaida::AcrescentarLinhas(const QStringList& linhas) {
    if (linhas.isEmpty()) return;
    QTextCursor c(Memo1->document());
    c.movePosition(QTextCursor::End);
    const int inicio = c.position();
    QString t;
    if (TerminaSemFimDeLinha()) t += QLatin1Char('\n');
    t += linhas.join(QLatin1Char('\n'));
    c.insertText(t);
    MostrarTrecho(inicio, c.position());
}
