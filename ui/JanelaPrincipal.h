#pragma once
// The main window: display, piano, operation buttons, toolbar and menu.  A
// widget never computes: each handler hands one key code to the calculator
// and then runs its follow-up (open the output window, show the number
// labels).
#include <QFile>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "arquivos/DocumentoLog.h"
#include "calculator/Interfaces.h"
#include "operations/Saida.h"
#include "ui/AoPrimeiroUso.h"
#include "ui/JanelaSaida.h"
#include "midi/ServicoMidi.h"
#include "calculator/Processador.h"
#include "idiomas/Idiomas.h"

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QPrinter;
class QToolButton;
class QPushButton;
class TCred;
class TIndicadorDeFoco;
class TDialogos;
class TJSaida;
class TJanelaAjuda;
class TJanelaClasse;
class TJanelaPartitura;
class TJanelaPratica;
class TTeclaPiano;
struct TMelodia;

// Where an operation or control button of the main window stands.  What it
// means (its key, caption, hint and follow-up) is the calculator's key table
// (ProcurarBotao of the control name).
struct TBotao {
    const char* Controle;  // object name: "bt_Ti"
    const char* Painel;    // "pnOM", "pnCC", "pnRC", "pnFinalizar", "pnVisor"
    int Coluna;            // place in its panel, from 0
    int Fila;
};

// A key that presses an operation button from anywhere in the main window.
struct TAtalhoDeBotao {
    const char* Controle;  // object name of the button
    QKeySequence Teclas;
};

class TForm1 : public QMainWindow, public TVisor, public TEcoNotas {
    Q_OBJECT
public:
    // dialogos: null for the desktop's own dialogs.
    explicit TForm1(TDialogos* dialogos = nullptr, QWidget* pai = nullptr);
    ~TForm1() override;

    TCalculadora& Calculadora() { return *Calc; }
    // MIDI present: the menu "Midi" and the play buttons work through it.
    void DefinirMidi(std::unique_ptr<TServicoMidi> midi);
    TServicoMidi* Midi() const { return ServicoMidi.get(); }
    // The application became active or lost activation: MIDI opens or
    // closes its devices.
    void EstadoDaAplicacao(Qt::ApplicationState estado);

    // Every key code the window hands to the calculator passes here first
    // (tests listen; the program does not).
    std::function<void(CodigoTecla)> Escuta;
    // Each new result Y as it is announced to screen readers (an Alert event
    // on the result line); tests listen, as QAccessible's own events only
    // flow while a screen reader is attached.
    std::function<void(const QString&)> Anuncio;

    // TVisor
    void DefinirLinha(int linha, const std::string& texto) override;
    void AtivarTocar(int linha, bool ativo) override;
    void MostrarNumeros(bool mostrar) override;
    bool NumerosVisiveis() const override;
    void MostrarEspera(const std::string& texto) override;
    // TEcoNotas: the note echo goes to the MIDI service when there is one.
    void Tocar(int nota, int velocidade) override;
    int Volume() const override;
    bool MidiLigado() const override;

    // The output window and its file commands.  The log as a document (its
    // file, whether it holds unsaved work) is Documento's; these only ask
    // it, and show its dialogs and errors.
    void MostrarSaida();
    void LimparSaida();
    // "Abrir": a saved log's lines appended to the log.
    void AbrirLog();
    // "Salvar como áudio (WAV) ...": display line 1..3 rendered as its play
    // button plays it, into a file the user names.  False when cancelled or
    // failed (the failure is shown).
    bool SalvarAudio(int linha);
    // The menu of a play button or its display line (right-click).
    void MenuDeAudio(int linha, const QPoint& onde);
    void bt_ImprimirClick();
    // "Salvar como ...": true when the log was written.
    bool SalvarLogComo();
    // "Salvar": into the log's file, or as "Salvar como ..." when it has
    // none yet; true when the log was written.
    bool SalvarLog();
    // Closing with a log that has unsaved changes asks first; true when the
    // program may end.
    bool PodeFechar();
    void bt_LimparVisorClick();
    void bt_LimparTudoClick();
    void bt_AjudaClick();
    void Creditos1Click();
    // The menu "Idioma": the choice kept for the next start (nothing:
    // Automático), and the user told when the windows change language.
    void EscolherIdioma(std::optional<TIdioma> escolha);
    void Fim1Click();
    // The class window, made the first time it is asked for (start-up does
    // not pay for it); it follows the display from then on.
    void bt_ClasseClick();
    void Catalogo1Click();
    // A note entered as its piano key enters it, and a whole set as the keys
    // after a clear of the display (the class window's clicks).
    void TeclarNota(int nota);
    void CarregarConjunto(const std::vector<int>& notas);
    // "Analisar partitura ...": a score file chosen, or dropped on the window,
    // opens in the score window (made the first time).
    void AnalisarPartitura1Click();
    void AnalisarPartitura(const QString& arquivo);
    // Lines written into the log as one block, and the output window shown.
    void EscreverBloco(const QStringList& linhas);
    // The computer keyboard as a one-octave piano.
    void FormKeyPress(QChar tecla);
    // The keys that press a button of the window (Enter, Backspace, Esc, the
    // arrows); false for any other key.
    bool TeclaDeBotao(const QKeyEvent& evento);
    // A short message in the display area, gone at the next key.
    void Avisar(const QString& texto);

    // The file the log belongs to, with its path; empty when none.
    QString NomeArquivo() const { return QFile::decodeName(Documento.Arquivo().c_str()); }
    // The output and help windows stand on their own on the desktop (not
    // kept above the main window); the main window owns them all the same.
    TAoPrimeiroUso<TJSaida> JSaida;
    TAoPrimeiroUso<TJanelaAjuda> Ajuda;
    std::unique_ptr<TJanelaClasse> DonoClasse;
    TJanelaClasse* Classe = nullptr;
    std::unique_ptr<TJanelaPartitura> Partitura;
    std::unique_ptr<TJanelaPratica> Pratica;
    TCred* Cred = nullptr;

    static const std::vector<TBotao>& Botoes();
    // Every operation button's key (the help lists them).
    static const std::vector<TAtalhoDeBotao>& Atalhos();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // The arrows within a group of buttons.
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    void MontarMenu();
    void MontarBarra(QWidget* centro);
    void MontarVisor(QWidget* centro);
    void MontarBotoes(QWidget* centro);
    void MontarTeclado(QWidget* centro);
    // Keyboard reach: the Tab order, the arrows, the focus ring, F10.
    void MontarTeclasDeFoco(QWidget* centro);
    // The control the arrow key `tecla` moves to from `de`, in its group.
    QWidget* Vizinho(QWidget* de, int tecla) const;
    void Teclar(CodigoTecla tecla);
    // Runs one step of an event; an error that escapes it is shown to the
    // user instead of ending the program in the middle of the event loop.
    template <class F> void Protegido(const char* titulo, F&& passo);
    void Pressionar(const TDefinicaoTecla& tecla);
    // Why a key left nothing but its name in the log ("" when it did more).
    QString PorQueNadaResultou(const TDefinicaoTecla& tecla, const std::string& operando) const;
    void AtualizarMenuMidi();
    // Why the MIDI output would not sound ("" when it would, or when the
    // service cannot tell).
    QString PorQueNaoSoa() const;
    // Why a note played now would not be heard, in the words of the menu
    // Midi ("" when it would).
    QString MotivoDoSilencio() const;
    // The notes display line 1..3 plays, as its play button sends them.
    TMelodia MelodiaDaLinha(int linha) const;
    void CriarClasse();
    // Shows the class window (made the first time), brought up to date and raised.
    void AbrirClasse();
    // Places a window of the program beside this one, the first time it is
    // shown: on the side with more room, or the side `outra` (another window
    // beside this one) leaves free.
    void PorAoLado(QWidget* janela, const QWidget* outra);
    void AcompanharClasse();
    // A save of the log, asking whether to write it in UTF-8 when
    // Windows-1252 cannot hold it; the failure shown.  True when written.
    bool GravarLog(const std::function<TGravacaoDoLog(TCodificacaoDoLog)>& gravar);
    // The output window's title names the log's file.
    void AtualizarTituloDaSaida();
    // The commands that act on the log (save, print, clear) are there
    // whenever it has text, whether its window is open or not.
    void AtualizarComandosDoLog();
    QFrame* Painel(QWidget* centro, const char* nome, int x, int y, int l, int a);
    QToolButton* BotaoPlano(QWidget* pai, const char* nome, const QString& dica, const QIcon& icone, int x, int y, int l, int a);

    std::unique_ptr<TDialogos> DialogosProprios;
    TDialogos* Dialogos;
    // The log as the calculator writes it: the output window's, which is
    // built when the first line comes (an empty log needs no window).
    class TSaidaDaJanela : public TSaida {
    public:
        explicit TSaidaDaJanela(const TAoPrimeiroUso<TJSaida>& janela) : Janela(janela) {}
        void Inserir(const std::string& texto) override { Janela->Inserir(texto); }
        bool Vazia() const override { return !Janela.Construida() || Janela->Vazia(); }
        void Limpar() override {
            if (Janela.Construida()) Janela->Limpar();
        }

    private:
        const TAoPrimeiroUso<TJSaida>& Janela;
    };
    TSaidaDaJanela SaidaDaJanela{JSaida};
    // The log's text for its document: the output window's, once built.
    class TTextoDaJanela : public TTextoDoLog {
    public:
        explicit TTextoDaJanela(const TAoPrimeiroUso<TJSaida>& janela) : Janela(janela) {}
        std::string TextoDoLog() const override { return Janela.Construida() ? Janela->Texto().toStdString() : std::string(); }
        bool LogVazio() const override { return !Janela.Construida() || Janela->Vazia(); }
        void AcrescentarLinhas(const std::vector<std::string>& linhas) override;
        void MarcarComoSalvo() override {
            if (Janela.Construida()) Janela->MarcarSalva();
        }

    private:
        const TAoPrimeiroUso<TJSaida>& Janela;
    };
    TTextoDaJanela TextoDaJanela{JSaida};

public:
    TDocumentoLog Documento{TextoDaJanela};

private:
    bool ComandosDoLogAtivos = true;
    std::unique_ptr<TCalculadora> Calc;
    std::unique_ptr<TServicoMidi> ServicoMidi;

    std::array<QLabel*, 3> Linhas{};
    QFrame* Visor = nullptr;  // the display, first in the Tab order
    TIndicadorDeFoco* Indicador = nullptr;
    QList<QWidget*> Navegaveis;  // every control in Tab order
    QLabel* Espera = nullptr;  // what the calculator waits for, or a short message
    QLabel* Anunciador = nullptr;  // the alert that carries a new result to a screen reader
    void Anunciar(const QString& texto);
    bool EsperaEhAviso = false;
    void PosicionarEspera();
    std::array<QToolButton*, 3> BotoesTocar{};
    std::array<QLabel*, 12> Numeros{};
    bool NumerosMostrados = false;
    bool Ativa = false;
    std::array<TTeclaPiano*, 12> Teclas{};

    // The nine commands that act on the log: on while it has text.
    std::vector<QWidget*> BotoesDeSaida;
    std::vector<QAction*> ItensDeSaida;

public:
    QAction* Abrir1 = nullptr;
    QAction* Salvar1 = nullptr;
    QAction* Salvarcomo1 = nullptr;
    QAction* AnalisarPartitura1 = nullptr;
    QAction* Imprimir1 = nullptr;
    QAction* Fim1 = nullptr;
    QAction* Visor1 = nullptr;
    QAction* Saida1 = nullptr;
    QAction* Tudo1 = nullptr;
    QAction* On1 = nullptr;
    QAction* Off1 = nullptr;
    QAction* ConfiguraoMidi1 = nullptr;
    QAction* Conteudo1 = nullptr;
    QAction* Creditos1 = nullptr;
    QAction* Classe1 = nullptr;
    QAction* Catalogo1 = nullptr;
    QAction* Praticar1 = nullptr;
};
