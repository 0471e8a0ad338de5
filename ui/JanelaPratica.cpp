// The practice window.  The engine asks, reads and checks; the window only
// shows the question, takes the answer and keeps the score.
#include "ui/JanelaPratica.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "exercicios/Gerador.h"
#include "idiomas/Idiomas.h"
#include "ui/Geometria.h"  // Preferencias
#include "ui/Mostrador.h"  // NomeDaNota
#include "ui/TeclaPiano.h"

namespace {

// Builds the QString from an explicit length, so the view need not end in a null character.
QString Q(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// Escapes each line on its own before joining with <br>, so engine text can never inject markup;
// an empty vector gives an empty string.
QString Linhas(const std::vector<std::string>& linhas) {
    QStringList l;
    for (const auto& s : linhas) l << Q(s).toHtmlEscaped();
    return l.join(QStringLiteral("<br>"));
}

// One octave of keys; with the focus on it, the computer keyboard's bottom
// row plays it too (Z for 0 up to M for 11), as on the main window.
class TPianoDaPratica : public QWidget {
public:
    // The twelve keys take no focus, so the keyboard focus stays on this widget and its
    // keyPressEvent receives the letters; a click on key n adds n to the answer through the
    // window.
    explicit TPianoDaPratica(TJanelaPratica* janela) : QWidget(janela), Janela(janela) {
        setFocusPolicy(Qt::StrongFocus);
        auto* linha = new QHBoxLayout(this);
        linha->setContentsMargins(0, 0, 0, 0);
        linha->setSpacing(1);
        for (int n = 0; n < 12; ++n) {
            // Black keys sit at the pitch classes of the sharps counted from 0 (1, 3, 6, 8, 10);
            // every other index is a white key.
            const bool preta = n == 1 || n == 3 || n == 6 || n == 8 || n == 10;
            auto* tecla = new TTeclaPiano(preta, this);
            tecla->setObjectName(QStringLiteral("TeclaPratica%1").arg(n));
            tecla->setFocusPolicy(Qt::NoFocus);
            tecla->setToolTip(QStringLiteral("%1 – %2 (%3)").arg(n).arg(NomeDaNota(n)).arg(LetraDaNota(n)));
            tecla->setAccessibleName(QStringLiteral("%1 %2").arg(n).arg(NomeDaNota(n)));
            connect(tecla, &QAbstractButton::clicked, janela, [janela, n] { janela->AcrescentarNota(n); });
            linha->addWidget(tecla);
        }
    }

protected:
    // A single typed character is mapped by NotaDoTeclado (−1 for a character that is not a piano
    // letter).
    void keyPressEvent(QKeyEvent* e) override {
        const int nota = e->text().size() == 1 ? NotaDoTeclado(e->text().front()) : -1;
        // Ctrl and Alt combinations are handed on unchanged, so menu and window shortcuts still
        // reach their targets while the piano has the focus.
        if (nota >= 0 && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            Janela->AcrescentarNota(nota);
        else
            QWidget::keyPressEvent(e);
    }

private:
    TJanelaPratica* Janela;
};

// The score as kept in the preferences: counts from a file a user may have
// edited, so each is held to what a score can be.
constexpr int kMaximoDaContagem = 1000000000;

}  // namespace

// Generates the exercises once and uses the same vector for both lists, so answer number k always
// belongs to question k.
QString HtmlDaFolha(const TPedidoDeExercicios& pedido) {
    const std::vector<TExercicio> exercicios = GerarExercicios(pedido);
    QString html = QStringLiteral("<html><body>");
    html += QStringLiteral("<h2>%1</h2>")
                .arg(Q(Formatar(Traduzir("Exercícios: nível {1}, semente {2}"),
                                {std::to_string(pedido.Nivel), std::to_string(pedido.Semente)}))
                         .toHtmlEscaped());
    html += QStringLiteral("<ol>");
    // The two line breaks after each question leave room on the page to write the answer.
    for (const auto& e : exercicios) html += QStringLiteral("<li>%1<br><br></li>").arg(Q(e.Pergunta).toHtmlEscaped());
    html += QStringLiteral("</ol>");
    // The answers on a page of their own, for the teacher to keep apart.
    html += QStringLiteral("<h2 style=\"page-break-before: always\">%1</h2><ol>").arg(Q(Traduzir("Respostas")).toHtmlEscaped());
    for (const auto& e : exercicios) html += QStringLiteral("<li>%1</li>").arg(Q(e.Resposta).toHtmlEscaped());
    html += QStringLiteral("</ol></body></html>");
    return html;
}

TJanelaPratica::TJanelaPratica(QWidget* pai) : QWidget(pai, Qt::Window) {
    setObjectName(QStringLiteral("JanelaPratica"));
    auto* coluna = new QVBoxLayout(this);

    auto* escolha = new QGridLayout;
    lb_Tipos = new QLabel(this);
    escolha->addWidget(lb_Tipos, 0, 0, Qt::AlignTop);
    auto* tipos = new QGridLayout;
    const auto definicoes = TiposDeExercicio();
    // Assumes TiposDeExercicio() yields no more entries than cb_Tipos holds; boxes are laid out
    // four to a row, so entry 5 goes to row 1, column 1.
    for (std::size_t i = 0; i < definicoes.size(); ++i) {
        cb_Tipos[i] = new QCheckBox(this);
        cb_Tipos[i]->setObjectName(QStringLiteral("cb_Tipo_") + Q(definicoes[i].Codigo));
        // The boxes are checked here, before their toggled signals are connected below, so
        // building the window starts no question series.
        cb_Tipos[i]->setChecked(true);
        tipos->addWidget(cb_Tipos[i], static_cast<int>(i / 4), static_cast<int>(i % 4));
    }
    escolha->addLayout(tipos, 0, 1, 1, 3);
    lb_Nivel = new QLabel(this);
    cb_Nivel = new QComboBox(this);
    cb_Nivel->setObjectName(QStringLiteral("cb_Nivel"));
    lb_Nivel->setBuddy(cb_Nivel);
    escolha->addWidget(lb_Nivel, 1, 0);
    escolha->addWidget(cb_Nivel, 1, 1);
    lb_Semente = new QLabel(this);
    txt_Semente = new QLineEdit(this);
    txt_Semente->setObjectName(QStringLiteral("txt_Semente"));
    lb_Semente->setBuddy(txt_Semente);
    escolha->addWidget(lb_Semente, 1, 2);
    escolha->addWidget(txt_Semente, 1, 3);
    coluna->addLayout(escolha);

    lb_Pergunta = new QLabel(this);
    lb_Pergunta->setObjectName(QStringLiteral("lb_Pergunta"));
    lb_Pergunta->setWordWrap(true);
    lb_Pergunta->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont grande = lb_Pergunta->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.2);
    lb_Pergunta->setFont(grande);
    coluna->addWidget(lb_Pergunta);

    auto* resposta = new QHBoxLayout;
    lb_Resposta = new QLabel(this);
    txt_Resposta = new QLineEdit(this);
    txt_Resposta->setObjectName(QStringLiteral("txt_Resposta"));
    lb_Resposta->setBuddy(txt_Resposta);
    bt_Corrigir = new QPushButton(this);
    bt_Corrigir->setObjectName(QStringLiteral("bt_Corrigir"));
    bt_Corrigir->setDefault(true);
    bt_Nova = new QPushButton(this);
    bt_Nova->setObjectName(QStringLiteral("bt_Nova"));
    resposta->addWidget(lb_Resposta);
    resposta->addWidget(txt_Resposta, 1);
    resposta->addWidget(bt_Corrigir);
    resposta->addWidget(bt_Nova);
    coluna->addLayout(resposta);
    auto* piano = new TPianoDaPratica(this);
    piano->setObjectName(QStringLiteral("pnPianoPratica"));
    coluna->addWidget(piano);

    txt_Explicacao = new QTextBrowser(this);
    txt_Explicacao->setObjectName(QStringLiteral("txt_Explicacao"));
    coluna->addWidget(txt_Explicacao, 1);

    auto* rodape = new QHBoxLayout;
    lb_Placar = new QLabel(this);
    lb_Placar->setObjectName(QStringLiteral("lb_Placar"));
    lb_Placar->setWordWrap(true);
    rodape->addWidget(lb_Placar, 1);
    bt_Zerar = new QPushButton(this);
    bt_Zerar->setObjectName(QStringLiteral("bt_Zerar"));
    lb_Quantos = new QLabel(this);
    sp_Quantos = new QSpinBox(this);
    sp_Quantos->setObjectName(QStringLiteral("sp_Quantos"));
    sp_Quantos->setRange(1, 100);
    sp_Quantos->setValue(10);
    lb_Quantos->setBuddy(sp_Quantos);
    bt_Imprimir = new QPushButton(this);
    bt_Imprimir->setObjectName(QStringLiteral("bt_Imprimir"));
    rodape->addWidget(bt_Zerar);
    rodape->addWidget(lb_Quantos);
    rodape->addWidget(sp_Quantos);
    rodape->addWidget(bt_Imprimir);
    coluna->addLayout(rodape);

    connect(bt_Corrigir, &QPushButton::clicked, this, &TJanelaPratica::Corrigir);
    connect(txt_Resposta, &QLineEdit::returnPressed, this, &TJanelaPratica::Corrigir);
    connect(bt_Nova, &QPushButton::clicked, this, &TJanelaPratica::NovaQuestao);
    connect(bt_Imprimir, &QPushButton::clicked, this, qOverload<>(&TJanelaPratica::ImprimirFolha));
    connect(bt_Zerar, &QPushButton::clicked, this, &TJanelaPratica::ZerarPlacar);
    // A new choice starts a new series of questions.
    for (QCheckBox* c : cb_Tipos) connect(c, &QCheckBox::toggled, this, [this] { Indice = 0; NovaQuestao(); });
    connect(cb_Nivel, &QComboBox::activated, this, [this] { Indice = 0; NovaQuestao(); });
    // editingFinished also fires when the field merely loses focus; only a real edit restarts the
    // series, and clearing the modified flag stops the next focus loss from restarting it again.
    connect(txt_Semente, &QLineEdit::editingFinished, this, [this] {
        if (txt_Semente->isModified()) {
            txt_Semente->setModified(false);
            Indice = 0;
            NovaQuestao();
        }
    });

    // Order matters: EscreverTextos fills the level combo before it is indexed (kNivelPadrao
    // counts from 1), and NovaQuestao comes last because it reads every control through Pedido.
    EscreverTextos();
    cb_Nivel->setCurrentIndex(kNivelPadrao - 1);
    CarregarPlacar();
    MostrarPlacar();
    NovaQuestao();
    resize(720, 560);
}

void TJanelaPratica::EscreverTextos() {
    setWindowTitle(tr("Praticar"));
    lb_Tipos->setText(tr("Tipos:"));
    const auto definicoes = TiposDeExercicio();
    for (std::size_t i = 0; i < definicoes.size(); ++i) cb_Tipos[i]->setText(Q(::Traduzir(definicoes[i].Nome)));
    lb_Nivel->setText(tr("&Nível:"));
    // The combo is cleared and refilled with translated labels, so its selection is saved first;
    // on the first call the combo is empty, the index is −1 and nothing is restored.
    const int nivel = cb_Nivel->currentIndex();
    cb_Nivel->clear();
    for (const TNivel& n : Niveis())
        cb_Nivel->addItem(n.Inversao ? tr("%1: %2 a %3 notas, com inversão").arg(n.Numero).arg(n.MenorTamanho).arg(n.MaiorTamanho)
                                     : tr("%1: %2 a %3 notas, sem inversão").arg(n.Numero).arg(n.MenorTamanho).arg(n.MaiorTamanho));
    if (nivel >= 0) cb_Nivel->setCurrentIndex(nivel);
    lb_Semente->setText(tr("&Semente:"));
    txt_Semente->setToolTip(tr("A mesma semente dá as mesmas questões aqui, no terminal e na página"));
    lb_Resposta->setText(tr("&Resposta:"));
    txt_Resposta->setPlaceholderText(tr("como 0 3 7, (037), 4-Z15, <001110>, T7I ou nenhuma"));
    bt_Corrigir->setText(tr("&Corrigir"));
    bt_Nova->setText(tr("&Nova questão"));
    bt_Zerar->setText(tr("&Zerar placar"));
    lb_Quantos->setText(tr("&Questões:"));
    bt_Imprimir->setText(tr("&Imprimir folha ..."));
    MostrarPlacar();
}

void TJanelaPratica::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::LanguageChange) {
        EscreverTextos();
        // The question is the engine's text, in the language it was made in.
        const int indice = Indice;
        // NovaQuestao has already advanced Indice past the shown question, so stepping back one
        // regenerates that same question in the new language. With question 3 shown, Indice is 4:
        // it becomes 3, NovaQuestao makes question 3 and leaves 4, and max(4, 4) keeps 4.
        Indice = std::max(0, Indice - 1);
        NovaQuestao();
        Indice = std::max(indice, Indice);
    }
    QWidget::changeEvent(evento);
}

TPedidoDeExercicios TJanelaPratica::Pedido() {
    TPedidoDeExercicios p;
    const auto definicoes = TiposDeExercicio();
    for (std::size_t i = 0; i < definicoes.size(); ++i)
        if (cb_Tipos[i]->isChecked()) p.Tipos.push_back(definicoes[i].Tipo);
    // The combo index counts from 0, while levels count from 1.
    p.Nivel = cb_Nivel->currentIndex() + 1;
    // When the field holds no readable seed, a new one is taken from the clock (0 to 999 999) and
    // written back. Later calls then read that same seed, so the series continues and can be
    // reproduced.
    const auto semente = LerSemente(txt_Semente->text().trimmed().toStdString());
    if (semente) {
        p.Semente = *semente;
    } else {
        p.Semente = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) % 1000000u;
        txt_Semente->setText(QString::number(p.Semente));
    }
    p.Quantos = sp_Quantos->value();
    return p;
}

void TJanelaPratica::NovaQuestao() {
    // The question is chosen by the request and its position in the series; the post-increment
    // makes the next call produce the following question.
    Questao = GerarExercicio(Pedido(), Indice++);
    Respondida = false;
    lb_Pergunta->setText(Q(Questao.Pergunta));
    txt_Resposta->clear();
    txt_Explicacao->clear();
    txt_Resposta->setFocus();
}

// Keeps the numbers space-separated: "0 3" plus 7 gives "0 3 7"; an empty field or one ending in a
// space gets no extra space.
void TJanelaPratica::AcrescentarNota(int nota) {
    QString t = txt_Resposta->text();
    if (!t.isEmpty() && !t.endsWith(QLatin1Char(' '))) t += QLatin1Char(' ');
    txt_Resposta->setText(t + QString::number(nota));
    // Lets the main window sound the note as the note echo does.
    emit NotaTocada(nota);
}

void TJanelaPratica::Corrigir() {
    // A blank answer is ignored outright: nothing is shown and nothing is counted.
    if (txt_Resposta->text().trimmed().isEmpty()) return;
    const TCorrecao c = ::Corrigir(Questao, txt_Resposta->text().toStdString());
    QString html;
    switch (c.Veredito) {
        case TVeredito::Certo:
            html = QStringLiteral("<p><b>%1</b></p>").arg(Q(::Traduzir("Certo.")).toHtmlEscaped());
            if (!c.Diagnostico.empty()) html += QStringLiteral("<p>%1</p>").arg(Linhas(c.Diagnostico));
            break;
        case TVeredito::Errado:
            html = QStringLiteral("<p><b>%1</b></p>").arg(Q(Formatar(::Traduzir("Errado.  Resposta certa: {1}"), {c.RespostaCerta})).toHtmlEscaped());
            if (!c.Diagnostico.empty())
                html += QStringLiteral("<p>%1<br>%2</p>").arg(Q(::Traduzir("Onde a resposta errou:")).toHtmlEscaped(), Linhas(c.Diagnostico));
            // The step lines are escaped and joined with <br> by Linhas; inside <pre> they are
            // turned back into newlines so the steps keep their layout.
            html += QStringLiteral("<p>%1</p><pre>%2</pre>")
                        .arg(Q(::Traduzir("Passo a passo:")).toHtmlEscaped(), Linhas(c.Passos).replace(QStringLiteral("<br>"), QStringLiteral("\n")));
            break;
        case TVeredito::Ilegivel:
            // Not counted: the student tries again.
            html = QStringLiteral("<p>%1</p><p>%2</p>").arg(Linhas(c.Diagnostico), Q(::Traduzir("Tente de novo.")).toHtmlEscaped());
            break;
    }
    txt_Explicacao->setHtml(html);
    // One answer per question counts; a second try after seeing the answer does not.
    if (c.Veredito != TVeredito::Ilegivel && !Respondida) {
        Respondida = true;
        Pontos.Registrar(Questao.Tipo, c.Veredito == TVeredito::Certo);
        // The score is saved after every counted answer, so a crash or abrupt exit loses none of
        // it.
        GuardarPlacar();
        MostrarPlacar();
    }
}

void TJanelaPratica::MostrarPlacar() {
    // Does nothing if the score label has not been built yet.
    if (lb_Placar == nullptr) return;
    QStringList partes;
    for (const auto& d : TiposDeExercicio()) {
        const TContagem& c = Pontos.De(d.Tipo);
        // Only the kinds already practised are listed; the total line is always shown.
        if (c.Feitas > 0) partes << QStringLiteral("%1: %2").arg(Q(::Traduzir(d.Nome)), Q(TPlacar::Resumo(c)));
    }
    lb_Placar->setText(tr("Placar: %1").arg(Q(TPlacar::Resumo(Pontos.Total()))) +
                       (partes.isEmpty() ? QString() : QStringLiteral("\n") + partes.join(QStringLiteral("; "))));
}

void TJanelaPratica::CarregarPlacar() {
    QSettings s = Preferencias();
    for (const auto& d : TiposDeExercicio()) {
        const QString chave = QStringLiteral("Pratica/") + Q(d.Codigo);
        // Clamps each stored count: Feitas to 0..kMaximoDaContagem, and Certas to 0..Feitas. A
        // stored pair of 5 done and 9 right loads as 5 and 5, and a missing or non-numeric key
        // reads as 0.
        const int feitas = std::clamp(s.value(chave + QStringLiteral("/Feitas")).toInt(), 0, kMaximoDaContagem);
        const int certas = std::clamp(s.value(chave + QStringLiteral("/Certas")).toInt(), 0, feitas);
        Pontos.De(d.Tipo) = {certas, feitas};
    }
}

void TJanelaPratica::GuardarPlacar() const {
    QSettings s = Preferencias();
    // Writes every kind, not only the one just answered, so the file always matches the whole
    // score in memory.
    for (const auto& d : TiposDeExercicio()) {
        const QString chave = QStringLiteral("Pratica/") + Q(d.Codigo);
        s.setValue(chave + QStringLiteral("/Feitas"), Pontos.De(d.Tipo).Feitas);
        s.setValue(chave + QStringLiteral("/Certas"), Pontos.De(d.Tipo).Certas);
    }
}

void TJanelaPratica::ZerarPlacar() {
    // Zeroes every kind at once and saves the zeros, so the reset survives the next start.
    Pontos = {};
    GuardarPlacar();
    MostrarPlacar();
}

bool TJanelaPratica::ImprimirFolha(QPrinter& impressora) {
    QTextDocument documento;
    // Pedido may write a fresh seed into the field when it is empty, so the printed sheet's seed
    // is the one left showing.
    documento.setHtml(HtmlDaFolha(Pedido()));
    documento.print(&impressora);
    // Reports failure only when the printer ends in the Error state.
    return impressora.printerState() != QPrinter::Error;
}

void TJanelaPratica::ImprimirFolha() {
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(tr("Imprimir folha de exercícios"));
    // A cancelled dialog prints nothing; the success result of the other overload is not used
    // here.
    if (dialogo.exec() != QDialog::Accepted) return;
    ImprimirFolha(impressora);
}
