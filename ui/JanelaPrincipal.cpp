#include "ui/JanelaPrincipal.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "ui/AbaSerie.h"
#include "ui/Acessibilidade.h"
#include "ui/Ajuda.h"
#include "ui/ArquivoLog.h"
#include "ui/Dialogos.h"
#include "ui/Geometria.h"
#include "ui/Icones.h"
#include "ui/Impressao.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaPratica.h"
#include "ui/JanelaPartitura.h"
#include "ui/JanelaSaida.h"
#include "ui/Mostrador.h"
#include "ui/Sobre.h"
#include "ui/TeclaPiano.h"
#include "ui/Traducao.h"
#include "idiomas/Idiomas.h"
#include "midi/ControleMidi.h"
#include "operations/Operacoes.h"
#include "operations/Saida.h"
#include "som/Melodia.h"
#include "som/Sintetizador.h"

namespace {

// Sizes of the window's panels and buttons, in pixels.
constexpr int LarguraJanela = 531;
constexpr int AlturaBarra = 41;
constexpr int AlturaVisor = 137;
constexpr int LarguraBotao = 46;
constexpr int AlturaBotao = 36;
constexpr int LarguraBranca = 40;

QFont FonteDaJanela() {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);
    return f;
}

}  // namespace

// A ring around the control that has the keyboard focus.  The window's
// buttons are flat pictures or drawn by hand, and the style's own focus mark
// is faint or missing on them; one ring, over everything, serves them all.
class TIndicadorDeFoco : public QWidget {
public:
    explicit TIndicadorDeFoco(QWidget* pai) : QWidget(pai) {
        setObjectName(QStringLiteral("IndicadorDeFoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void Seguir(QWidget* alvo) {
        if (!alvo || !parentWidget()->isAncestorOf(alvo)) {
            hide();
            return;
        }
        setGeometry(QRect(alvo->mapTo(parentWidget(), QPoint(0, 0)), alvo->size()).adjusted(-3, -3, 3, 3));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1d, 0x4e, 0xd8), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    }
};

const std::vector<TAtalhoDeBotao>& TForm1::Atalhos() {
    // By place, so that the keys follow the buttons as the user sees them:
    // the transformations on Alt and the digits, the analyses and reports on
    // Ctrl and the digits (then - and =), the subsets and signs on Ctrl+Alt,
    // completing into the output on Shift+Enter.  Letters alone are the
    // piano's, Alt and a letter the menus'.
    static const std::vector<TAtalhoDeBotao> atalhos = {
        {"bt_ER", QKeySequence(Qt::ALT | Qt::Key_1)},           {"bt_C", QKeySequence(Qt::ALT | Qt::Key_2)},
        {"bt_M5", QKeySequence(Qt::ALT | Qt::Key_3)},           {"bt_M7", QKeySequence(Qt::ALT | Qt::Key_4)},
        {"bt_Rp", QKeySequence(Qt::ALT | Qt::Key_5)},           {"bt_R", QKeySequence(Qt::ALT | Qt::Key_6)},
        {"bt_In", QKeySequence(Qt::ALT | Qt::Key_7)},           {"bt_Ix", QKeySequence(Qt::ALT | Qt::Key_8)},
        {"bt_Tn", QKeySequence(Qt::ALT | Qt::Key_9)},           {"bt_Ti", QKeySequence(Qt::ALT | Qt::Key_0)},
        {"bt_Vi1", QKeySequence(Qt::CTRL | Qt::Key_1)},         {"bt_VI2", QKeySequence(Qt::CTRL | Qt::Key_2)},
        {"bt_FP", QKeySequence(Qt::CTRL | Qt::Key_3)},          {"bt_FN", QKeySequence(Qt::CTRL | Qt::Key_4)},
        {"bt_iO", QKeySequence(Qt::CTRL | Qt::Key_5)},          {"bt_Ci", QKeySequence(Qt::CTRL | Qt::Key_6)},
        {"bt_MD", QKeySequence(Qt::CTRL | Qt::Key_7)},          {"bt_CC", QKeySequence(Qt::CTRL | Qt::Key_8)},
        {"bt_SI", QKeySequence(Qt::CTRL | Qt::Key_9)},          {"bt_ST", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"bt_MI", QKeySequence(Qt::CTRL | Qt::Key_Minus)},      {"bt_XS", QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        {"bt_Sb1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1)}, {"bt_sb2", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_2)},
        {"bt_Sn1", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_3)}, {"bt_sn2", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_4)},
        {"bt_db", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_5)},  {"bt_dn", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_6)},
        {"bt_XY", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X)},  {"bt_negativo", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Minus)},
        {"bt_Saida", QKeySequence(Qt::SHIFT | Qt::Key_Return)},
    };
    return atalhos;
}

const std::vector<TBotao>& TForm1::Botoes() {
    static const std::vector<TBotao> botoes = {
        // transformations: two columns
        {"bt_ER", "pnOM", 0, 0},
        {"bt_C", "pnOM", 1, 0},
        {"bt_M5", "pnOM", 0, 1},
        {"bt_M7", "pnOM", 1, 1},
        {"bt_Rp", "pnOM", 0, 2},
        {"bt_R", "pnOM", 1, 2},
        {"bt_In", "pnOM", 0, 3},
        {"bt_Ix", "pnOM", 1, 3},
        {"bt_Tn", "pnOM", 0, 4},
        {"bt_Ti", "pnOM", 1, 4},
        // analyses and reports: two rows of six
        {"bt_Vi1", "pnCC", 0, 0},
        {"bt_VI2", "pnCC", 1, 0},
        {"bt_FP", "pnCC", 2, 0},
        {"bt_FN", "pnCC", 3, 0},
        {"bt_iO", "pnCC", 4, 0},
        {"bt_Ci", "pnCC", 5, 0},
        {"bt_MD", "pnCC", 0, 1},
        {"bt_CC", "pnCC", 1, 1},
        {"bt_SI", "pnCC", 2, 1},
        {"bt_ST", "pnCC", 3, 1},
        {"bt_MI", "pnCC", 4, 1},
        {"bt_XS", "pnCC", 5, 1},
        // subsets and supersets: three rows of two
        {"bt_Sb1", "pnRC", 0, 0},
        {"bt_sb2", "pnRC", 1, 0},
        {"bt_Sn1", "pnRC", 0, 1},
        {"bt_sn2", "pnRC", 1, 1},
        {"bt_db", "pnRC", 0, 2},
        {"bt_dn", "pnRC", 1, 2},
        // completion and signs: two rows of two
        {"bt_XY", "pnFinalizar", 0, 0},
        {"bt_negativo", "pnFinalizar", 1, 0},
        {"bt_Saida", "pnFinalizar", 0, 1},
        {"bt_Completa", "pnFinalizar", 1, 1},
        // display controls: left end, middle, right end
        {"bt_Esquerda", "pnVisor", 0, 0},
        {"bt_Retrocesso", "pnVisor", 1, 0},
        {"bt_Direita", "pnVisor", 2, 0},
    };
    return botoes;
}

TForm1::TForm1(TDialogos* dialogos, QWidget* pai) : QMainWindow(pai) {
    if (!dialogos) {
        DialogosProprios = std::make_unique<TDialogosQt>();
        dialogos = DialogosProprios.get();
    }
    Dialogos = dialogos;

    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Quiral (QRL)"));
    ExporJanelasComoJanelas();
    // Its icon is the application's (main.cpp), as every window's without
    // one of its own.
    setFont(FonteDaJanela());
    // The keys nobody else takes come to the window (see keyPressEvent):
    // the controls pass on the letters, Enter, Backspace and Esc, so the
    // computer keyboard plays the piano whatever control has the focus.
    // A click on a button leaves the focus where it was (see BotaoPlano).
    setFocusPolicy(Qt::NoFocus);
    // A score dropped on the window is analysed.
    setAcceptDrops(true);

    auto* centro = new QWidget(this);
    centro->setObjectName(QStringLiteral("centro"));
    centro->setFixedSize(LarguraJanela, AlturaBarra + AlturaVisor + 243);
    setCentralWidget(centro);

    MontarMenu();
    MontarBarra(centro);
    MontarVisor(centro);
    MontarBotoes(centro);
    MontarTeclado(centro);

    // The output window, the About box, the help and the class window are
    // built when first asked for, and live as long as this one.
    JSaida = TAoPrimeiroUso<TJSaida>([this](TJSaida& saida) {
        // Lines written and the user's edits make the log unsaved; undone
        // back to what was saved, it is saved again.
        connect(saida.Memo1->document(), &QTextDocument::modificationChanged, this,
                [this](bool alterado) { Documento.RegistrarAlteracao(alterado); });
        connect(saida.Memo1->document(), &QTextDocument::contentsChanged, this, &TForm1::AtualizarComandosDoLog);
        LembrarGeometria(&saida, QStringLiteral("Saida"));
        AtualizarTituloDaSaida();
    });

    Calc = std::make_unique<TCalculadora>(*this, *this, SaidaDaJanela);
    AtualizarComandosDoLog();
    Calc->EsconderNumeros();
    AtualizarMenuMidi();
    MontarTeclasDeFoco(centro);
    adjustSize();
    setFixedSize(sizeHint());
    // Each window comes back where the user left it.
    LembrarGeometria(this, QStringLiteral("Principal"));
}

TForm1::~TForm1() {
    // The MIDI service talks to the calculator and the window: it goes first.
    ServicoMidi.reset();
    // The score window waits for a reading in progress and sends to this one.
    Partitura.reset();
}

// ---------------------------------------------------------------------------
// Building the window.

QFrame* TForm1::Painel(QWidget* centro, const char* nome, int x, int y, int l, int a) {
    auto* p = new QFrame(centro);
    p->setObjectName(QString::fromLatin1(nome));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setGeometry(x, y, l, a);
    return p;
}

QToolButton* TForm1::BotaoPlano(QWidget* pai, const char* nome, const QString& dica, const QIcon& icone, int x, int y, int l,
                                int a) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setAccessibleName(dica);  // a picture button says what it does to a screen reader
    b->setAccessibleDescription(dica);
    b->setIcon(icone);
    b->setIconSize(QSize(std::min(24, l - 6), std::min(24, a - 6)));
    b->setAutoRaise(true);
    // Reached by Tab, not taken by a click: a mouse user's keys keep going
    // where they went.
    b->setFocusPolicy(Qt::TabFocus);
    b->setGeometry(x, y, l, a);
    return b;
}

void TForm1::MontarMenu() {
    auto item = [](QMenu* menu, const char* nome, const QString& rotulo) {
        QAction* a = menu->addAction(rotulo);
        a->setObjectName(QString::fromLatin1(nome));
        return a;
    };
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("MenuPrincipal"));

    QMenu* arquivo = barra->addMenu(tr("&Arquivo"));
    arquivo->setObjectName(QStringLiteral("Arquivo1"));
    Abrir1 = item(arquivo, "Abrir1", tr("&Abrir"));
    Salvar1 = item(arquivo, "Salvar1", tr("&Salvar"));
    Salvarcomo1 = item(arquivo, "Salvarcomo1", tr("Salvar &como ..."));
    arquivo->addSeparator();
    // Rendering a WAV needs no device: offered whether MIDI is on or not.
    QMenu* audio = arquivo->addMenu(tr("Salvar linha como á&udio (WAV)"));
    audio->setObjectName(QStringLiteral("SalvarAudio"));
    const char* linhas[] = {QT_TR_NOOP("Linha &1 (X)"), QT_TR_NOOP("Linha &2 (expressão)"), QT_TR_NOOP("Linha &3 (Y)")};
    for (int i = 1; i <= 3; ++i) {
        QAction* a = audio->addAction(tr(linhas[i - 1]));
        a->setObjectName(QStringLiteral("SalvarAudioLinha%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { SalvarAudio(i); });
    }
    // Only a line with notes in it has anything to render.
    connect(audio, &QMenu::aboutToShow, this, [this, audio] {
        for (int i = 1; i <= 3; ++i) audio->actions().at(i - 1)->setEnabled(!MelodiaDaLinha(i).Notas.empty());
    });
    arquivo->addSeparator();
    AnalisarPartitura1 = item(arquivo, "AnalisarPartitura1", tr("Analisar &partitura ..."));
    arquivo->addSeparator();
    Imprimir1 = item(arquivo, "Imprimir1", tr("&Imprimir"));
    arquivo->addSeparator();
    Fim1 = item(arquivo, "Fim1", tr("&Fim"));

    QMenu* limpar = barra->addMenu(tr("&Limpar"));
    limpar->setObjectName(QStringLiteral("Limpar1"));
    Visor1 = item(limpar, "Visor1", tr("&Visor"));
    Saida1 = item(limpar, "Saida1", tr("&Saída"));
    Tudo1 = item(limpar, "Tudo1", tr("&Tudo"));

    QMenu* midi = barra->addMenu(tr("&Midi"));
    midi->setObjectName(QStringLiteral("Midi1"));
    On1 = item(midi, "On1", tr("O&n"));
    Off1 = item(midi, "Off1", tr("O&ff"));
    On1->setCheckable(true);
    Off1->setCheckable(true);
    Off1->setChecked(true);
    midi->addSeparator();
    ConfiguraoMidi1 = item(midi, "ConfiguraoMidi1", tr("&Configuração"));
    // The check marks follow the service, whatever switched it.
    connect(midi, &QMenu::aboutToShow, this, &TForm1::AtualizarMenuMidi);

    QMenu* classe = barra->addMenu(tr("&Classe"));
    classe->setObjectName(QStringLiteral("Classe1Menu"));
    Classe1 = item(classe, "Classe1", tr("Cartão e c&omparação"));
    Catalogo1 = item(classe, "Catalogo1", tr("C&atálogo"));
    // F3 reaches the class window from any window of the program.
    Classe1->setShortcut(QKeySequence(Qt::Key_F3));
    Classe1->setShortcutContext(Qt::ApplicationShortcut);
    connect(Classe1, &QAction::triggered, this, &TForm1::bt_ClasseClick);
    connect(Catalogo1, &QAction::triggered, this, &TForm1::Catalogo1Click);
    Praticar1 = item(classe, "Praticar1", tr("&Praticar ..."));
    connect(Praticar1, &QAction::triggered, this, [this] {
        if (!Pratica) {
            Pratica = std::make_unique<TJanelaPratica>();
            // A note of the practice piano sounds like the note echo.
            connect(Pratica.get(), &TJanelaPratica::NotaTocada, this, [this](int nota) { Tocar(NotaBase + nota, Volume()); });
        }
        Pratica->show();
        Pratica->raise();
        Pratica->activateWindow();
    });

    // Each language named in itself, so that a user lost in a language
    // they do not read still finds their own.
    QMenu* idioma = barra->addMenu(tr("&Idioma"));
    idioma->setObjectName(QStringLiteral("Idioma1"));
    auto* grupo = new QActionGroup(idioma);
    const std::optional<TIdioma> escolhido = IdiomaEscolhido();
    struct TItemIdioma {
        const char* Nome;
        QString Rotulo;
        std::optional<TIdioma> Idioma;
    };
    const TItemIdioma idiomas[] = {
        {"IdiomaAutomatico", tr("&Automático"), std::nullopt},
        {"IdiomaPortugues", QStringLiteral("&Português"), TIdioma::Portugues},
        {"IdiomaIngles", QStringLiteral("&English"), TIdioma::Ingles},
        {"IdiomaEspanhol", QStringLiteral("E&spañol"), TIdioma::Espanhol},
    };
    for (const TItemIdioma& i : idiomas) {
        QAction* a = item(idioma, i.Nome, i.Rotulo);
        if (!i.Idioma) idioma->addSeparator();
        a->setCheckable(true);
        a->setChecked(escolhido == i.Idioma);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, escolha = i.Idioma] { EscolherIdioma(escolha); });
    }

    QMenu* ajuda = barra->addMenu(tr("A&juda"));
    ajuda->setObjectName(QStringLiteral("Ajuda1"));
    Conteudo1 = item(ajuda, "Conteudo1", tr("&Conteúdo"));
    ajuda->addSeparator();
    Creditos1 = item(ajuda, "Creditos1", tr("C&réditos"));

    connect(Abrir1, &QAction::triggered, this, &TForm1::AbrirLog);
    connect(Salvar1, &QAction::triggered, this, &TForm1::SalvarLog);
    connect(Salvarcomo1, &QAction::triggered, this, &TForm1::SalvarLogComo);
    connect(Imprimir1, &QAction::triggered, this, &TForm1::bt_ImprimirClick);
    connect(AnalisarPartitura1, &QAction::triggered, this, &TForm1::AnalisarPartitura1Click);
    connect(Fim1, &QAction::triggered, this, &TForm1::Fim1Click);
    connect(Visor1, &QAction::triggered, this, &TForm1::bt_LimparVisorClick);
    connect(Saida1, &QAction::triggered, this, &TForm1::LimparSaida);
    connect(Tudo1, &QAction::triggered, this, &TForm1::bt_LimparTudoClick);
    connect(On1, &QAction::triggered, this, [this] {
        if (!ServicoMidi) return;
        // "On" needs an output that sounds; without one it does not switch
        // on, and never in silence.
        const QString silencio = PorQueNaoSoa();
        if (silencio.isEmpty()) Protegido("MIDI", [&] { ServicoMidi->Ligar(); });
        AtualizarMenuMidi();
        if (!silencio.isEmpty()) Avisar(tr("MIDI desligado: %1").arg(silencio));
        else if (!ServicoMidi->MidiLigado())
            Avisar(tr("MIDI desligado: nenhum dispositivo de saída (Midi ▸ Configuração)"));
    });
    connect(Off1, &QAction::triggered, this, [this] {
        if (ServicoMidi) Protegido("MIDI", [&] { ServicoMidi->Desligar(); });
        AtualizarMenuMidi();
    });
    connect(ConfiguraoMidi1, &QAction::triggered, this, [this] {
        if (ServicoMidi) Protegido("MIDI", [&] { ServicoMidi->Configurar(); });
    });
    // The usual desktop shortcuts; letters alone stay the piano's.
    Abrir1->setShortcut(QKeySequence::Open);
    Salvar1->setShortcut(QKeySequence::Save);
    // Some desktops' key schemes have no "save as" and no "quit" key: these
    // two are given as Linux desktops use them.
    Salvarcomo1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Imprimir1->setShortcut(QKeySequence::Print);
    Fim1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Conteudo1->setShortcut(QKeySequence::HelpContents);
    // From every window of the program, the output window (where the log is
    // edited) and the help included, not only from this one.
    for (QAction* a : {Abrir1, Salvar1, Salvarcomo1, Imprimir1, Fim1, Conteudo1}) a->setShortcutContext(Qt::ApplicationShortcut);
    connect(Conteudo1, &QAction::triggered, this, &TForm1::bt_AjudaClick);
    connect(Creditos1, &QAction::triggered, this, &TForm1::Creditos1Click);
    ItensDeSaida = {Salvar1, Salvarcomo1, Imprimir1, Saida1, Tudo1};
}

void TForm1::MontarBarra(QWidget* centro) {
    QFrame* barra = Painel(centro, "pnBarra", 0, 0, LarguraJanela, AlturaBarra);
    struct B {
        const char* nome;
        const char* dica;
        TIcone icone;
        int x;
        std::function<void(TForm1*)> acao;
        bool precisaDaSaida;  // enabled only while the log has text
    };
    const B botoes[] = {
        {"bt_Abrir", QT_TR_NOOP("abrir arquivo"), TIcone::Abrir, 4, &TForm1::AbrirLog, false},
        {"bt_Salvar", QT_TR_NOOP("salvar arquivo"), TIcone::Salvar, 36, &TForm1::SalvarLog, true},
        {"bt_Imprimir", QT_TR_NOOP("imprimir arquivo"), TIcone::Imprimir, 68, &TForm1::bt_ImprimirClick, true},
        {"bt_LimparVisor", QT_TR_NOOP("limpar visor"), TIcone::LimparVisor, 116, &TForm1::bt_LimparVisorClick, false},
        {"bt_LimparSaida", QT_TR_NOOP("limpar saída"), TIcone::LimparSaida, 148, &TForm1::LimparSaida, true},
        {"bt_LimparTudo", QT_TR_NOOP("limpar tudo"), TIcone::LimparTudo, 180, &TForm1::bt_LimparTudoClick, true},
        {"bt_Classe", QT_TR_NOOP("classe de conjuntos: mostrador, cartão e catálogo (F3)"), TIcone::Classe, 232, &TForm1::bt_ClasseClick, false},
        {"bt_Ajuda", QT_TR_NOOP("ajuda"), TIcone::Ajuda, LarguraJanela - 36, &TForm1::bt_AjudaClick, false},
    };
    for (const B& b : botoes) {
        QToolButton* t = BotaoPlano(barra, b.nome, tr(b.dica), Icone(b.icone), b.x, 4, 32, 32);
        connect(t, &QToolButton::clicked, this, [this, acao = b.acao] { acao(this); });
        if (b.precisaDaSaida) BotoesDeSaida.push_back(t);
    }
    // The two groups of the left are set apart by a line.
    for (int x : {106, 222}) {
        auto* linha = new QFrame(barra);
        linha->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        linha->setGeometry(x, 6, 4, 28);
    }
}

void TForm1::MontarVisor(QWidget* centro) {
    QFrame* painel = Painel(centro, "pnVisor", 0, AlturaBarra, LarguraJanela, AlturaVisor);
    auto* moldura = new QFrame(painel);
    moldura->setObjectName(QStringLiteral("Bevel1"));
    moldura->setFrameStyle(QFrame::Box | QFrame::Sunken);
    moldura->setLineWidth(1);
    moldura->setMidLineWidth(1);
    moldura->setGeometry(8, 6, 470, 88);
    // The display takes the focus first: every key of the calculator (the
    // arrows that move its lines included) works there as on the window.
    moldura->setFocusPolicy(Qt::StrongFocus);
    moldura->setAccessibleName(tr("visor"));
    Visor = moldura;

    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setStyleHint(QFont::Serif);
    serif.setPixelSize(20);
    const char* nomes[] = {"VisorSuperior", "VisorMeio", "VisorInferior"};
    const char* tocar[] = {"t_Visor1", "t_Visor2", "t_Visor3"};
    const char* dicas[] = {QT_TR_NOOP("tocar primeira linha do visor"), QT_TR_NOOP("tocar segunda linha do visor"),
                           QT_TR_NOOP("tocar terceira linha do visor")};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(moldura);
        l->setObjectName(QString::fromLatin1(nomes[i]));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFont(serif);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pal);
        l->setGeometry(5, 4 + 27 * i, 460, 26);
        // The last character must not touch the frame.
        l->setContentsMargins(4, 0, 6, 0);
        Linhas[static_cast<std::size_t>(i)] = l;

        QToolButton* t = BotaoPlano(painel, tocar[i], tr(dicas[i]), Icone(TIcone::Tocar), 486, 10 + 27 * i, 26, 26);
        t->setEnabled(false);
        connect(t, &QToolButton::clicked, this, [this, i] {
            if (ServicoMidi) Protegido("MIDI", [&] { ServicoMidi->TocarLinha(i + 1); });
        });
        BotoesTocar[static_cast<std::size_t>(i)] = t;
        // Right-click on the button, or on its line (a disabled button
        // gets no clicks at all): the line as a WAV file.
        for (QWidget* w : {static_cast<QWidget*>(t), static_cast<QWidget*>(l)}) {
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, this,
                    [this, i, w](const QPoint& p) { MenuDeAudio(i + 1, w->mapToGlobal(p)); });
        }
    }
    // A faint word at the left of the middle line, where the expression
    // (right-aligned) seldom reaches.
    Espera = new QLabel(moldura);
    Espera->setObjectName(QStringLiteral("txt_Espera"));
    Espera->setTextFormat(Qt::PlainText);
    Espera->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont fraca = font();
    fraca.setItalic(true);
    fraca.setPixelSize(13);
    Espera->setFont(fraca);
    Espera->setAttribute(Qt::WA_TransparentForMouseEvents);
    Espera->hide();

    // Where new results are announced (Anunciar): one pixel, no colour.
    Anunciador = new QLabel(painel);
    Anunciador->setObjectName(QStringLiteral("Anunciador"));
    Anunciador->setProperty("papelDeAnuncio", true);
    Anunciador->setGeometry(0, 0, 1, 1);
    Anunciador->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette invisivel = Anunciador->palette();
    invisivel.setColor(QPalette::WindowText, Qt::transparent);
    Anunciador->setPalette(invisivel);
    Anunciador->hide();
}

void TForm1::MontarTeclasDeFoco(QWidget* centro) {
    // Tab runs from the display through the piano and every group of buttons
    // to the toolbar; the arrows move within a group (eventFilter).
    QList<QWidget*> ordem{Visor};
    for (const char* nome : {"t_Visor1", "t_Visor2", "t_Visor3", "bt_Esquerda", "bt_Retrocesso", "bt_Direita"})
        ordem << centro->findChild<QWidget*>(QString::fromLatin1(nome));
    for (TTeclaPiano* t : Teclas) ordem << t;
    for (const char* painel : {"pnOM", "pnCC", "pnRC", "pnFinalizar"})
        for (const TBotao& b : Botoes())
            if (std::string_view(b.Painel) == painel) ordem << centro->findChild<QWidget*>(QString::fromLatin1(b.Controle));
    for (QToolButton* b : centro->findChild<QWidget*>(QStringLiteral("pnBarra"))->findChildren<QToolButton*>()) ordem << b;
    for (qsizetype i = 0; i + 1 < ordem.size(); ++i) setTabOrder(ordem[i], ordem[i + 1]);
    for (QWidget* w : ordem)
        if (w != Visor) w->installEventFilter(this);
    Navegaveis = ordem;
    Visor->setFocus();

    Indicador = new TIndicadorDeFoco(centro);
    connect(qApp, &QApplication::focusChanged, Indicador, [indicador = Indicador](QWidget*, QWidget* agora) {
        indicador->Seguir(agora && agora->window() == indicador->window() ? agora : nullptr);
    });

    // F10 opens the menu bar, as on other desktops.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [this] {
        if (!menuBar()->actions().isEmpty()) menuBar()->setActiveAction(menuBar()->actions().constFirst());
    });
}

QWidget* TForm1::Vizinho(QWidget* de, int tecla) const {
    // The piano's keys go by pitch, left and right.
    if (auto* tecla_ = qobject_cast<TTeclaPiano*>(de)) {
        const auto i = std::find(Teclas.begin(), Teclas.end(), tecla_) - Teclas.begin();
        if (tecla == Qt::Key_Right && i + 1 < 12) return Teclas[static_cast<std::size_t>(i + 1)];
        if (tecla == Qt::Key_Left && i > 0) return Teclas[static_cast<std::size_t>(i - 1)];
        return nullptr;
    }
    // Elsewhere the nearest control of the same panel in that direction.
    const QPoint centro = de->geometry().center();
    QWidget* melhor = nullptr;
    int menor = 0;
    for (QWidget* w : Navegaveis) {
        if (w == de || w->parentWidget() != de->parentWidget() || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        const QPoint d = w->geometry().center() - centro;
        int frente = 0, lado = 0;
        switch (tecla) {
            case Qt::Key_Right: frente = d.x(), lado = d.y(); break;
            case Qt::Key_Left: frente = -d.x(), lado = d.y(); break;
            case Qt::Key_Down: frente = d.y(), lado = d.x(); break;
            case Qt::Key_Up: frente = -d.y(), lado = d.x(); break;
            default: return nullptr;
        }
        if (frente <= 4) continue;
        const int custo = frente + 3 * std::abs(lado);
        if (!melhor || custo < menor) {
            melhor = w;
            menor = custo;
        }
    }
    return melhor;
}

bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const bool seta = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down;
        if (seta && !(k->modifiers() & ~Qt::KeypadModifier)) {
            if (QWidget* proximo = Vizinho(static_cast<QWidget*>(objeto), k->key())) proximo->setFocus(Qt::TabFocusReason);
            return true;  // at the edge of its group the focus stays
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void TForm1::MostrarEspera(const std::string& texto) {
    EsperaEhAviso = false;
    Espera->setText(QString::fromStdString(texto));
    PosicionarEspera();
}

void TForm1::Avisar(const QString& texto) {
    EsperaEhAviso = true;
    Espera->setText(texto);
    PosicionarEspera();
}

void TForm1::PosicionarEspera() {
    QLabel* meio = Linhas[1];
    QPalette pal = Espera->palette();
    pal.setColor(QPalette::WindowText, EsperaEhAviso ? QColor(0x9a, 0x30, 0x00) : QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Window, Qt::white);
    Espera->setPalette(pal);
    Espera->setAutoFillBackground(EsperaEhAviso);
    const int largura = Espera->fontMetrics().horizontalAdvance(Espera->text()) + 4;
    const QRect linha = meio->geometry();
    // A message longer than the line (a device's own words, or a language
    // longer than Portuguese) goes on over the line below rather than
    // being cut.
    const bool longa = EsperaEhAviso && largura > linha.width() - 12;
    Espera->setWordWrap(longa);
    const int altura = longa ? Linhas[2]->geometry().bottom() - linha.y() + 1 : linha.height();
    Espera->setGeometry(linha.x() + 6, linha.y(), std::min(largura, linha.width() - 12), altura);
    // A hint gives way to the expression when they would meet; a message
    // (one key long) goes over it.
    const int texto = QFontMetrics(meio->font()).horizontalAdvance(meio->text());
    const bool cabe = largura + 12 + texto <= meio->contentsRect().width();
    Espera->setVisible(!Espera->text().isEmpty() && (EsperaEhAviso || cabe));
    Espera->raise();
}

void TForm1::MontarBotoes(QWidget* centro) {
    const int topo = AlturaBarra + AlturaVisor;
    QFrame* pnOM = Painel(centro, "pnOM", 0, topo, 107, 243);
    QFrame* pnCC = Painel(centro, "pnCC", 107, topo, 316, 100);
    QFrame* pnRC = Painel(centro, "pnRC", 423, topo, 108, 145);
    QFrame* pnFinalizar = Painel(centro, "pnFinalizar", 423, topo + 145, 108, 98);
    QWidget* pnVisor = centro->findChild<QWidget*>(QStringLiteral("pnVisor"));

    // A slab-serif caption font: in a plain sans one (and at this size even
    // in Liberation Serif) the capital I and the small l are the same bar,
    // and In, Ix, SI, VI read alike.
    QFont grande(QStringLiteral("DejaVu Serif"));
    grande.setStyleHint(QFont::Serif);
    grande.setPixelSize(20);
    for (const TBotao& b : Botoes()) {
        const TDefinicaoTecla& tecla = *ProcurarBotao(b.Controle);
        const QString dica = QString::fromUtf8(Traduzir(tecla.Dica));
        const QString painel = QString::fromLatin1(b.Painel);
        const QString nome = QString::fromLatin1(b.Controle);
        QAbstractButton* botao = nullptr;
        if (painel == QLatin1String("pnVisor")) {
            const TIcone icones[] = {TIcone::Esquerda, TIcone::Retrocesso, TIcone::Direita};
            const int xs[] = {8, (LarguraJanela - 32) / 2, 478 - 32};
            botao = BotaoPlano(pnVisor, b.Controle, dica, Icone(icones[b.Coluna]), xs[b.Coluna], 99, 32, 32);
            botao->setAccessibleDescription(QString::fromUtf8(Traduzir(DescricaoDoGrupo(tecla.Grupo))));
        } else {
            QWidget* pai = painel == QLatin1String("pnOM") ? pnOM : painel == QLatin1String("pnCC") ? pnCC
                         : painel == QLatin1String("pnRC") ? pnRC : pnFinalizar;
            auto* p = new QPushButton(QString::fromUtf8(tecla.Rotulo), pai);
            p->setObjectName(nome);
            p->setToolTip(dica);
            // A screen reader says the caption the user sees, then what it does.
            // The two completion buttons show a picture, no caption: their
            // hint alone.
            p->setAccessibleName(tecla.Rotulo.empty() ? dica : QString::fromUtf8(tecla.Rotulo) + QStringLiteral(" — ") + dica);
            p->setAccessibleDescription(dica + QStringLiteral(" (") + QString::fromUtf8(Traduzir(DescricaoDoGrupo(tecla.Grupo))) + QLatin1Char(')'));
            p->setFont(grande);
            p->setFocusPolicy(Qt::TabFocus);
            p->setAutoDefault(false);
            if (nome == QLatin1String("bt_Saida") || nome == QLatin1String("bt_Completa")) {
                p->setIcon(Icone(nome == QLatin1String("bt_Saida") ? TIcone::CompletarSaida : TIcone::Completar));
                p->setIconSize(QSize(24, 24));
            }
            const int largura = pai->width();
            const int margemX = (largura - 2 * LarguraBotao - 4) / 2;
            if (painel == QLatin1String("pnCC"))
                p->setGeometry(8 + b.Coluna * 50, 8 + b.Fila * 46, LarguraBotao, AlturaBotao);
            else if (painel == QLatin1String("pnFinalizar"))
                p->setGeometry(margemX + b.Coluna * (LarguraBotao + 4), 8 + b.Fila * 44, LarguraBotao, AlturaBotao);
            else
                p->setGeometry(margemX + b.Coluna * (LarguraBotao + 4), 8 + b.Fila * 46, LarguraBotao, AlturaBotao);
            botao = p;
        }
        connect(botao, &QAbstractButton::clicked, this, [this, &tecla] { Pressionar(tecla); });
    }
    // The operation buttons from the keyboard, wherever the focus is in this
    // window; a screen reader says the key with the button's description.
    for (const TAtalhoDeBotao& a : Atalhos()) {
        auto* botao = centro->findChild<QAbstractButton*>(QString::fromLatin1(a.Controle));
        auto* atalho = new QShortcut(a.Teclas, this);
        atalho->setObjectName(QStringLiteral("atalho_") + QString::fromLatin1(a.Controle));
        connect(atalho, &QShortcut::activated, botao, &QAbstractButton::click);
        botao->setAccessibleDescription(botao->accessibleDescription() + QStringLiteral("; ") +
                                        a.Teclas.toString(QKeySequence::NativeText));
    }
}

void TForm1::MontarTeclado(QWidget* centro) {
    QFrame* painel = Painel(centro, "pnTeclado", 107, AlturaBarra + AlturaVisor + 100, 316, 143);
    const char* nomes[] = {"tbt_Do", "tbt_Dos", "tbt_Re", "tbt_Res", "tbt_Mi", "tbt_Fa",
                           "tbt_Fas", "tbt_Sol", "tbt_Sols", "tbt_La", "tbt_Las", "tbt_Si"};
    constexpr bool preta[] = {false, true, false, true, false, false, true, false, true, false, true, false};
    const int x0 = (316 - 7 * LarguraBranca) / 2;
    const int y0 = 3;
    QFont negrito = font();
    negrito.setBold(true);
    negrito.setPixelSize(12);

    int brancas = 0;
    std::array<int, 12> xs{};
    for (int n = 0; n < 12; ++n) {
        if (!preta[n]) xs[static_cast<std::size_t>(n)] = x0 + LarguraBranca * brancas++;
        else xs[static_cast<std::size_t>(n)] = x0 + LarguraBranca * brancas - 12;  // over the line between two white keys
    }
    // White keys first, so that the black ones are drawn over them.
    for (bool passoPreto : {false, true}) {
        for (int n = 0; n < 12; ++n) {
            if (preta[n] != passoPreto) continue;
            auto* t = new TTeclaPiano(preta[n], painel);
            t->setObjectName(QString::fromLatin1(nomes[n]));
            const TDefinicaoTecla& tecla = *ProcurarBotao(nomes[n]);
            t->setToolTip(QString::fromUtf8(Traduzir(tecla.Dica)));
            t->setAccessibleName(QString::fromUtf8(Traduzir(tecla.Dica)) + QStringLiteral(" — ") + NomeDaNota(n));
            t->setAccessibleDescription(tr("tecla do piano; no teclado do computador, %1").arg(LetraDaNota(n)));
            t->setFocusPolicy(Qt::TabFocus);
            t->move(xs[static_cast<std::size_t>(n)], y0);
            connect(t, &TTeclaPiano::clicked, this, [this, &tecla] { Pressionar(tecla); });
            Teclas[static_cast<std::size_t>(n)] = t;
        }
    }
    for (int n = 0; n < 12; ++n) {
        auto* l = new QLabel(QString::number(n), painel);
        l->setObjectName(QStringLiteral("txt_%1").arg(n));
        l->setFont(negrito);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        // The labels take no input: a click on one is a click on its key.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = l->palette();
        const QColor fundo = preta[n] ? Qt::black : Qt::white;
        const QColor texto = preta[n] ? Qt::white : Qt::black;
        for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(grupo, QPalette::Window, fundo);
            pal.setColor(grupo, QPalette::WindowText, texto);
        }
        l->setPalette(pal);
        l->setEnabled(false);
        const int x = xs[static_cast<std::size_t>(n)];
        if (preta[n]) l->setGeometry(x + 2, y0 + 85 - 22, 21, 18);
        else l->setGeometry(x + 4, y0 + 136 - 26, 32, 18);
        l->raise();
        Numeros[static_cast<std::size_t>(n)] = l;
    }
}

// ---------------------------------------------------------------------------
// Keys.

template <class F> void TForm1::Protegido(const char* titulo, F&& passo) {
    try {
        passo();
    } catch (const std::exception& e) {
        Dialogos->Erro(this, QString::fromUtf8(titulo), QString::fromStdString(e.what()));
    }
}

void TForm1::Teclar(CodigoTecla tecla) {
    if (Escuta) Escuta(tecla);
    Protegido("Quiral (QRL)", [&] { Calc->TeclaProc(tecla); });
}

void TForm1::Pressionar(const TDefinicaoTecla& tecla) {
    if (Escuta) Escuta(tecla.Tecla);
    // The set the key works on: the one entered, at the start of a chain;
    // the chain's value, inside one.
    const bool emCadeia = Calc->Estado != TEstado::EntrandoX && Calc->Linhas[Operando].find_first_not_of(' ') != std::string::npos;
    const std::string operando = emCadeia ? Calc->Linhas[Operando] : Calc->Linhas[Entrada];
    Protegido("Quiral (QRL)", [&] { Calc->PressionarBotao(tecla); });
    if (AbreSaida(tecla.Seguimento)) MostrarSaida();
    // Two keys write their name alone into the log when they have nothing to
    // show (the log keeps that form); the display says why.
    if (const QString porque = PorQueNadaResultou(tecla, operando); !porque.isEmpty()) Avisar(porque);
}

QString TForm1::PorQueNadaResultou(const TDefinicaoTecla& tecla, const std::string& operando) const {
    if (operando.find_first_not_of(' ') == std::string::npos) return {};  // nothing entered: nothing to explain
    if (tecla.Controle == "bt_MD" && EscreverMatrizDodecafonica(operando).empty())
        return tr("MD: a matriz dodecafônica pede uma série, as 12 notas, cada uma uma vez.");
    if (tecla.Controle == "bt_XS" && CalcularEixos(operando).find_first_not_of(' ') == std::string::npos)
        return tr("XS: este conjunto não tem eixo de simetria inversional.");
    return {};
}

void TForm1::FormKeyPress(QChar tecla) {
    if (const int n = NotaDoTeclado(tecla); n >= 0) Teclar(Teclas::Nota(n));
}

bool TForm1::TeclaDeBotao(const QKeyEvent& evento) {
    if (evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)) return false;
    // The keys a user reaches for, each as the button it stands for: a key
    // name of the calculator's table, or the command "CLR".
    struct TAtalho {
        int Tecla;
        const char* Nome;
        bool Repete;  // held down, it acts again
    };
    static constexpr TAtalho atalhos[] = {
        {Qt::Key_Return, "=", false},  {Qt::Key_Enter, "=", false}, {Qt::Key_Backspace, "BS", true},
        {Qt::Key_Escape, "CLR", false}, {Qt::Key_Left, "<", true},   {Qt::Key_Right, ">", true},
    };
    for (const TAtalho& a : atalhos) {
        if (a.Tecla != evento.key()) continue;
        if (evento.isAutoRepeat() && !a.Repete) return true;
        if (const TDefinicaoTecla* def = ProcurarTecla(a.Nome)) Teclar(def->Tecla);
        else if (const auto comando = ProcurarComando(a.Nome)) Protegido("Quiral (QRL)", [&] { Calc->Executar(*comando); });
        return true;
    }
    return false;
}

void TForm1::keyPressEvent(QKeyEvent* evento) {
    if (TeclaDeBotao(*evento)) return;
    // A held key enters its note once, as a piano key would sound once.
    if (!evento->isAutoRepeat() && evento->text().size() == 1 && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        FormKeyPress(evento->text().at(0));
    QMainWindow::keyPressEvent(evento);
}

// ---------------------------------------------------------------------------
// The view.

void TForm1::DefinirLinha(int linha, const std::string& texto) {
    if (linha < 1 || linha > 3) return;
    QLabel* l = Linhas[static_cast<std::size_t>(linha - 1)];
    const QString t = QString::fromStdString(texto);
    // 58 characters of a 20-pixel serif font run past the line when most of
    // them are digits or capitals; the font then shrinks so that every
    // character of the window stays readable.
    QFont fonte = l->font();
    const int espaco = l->contentsRect().width() - 2 * l->margin() - 4;
    int tamanho = 20;
    fonte.setPixelSize(tamanho);
    while (tamanho > 10 && QFontMetrics(fonte).horizontalAdvance(t) > espaco) fonte.setPixelSize(--tamanho);
    l->setFont(fonte);
    const bool novo = l->text() != t;
    l->setText(t);
    // Read by a screen reader as what it is; a new result Y is announced.
    static const char* const nomes[] = {"X", QT_TR_NOOP("expressão"), "Y"};
    l->setAccessibleName(QStringLiteral("%1: %2").arg(tr(nomes[linha - 1]), t.trimmed()));
    if (novo) {
        QAccessibleEvent mudou(l, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&mudou);
        if (linha == 3 && !t.trimmed().isEmpty()) Anunciar(l->accessibleName());
    }
    if (Visor && novo) {
        Visor->setAccessibleDescription(Linhas[0]->accessibleName() + QStringLiteral("; ") + Linhas[1]->accessibleName() +
                                        QStringLiteral("; ") + Linhas[2]->accessibleName());
    }
    if (linha == 2 && Espera) PosicionarEspera();
    if (linha == 3) AcompanharClasse();  // the last line of every refresh
}

void TForm1::Anunciar(const QString& texto) {
    // A screen reader speaks what changes where the user is, and the result
    // line never has the focus.  An alert that appears is spoken wherever
    // it is: the result is shown again in a one-pixel alert of its own (see
    // Acessibilidade.h) and the Alert event sent, once per new result (a
    // listing of many lines is still one result).
    Anunciador->hide();
    Anunciador->setText(texto);
    Anunciador->setAccessibleName(texto);
    Anunciador->show();
    QAccessibleEvent alerta(Anunciador, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
    QAccessibleEvent naLinha(Linhas[2], QAccessible::Alert);
    QAccessible::updateAccessibility(&naLinha);
    if (Anuncio) Anuncio(texto);
}

void TForm1::AtivarTocar(int linha, bool ativo) {
    // A line plays only through an output that sounds.
    if (linha >= 1 && linha <= 3)
        BotoesTocar[static_cast<std::size_t>(linha - 1)]->setEnabled(ativo && ServicoMidi != nullptr && PorQueNaoSoa().isEmpty());
}

QString TForm1::PorQueNaoSoa() const {
    // The program's own service knows what its output device said when it
    // opened (the built-in synthesizer without an audio device or a
    // SoundFont takes notes silently).
    if (auto* midi = dynamic_cast<TMidi*>(ServicoMidi.get())) return QString::fromStdString(midi->MidiOutput1().Aviso()).trimmed();
    return {};
}

QString TForm1::MotivoDoSilencio() const {
    if (!ServicoMidi) return tr("Sem MIDI: as notas não soam.");
    if (const QString silencio = PorQueNaoSoa(); !silencio.isEmpty()) return tr("MIDI desligado: %1").arg(silencio);
    if (!ServicoMidi->MidiLigado()) return tr("MIDI desligado (Midi ▸ On): as notas não soam.");
    return {};
}

void TForm1::MostrarNumeros(bool mostrar) {
    NumerosMostrados = mostrar;
    for (QLabel* l : Numeros) l->setVisible(mostrar);
}

bool TForm1::NumerosVisiveis() const { return NumerosMostrados; }

void TForm1::Tocar(int nota, int velocidade) {
    if (ServicoMidi) ServicoMidi->Tocar(nota, velocidade);
}

int TForm1::Volume() const { return ServicoMidi ? ServicoMidi->Volume() : 64; }

bool TForm1::MidiLigado() const { return ServicoMidi && ServicoMidi->MidiLigado(); }

void TForm1::DefinirMidi(std::unique_ptr<TServicoMidi> midi) {
    ServicoMidi = std::move(midi);
    // Made once the window was up: an activation that came first opens the
    // devices now.
    if (ServicoMidi && Ativa) Protegido("MIDI", [&] { ServicoMidi->Ativar(); });
    AtualizarMenuMidi();
}

void TForm1::EstadoDaAplicacao(Qt::ApplicationState estado) {
    const bool ativa = estado == Qt::ApplicationActive;
    if (ativa == Ativa) return;  // inactive, then hidden: close the devices once
    Ativa = ativa;
    if (!ServicoMidi) return;
    Protegido("MIDI", [&] {
        if (ativa) ServicoMidi->Ativar();
        else ServicoMidi->Desativar();
    });
    AtualizarMenuMidi();
}

void TForm1::AtualizarMenuMidi() {
    const bool ha = ServicoMidi != nullptr;
    On1->setEnabled(ha);
    Off1->setEnabled(ha);
    ConfiguraoMidi1->setEnabled(ha);
    // Switched on (by the settings file) through an output that turned out
    // silent: shown as off, and the play buttons stay off.
    const bool ligado = MidiLigado() && PorQueNaoSoa().isEmpty();
    On1->setChecked(ligado);
    Off1->setChecked(!ligado);
    if (!ligado)
        for (QToolButton* t : BotoesTocar) t->setEnabled(false);
}

// ---------------------------------------------------------------------------
// The output window and its files.

void TForm1::MostrarSaida() {
    if (!JSaida->isVisible()) {
        // The first time, put the log beside the calculator rather than over
        // it, where the screen has room; later the user's placement stays.
        if (!JSaida->testAttribute(Qt::WA_Moved)) PorAoLado(JSaida, Classe && Classe->isVisible() ? Classe : nullptr);
        JSaida->show();
    } else {
        // What was just written must not land out of sight behind another
        // window of the program (the class window); the keys stay here.
        JSaida->raise();
    }
}

void TForm1::AtualizarComandosDoLog() {
    const bool ativos = !TextoDaJanela.LogVazio();
    if (ativos == ComandosDoLogAtivos) return;  // called at every line written
    ComandosDoLogAtivos = ativos;
    for (QWidget* w : BotoesDeSaida) w->setEnabled(ativos);
    for (QAction* a : ItensDeSaida) a->setEnabled(ativos);
}

void TForm1::AtualizarTituloDaSaida() {
    if (!JSaida.Construida()) return;
    JSaida->setWindowTitle(Documento.TemArquivo() ? tr("Saída [%1]").arg(NomeArquivo()) : tr("Saída"));
}

void TForm1::TTextoDaJanela::AcrescentarLinhas(const std::vector<std::string>& linhas) {
    QStringList l;
    l.reserve(static_cast<qsizetype>(linhas.size()));
    for (const std::string& linha : linhas) l << QString::fromStdString(linha);
    Janela->AcrescentarLinhas(l);
}

void TForm1::PorAoLado(QWidget* janela, const QWidget* outra) {
    const QRect tela = screen() ? screen()->availableGeometry() : QRect();
    const QRect eu = frameGeometry();
    if (!tela.isValid()) {
        janela->move(eu.topRight() + QPoint(8, 0));
        return;
    }
    // The side of the calculator with more room, unless the other window
    // already stands there; narrower (down to its smallest width) rather
    // than over the calculator.
    const int aDireita = tela.right() - eu.right() - 8;
    const int aEsquerda = eu.left() - tela.left() - 8;
    const int minimo = std::max(janela->minimumWidth(), 320);
    bool esquerda = aEsquerda > aDireita;
    if (outra) {
        const bool outraADireita = outra->frameGeometry().left() > eu.center().x();
        if ((outraADireita ? aEsquerda : aDireita) >= minimo) esquerda = outraADireita;
    }
    const int espaco = esquerda ? aEsquerda : aDireita;
    if (espaco >= minimo && espaco < janela->width()) janela->resize(espaco, janela->height());
    if (janela->width() > tela.width()) janela->resize(tela.width(), janela->height());
    QPoint canto = esquerda ? QPoint(eu.left() - 8 - janela->width(), eu.top()) : eu.topRight() + QPoint(8, 0);
    canto.setX(std::clamp(canto.x(), tela.left(), std::max(tela.left(), tela.right() - janela->width())));
    canto.setY(std::clamp(canto.y(), tela.top(), std::max(tela.top(), tela.bottom() - janela->height())));
    janela->move(canto);
}

void TForm1::LimparSaida() {
    JSaida->hide();
    // Empties the log and starts it again with the header of the set under
    // way; Ctrl+Z in the output window brings the old log back.
    JSaida->LimparDesfazivel([this] { Calc->LimparSaida(); });
    Documento.RegistrarLimpeza();
    AtualizarTituloDaSaida();
}

void TForm1::bt_LimparVisorClick() { Calc->LimparVisor(); }

void TForm1::bt_LimparTudoClick() {
    JSaida->hide();
    // The display is cleared first, so the log is left empty and the next set
    // entered writes its own "Original: " line.  Undone like "Limpar saída".
    JSaida->LimparDesfazivel([this] { Calc->LimparTudo(); });
    Documento.Recomecar();
    AtualizarTituloDaSaida();
}

void TForm1::AbrirLog() {
    const std::optional<QString> nome = Dialogos->ArquivoParaAbrir(this);
    if (!nome) return;
    const TLeituraDoLog r = Documento.Abrir(QFile::encodeName(*nome).toStdString());
    AtualizarTituloDaSaida();
    if (!r.Ok()) {
        // The lines read stay in the log, but the log is not tied to a file
        // it could not read: a later "Salvar" must not write over it.
        Dialogos->Erro(this, tr("Abrir"), QString::fromStdString(r.Erro));
        return;
    }
    Calc->LimparVisor();
    MostrarSaida();
    Calc->OriginalPendente = true;
}

bool TForm1::GravarLog(const std::function<TGravacaoDoLog(TCodificacaoDoLog)>& gravar) {
    TGravacaoDoLog r = gravar(TCodificacaoDoLog::Windows1252);
    // Text the user brought in that Windows-1252 cannot hold: in UTF-8, when
    // the user agrees, rather than not at all.
    if (r.ForaDoCp1252) {
        if (!Dialogos->SalvarEmUtf8(this, QString::fromStdString(r.Erro))) return false;
        r = gravar(TCodificacaoDoLog::Utf8);
    }
    if (!r.Ok) {
        Dialogos->Erro(this, tr("Salvar"), QString::fromStdString(r.Erro));
        return false;
    }
    AtualizarTituloDaSaida();
    return true;
}

bool TForm1::SalvarLogComo() {
    const std::optional<QString> nome = Dialogos->ArquivoParaSalvar(this);
    if (!nome) return false;
    // The log stays tied to the file it was last written to: a name that
    // could not be written is not the one the next "Salvar" uses.
    const std::string arquivo = QFile::encodeName(*nome).toStdString();
    return GravarLog([&](TCodificacaoDoLog c) { return Documento.SalvarComo(arquivo, c); });
}

bool TForm1::SalvarLog() {
    if (!Documento.TemArquivo()) return SalvarLogComo();
    return GravarLog([&](TCodificacaoDoLog c) { return Documento.Salvar(c); });
}

TMelodia TForm1::MelodiaDaLinha(int linha) const {
    // Display line n shows working string n: Entrada, Expressao, Resultado.
    static_assert(Entrada == 1 && Expressao == 2 && Resultado == 3);
    return LerMelodia(TextoParaTocar(linha, Calc->Linhas[static_cast<std::size_t>(std::clamp(linha, 1, 3))]));
}

void TForm1::MenuDeAudio(int linha, const QPoint& onde) {
    QMenu menu(this);
    QAction* salvar = menu.addAction(tr("Salvar como áudio (WAV) ..."));
    salvar->setObjectName(QStringLiteral("SalvarAudio%1").arg(linha));
    // Only a line with notes in it has anything to render.
    salvar->setEnabled(!MelodiaDaLinha(linha).Notas.empty());
    if (menu.exec(onde) == salvar) SalvarAudio(linha);
}

bool TForm1::SalvarAudio(int linha) {
    const TMelodia m = MelodiaDaLinha(linha);
    if (m.Notas.empty()) return false;
    const std::optional<QString> nome = Dialogos->ArquivoWavParaSalvar(this);
    if (!nome) return false;
    try {
        // A second or so at most: the SoundFont loads and the line renders
        // faster than it plays.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        struct TCursor {
            ~TCursor() { QGuiApplication::restoreOverrideCursor(); }
        } cursor;
        GravarMelodiaEmWav(nome->toStdString(), m.Notas, Volume());
    } catch (const std::exception& e) {
        // The synthesizer's own errors and any other (memory, above all, for
        // a long line): none may reach the event loop.
        Dialogos->Erro(this, tr("Salvar como áudio"), QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void TForm1::bt_ImprimirClick() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(tr("Saída"));
    if (!Dialogos->PrepararImpressora(this, impressora)) return;
    // The window's LF lines as they are: the page rule takes LF and CR LF
    // alike, and the window holds no CR of its own (the text widget makes
    // every CR it is given a line break).
    if (!ImprimirLog(impressora, JSaida->Texto())) {
        const QString destino = impressora.outputFileName().isEmpty() ? impressora.printerName() : impressora.outputFileName();
        Dialogos->Erro(this, tr("Imprimir"),
                       tr("Não foi possível começar a impressão em \u201C%1\u201D.").arg(destino));
    }
}

// ---------------------------------------------------------------------------
// Shell.

void TForm1::bt_AjudaClick() {
    Ajuda->MostrarConteudo();
}

void TForm1::Creditos1Click() {
    if (!Cred) Cred = new TCred(this);
    Cred->Mostrar();
}

void TForm1::CriarClasse() {
    if (Classe) return;
    DonoClasse = std::make_unique<TJanelaClasse>();
    Classe = DonoClasse.get();
    connect(Classe, &TJanelaClasse::NotaPedida, this, &TForm1::TeclarNota);
    connect(Classe, &TJanelaClasse::ConjuntoPedido, this, &TForm1::CarregarConjunto);
    connect(Classe, &TJanelaClasse::PassosPedidos, this, &TForm1::EscreverBloco);
    // A row form played from the class window sounds like the note echo,
    // and says why when it cannot.
    connect(Classe, &TJanelaClasse::NotaTocada, this, [this](int nota) { Tocar(NotaBase + nota, Volume()); });
    Classe->Serie->PorQueNaoSoa = [this] { return MotivoDoSilencio(); };
}

void TForm1::AbrirClasse() {
    CriarClasse();
    if (!Classe->isVisible()) {
        // The first time, beside the calculator on the side the output window
        // leaves free; later the user's placement stays.
        if (!Classe->testAttribute(Qt::WA_Moved))
            PorAoLado(Classe, JSaida.Construida() && JSaida->isVisible() ? static_cast<TJSaida*>(JSaida) : nullptr);
        Classe->show();
    }
    AcompanharClasse();
    Classe->raise();
    Classe->activateWindow();
}

void TForm1::bt_ClasseClick() {
    AbrirClasse();
    Classe->MostrarConjunto();
}

void TForm1::Catalogo1Click() {
    AbrirClasse();
    Classe->MostrarCatalogo();
}

void TForm1::AcompanharClasse() {
    // A closed window is brought up to date when it is shown again.
    if (Classe && Classe->isVisible() && Calc)
        Classe->Acompanhar(Calc->Linhas[Entrada], Calc->Linhas[Expressao], Calc->Linhas[Resultado]);
}

void TForm1::TeclarNota(int nota) {
    if (nota >= 0 && nota < 12) Teclas[static_cast<std::size_t>(nota)]->click();
}

void TForm1::CarregarConjunto(const std::vector<int>& notas) {
    bt_LimparVisorClick();
    for (int n : notas) TeclarNota(n);
}

void TForm1::AnalisarPartitura1Click() {
    if (const std::optional<QString> nome = Dialogos->PartituraParaAbrir(this)) AnalisarPartitura(*nome);
}

void TForm1::AnalisarPartitura(const QString& arquivo) {
    if (!Partitura) {
        Partitura = std::make_unique<TJanelaPartitura>(*Dialogos);
        // A segment clicked: its set entered by the keys, its card shown.
        connect(Partitura.get(), &TJanelaPartitura::ConjuntoPedido, this, [this](const std::vector<int>& notas) {
            CarregarConjunto(notas);
            bt_ClasseClick();
            Classe->MostrarConjunto();
            // The keys stay with the score window the user is working in
            // (the class window took the activation when it was shown).
            Partitura->raise();
            Partitura->activateWindow();
        });
    }
    Partitura->show();
    Partitura->raise();
    Partitura->activateWindow();
    Partitura->Abrir(arquivo);
}

void TForm1::dragEnterEvent(QDragEnterEvent* evento) {
    const QList<QUrl> urls = evento->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) evento->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* evento) {
    const QList<QUrl> urls = evento->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    evento->acceptProposedAction();
    AnalisarPartitura(urls.front().toLocalFile());
}

void TForm1::EscreverBloco(const QStringList& linhas) {
    if (linhas.isEmpty()) return;
    // One insertion: the block goes in whole at the insertion point, and is
    // saved and printed with the rest of the log.
    JSaida->Inserir((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString());
    MostrarSaida();
}

void TForm1::EscolherIdioma(std::optional<TIdioma> escolha) {
    QString erro;
    if (!GuardarIdiomaEscolhido(escolha, &erro)) {
        Dialogos->Erro(this, tr("Idioma"), erro);
        return;
    }
    // The windows were built in the language of the start; they take the
    // new one when they are built again, at the next start.
    const TIdioma novo = escolha.value_or(IdiomaDoAmbiente());
    if (novo == IdiomaAtual()) return;
    const char* const aviso = QT_TR_NOOP("O idioma escolhido vale a partir da próxima vez que o Quiral iniciar.");
    QString texto = tr(aviso);
    // Said in the language chosen too, which the user reads.
    const QString noNovo = TraduzirNoIdioma(novo, aviso);
    if (noNovo != texto) texto += QStringLiteral("\n\n") + noNovo;
    Dialogos->Aviso(this, tr("Idioma"), texto);
}

void TForm1::Fim1Click() { close(); }

bool TForm1::PodeFechar() {
    if (Documento.PodeFechar()) return true;
    switch (Dialogos->SalvarAlteracoes(this, tr("A saída tem linhas ou alterações que ainda não foram salvas."))) {
        case TResposta::Salvar: return SalvarLog();
        case TResposta::Descartar: return true;
        case TResposta::Cancelar: break;
    }
    return false;
}

void TForm1::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // The keys go to the display until the user moves on.
    if (!focusWidget() || focusWidget() == this) Visor->setFocus();
}

void TForm1::closeEvent(QCloseEvent* evento) {
    // Closing the main window ends the program, whatever other windows are
    // open; a log with unsaved changes is not lost without asking.
    if (!PodeFechar()) {
        evento->ignore();
        return;
    }
    evento->accept();
    QCoreApplication::quit();
}
