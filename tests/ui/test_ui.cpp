// The desktop program's windows, driven as a user would: buttons, keys,
// menus, files and printing, with dialogs answered by the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QMainWindow>
#include <QStyle>
#include <filesystem>
#include <deque>
#include <iostream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "midi/ControleMidi.h"
#include "midi/DispositivosFalsos.h"
#include "midi/Midi.h"
#include "calculator/VisorMemoria.h"
#include "ui/Icones.h"
#include "operations/Operacoes.h"
#include "ui/Ajuda.h"
#include "ui/ArquivoLog.h"
#include "ui/Cp1252.h"
#include "ui/Dialogos.h"
#include "ui/Geometria.h"
#include "ui/Impressao.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSaida.h"
#include "gerado/Versao.h"
#include "ui/Sobre.h"
#include "som/Sintetizador.h"
#include "ui/TeclaPiano.h"
#include "ui/Traducao.h"

namespace {

// Dialogs answered from queues; errors are recorded instead of shown.
class TDialogosFalsos : public TDialogos {
public:
    std::deque<std::optional<QString>> Abrir, Salvar;
    QString Pdf;  // print to this PDF file; empty: the print dialog is cancelled
    std::vector<QString> Erros, Avisos;
    int Perguntas = 0;  // dialogs shown

    std::optional<QString> ArquivoParaAbrir(QWidget*) override {
        ++Perguntas;
        return Proximo(Abrir);
    }
    std::optional<QString> ArquivoParaSalvar(QWidget*) override {
        ++Perguntas;
        return Proximo(Salvar);
    }
    std::deque<std::optional<QString>> SalvarWav;
    std::optional<QString> ArquivoWavParaSalvar(QWidget*) override {
        ++Perguntas;
        return Proximo(SalvarWav);
    }
    bool PrepararImpressora(QWidget*, QPrinter& p) override {
        ++Perguntas;
        if (Pdf.isEmpty()) return false;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(Pdf);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setFullPage(true);
        return true;
    }
    void Erro(QWidget*, const QString&, const QString& t) override { Erros.push_back(t); }
    // "Salvar em UTF-8?": answered from the queue, no when it is empty.
    std::deque<bool> Utf8;
    std::vector<QString> PerguntasUtf8;
    bool SalvarEmUtf8(QWidget*, const QString& t) override {
        PerguntasUtf8.push_back(t);
        if (Utf8.empty()) return false;
        const bool r = Utf8.front();
        Utf8.pop_front();
        return r;
    }
    void Aviso(QWidget*, const QString&, const QString& t) override { Avisos.push_back(t); }
    // "Salvar antes?": answered from the queue, "Descartar" when it is empty.
    std::deque<TResposta> Respostas;
    std::vector<QString> Alteracoes;  // the questions asked
    TResposta SalvarAlteracoes(QWidget*, const QString& t) override {
        Alteracoes.push_back(t);
        if (Respostas.empty()) return TResposta::Descartar;
        const TResposta r = Respostas.front();
        Respostas.pop_front();
        return r;
    }

private:
    static std::optional<QString> Proximo(std::deque<std::optional<QString>>& fila) {
        if (fila.empty()) return std::nullopt;
        auto r = fila.front();
        fila.pop_front();
        return r;
    }
};

// A MIDI service that records what the window asks of it.
class TMidiFalso : public TServicoMidi {
public:
    bool Ligado = false;
    std::vector<std::string> Chamadas;
    void Tocar(int n, int v) override { Chamadas.push_back("Tocar " + std::to_string(n) + " " + std::to_string(v)); }
    bool FalharVolume = false;
    int Volume() const override {
        if (FalharVolume) throw std::runtime_error("volume ilegível");
        return 64;
    }
    bool MidiLigado() const override { return Ligado; }
    void Ligar() override { Ligado = true; Chamadas.push_back("Ligar"); }
    void Desligar() override { Ligado = false; Chamadas.push_back("Desligar"); }
    void Configurar() override { Chamadas.push_back("Configurar"); }
    bool Falhar = false;
    void TocarLinha(int l) override {
        Chamadas.push_back("TocarLinha " + std::to_string(l));
        if (Falhar) throw std::runtime_error("a saída MIDI fechou");
    }
    void Ativar() override { Chamadas.push_back("Ativar"); }
    void Desativar() override { Chamadas.push_back("Desativar"); }
};

QByteArray LerBytes(const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void GravarBytes(const QString& nome, const QByteArray& b) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

std::string Str(const QString& s) { return s.toStdString(); }

class JanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Janela = std::make_unique<TForm1>(&Dialogos);
        Janela->Escuta = [this](CodigoTecla t) { Codigos.push_back(t); };
    }
    void TearDown() override { Janela.reset(); }

    // Presses keys by their names, as quiral-cli takes them.
    void Pressionar(const char* nomes) {
        for (const QString& n : QString::fromLatin1(nomes).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString controle = NomeDoControle(n);
            ASSERT_FALSE(controle.isEmpty()) << Str(n);
            Clicar(controle);
        }
    }
    // The button of a key name: "=" is the one that leaves the output window
    // as it is; "10" and "11" are the keys A and B.
    static QString NomeDoControle(const QString& tecla) {
        const std::string nome = tecla == QLatin1String("10") ? "A" : tecla == QLatin1String("11") ? "B" : Str(tecla);
        const TDefinicaoTecla* t = ProcurarTecla(nome);
        return t ? QString::fromLatin1(t->Controle.data(), static_cast<qsizetype>(t->Controle.size())) : QString();
    }
    QAbstractButton* Botao(const QString& nome) { return Janela->findChild<QAbstractButton*>(nome); }
    void Clicar(const QString& nome) {
        QAbstractButton* b = Botao(nome);
        ASSERT_NE(b, nullptr) << Str(nome);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QString Log() const { return Janela->JSaida->Texto(); }
    // The log tied to the file `nome`, as if opened from it or saved there.
    void LigarAoArquivo(const char* nome) { Janela->Documento.DefinirArquivo(QFile::encodeName(Caminho(nome)).toStdString()); }
    QString Caminho(const char* nome) const { return Dir.filePath(QString::fromLatin1(nome)); }
    QString Visor(int i) const {
        const char* nomes[] = {"VisorSuperior", "VisorMeio", "VisorInferior"};
        return Janela->findChild<QLabel*>(QString::fromLatin1(nomes[i - 1]))->text();
    }
    bool NumerosVisiveis() const {
        int visiveis = 0;
        for (int n = 0; n < 12; ++n)
            if (!Janela->findChild<QLabel*>(QStringLiteral("txt_%1").arg(n))->isHidden()) ++visiveis;
        EXPECT_TRUE(visiveis == 0 || visiveis == 12) << "labels shown together";
        return visiveis == 12;
    }

    QTemporaryDir Dir;
    TDialogosFalsos Dialogos;
    std::unique_ptr<TForm1> Janela;
    std::vector<CodigoTecla> Codigos;
};

// ---------------------------------------------------------------------------
// Buttons and keys.

QString Texto(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// Every button of the key table is on the window with the table's caption and
// hint; a click hands over its key's code, changes the display as the same
// key does on a calculator of its own, and opens the output where it should.
TEST_F(JanelaTest, EveryButtonOfTheKeyTableDoesWhatItsKeyDoes) {
    int botoes = 0;
    for (const TDefinicaoTecla& tecla : TabelaDeTeclas()) {
        if (tecla.Controle.empty()) continue;
        ++botoes;
        SCOPED_TRACE(std::string(tecla.Controle));
        QAbstractButton* b = Botao(Texto(tecla.Controle));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), Texto(tecla.Rotulo));
        EXPECT_EQ(b->toolTip(), Texto(tecla.Dica));
        EXPECT_EQ(b->focusPolicy(), Qt::TabFocus) << "reached by Tab, not taken by a click";
        // A screen reader says the caption the user sees, then what it does.
        if (!tecla.Rotulo.empty()) {
            EXPECT_TRUE(b->accessibleName().startsWith(Texto(tecla.Rotulo) + QStringLiteral(" — "))) << Str(b->accessibleName());
        }
        EXPECT_TRUE(b->accessibleName().contains(Texto(tecla.Dica))) << Str(b->accessibleName());
        EXPECT_FALSE(b->accessibleDescription().isEmpty());

        // From a set with a chain under way: every kind of key has something to do.
        TVisorMemoria visor;
        TEcoMudo eco;
        TSaidaTexto log;
        TCalculadora calc(visor, eco, log);
        for (const char* n : {"0", "4", "7", "Ti", "5", "R"}) calc.Pressionar(n);
        Janela->Calculadora().LimparVisor();
        Pressionar("0 4 7 Ti 5 R");

        Janela->JSaida->hide();
        Codigos.clear();
        QTest::mouseClick(b, Qt::LeftButton);
        calc.PressionarBotao(tecla);
        ASSERT_EQ(Codigos.size(), 1u) << "one key per click";
        EXPECT_TRUE(Codigos[0] == tecla.Tecla);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Str(Visor(i)), visor.Linhas[static_cast<std::size_t>(i - 1)]) << i;
        EXPECT_EQ(NumerosVisiveis(), visor.Numeros);
        EXPECT_EQ(Janela->JSaida->isVisible(), AbreSaida(tecla.Seguimento));
    }
    EXPECT_EQ(botoes, 47) << "35 buttons and 12 piano keys";
}

TEST_F(JanelaTest, PianoKeysAreWhiteAndBlackSideBySide) {
    const char* nomes[] = {"tbt_Do", "tbt_Dos", "tbt_Re", "tbt_Res", "tbt_Mi", "tbt_Fa",
                           "tbt_Fas", "tbt_Sol", "tbt_Sols", "tbt_La", "tbt_Las", "tbt_Si"};
    const bool pretas[] = {false, true, false, true, false, false, true, false, true, false, true, false};
    int xAnterior = -1;
    for (int n = 0; n < 12; ++n) {
        SCOPED_TRACE(nomes[n]);
        auto* t = Janela->findChild<TTeclaPiano*>(QString::fromLatin1(nomes[n]));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Cor(), pretas[n] ? QColor(Qt::black) : QColor(Qt::white));
        EXPECT_EQ(t->size(), pretas[n] ? QSize(25, 85) : QSize(40, 136));
        EXPECT_GT(t->x(), xAnterior) << "keys run from low to high";
        xAnterior = t->x();
        // A click in the lower half of a white key hits that key, not a black one.
        if (!pretas[n]) {
            EXPECT_EQ(t->parentWidget()->childAt(t->geometry().center() + QPoint(0, 50)), t);
        }
    }
}

TEST_F(JanelaTest, FollowUpsShowTheNumberLabels) {
    struct Caso {
        const char* Teclas;
        bool Numeros;
    };
    const Caso casos[] = {
        {"", false},                 // start-up
        {"Ti", false},               // refused in state R
        {"0 4 7 Ti", true},          // state D
        {"0 4 7 Rp", true},
        {"0 4 7 Ti 5", false},       // the argument hides them
        {"0 4 7 Ti =", false},       // completed without a number: none is wanted
        {"0 4 7 Rp =", false},
        {"0 4 7 Ti - =", true},      // "=" refused after the sign: the number is still wanted
        {"0 4 7 sn", true},          // state M
        {"0 4 7 Sn", true},
        {"0 4 7 dn", true},
        {"0 4 7 Sn =", false},       // completed without a number: none is wanted
        {"0 4 7 sn =", false},
        {"0 4 7 dn =", false},
        {"0 4 7 sb", false},
        {"0 4 7 Ti 5 R", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Teclas);
        Janela->bt_LimparTudoClick();
        EXPECT_FALSE(NumerosVisiveis());
        Pressionar(c.Teclas);
        EXPECT_EQ(NumerosVisiveis(), c.Numeros);
    }
}

TEST_F(JanelaTest, ComputerKeyboardIsAOneOctavePiano) {
    const char* letras = "ZSXDCVGBHNJM";
    for (int n = 0; n < 12; ++n) {
        for (char c : {letras[n], static_cast<char>(letras[n] - 'A' + 'a')}) {
            SCOPED_TRACE(std::string(1, c));
            Codigos.clear();
            QTest::keyClick(Janela.get(), c);
            ASSERT_EQ(Codigos.size(), 1u);
            EXPECT_EQ(Codigos[0].Codigo, Teclas::Nota(n).Codigo);
            EXPECT_FALSE(Codigos[0].Estendida);
        }
    }
    for (char c : std::string("aA1qQ-= ")) {
        SCOPED_TRACE(std::string(1, c));
        Codigos.clear();
        QTest::keyClick(Janela.get(), c);
        EXPECT_TRUE(Codigos.empty());
    }
    // "j" and "J" both enter 10.
    Janela->bt_LimparTudoClick();
    QTest::keyClicks(Janela.get(), "jJ");
    EXPECT_EQ(Str(Visor(1)), " 10 10");
}

TEST_F(JanelaTest, DisplayShowsTheLastCharactersOfLongLines) {
    for (int i = 0; i < 3; ++i) Pressionar("0 1 2 3 4 5 6 7 8 9 10 11");
    const QString tudo = QString::fromStdString(Janela->Calculadora().Linhas[Entrada]);
    ASSERT_EQ(tudo.size(), 78);
    EXPECT_EQ(Visor(1), tudo.right(58));
    Clicar(QStringLiteral("bt_Direita"));
    EXPECT_EQ(Visor(1), tudo.left(75).right(58));
    Clicar(QStringLiteral("bt_Esquerda"));
    EXPECT_EQ(Visor(1), tudo.right(58));
    // All 58 characters fit in the line, however wide they are; short texts
    // keep the full size.
    Janela->bt_LimparTudoClick();
    Pressionar("10 11 10 11 10 11 10 11 10 11 10 11 10 11 10 11 10 11 10 11 Ti 10 R Rp - 11");
    int reduzidas = 0;
    for (int i = 1; i <= 3; ++i) {
        auto* l = Janela->findChild<QLabel*>(i == 1 ? QStringLiteral("VisorSuperior") : i == 2 ? QStringLiteral("VisorMeio")
                                                                                                 : QStringLiteral("VisorInferior"));
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width()) << i << Str(l->text());
        if (l->font().pixelSize() < 20) ++reduzidas;
    }
    EXPECT_GT(reduzidas, 0) << "the case needs a line too wide at full size";
    Janela->bt_LimparTudoClick();
    Pressionar("0 4 7");
    EXPECT_EQ(Janela->findChild<QLabel*>(QStringLiteral("VisorSuperior"))->font().pixelSize(), 20);
}

// ---------------------------------------------------------------------------
// The output window's commands.

// Save, print and clear act on the log, whether its window was ever opened
// or not: they are there whenever the log has text.
TEST_F(JanelaTest, FileCommandsFollowTheLog) {
    const char* nomes[] = {"Salvar1", "Salvarcomo1", "Imprimir1", "Saida1", "Tudo1"};
    const char* botoes[] = {"bt_Salvar", "bt_Imprimir", "bt_LimparSaida", "bt_LimparTudo"};
    auto conferir = [&](bool ativos, const char* quando) {
        SCOPED_TRACE(quando);
        for (const char* n : nomes) EXPECT_EQ(Janela->findChild<QAction*>(QString::fromLatin1(n))->isEnabled(), ativos) << n;
        for (const char* n : botoes) EXPECT_EQ(Botao(QString::fromLatin1(n))->isEnabled(), ativos) << n;
        EXPECT_TRUE(Janela->Abrir1->isEnabled());
        EXPECT_TRUE(Botao(QStringLiteral("bt_Abrir"))->isEnabled());
    };
    conferir(false, "start-up");
    Pressionar("0 4 7");
    conferir(false, "notes only: the log is empty");

    // FP writes to the log without showing its window; Ctrl+S saves it.
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    Pressionar("FP");
    ASSERT_FALSE(Janela->JSaida->isVisible());
    conferir(true, "a line written, its window never shown");
    Dialogos.Salvar.push_back(Caminho("sem-janela"));
    QTest::keySequence(Janela.get(), QKeySequence::Save);
    EXPECT_EQ(LerBytes(Caminho("sem-janela.txt")), TextoParaArquivo(Log()).toLatin1());
    EXPECT_EQ(Janela->JSaida->windowTitle(), QStringLiteral("Saída [%1]").arg(Caminho("sem-janela.txt")));

    Clicar(QStringLiteral("bt_Saida"));
    Janela->JSaida->close();
    conferir(true, "its window closed by the user");

    Janela->Saida1->trigger();
    EXPECT_FALSE(Janela->JSaida->isVisible());
    EXPECT_EQ(Str(Log()), "Original:  0 4 7\n");
    conferir(true, "cleared, the header of the set kept");
    EXPECT_EQ(Janela->JSaida->windowTitle(), QStringLiteral("Saída [%1]").arg(Caminho("sem-janela.txt")));
    Janela->Tudo1->trigger();
    conferir(false, "all cleared");
    EXPECT_EQ(Str(Janela->JSaida->windowTitle()), "Saída");
}

TEST_F(JanelaTest, ToolbarButtonsRunTheirCommands) {
    struct Caso {
        const char* Botao;
        const char* Dica;
        int Perguntas;      // dialogs asked (open, save, print)
        bool VisorLimpo;
        bool SaidaVazia;
    };
    const Caso casos[] = {
        {"bt_Abrir", "abrir arquivo", 1, false, false},
        {"bt_Salvar", "salvar arquivo", 1, false, false},  // no file yet: asks for a name
        {"bt_Imprimir", "imprimir arquivo", 1, false, false},
        {"bt_LimparVisor", "limpar visor", 0, true, false},
        {"bt_LimparSaida", "limpar saída", 0, false, false},  // keeps the header of the set
        {"bt_LimparTudo", "limpar tudo", 0, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Botao);
        Janela->bt_LimparTudoClick();
        Pressionar("0 4 7 FN");
        Janela->MostrarSaida();
        Dialogos.Perguntas = 0;
        QAbstractButton* b = Botao(QString::fromLatin1(c.Botao));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(Str(b->toolTip()), c.Dica);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(Dialogos.Perguntas, c.Perguntas);
        EXPECT_EQ(Visor(1).isEmpty(), c.VisorLimpo);
        EXPECT_EQ(Log().isEmpty(), c.SaidaVazia);
    }
    EXPECT_EQ(Str(Botao(QStringLiteral("bt_Ajuda"))->toolTip()), "ajuda");
}

TEST_F(JanelaTest, ClearOutputKeepsTheHeaderOfTheSetUnderWay) {
    LigarAoArquivo("atual.txt");
    Pressionar("0 4 7 FN");
    Janela->MostrarSaida();
    Janela->LimparSaida();
    EXPECT_EQ(Str(Log()), "Original:  0 4 7\n");
    EXPECT_EQ(Janela->NomeArquivo(), Caminho("atual.txt")) << "clear-output keeps the file name";
    Pressionar("FN");
    EXPECT_EQ(Str(Log()), "Original:  0 4 7\n  FN:  0 4 7\n") << "no second header";
}

TEST_F(JanelaTest, ClearAllLeavesAnEmptyLogAndForgetsTheFile) {
    LigarAoArquivo("antigo.txt");
    Pressionar("0 4 7 FN");
    Janela->MostrarSaida();
    Janela->Tudo1->trigger();
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_TRUE(Janela->NomeArquivo().isEmpty());
    EXPECT_TRUE(Visor(1).isEmpty());
    Pressionar("2 6 9 FN");
    EXPECT_EQ(Str(Log()), "Original:  2 6 9\n  FN:  2 6 9\n");
    // With no file name, "Salvar" asks for one.
    Dialogos.Salvar.push_back(Caminho("novo"));
    Janela->SalvarLog();
    EXPECT_TRUE(QFile::exists(Caminho("novo.txt")));
}

TEST_F(JanelaTest, CompletionButtonsAndOutputWindow) {
    Pressionar("0 4 7 Ti 5 =");
    EXPECT_FALSE(Janela->JSaida->isVisible()) << "plain completion";
    Pressionar("R");
    Clicar(QStringLiteral("bt_Saida"));
    EXPECT_TRUE(Janela->JSaida->isVisible());
    // Sb with nothing entered changes nothing but opens the window.
    Janela->bt_LimparTudoClick();
    Clicar(QStringLiteral("bt_Sb1"));
    EXPECT_TRUE(Janela->JSaida->isVisible());
    EXPECT_EQ(Letra(Janela->Calculadora().Estado), 'R');
}

TEST_F(JanelaTest, OpenAppendsTheFileAndNamesTheWindow) {
    GravarBytes(Caminho("velho.txt"), QByteArray("primeira\r\n\r\nterceira \x97 fim\r\nsem fim de linha"));
    Pressionar("0 4 7 FN");
    const QString antes = Log();
    Dialogos.Abrir.push_back(Caminho("velho.txt"));
    Janela->Abrir1->trigger();
    EXPECT_EQ(Log(), antes + QStringLiteral("primeira\n\nterceira \u2014 fim\nsem fim de linha"));
    EXPECT_TRUE(Janela->JSaida->isVisible());
    EXPECT_TRUE(Janela->Salvar1->isEnabled());
    EXPECT_TRUE(Visor(1).isEmpty()) << "the display is cleared";
    EXPECT_TRUE(Janela->Calculadora().OriginalPendente);
    // The log had work of its own not yet saved: it is not the opened file,
    // and the work is still unsaved.
    EXPECT_TRUE(Janela->NomeArquivo().isEmpty());
    EXPECT_EQ(Str(Janela->JSaida->windowTitle()), "Saída");
    EXPECT_TRUE(Janela->Documento.Alterado());
    Dialogos.Salvar.push_back(Caminho("juntos"));
    Janela->SalvarLog();
    EXPECT_TRUE(Dialogos.Erros.empty());
    EXPECT_EQ(LerBytes(Caminho("juntos.txt")),
              QByteArray("Original:  0 4 7\r\n  FN:  0 4 7\r\nprimeira\r\n\r\nterceira \x97 fim\r\nsem fim de linha\r\n"));
    EXPECT_EQ(LerBytes(Caminho("velho.txt")), QByteArray("primeira\r\n\r\nterceira \x97 fim\r\nsem fim de linha"))
        << "the opened file is left as it was";
    // The next line written starts a line of its own after the file's last
    // line, which had no line end.
    Pressionar("2 FN");
    EXPECT_TRUE(Log().endsWith(QStringLiteral("sem fim de linha\nOriginal:  2\n  FN:  2\n"))) << Str(Log());

    // Into an empty log the file comes as it is, and the log is that file.
    Janela->bt_LimparTudoClick();
    Dialogos.Abrir.push_back(Caminho("velho.txt"));
    Janela->AbrirLog();
    EXPECT_EQ(Janela->NomeArquivo(), Caminho("velho.txt"));
    EXPECT_EQ(Janela->JSaida->windowTitle(), QStringLiteral("Saída [%1]").arg(Caminho("velho.txt")));
    EXPECT_FALSE(Janela->Documento.Alterado());
    Pressionar("0 FN");
    Janela->SalvarLog();
    EXPECT_TRUE(LerBytes(Caminho("velho.txt")).endsWith("sem fim de linha\r\nOriginal:  0\r\n  FN:  0\r\n\r\n"));

    // Lines ended by LF alone, or by a lone CR, are lines too.
    Janela->bt_LimparTudoClick();
    GravarBytes(Caminho("unix.txt"), QByteArray("a\nb\rc\n"));
    Dialogos.Abrir.push_back(Caminho("unix.txt"));
    Janela->AbrirLog();
    EXPECT_EQ(Str(Log()), "a\nb\nc");

    // A cancelled dialog changes nothing.
    Janela->AbrirLog();
    EXPECT_EQ(Str(Log()), "a\nb\nc");
}

TEST_F(JanelaTest, OpenReportsAFileThatCannotBeRead) {
    Pressionar("0 4 7 FN");
    LigarAoArquivo("atual.txt");
    const QString antes = Log();
    Dialogos.Abrir.push_back(Caminho("nao-existe.txt"));
    Janela->AbrirLog();
    ASSERT_EQ(Dialogos.Erros.size(), 1u);
    EXPECT_TRUE(Dialogos.Erros[0].contains(QStringLiteral("\u201C%1\u201D").arg(Caminho("nao-existe.txt")))) << Str(Dialogos.Erros[0]);
    EXPECT_TRUE(Dialogos.Erros[0].endsWith(QStringLiteral(": o arquivo não existe."))) << Str(Dialogos.Erros[0]);
    EXPECT_EQ(Log(), antes);
    // A folder chosen as the file.
    QDir(Dir.path()).mkdir(QStringLiteral("pasta.txt"));
    Dialogos.Abrir.push_back(Caminho("pasta.txt"));
    Janela->AbrirLog();
    ASSERT_EQ(Dialogos.Erros.size(), 2u);
    EXPECT_TRUE(Dialogos.Erros[1].endsWith(QStringLiteral(": é uma pasta, não um arquivo."))) << Str(Dialogos.Erros[1]);
    EXPECT_EQ(Janela->NomeArquivo(), Caminho("atual.txt")) << "the log stays tied to the file it came from";
}

TEST_F(JanelaTest, SaveAsRoundTripsTheMatrixDashesByteExactly) {
    Pressionar("0 1 4 MI");
    const QString log = Log();
    ASSERT_TRUE(log.contains(QChar(0x2014))) << Str(log);
    Dialogos.Salvar.push_back(Caminho("matriz"));
    Janela->Salvarcomo1->trigger();
    ASSERT_TRUE(Dialogos.Erros.empty());
    EXPECT_EQ(Janela->NomeArquivo(), Caminho("matriz.txt"));
    EXPECT_EQ(Janela->JSaida->windowTitle(), QStringLiteral("Saída [%1]").arg(Caminho("matriz.txt")));

    // Expected bytes built by hand: one 0x97 per dash, CR LF, and one more CR LF.
    QByteArray esperado;
    for (const QChar c : log) {
        if (c == QChar(0x2014)) esperado += '\x97';
        else if (c == QLatin1Char('\n')) esperado += "\r\n";
        else esperado += static_cast<char>(c.unicode());
    }
    esperado += "\r\n";
    const QByteArray gravado = LerBytes(Caminho("matriz.txt"));
    EXPECT_EQ(gravado, esperado);
    EXPECT_TRUE(gravado.endsWith("\r\n\r\n"));

    // Opened into an empty log and saved again, twice: the same bytes each
    // time, no blank line gained on the way.
    const char* anterior = "matriz.txt";
    for (const char* nome : {"de-novo.txt", "outra-vez.txt"}) {
        SCOPED_TRACE(nome);
        Janela->bt_LimparTudoClick();
        Dialogos.Abrir.push_back(Caminho(anterior));
        Janela->AbrirLog();
        EXPECT_EQ(Log(), log);
        Dialogos.Salvar.push_back(Caminho(nome));
        Janela->SalvarLogComo();
        EXPECT_EQ(LerBytes(Caminho(nome)), esperado);
        anterior = nome;
    }
}

// A text file from another editor, in UTF-8, opens with its accents; the
// program's own files (Windows-1252) as before, every byte kept.
TEST_F(JanelaTest, OpensUtf8AndWindows1252Files) {
    struct Caso {
        const char* Nome;
        QByteArray Bytes;
        QString Log;
    };
    const Caso casos[] = {
        {"utf8.txt", QByteArray("A\xC3\xA7\xC3\xA3o: 0 4 7\r\n"), QStringLiteral("Ação: 0 4 7")},
        {"marca.txt", QByteArray("\xEF\xBB\xBF" "abc\n"), QStringLiteral("abc")},
        {"cp1252.txt", QByteArray("A\xE7\xE3o \x97 \x81\x8D\x8F\x90\x9D\r\n"),
         QStringLiteral("Ação \u2014 \u0081\u008D\u008F\u0090\u009D")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Janela->bt_LimparTudoClick();
        GravarBytes(Caminho(c.Nome), c.Bytes);
        Dialogos.Abrir.push_back(Caminho(c.Nome));
        Janela->AbrirLog();
        EXPECT_TRUE(Dialogos.Erros.empty());
        EXPECT_EQ(Log(), c.Log);
    }
    // Saved again, the Windows-1252 file keeps every byte, the undefined ones too.
    Janela->SalvarLog();
    EXPECT_EQ(LerBytes(Caminho("cp1252.txt")), casos[2].Bytes);
    // What the program writes stays Windows-1252, also for text read as UTF-8.
    Janela->bt_LimparTudoClick();
    Dialogos.Abrir.push_back(Caminho("utf8.txt"));
    Janela->AbrirLog();
    Janela->SalvarLog();
    EXPECT_EQ(LerBytes(Caminho("utf8.txt")), QByteArray("A\xE7\xE3o: 0 4 7\r\n"));
}

TEST(Cp1252, EveryByteSurvivesReadingAndWriting) {
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const QString texto = DecodificarCp1252(todos);
    EXPECT_EQ(texto.at(0x97), QChar(0x2014));
    EXPECT_EQ(texto.at(0x80), QChar(0x20AC));
    EXPECT_EQ(texto.at(0xE3), QChar(0x00E3));
    const TResultadoCp1252 r = CodificarCp1252(texto);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Bytes, todos);
}

TEST(Cp1252, ACharacterTheCodePageLacksIsReportedWhereItStands) {
    const TResultadoCp1252 r = CodificarCp1252(QStringLiteral("ok\nnota \u2192 sol"));
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Caractere, QStringLiteral("\u2192"));
    EXPECT_EQ(r.Linha, 2);
    EXPECT_EQ(r.Coluna, 6);
}

TEST(NomeComExtensao, TxtIsAddedUnlessTheNameHasAThreeLetterExtension) {
    const std::pair<const char*, const char*> casos[] = {
        {"notas", "notas.txt"},   {"notas.doc", "notas.doc"}, {"notas.md", "notas.md.txt"},
        {"abc", "abc.txt"},       {"a.b", "a.b.txt"},         {"/tmp/x.txt", "/tmp/x.txt"},
        {"notas.TXT", "notas.TXT"}, {"", ".txt"},
    };
    for (const auto& [nome, esperado] : casos)
        EXPECT_EQ(Str(NomeComExtensao(QString::fromLatin1(nome))), esperado) << nome;
}

TEST_F(JanelaTest, WriteErrorsAreReportedAndLeaveTheCaption) {
    Pressionar("0 4 7 FN");
    Janela->MostrarSaida();
    const QString titulo = Janela->JSaida->windowTitle();

    // "Salvar como ..." into a folder that does not exist, with no current file.
    const QString impossivel = Caminho("nao/existe/log");
    Dialogos.Salvar.push_back(impossivel);
    Janela->SalvarLogComo();
    ASSERT_EQ(Dialogos.Erros.size(), 1u);
    EXPECT_EQ(Dialogos.Erros[0], QStringLiteral("Não foi possível criar o arquivo \u201C%1.txt\u201D: a pasta não existe.").arg(impossivel));
    EXPECT_EQ(Janela->JSaida->windowTitle(), titulo);
    EXPECT_TRUE(Janela->NomeArquivo().isEmpty()) << "still no file: the next \"Salvar\" asks for a name";

    // With a current file, a failed "Salvar como ..." keeps the caption and
    // the name on that file, and the next "Salvar" writes it.
    Dialogos.Salvar.push_back(Caminho("atual.txt"));
    Janela->SalvarLogComo();
    ASSERT_EQ(Dialogos.Erros.size(), 1u);
    const QString tituloAtual = QStringLiteral("Saída [%1]").arg(Caminho("atual.txt"));
    ASSERT_EQ(Janela->JSaida->windowTitle(), tituloAtual);
    Dialogos.Salvar.push_back(impossivel);
    Janela->SalvarLogComo();
    EXPECT_EQ(Dialogos.Erros.size(), 2u);
    EXPECT_EQ(Janela->JSaida->windowTitle(), tituloAtual);
    EXPECT_EQ(Janela->NomeArquivo(), Caminho("atual.txt"));
    Pressionar("Ti 5 =");
    Janela->SalvarLog();
    EXPECT_EQ(Dialogos.Erros.size(), 2u);
    EXPECT_EQ(LerBytes(Caminho("atual.txt")), TextoParaArquivo(Log()).toLatin1());
    Janela->JSaida->setWindowTitle(titulo);

    // A character Windows-1252 lacks: the user is asked whether to save in
    // UTF-8; declined, nothing is written and the old file stays.
    LigarAoArquivo("bom.txt");
    GravarBytes(Caminho("bom.txt"), "conteudo antigo\r\n");
    Janela->JSaida->Inserir("nota \xE2\x86\x92 sol\r\n");
    EXPECT_FALSE(Janela->SalvarLog());
    ASSERT_EQ(Dialogos.PerguntasUtf8.size(), 1u);
    EXPECT_TRUE(Dialogos.PerguntasUtf8[0].contains(QStringLiteral("\u2192")));
    EXPECT_EQ(Dialogos.Erros.size(), 2u);
    EXPECT_EQ(LerBytes(Caminho("bom.txt")), QByteArray("conteudo antigo\r\n"));
    EXPECT_EQ(Janela->JSaida->windowTitle(), titulo);
    EXPECT_TRUE(Log().contains(QStringLiteral("\u2192"))) << "the user's text is kept";
}

// Text pasted from elsewhere that Windows-1252 cannot hold is saved in
// UTF-8 when the user accepts, and opens again as it was; quitting with
// "Salvar" goes the same way.
TEST_F(JanelaTest, TextTheCodePageLacksCanBeSavedInUtf8) {
    Pressionar("0 4 7 FN");
    Janela->JSaida->Inserir("colado: nota \xE2\x86\x92 sol \xE2\x99\xAF\r\n");
    const QString log = Log();
    Dialogos.Utf8 = {true};
    Dialogos.Salvar.push_back(Caminho("colado.txt"));
    ASSERT_TRUE(Janela->SalvarLogComo());
    EXPECT_TRUE(Dialogos.Erros.empty());
    EXPECT_EQ(Janela->JSaida->windowTitle(), QStringLiteral("Saída [%1]").arg(Caminho("colado.txt")));
    const QByteArray bytes = LerBytes(Caminho("colado.txt"));
    EXPECT_EQ(bytes, TextoParaArquivo(log).toUtf8());
    Janela->bt_LimparTudoClick();
    Dialogos.Abrir.push_back(Caminho("colado.txt"));
    Janela->AbrirLog();
    EXPECT_EQ(Log(), log);

    // At the end, "Salvar" with the same question; declined, the program stays.
    Janela->JSaida->Inserir("mais \xE2\x86\x92\r\n");
    Dialogos.Respostas = {TResposta::Salvar};
    Dialogos.Utf8 = {false};
    EXPECT_FALSE(Janela->PodeFechar());
    Dialogos.Respostas = {TResposta::Salvar};
    Dialogos.Utf8 = {true};
    EXPECT_TRUE(Janela->PodeFechar());
    EXPECT_TRUE(QString::fromUtf8(LerBytes(Caminho("colado.txt"))).contains(QStringLiteral("mais \u2192")));
}

// "Passo a passo" writes nothing the saved file could not hold: a log with a
// worked example is saved as Windows-1252, with no question.
TEST_F(JanelaTest, ALogWithAWorkedExampleIsSavedAsBefore) {
    Pressionar("0 4 7");
    Janela->bt_ClasseClick();
    QTest::mouseClick(Janela->Classe->bt_Passos, Qt::LeftButton);
    ASSERT_TRUE(Log().contains(QStringLiteral("Passo a passo"), Qt::CaseInsensitive)) << Str(Log());
    Dialogos.Salvar.push_back(Caminho("passos.txt"));
    EXPECT_TRUE(Janela->SalvarLogComo());
    EXPECT_TRUE(Dialogos.Erros.empty());
    EXPECT_TRUE(Dialogos.PerguntasUtf8.empty());
    EXPECT_EQ(LerBytes(Caminho("passos.txt")), CodificarCp1252(TextoParaArquivo(Log())).Bytes);
}

// ---------------------------------------------------------------------------
// The log and the user's selection.

TEST(JanelaSaida, LinesGoInAtTheInsertionPointAndKeepTheSelection) {
    struct Caso {
        const char* Nome;
        int Ancora, Posicao;  // selection in "abc\ndef\n"
        const char* Texto;
        const char* Selecao;
    };
    const Caso casos[] = {
        {"no selection, caret at end", 8, 8, "abc\ndef\nx\ny\n", ""},
        {"caret at end of a forward selection", 0, 3, "abcx\ny\n\ndef\n", "abc"},
        {"caret at start of a backward selection", 3, 0, "x\ny\nabc\ndef\n", "abc"},
        {"caret inside the text, no selection", 4, 4, "abc\nx\ny\ndef\n", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TJSaida saida;
        saida.Inserir("abc\r\ndef\r\n");
        QTextCursor cur = saida.Memo1->textCursor();
        cur.setPosition(c.Ancora);
        cur.setPosition(c.Posicao, QTextCursor::KeepAnchor);
        saida.Memo1->setTextCursor(cur);
        saida.Inserir("x\r\n");
        saida.Inserir("y\r\n");
        EXPECT_EQ(Str(saida.Texto()), c.Texto);
        EXPECT_EQ(Str(saida.Memo1->textCursor().selectedText()), c.Selecao);
    }
}

TEST(JanelaSaida, KeepsNonBreakingSpacesAndKnowsWhenItIsEmpty) {
    TJSaida saida;
    EXPECT_TRUE(saida.Vazia());
    saida.Inserir("a\xC2\xA0" "b\r\n");
    EXPECT_FALSE(saida.Vazia());
    EXPECT_EQ(saida.Texto(), QStringLiteral("a\u00A0b\n"));
    saida.Limpar();
    EXPECT_TRUE(saida.Vazia());
}

// ---------------------------------------------------------------------------
// Printing.

QString Linhas(int n, const char* prefixo = "linha") {
    QString t;
    for (int i = 1; i <= n; ++i) t += QStringLiteral("%1 %2\r\n").arg(QString::fromLatin1(prefixo)).arg(i);
    return t;
}

TEST(Impressao, LayoutOfAnA4PageAt600Dots) {
    struct Caso {
        const char* Nome;
        QString Texto;
        std::vector<std::vector<int>> Tamanhos;  // characters per printed line, page by page
    };
    const QString longa = QString(250, QLatin1Char('x'));
    std::vector<int> cinquentaENove(59, 7);
    for (int i = 9; i < 59; ++i) cinquentaENove[static_cast<std::size_t>(i)] = 8;
    std::vector<int> paginaComQuebra(58, 7);
    for (int i = 9; i < 58; ++i) paginaComQuebra[static_cast<std::size_t>(i)] = 8;
    paginaComQuebra.insert(paginaComQuebra.end(), {104, 104, 42});
    const Caso casos[] = {
        {"empty log", QString(), {}},
        {"a 250-character line in three pieces", longa + QStringLiteral("\r\n"), {{104, 104, 42}}},
        {"last line without CR LF", QStringLiteral("ab\r\ncd"), {{2, 2}}},
        {"empty lines take their place", QStringLiteral("a\r\n\r\nb\r\n"), {{1, 0, 1}}},
        {"exactly 59 lines: one page, no blank one after", Linhas(59), {cinquentaENove}},
        {"60 lines: the 60th on a new page", Linhas(60), {cinquentaENove, {8}}},
        {"a wrapped line is kept together past line 59", Linhas(58) + longa + QStringLiteral("\r\nfim\r\n"),
         {paginaComQuebra, {3}}},
        {"106 characters wrap, 105 do not", QString(106, QLatin1Char('y')) + QStringLiteral("\r\n") +
                                                 QString(105, QLatin1Char('z')) + QStringLiteral("\r\n"),
         {{104, 2, 105}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const TLayoutImpressao l = CalcularLayout(c.Texto, 4960, 7016);
        EXPECT_EQ(l.Caracteres, 106);
        EXPECT_EQ(l.Passo, (7016 - 1144) / 60);
        ASSERT_EQ(l.Paginas.size(), c.Tamanhos.size());
        for (std::size_t p = 0; p < l.Paginas.size(); ++p) {
            ASSERT_EQ(l.Paginas[p].size(), c.Tamanhos[p].size()) << "page " << p + 1;
            for (std::size_t i = 0; i < l.Paginas[p].size(); ++i) {
                EXPECT_EQ(l.Paginas[p][i].Texto.size(), c.Tamanhos[p][i]) << "page " << p + 1 << " line " << i + 1;
                EXPECT_EQ(l.Paginas[p][i].X, 572);
                EXPECT_EQ(l.Paginas[p][i].Y, 572 + static_cast<int>(i) * l.Passo);
            }
        }
    }
}

TEST(Impressao, TinyPageStillEnds) {
    const TLayoutImpressao l = CalcularLayout(QStringLiteral("abcdef\r\n"), 100, 100);
    ASSERT_EQ(l.Paginas.size(), 1u);
    ASSERT_EQ(l.Paginas[0].size(), 5u) << "one character per piece at least";
    EXPECT_EQ(Str(l.Paginas[0][4].Texto), "ef");
}

// The text of each page of a PDF, through poppler's pdftotext.
std::optional<QStringList> PaginasDoPdf(const QString& pdf) {
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programa.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(programa, {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return std::nullopt;
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    QStringList paginas = texto.split(QChar(0x0C));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

TEST_F(JanelaTest, PrintsTheLogToAPdfWith59LinesAPage) {
    // 70 numbered lines, the 3rd one 250 characters long.
    for (int i = 1; i <= 70; ++i) {
        std::string l = "linha " + std::to_string(i);
        if (i == 3) l += " " + std::string(250 - l.size() - 1, 'x');
        Janela->JSaida->Inserir(l + "\r\n");
    }
    Dialogos.Pdf = Caminho("saida.pdf");
    Janela->MostrarSaida();
    Janela->Imprimir1->trigger();
    ASSERT_TRUE(Dialogos.Erros.empty());
    ASSERT_TRUE(QFile::exists(Dialogos.Pdf));
    const auto paginas = PaginasDoPdf(Dialogos.Pdf);
    if (!paginas) GTEST_SKIP() << "pdftotext (poppler-utils) not installed";
    ASSERT_EQ(paginas->size(), 2);
    auto linhas = [](const QString& pagina) {
        QStringList r;
        for (const QString& l : pagina.split(QLatin1Char('\n')))
            if (!l.trimmed().isEmpty()) r << l.trimmed();
        return r;
    };
    const QStringList p1 = linhas(paginas->at(0)), p2 = linhas(paginas->at(1));
    // An A4 page in 600-dot units: about 4960 wide, so c is 105 or 106
    // depending on how the PDF engine rounds the page.
    QPrinter mesma(QPrinter::HighResolution);
    TDialogosFalsos igual;
    igual.Pdf = Caminho("nao-impresso.pdf");
    igual.PrepararImpressora(nullptr, mesma);
    const TTamanhoPagina pagina = TamanhoDaPagina(mesma);
    const int c = (pagina.Largura - 1144) / 36;
    ASSERT_TRUE(c == 105 || c == 106) << pagina.Largura;
    // Line 3 takes three printed lines, so page 1 holds lines 1..57.
    ASSERT_EQ(p1.size(), 59);
    EXPECT_EQ(p1[2].size(), c - 2);
    EXPECT_EQ(p1[3].size(), c - 2);
    EXPECT_EQ(p1[4].size(), 250 - 2 * (c - 2));
    EXPECT_EQ(Str(p1[58]), "linha 57");
    ASSERT_EQ(p2.size(), 13);
    EXPECT_EQ(Str(p2[0]), "linha 58");
    EXPECT_EQ(Str(p2[12]), "linha 70");
}

TEST_F(JanelaTest, CancelledPrintDialogPrintsNothing) {
    Janela->JSaida->Inserir("x\r\n");
    Janela->bt_ImprimirClick();  // Dialogos.Pdf empty: cancelled
    EXPECT_TRUE(Dialogos.Erros.empty());
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------------------
// Shell: menus, About box, help, MIDI.

TEST_F(JanelaTest, MenusHoldEveryItemInOrder) {
    auto itens = [&](const char* menu) {
        QStringList r;
        for (QAction* a : Janela->findChild<QMenu*>(QString::fromLatin1(menu))->actions())
            r << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return Str(r.join(QLatin1Char('|')));
    };
    // Each with its underlined letter (Alt+A opens "Arquivo"; then A, "Abrir").
    EXPECT_EQ(itens("Arquivo1"), "&Abrir|&Salvar|Salvar &como ...|-|Salvar linha como á&udio (WAV)|-|Analisar &partitura ...|-|&Imprimir|-|&Fim");
    EXPECT_EQ(itens("Limpar1"), "&Visor|&Saída|&Tudo");
    EXPECT_EQ(itens("Midi1"), "O&n|O&ff|-|&Configuração");
    EXPECT_EQ(itens("Ajuda1"), "&Conteúdo|-|C&réditos");
    QStringList titulos;
    for (QAction* a : Janela->menuBar()->actions()) titulos << a->text();
    EXPECT_EQ(Str(titulos.join(QLatin1Char('|'))), "&Arquivo|&Limpar|&Midi|&Classe|&Idioma|A&juda");
    // No two items of a menu share their letter.
    for (QMenu* m : Janela->findChildren<QMenu*>()) {
        QStringList letras;
        for (QAction* a : m->actions()) {
            const qsizetype i = a->text().indexOf(QLatin1Char('&'));
            if (a->isSeparator()) continue;
            ASSERT_GE(i, 0) << Str(a->text());
            const QString letra = a->text().mid(i + 1, 1).toLower();
            EXPECT_FALSE(letras.contains(letra)) << Str(m->title()) << ": " << Str(a->text());
            letras << letra;
        }
    }
    EXPECT_EQ(Str(Janela->windowTitle()), "Quiral (QRL)");
    EXPECT_TRUE(Janela->Off1->isChecked());
    EXPECT_FALSE(Janela->On1->isChecked());
}

// Closing the program ("Fim", the close button, Ctrl+Q) with unsaved lines
// asks first; with nothing unsaved it just closes.
TEST_F(JanelaTest, ClosingAsksOnlyWhenTheLogHasUnsavedChanges) {
    struct Caso {
        const char* Nome;
        std::function<void()> Preparar;
        std::optional<TResposta> Resposta;  // none: no question expected
        bool Fecha;
        const char* Arquivo;  // the file the answer writes, if any
    };
    auto teclas = [this](const char* t) { return [this, t] { Pressionar(t); }; };
    const Caso casos[] = {
        {"nothing written", [] {}, std::nullopt, true, nullptr},
        {"notes only: nothing in the log", teclas("0 4 7"), std::nullopt, true, nullptr},
        {"a line written, Cancelar", teclas("0 4 7 FN"), TResposta::Cancelar, false, nullptr},
        {"a line written, Descartar", teclas("0 4 7 FN"), TResposta::Descartar, true, nullptr},
        {"a line written, Salvar", [this] { Pressionar("0 4 7 FN"); Dialogos.Salvar.push_back(Caminho("fim")); },
         TResposta::Salvar, true, "fim.txt"},
        {"Salvar but the name dialog cancelled", teclas("0 4 7 FN"), TResposta::Salvar, false, nullptr},
        {"saved", [this] { Pressionar("0 4 7 FN"); Dialogos.Salvar.push_back(Caminho("salvo")); Janela->SalvarLog(); },
         std::nullopt, true, nullptr},
        {"saved, then a line more", [this] { Pressionar("0 4 7 FN"); Dialogos.Salvar.push_back(Caminho("salvo2"));
                                             Janela->SalvarLog(); Pressionar("Vi"); },
         TResposta::Cancelar, false, nullptr},
        {"saved, then edited by hand", [this] { Pressionar("0 4 7 FN"); Dialogos.Salvar.push_back(Caminho("salvo3"));
                                                Janela->SalvarLog(); Janela->JSaida->Memo1->insertPlainText(QStringLiteral("nota")); },
         TResposta::Cancelar, false, nullptr},
        {"just opened", [this] { GravarBytes(Caminho("aberto.txt"), "x\r\n"); Dialogos.Abrir.push_back(Caminho("aberto.txt"));
                                 Janela->AbrirLog(); },
         std::nullopt, true, nullptr},
        // Work typed on the keyboard, then a saved log opened: the work is
        // still unsaved, and "Salvar" asks for a name of its own.
        {"lines written, then a file opened", [this] {
             Janela->show();
             QTest::keyClicks(Janela.get(), "zsg");
             Pressionar("FP Vi");
             GravarBytes(Caminho("aberto2.txt"), "x\r\n");
             Dialogos.Abrir.push_back(Caminho("aberto2.txt"));
             Janela->AbrirLog();
             Dialogos.Salvar.push_back(Caminho("trabalho"));
         },
         TResposta::Salvar, true, "trabalho.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Janela = std::make_unique<TForm1>(&Dialogos);
        Dialogos.Alteracoes.clear();
        Dialogos.Salvar.clear();
        c.Preparar();
        Janela->show();
        if (c.Resposta) Dialogos.Respostas.push_back(*c.Resposta);
        Janela->Fim1->trigger();
        EXPECT_EQ(Dialogos.Alteracoes.size(), c.Resposta ? 1u : 0u);
        EXPECT_EQ(Janela->isVisible(), !c.Fecha);
        if (c.Arquivo) {
            EXPECT_EQ(LerBytes(Caminho(c.Arquivo)), TextoParaArquivo(Log()).toLatin1());
        }
        Dialogos.Respostas.clear();
    }
    // The window's close button and Ctrl+Q ask the same way.
    Janela = std::make_unique<TForm1>(&Dialogos);
    Pressionar("0 4 7 FN");
    Janela->show();
    Dialogos.Alteracoes.clear();
    Dialogos.Respostas = {TResposta::Cancelar};
    EXPECT_FALSE(Janela->close());
    EXPECT_EQ(Dialogos.Alteracoes.size(), 1u);
    EXPECT_TRUE(Janela->isVisible());
    EXPECT_TRUE(Dialogos.Erros.empty());
}

TEST_F(JanelaTest, AboutBoxIsOneWindowShownAndHidden) {
    Janela->Creditos1->trigger();
    Janela->Creditos1->trigger();
    EXPECT_EQ(Janela->findChildren<TCred*>().size(), 1);
    EXPECT_TRUE(Janela->Cred->isVisible());
    EXPECT_FALSE(Janela->Cred->isModal());
    EXPECT_EQ(Str(Janela->Cred->windowTitle()), "Quiral");
    EXPECT_EQ(Str(Janela->Cred->NomeCompleto->text()), "Quiral");
    EXPECT_EQ(Str(Janela->Cred->Produto->text()), "QRL");
#ifdef Q_OS_LINUX
    EXPECT_TRUE(Janela->Cred->Versao->text().startsWith(QStringLiteral("Versão %1 - Linux").arg(QuiralVersao)));
#endif
    // The licence, and a README that is there: installed, or (here, run from
    // the build) the source tree's.
    EXPECT_EQ(Janela->Cred->findChild<QLabel*>(QStringLiteral("Autoria2"))->text(), QString::fromUtf8(QuiralLicenca));
    const QString leiaMe = Janela->Cred->findChild<QLabel*>(QStringLiteral("Autoria3"))->text();
    ASSERT_TRUE(leiaMe.startsWith(QStringLiteral("Leia-me: "))) << Str(leiaMe);
    EXPECT_TRUE(leiaMe.endsWith(QStringLiteral("/README.md")) || leiaMe.endsWith(QStringLiteral("/pacote/LEIAME.md"))) << Str(leiaMe);
    EXPECT_TRUE(QFileInfo(leiaMe.mid(9)).isFile()) << Str(leiaMe);
    QTest::mouseClick(Janela->Cred->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    EXPECT_FALSE(Janela->Cred->isVisible());
}

TEST_F(JanelaTest, HelpOpensAtTheContentsAndFindsTopics) {
    Clicar(QStringLiteral("bt_Ajuda"));
    ASSERT_NE(Janela->Ajuda, nullptr);
    TJanelaAjuda* ajuda = Janela->Ajuda;
    EXPECT_TRUE(ajuda->isVisible());
    ASSERT_GT(ajuda->Topicos().size(), 5u);
    EXPECT_EQ(Str(ajuda->Topicos()[0].Titulo), "Conteúdo");
    // Every button's caption is explained somewhere.
    QString tudo;
    for (const auto& t : ajuda->Topicos()) tudo += t.Titulo + QLatin1Char(' ') + t.TextoSimples;
    for (const TDefinicaoTecla& t : TabelaDeTeclas())
        if (!t.Rotulo.empty()) {
            EXPECT_TRUE(tudo.contains(Texto(t.Rotulo), Qt::CaseInsensitive)) << t.Controle;
        }
    // Case and accents do not matter to the search.
    const auto achados = ProcurarNaAjuda(ajuda->Topicos(), QStringLiteral("MATRIZ dodecafonica"));
    ASSERT_FALSE(achados.empty());
    EXPECT_TRUE(ajuda->Topicos()[static_cast<std::size_t>(achados[0])].TextoSimples.contains(QStringLiteral("dodecafonica")));
    EXPECT_TRUE(ProcurarNaAjuda(ajuda->Topicos(), QStringLiteral("xyzzy")).empty());
    ajuda->Busca->setText(QStringLiteral("forma prima"));
    EXPECT_GT(ajuda->Lista->count(), 0);
    EXPECT_LT(ajuda->Lista->count(), static_cast<int>(ajuda->Topicos().size()));
    Janela->Conteudo1->trigger();
    EXPECT_TRUE(ajuda->Busca->text().isEmpty()) << "back at the contents";
}

// Every example of the help is what the calculator answers today: the keys
// are run on a calculator of their own and its log (or display) compared.
TEST(AjudaTest, ExamplesAreTheCalculatorsOwnAnswers) {
    QFile arquivo(QStringLiteral(":/quiral/ajuda.html"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(arquivo.readAll());
    static const QRegularExpression exemplo(
        QStringLiteral("<!--cli (--display )?-e '([^']*)'--><pre class=\"exemplo\">(.*?)</pre>"),
        QRegularExpression::DotMatchesEverythingOption);
    int vistos = 0;
    for (auto it = exemplo.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++vistos;
        const QString teclas = m.captured(2);
        SCOPED_TRACE(Str(teclas));
        QString esperado = m.captured(3);
        esperado.replace(QLatin1String("&lt;"), QLatin1String("<"));
        esperado.replace(QLatin1String("&gt;"), QLatin1String(">"));
        esperado.replace(QLatin1String("&amp;"), QLatin1String("&"));

        TVisorMemoria visor;
        TEcoMudo eco;
        TSaidaTexto log;
        TCalculadora calc(visor, eco, log);
        for (const QString& t : teclas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) ASSERT_TRUE(calc.Pressionar(Str(t)));
        QString obtido;
        if (m.captured(1).isEmpty()) {
            obtido = QString::fromStdString(log.Texto);
            obtido.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        } else {
            for (const std::string& l : calc.LinhasVisiveis()) obtido += QStringLiteral("[%1]\n").arg(QString::fromStdString(l));
        }
        while (obtido.endsWith(QLatin1Char('\n'))) obtido.chop(1);
        EXPECT_EQ(Str(obtido), Str(esperado));
    }
    EXPECT_GT(vistos, 30);
}

// The help page is generated from its template (ui/resources/gerar_ajuda.py)
// and committed: apart from the examples filled in after each <!--cli ...-->
// comment, it is the template itself, so an edit to one that misses the other
// is caught here (and the examples by the test above).
TEST(AjudaTest, PageIsItsTemplateWithTheExamplesFilledIn) {
    QFile pagina(QStringLiteral(":/quiral/ajuda.html"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    QFile modelo(QString::fromUtf8(QUIRAL_AJUDA_MODELO));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly)) << QUIRAL_AJUDA_MODELO;
    static const QRegularExpression exemplo(QStringLiteral("(<!--cli .*?-->)<pre class=\"exemplo\">.*?</pre>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QString semExemplos = QString::fromUtf8(pagina.readAll()).replace(exemplo, QStringLiteral("\\1"));
    EXPECT_EQ(Str(semExemplos), Str(QString::fromUtf8(modelo.readAll())));
}

TEST_F(JanelaTest, WithoutMidiTheMenuAndPlayButtonsAreOff) {
    for (QAction* a : {Janela->On1, Janela->Off1, Janela->ConfiguraoMidi1}) EXPECT_FALSE(a->isEnabled());
    Pressionar("0 4 7");
    for (const char* t : {"t_Visor1", "t_Visor2", "t_Visor3"}) EXPECT_FALSE(Botao(QString::fromLatin1(t))->isEnabled()) << t;
}

TEST_F(JanelaTest, MidiMenuPlayButtonsAndActivationReachTheService) {
    auto midi = std::make_unique<TMidiFalso>();
    TMidiFalso* m = midi.get();
    Janela->DefinirMidi(std::move(midi));
    EXPECT_TRUE(Janela->On1->isEnabled());
    EXPECT_TRUE(Janela->Off1->isChecked());

    Janela->On1->trigger();
    EXPECT_TRUE(Janela->On1->isChecked());
    EXPECT_FALSE(Janela->Off1->isChecked());

    m->Chamadas.clear();
    Pressionar("0 4");
    EXPECT_EQ(m->Chamadas.size(), 2u) << "each note is echoed";
    EXPECT_TRUE(Botao(QStringLiteral("t_Visor1"))->isEnabled());
    m->Chamadas.clear();
    Clicar(QStringLiteral("t_Visor1"));
    EXPECT_EQ(m->Chamadas, std::vector<std::string>{"TocarLinha 1"});
    // An error that escapes the service is shown, and the program goes on.
    m->Falhar = true;
    Clicar(QStringLiteral("t_Visor1"));
    ASSERT_EQ(Dialogos.Erros.size(), 1u);
    EXPECT_EQ(Str(Dialogos.Erros[0]), "a saída MIDI fechou");
    m->Falhar = false;

    m->Chamadas.clear();
    Janela->EstadoDaAplicacao(Qt::ApplicationActive);
    Janela->EstadoDaAplicacao(Qt::ApplicationInactive);
    Janela->EstadoDaAplicacao(Qt::ApplicationHidden);
    Janela->EstadoDaAplicacao(Qt::ApplicationActive);
    EXPECT_EQ(m->Chamadas, (std::vector<std::string>{"Ativar", "Desativar", "Ativar"}));

    m->Chamadas.clear();
    Janela->Off1->trigger();
    Janela->ConfiguraoMidi1->trigger();
    EXPECT_EQ(m->Chamadas, (std::vector<std::string>{"Desligar", "Configurar"}));
    EXPECT_TRUE(Janela->Off1->isChecked());
    // Switched on by someone else (the settings file): the check marks follow.
    m->Ligado = true;
    emit Janela->findChild<QMenu*>(QStringLiteral("Midi1"))->aboutToShow();
    EXPECT_TRUE(Janela->On1->isChecked());
}

// The program makes its MIDI service once the window is on the screen, and
// the application may have become active before that: the devices open then.
TEST_F(JanelaTest, MidiDefinidoDepoisDaAtivacaoAtivaOsDispositivos) {
    Janela->EstadoDaAplicacao(Qt::ApplicationActive);
    auto midi = std::make_unique<TMidiFalso>();
    TMidiFalso* m = midi.get();
    Janela->DefinirMidi(std::move(midi));
    EXPECT_EQ(m->Chamadas, std::vector<std::string>{"Ativar"});
    Janela->EstadoDaAplicacao(Qt::ApplicationInactive);
    EXPECT_EQ(m->Chamadas, (std::vector<std::string>{"Ativar", "Desativar"}));
}

// ---------------------------------------------------------------------------
// "Salvar como áudio (WAV) ..." on a play button: the line as it plays.

TEST_F(JanelaTest, PlayLineSavedAsWavIsTheRenderingOfItsNotes) {
    Pressionar("0 4 7 FP");
    ASSERT_EQ(Str(Visor(3)), " 0 3 7 (3-11)");
    struct Caso {
        int linha;
        std::vector<int> notas;
    };
    for (const Caso& c : {Caso{1, {60, 64, 67}}, Caso{3, {60, 63, 67}}}) {
        SCOPED_TRACE(c.linha);
        const QString nome = Caminho("linha.wav");
        Dialogos.SalvarWav.push_back(nome);
        ASSERT_TRUE(Janela->SalvarAudio(c.linha));
        EXPECT_TRUE(Dialogos.Erros.empty());
        // The same rendering as quiral-cli --wav, at the volume in use.
        const QString esperado = Caminho("esperado.wav");
        GravarMelodiaEmWav(esperado.toStdString(), c.notas, Janela->Volume());
        const QByteArray bytes = LerBytes(nome);
        EXPECT_TRUE(bytes.startsWith("RIFF"));
        EXPECT_EQ(bytes, LerBytes(esperado));
    }
    // A line without notes asks for no file.
    const int perguntas = Dialogos.Perguntas;
    EXPECT_FALSE(Janela->SalvarAudio(2));
    EXPECT_EQ(Dialogos.Perguntas, perguntas);
}

TEST_F(JanelaTest, PlayLineThatCannotBeSavedAsWavIsReportedLikeTheLog) {
    Pressionar("0 4");
    const QString impossivel = Caminho("nao-existe/linha.wav");
    Dialogos.SalvarWav.push_back(impossivel);
    EXPECT_FALSE(Janela->SalvarAudio(1));
    ASSERT_EQ(Dialogos.Erros.size(), 1u);
    EXPECT_TRUE(Dialogos.Erros[0].contains(QStringLiteral("nao-existe"))) << Dialogos.Erros[0].toStdString();

    qputenv("QUIRAL_SOUNDFONT", "/nao/ha/gm.sf2");
    Dialogos.SalvarWav.push_back(Caminho("linha.wav"));
    EXPECT_FALSE(Janela->SalvarAudio(1));
    qunsetenv("QUIRAL_SOUNDFONT");
    ASSERT_EQ(Dialogos.Erros.size(), 2u);
    EXPECT_TRUE(Dialogos.Erros[1].contains(QStringLiteral("/nao/ha/gm.sf2"))) << Dialogos.Erros[1].toStdString();
    EXPECT_FALSE(QFile::exists(Caminho("linha.wav")));

    Dialogos.SalvarWav.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(Janela->SalvarAudio(1));
    EXPECT_EQ(Dialogos.Erros.size(), 2u);
}

// Whatever fails while the WAV is made is shown, not only the synthesizer's
// own errors: nothing escapes into the event loop.
TEST_F(JanelaTest, PlayLineSavedAsWavShowsAnyErrorAndThrowsNothing) {
    auto midi = std::make_unique<TMidiFalso>();
    TMidiFalso* m = midi.get();
    Janela->DefinirMidi(std::move(midi));
    Pressionar("0 4");
    m->FalharVolume = true;
    Dialogos.SalvarWav.push_back(Caminho("linha.wav"));
    bool salvo = true;
    EXPECT_NO_THROW(salvo = Janela->SalvarAudio(1));
    EXPECT_FALSE(salvo);
    ASSERT_EQ(Dialogos.Erros.size(), 1u);
    EXPECT_EQ(Str(Dialogos.Erros[0]), "volume ilegível");
    EXPECT_FALSE(QFile::exists(Caminho("linha.wav")));
}

// The real MIDI layer plugged in as the program does it: on a machine with or
// without MIDI devices the menu works, and "On" sounds through the built-in
// synthesizer (here without an audio device: quietly, nothing stops).
TEST_F(JanelaTest, RealMidiServicePlugsIn) {
    const QByteArray antes = qgetenv("QUIRAL_CONFIG_DIR");
    qputenv("QUIRAL_CONFIG_DIR", Dir.path().toLocal8Bit());  // a settings file of this test's own
    qputenv("QUIRAL_AUDIO_DRIVER", "nenhum");                 // and not the user's sound card
    Janela->DefinirMidi(CriarServicoMidi(Janela->Calculadora(), Janela.get()));
    EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("qrl2k1.ini"))));
    EXPECT_TRUE(Janela->On1->isEnabled());
    EXPECT_TRUE(Janela->Off1->isChecked());
    Janela->EstadoDaAplicacao(Qt::ApplicationActive);
    // With no audio device the built-in synthesizer says so once it has
    // tried (on its own thread); "On" then stays off and the display says why.
    auto* midi = dynamic_cast<TMidi*>(Janela->Midi());
    ASSERT_NE(midi, nullptr);
    for (int i = 0; i < 500 && midi->MidiOutput1().Aviso().empty(); ++i) QTest::qWait(20);
    ASSERT_FALSE(midi->MidiOutput1().Aviso().empty());
    Janela->On1->trigger();
    EXPECT_FALSE(Janela->On1->isChecked());
    EXPECT_TRUE(Janela->findChild<QLabel*>(QStringLiteral("txt_Espera"))->text().contains(QStringLiteral("áudio")));
    Pressionar("0 4 7 FP");
    EXPECT_EQ(Str(Visor(3)), " 0 3 7 (3-11)");
    EXPECT_FALSE(Botao(QStringLiteral("t_Visor1"))->isEnabled());
    Janela->EstadoDaAplicacao(Qt::ApplicationInactive);
    Janela.reset();
    qputenv("QUIRAL_CONFIG_DIR", antes);
    qunsetenv("QUIRAL_AUDIO_DRIVER");
}

// ---------------------------------------------------------------------------
// Desktop habits: Portuguese dialogs, the output window's size and scrolling,
// the keys and shortcuts a user reaches for, undoing a clear.

TEST(Traducao, QtsOwnTextsArePortuguese) {
    ASSERT_TRUE(CarregarTraducoesDoQt(*QCoreApplication::instance()))
        << "Qt's translations (qt6-translations-l10n) are not installed";
    // The text fields' context menu.
    QPlainTextEdit texto;
    texto.setPlainText(QStringLiteral("abc"));
    std::unique_ptr<QMenu> menu(texto.createStandardContextMenu());
    QStringList itens;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) itens << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char* palavra : {"Desfazer", "Refazer", "Recortar", "Copiar", "Colar", "Selecionar tudo"})
        EXPECT_TRUE(itens.contains(QString::fromUtf8(palavra), Qt::CaseInsensitive)) << palavra << " in " << Str(itens.join(QLatin1Char('|')));
    // The file and print dialogs.
    for (const auto& [contexto, ingles] : {std::pair{"QFileDialog", "Look in:"}, std::pair{"QFileDialog", "File &name:"},
                                           std::pair{"QPrintDialog", "Print to File (PDF)"}})
        EXPECT_NE(Str(QCoreApplication::translate(contexto, ingles)), ingles) << contexto;
    EXPECT_EQ(QLocale().language(), QLocale::Portuguese);
}

// The listings are laid out for 78 columns: at its first size the output
// window shows each of their lines on one line of the screen.
TEST_F(JanelaTest, OutputWindowOpensWideEnoughForTheListings) {
    Pressionar("0 Sn 5 0 4 7 MD CC");
    ASSERT_TRUE(Janela->JSaida->isVisible());
    QCoreApplication::processEvents();
    QPlainTextEdit* memo = Janela->JSaida->Memo1;
    int largas = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        ASSERT_LE(b.text().size(), 78) << Str(b.text());
        if (b.text().size() >= 70) ++largas;
        ASSERT_NE(b.layout(), nullptr);
        EXPECT_EQ(b.layout()->lineCount(), 1) << "wrapped: " << Str(b.text());
    }
    EXPECT_GT(largas, 0) << "the log holds lines of a full listing width";
    // A full 78-character line too.
    TJSaida saida;
    saida.show();
    saida.Inserir(std::string(78, '0') + "\r\n");
    QCoreApplication::processEvents();
    EXPECT_EQ(saida.Memo1->document()->begin().layout()->lineCount(), 1);
}

// Size and place of the output window come back at the next run; the MIDI
// settings file keeps its own format and is not where they go.
TEST_F(JanelaTest, OutputWindowRemembersItsSizeAndPlace) {
    Pressionar("0 4 7 MD");
    TJSaida* saida = Janela->JSaida;
    ASSERT_TRUE(saida->isVisible());
    const QRect escolhida(130, 140, 720, 480);
    saida->setGeometry(escolhida);
    saida->close();  // the user closes it
    Janela = std::make_unique<TForm1>(&Dialogos);
    Janela->MostrarSaida();
    EXPECT_EQ(Janela->JSaida->geometry().size(), escolhida.size());
    EXPECT_EQ(Janela->JSaida->geometry().topLeft(), escolhida.topLeft());
    const QSettings arquivo(ArquivoDasPreferencias(), QSettings::IniFormat);
    EXPECT_TRUE(arquivo.contains(QStringLiteral("janelas/Saida")));
    EXPECT_EQ(QFileInfo(ArquivoDasPreferencias()).absolutePath(),
              QFile::decodeName(qgetenv("QUIRAL_CONFIG_DIR")));
    EXPECT_FALSE(QFile::exists(QFileInfo(ArquivoDasPreferencias()).absolutePath() + QStringLiteral("/qrl2k1.ini")));
    // Still open when the program ends: stored too.
    Janela->JSaida->resize(700, 460);
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    Janela = std::make_unique<TForm1>(&Dialogos);
    Janela->MostrarSaida();
    EXPECT_EQ(Janela->JSaida->size(), QSize(700, 460));
}

// New lines that go in below the visible part come into view.
TEST_F(JanelaTest, NewTextScrollsIntoView) {
    QPlainTextEdit* memo = Janela->JSaida->Memo1;
    auto visivel = [memo](const QString& trecho) {
        QCoreApplication::processEvents();
        const int pos = memo->document()->toPlainText().lastIndexOf(trecho);
        if (pos < 0) return false;
        QTextCursor c(memo->document());
        c.setPosition(pos);
        const QRect r = memo->cursorRect(c);
        return r.top() >= 0 && r.bottom() <= memo->viewport()->height();
    };
    // One key at a time, each its own event, as a user presses them.
    auto teclas = [this](const char* t) {
        for (const QString& n : QString::fromLatin1(t).split(QLatin1Char(' '))) {
            Pressionar(n.toLatin1().constData());
            QCoreApplication::processEvents();
        }
    };
    teclas("0 4 7 MD");
    ASSERT_TRUE(Janela->JSaida->isVisible());
    teclas("MI MI MI MI MI MI Vi");
    EXPECT_TRUE(visivel(QStringLiteral("  Vi:"))) << "a result line";

    // A listing taller than the window: its first lines are shown.
    teclas("Sn 6");
    EXPECT_TRUE(visivel(QStringLiteral("  S(6)\n"))) << "its first line";

    // Written while the window is hidden, seen when it is shown.
    Janela->JSaida->close();
    teclas("MI FP");
    Janela->MostrarSaida();
    EXPECT_TRUE(visivel(QStringLiteral("  FP:")));

    // The user's selection at the top stays selected, the new line is shown.
    QTextCursor topo(memo->document());
    topo.setPosition(0);
    topo.setPosition(8, QTextCursor::KeepAnchor);
    memo->setTextCursor(topo);
    teclas("FN");
    EXPECT_TRUE(visivel(QStringLiteral("  FN:")));
    EXPECT_EQ(Str(memo->textCursor().selectedText()), "Original");

    // A file opened: its first lines are shown.
    GravarBytes(Caminho("aberto.txt"), QByteArray("primeira linha do arquivo\r\n") + QByteArray(200, '\n'));
    Dialogos.Abrir.push_back(Caminho("aberto.txt"));
    Janela->AbrirLog();
    EXPECT_TRUE(visivel(QStringLiteral("primeira linha do arquivo")));
}

// Ctrl+S, Ctrl+O, Ctrl+P, F1 and Ctrl+Q work from the output window, where
// the log is edited, as from the main window.
TEST_F(JanelaTest, ShortcutsWorkFromEveryWindow) {
    Janela->show();
    Pressionar("0 4 7 MD");
    TJSaida* saida = Janela->JSaida;
    saida->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(saida));
    saida->Memo1->setFocus();

    QTest::keyClick(saida->Memo1, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Dialogos.Perguntas, 1) << "Ctrl+S asks for a name";
    QTest::keyClick(saida->Memo1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Dialogos.Perguntas, 2) << "Ctrl+Shift+S asks for a name";
    QTest::keyClick(saida->Memo1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Dialogos.Perguntas, 3) << "Ctrl+O";
    QTest::keyClick(saida->Memo1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Dialogos.Perguntas, 4) << "Ctrl+P";
    QTest::keyClick(saida->Memo1, Qt::Key_F1);
    ASSERT_NE(Janela->Ajuda, nullptr);
    EXPECT_TRUE(Janela->Ajuda->isVisible()) << "F1";
    // From the help window as well.
    Janela->Ajuda->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela->Ajuda));
    QTest::keyClick(Janela->Ajuda->Busca, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Dialogos.Perguntas, 5) << "Ctrl+S in the help window";
    // The log's own editing keys stay the log's: Ctrl+Z undoes there.
    saida->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(saida));
    saida->Memo1->setFocus();
    const QString antes = Log();
    QTest::keyClicks(saida->Memo1, "zz");
    EXPECT_NE(Log(), antes);
    QTest::keyClick(saida->Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Log(), antes);
    // Ctrl+Q asks about the unsaved log, then ends.
    Dialogos.Respostas = {TResposta::Descartar};
    QTest::keyClick(saida->Memo1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Dialogos.Alteracoes.size(), 1u);
    EXPECT_FALSE(Janela->isVisible());
}

// "Limpar saída" and "Limpar tudo" are undone by Ctrl+Z in the output window.
TEST_F(JanelaTest, ClearingTheLogCanBeUndone) {
    for (const char* comando : {"Saida1", "Tudo1"}) {
        SCOPED_TRACE(comando);
        Janela = std::make_unique<TForm1>(&Dialogos);
        Pressionar("0 4 7 MD FN");
        const QString antes = Log();
        ASSERT_TRUE(Janela->JSaida->Alterada());
        Janela->findChild<QAction*>(QString::fromLatin1(comando))->trigger();
        ASSERT_NE(Log(), antes);
        EXPECT_FALSE(Janela->JSaida->Alterada()) << "a cleared log has nothing to lose";
        Janela->MostrarSaida();
        QTest::keyClick(Janela->JSaida->Memo1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Log(), antes) << "one Ctrl+Z brings the whole log back";
        EXPECT_TRUE(Janela->JSaida->Alterada()) << "and it is unsaved again";
        QTest::keyClick(Janela->JSaida->Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(Log(), antes) << "redo clears it again";
    }
}

// Enter, Backspace, Esc and the arrows, whenever the main window is active.
TEST_F(JanelaTest, KeysAUserReachesFor) {
    struct Caso {
        Qt::Key Tecla;
        Qt::KeyboardModifiers Modificadores;
        int Codigo;  // -1: no key code
        bool Estendida;
    };
    const Caso casos[] = {
        {Qt::Key_Return, Qt::NoModifier, 13, false},  {Qt::Key_Enter, Qt::KeypadModifier, 13, false},
        {Qt::Key_Backspace, Qt::NoModifier, 8, false}, {Qt::Key_Left, Qt::NoModifier, 75, true},
        {Qt::Key_Right, Qt::NoModifier, 77, true},    {Qt::Key_Escape, Qt::NoModifier, -1, false},
        {Qt::Key_Up, Qt::NoModifier, -1, false},      {Qt::Key_Return, Qt::ControlModifier, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QKeySequence(c.Tecla | c.Modificadores).toString().toStdString());
        Codigos.clear();
        QTest::keyClick(Janela.get(), c.Tecla, c.Modificadores);
        if (c.Codigo < 0) {
            EXPECT_TRUE(Codigos.empty());
        } else {
            ASSERT_EQ(Codigos.size(), 1u);
            EXPECT_EQ(Codigos[0].Codigo, c.Codigo);
            EXPECT_EQ(Codigos[0].Estendida, c.Estendida);
        }
    }
    // What they do, typed as a user would.
    Janela->bt_LimparTudoClick();
    QTest::keyClicks(Janela.get(), "zcb");  // 0 4 7
    Clicar(QStringLiteral("bt_Ti"));
    QTest::keyClick(Janela.get(), 'v');  // 5
    Clicar(QStringLiteral("bt_R"));
    QTest::keyClick(Janela.get(), Qt::Key_Backspace);  // R taken back
    QTest::keyClick(Janela.get(), Qt::Key_Return);
    EXPECT_EQ(Str(Log()), "Original:  0 4 7\n  T(5):  5 9 0\n");
    EXPECT_FALSE(Janela->JSaida->isVisible()) << "Enter is the plain completion";
    QTest::keyClick(Janela.get(), Qt::Key_Escape);
    EXPECT_TRUE(Visor(1).isEmpty());
    EXPECT_EQ(Letra(Janela->Calculadora().Estado), 'R');
    for (int i = 0; i < 3; ++i) Pressionar("0 1 2 3 4 5 6 7 8 9 10 11");
    const QString tudo = QString::fromStdString(Janela->Calculadora().Linhas[Entrada]);
    QTest::keyClick(Janela.get(), Qt::Key_Right);
    EXPECT_EQ(Visor(1), tudo.left(75).right(58));
    QTest::keyClick(Janela.get(), Qt::Key_Left);
    EXPECT_EQ(Visor(1), tudo.right(58));
}

// What the calculator waits for is said in words in the display.
TEST_F(JanelaTest, TheDisplaySaysWhatTheCalculatorWaitsFor) {
    QLabel* espera = Janela->findChild<QLabel*>(QStringLiteral("txt_Espera"));
    ASSERT_NE(espera, nullptr);
    struct Caso {
        const char* Teclas;
        const char* Texto;  // "" : no hint shown
    };
    const Caso casos[] = {
        {"", ""},          {"0 4 7", ""},           {"0 4 7 Ti", "número?"}, {"0 4 7 Ti 5", ""},
        {"0 4 7 sn", "número?"}, {"0 4 7 Sb", "notas b?"}, {"0 4 7 Tn", "nota n?"}, {"0 4 7 Ix", "eixo x?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Teclas);
        Janela->bt_LimparTudoClick();
        Pressionar(c.Teclas);
        EXPECT_EQ(espera->isVisibleTo(Janela.get()), *c.Texto != '\0');
        if (*c.Texto) {
            EXPECT_EQ(Str(espera->text()), c.Texto);
        }
    }
    // The hint never covers the expression: a long one hides it.
    Janela->bt_LimparTudoClick();
    Pressionar("0 4 7 R R R R R R R R R R R R R R R R R R R R R R R R R R Ti");
    EXPECT_FALSE(espera->isVisibleTo(Janela.get()));
}

TEST_F(JanelaTest, HelpTopicListWrapsLongTitles) {
    Clicar(QStringLiteral("bt_Ajuda"));
    TJanelaAjuda* ajuda = Janela->Ajuda;
    ASSERT_NE(ajuda, nullptr);
    QCoreApplication::processEvents();
    const int linha = ajuda->Lista->fontMetrics().height();
    for (int i = 0; i < ajuda->Lista->count(); ++i) {
        QListWidgetItem* item = ajuda->Lista->item(i);
        const QRect r = ajuda->Lista->visualItemRect(item);
        SCOPED_TRACE(Str(item->text()));
        EXPECT_LE(r.right(), ajuda->Lista->viewport()->width()) << "nothing cut at the right";
        const int largura = ajuda->Lista->fontMetrics().horizontalAdvance(item->text());
        if (largura > ajuda->Lista->viewport()->width()) {
            EXPECT_GE(r.height(), 2 * linha) << "a long title takes two lines";
        }
    }
}

// In the captions' font the capital I and the small l must not look alike:
// drawn on the same baseline, from their left edges up to the capital
// height, their shapes differ (in a plain sans font both are one bar).
TEST_F(JanelaTest, CaptionFontTellsCapitalIFromSmallL) {
    const QFont fonte = Botao(QStringLiteral("bt_In"))->font();
    constexpr int base = 30;
    auto desenho = [&](QChar c) {
        QImage img(40, 40, QImage::Format_Grayscale8);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(fonte);
        p.setPen(Qt::black);
        p.drawText(QPoint(10, base), QString(c));
        return img;
    };
    auto tinta = [](const QImage& g, int x, int y) { return x < g.width() && qGray(g.pixel(x, y)) < 128; };
    auto esquerda = [&](const QImage& g) {
        for (int x = 0; x < g.width(); ++x)
            for (int y = 0; y < g.height(); ++y)
                if (tinta(g, x, y)) return x;
        return 0;
    };
    const QImage i = desenho(QLatin1Char('I')), l = desenho(QLatin1Char('l'));
    const int ei = esquerda(i), el = esquerda(l);
    int pintados = 0, diferentes = 0;
    for (int y = base - QFontMetrics(fonte).capHeight(); y < base; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool a = tinta(i, ei + x, y), b = tinta(l, el + x, y);
            pintados += a || b;
            diferentes += a != b;
        }
    ASSERT_GT(pintados, 0);
    EXPECT_GT(diferentes * 100 / pintados, 25) << diferentes << " of " << pintados << " pixels differ in " << Str(fonte.family());
}

// "On" that cannot switch MIDI on says so.
TEST_F(JanelaTest, MidiOnWithoutADeviceSaysSo) {
    class TMidiSemSaida : public TMidiFalso {
    public:
        void Ligar() override { Chamadas.push_back("Ligar"); }
    };
    Janela->DefinirMidi(std::make_unique<TMidiSemSaida>());
    QLabel* aviso = Janela->findChild<QLabel*>(QStringLiteral("txt_Espera"));
    Janela->On1->trigger();
    EXPECT_TRUE(Janela->Off1->isChecked());
    EXPECT_TRUE(aviso->isVisibleTo(Janela.get()));
    EXPECT_TRUE(aviso->text().contains(QStringLiteral("nenhum dispositivo"))) << Str(aviso->text());
    Pressionar("0");
    EXPECT_FALSE(aviso->isVisibleTo(Janela.get())) << "gone at the next key";
}

// ---------------------------------------------------------------------------
// MIDI through an output that cannot sound, and WAV without MIDI.

// The program's own MIDI service on recording devices: an output whose
// device says it cannot sound (the built-in synthesizer without an audio
// device) is not switched on.
TEST_F(JanelaTest, MidiOnThroughASilentOutputStaysOffAndSaysWhy) {
    TLadoCalculadoraReal lado(Janela->Calculadora());
    struct Caso {
        const char* Aviso;
        bool Liga;
    };
    for (const Caso& c : {Caso{"Sintetizador interno indisponível: nenhum dispositivo de áudio respondeu.", false}, Caso{"", true}}) {
        SCOPED_TRACE(c.Aviso);
        auto entrada = std::make_unique<falso::TEntradaFalsa>("entrada", std::vector<std::string>{}, nullptr);
        auto saida = std::make_unique<falso::TSaidaFalsa>("saida", std::vector<std::string>{"Sintetizador interno"}, nullptr);
        saida->AvisoFalso = c.Aviso;
        TOpcoesMidi o;
        o.ArquivoIni = std::filesystem::path(Dir.path().toStdString()) / "qrl2k1.ini";
        o.Esperar = [](int) {};
        auto midi = std::make_unique<TMidi>(lado, std::move(entrada), std::move(saida), o);
        midi->ini_Existe();
        midi->ini_Ler();
        Janela->DefinirMidi(std::move(midi));
        Janela->EstadoDaAplicacao(Qt::ApplicationActive);
        Janela->On1->trigger();
        EXPECT_EQ(Janela->On1->isChecked(), c.Liga);
        EXPECT_EQ(Janela->Off1->isChecked(), !c.Liga);
        QLabel* aviso = Janela->findChild<QLabel*>(QStringLiteral("txt_Espera"));
        if (!c.Liga) {
            EXPECT_TRUE(aviso->isVisibleTo(Janela.get()));
            EXPECT_TRUE(aviso->text().contains(QStringLiteral("nenhum dispositivo de áudio"))) << Str(aviso->text());
        }
        Pressionar("0 4 7");
        EXPECT_EQ(Botao(QStringLiteral("t_Visor1"))->isEnabled(), c.Liga) << "the play buttons";
        Janela->EstadoDaAplicacao(Qt::ApplicationInactive);
        Janela->DefinirMidi(nullptr);
        Janela->bt_LimparTudoClick();
    }
}

// "Salvar como áudio (WAV)" needs no device: in the menu "Arquivo" with MIDI
// off or absent, for each line that has notes.
TEST_F(JanelaTest, WavIsOfferedWithoutMidi) {
    QMenu* audio = Janela->findChild<QMenu*>(QStringLiteral("SalvarAudio"));
    ASSERT_NE(audio, nullptr);
    Pressionar("0 4 7 FP");
    emit audio->aboutToShow();
    const bool esperado[] = {true, true, true};
    for (int i = 1; i <= 3; ++i) {
        QAction* a = Janela->findChild<QAction*>(QStringLiteral("SalvarAudioLinha%1").arg(i));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isEnabled(), esperado[i - 1] && i != 2) << i;
    }
    Dialogos.SalvarWav.push_back(Caminho("x.wav"));
    Janela->findChild<QAction*>(QStringLiteral("SalvarAudioLinha1"))->trigger();
    EXPECT_TRUE(LerBytes(Caminho("x.wav")).startsWith("RIFF"));
    EXPECT_TRUE(Dialogos.Erros.empty());
}

// ---------------------------------------------------------------------------
// Where the windows open and what they show.

// Counts the times a window is brought to the front.
struct TContaElevacoes : QObject {
    int Vezes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange) ++Vezes;
        return false;
    }
};

// Lines written while the output window stands behind the class window
// bring it to the front; the class window reopens on the tab asked for.
TEST_F(JanelaTest, WritingRaisesTheOutputWindowAndTheClassWindowOpensOnItsTab) {
    Janela->show();
    Pressionar("0 4 7 FN");
    Janela->MostrarSaida();
    Janela->bt_ClasseClick();  // over the log
    TContaElevacoes elevacoes;
    Janela->JSaida->installEventFilter(&elevacoes);
    Pressionar("MD");
    EXPECT_GE(elevacoes.Vezes, 1) << "MD";
    elevacoes.Vezes = 0;
    QTest::mouseClick(Janela->Classe->bt_Passos, Qt::LeftButton);
    EXPECT_GE(elevacoes.Vezes, 1) << "Passo a passo";

    Janela->Catalogo1->trigger();
    EXPECT_EQ(Janela->Classe->Abas->currentIndex(), 1);
    Janela->Classe->close();
    Janela->Classe1->trigger();
    EXPECT_EQ(Janela->Classe->Abas->currentIndex(), 0) << "\"Cartão e comparação\"";
    Janela->Classe->close();
    Clicar(QStringLiteral("bt_Classe"));
    EXPECT_EQ(Janela->Classe->Abas->currentIndex(), 0);
}

// The output window opens beside the calculator when the screen has room,
// on the side with more room; never over the piano.
TEST_F(JanelaTest, OutputWindowOpensBesideTheCalculator) {
    struct Caso {
        int X;  // where the calculator stands on the 1600-pixel screen
    };
    for (const Caso& c : {Caso{40}, Caso{535}, Caso{1000}}) {
        SCOPED_TRACE(c.X);
        QSettings(ArquivoDasPreferencias(), QSettings::IniFormat).clear();  // no place kept from before
        Janela = std::make_unique<TForm1>(&Dialogos);
        Janela->move(c.X, 100);
        Janela->show();
        Pressionar("0 4 7 MD");
        ASSERT_TRUE(Janela->JSaida->isVisible());
        EXPECT_FALSE(Janela->JSaida->frameGeometry().intersects(Janela->frameGeometry()))
            << "log at " << Janela->JSaida->frameGeometry().x() << "," << Janela->JSaida->frameGeometry().y();
        EXPECT_TRUE(Janela->screen()->availableGeometry().contains(Janela->JSaida->frameGeometry()));
        // The class window, too wide for the side left free, stays on the screen.
        Janela->bt_ClasseClick();
        EXPECT_TRUE(Janela->screen()->availableGeometry().contains(Janela->Classe->frameGeometry()));
        Janela->JSaida->hide();
        Janela->Classe->hide();
        QSettings(ArquivoDasPreferencias(), QSettings::IniFormat).clear();
    }
}

// The log is a fixed-width text: its long lines (CC, the worked steps) are
// never wrapped, a scroll bar reaches their ends.
TEST_F(JanelaTest, LogLinesAreNeverWrapped) {
    Janela->show();
    Pressionar("0 1 2 3 4 5 6 7 8 9 10 11 CC");
    Janela->JSaida->Inserir("  uma linha longa:" + std::string(150, '0') + "\r\n");
    QCoreApplication::processEvents();
    QPlainTextEdit* memo = Janela->JSaida->Memo1;
    int longas = 0;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().size() > 100) ++longas;
        EXPECT_EQ(b.layout()->lineCount(), 1) << "wrapped: " << Str(b.text());
    }
    EXPECT_GT(longas, 0) << "the case needs a line of more than 100 characters";
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0);
}

// After a listing completed with "=", the view shows its whole block from
// the "Original:" line written when the operation began.
TEST_F(JanelaTest, AListingIsShownFromItsOriginalLine) {
    Janela->show();
    QPlainTextEdit* memo = Janela->JSaida->Memo1;
    auto visivel = [memo](const QString& trecho) {
        QCoreApplication::processEvents();
        const int pos = memo->document()->toPlainText().lastIndexOf(trecho);
        if (pos < 0) return false;
        QTextCursor c(memo->document());
        c.setPosition(pos);
        const QRect r = memo->cursorRect(c);
        return r.top() >= 0 && r.bottom() <= memo->viewport()->height();
    };
    for (const char* teclas : {"0 4 7 MD", "MI", "MI", "MI"}) {
        Pressionar(teclas);
        QCoreApplication::processEvents();
    }
    Janela->bt_LimparVisorClick();
    for (const char* teclas : {"0 1 6", "sn", "="}) {
        Pressionar(teclas);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(visivel(QStringLiteral("Original:  0 1 6"))) << "its first line";
    EXPECT_TRUE(visivel(QStringLiteral("s(u)")));
}

// The file dialogs in Portuguese: kinds and sizes of files, whole column
// titles, and the question before a file is replaced.
TEST_F(JanelaTest, FileDialogsSpeakPortuguese) {
    ASSERT_TRUE(CarregarTraducoesDoQt(*QCoreApplication::instance()));
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").contains(QStringLiteral("substituí-lo")));
    QDir(Dir.path()).mkdir(QStringLiteral("pasta"));
    GravarBytes(Caminho("pequeno.txt"), QByteArray(300, 'x'));
    GravarBytes(Caminho("medio.txt"), QByteArray(5000, 'x'));
    QFileDialog dialogo(nullptr, QStringLiteral("Abrir"), Dir.path());
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setViewMode(QFileDialog::Detail);
    PrepararDialogoDeArquivo(dialogo);
    dialogo.show();
    auto* detalhes = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(detalhes, nullptr);
    QAbstractItemModel* modelo = detalhes->model();
    auto linha = [&](const QString& nome) {
        for (int i = 0; i < 200; ++i) {
            const QModelIndex raiz = detalhes->rootIndex();
            for (int r = 0; r < modelo->rowCount(raiz); ++r)
                if (modelo->index(r, 0, raiz).data().toString() == nome) return r;
            QTest::qWait(20);
        }
        return -1;
    };
    const std::pair<const char*, std::pair<const char*, const char*>> casos[] = {
        {"pasta", {"", "Pasta"}}, {"pequeno.txt", {"300 B", "Arquivo txt"}}, {"medio.txt", {"4,9 KB", "Arquivo txt"}}};
    for (const auto& [nome, esperado] : casos) {
        SCOPED_TRACE(nome);
        const int r = linha(QString::fromLatin1(nome));
        ASSERT_GE(r, 0);
        EXPECT_EQ(Str(modelo->index(r, 1, detalhes->rootIndex()).data().toString()), esperado.first);
        EXPECT_EQ(Str(modelo->index(r, 2, detalhes->rootIndex()).data().toString()), esperado.second);
    }
    QCoreApplication::processEvents();
    QHeaderView* cabecalho = detalhes->header();
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        const QString titulo = modelo->headerData(coluna, Qt::Horizontal).toString();
        EXPECT_GE(cabecalho->sectionSize(coluna), cabecalho->fontMetrics().horizontalAdvance(titulo)) << Str(titulo);
    }
}

// ---------------------------------------------------------------------------
// The keyboard alone, and screen readers.

// The controls Tab visits from the display, in order, once each, until it
// comes back round.
std::vector<QWidget*> CadeiaDoTab(QWidget* janela) {
    std::vector<QWidget*> vistos;
    QWidget* inicio = QApplication::focusWidget();
    if (!inicio) return vistos;
    vistos.push_back(inicio);
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* agora = QApplication::focusWidget();
        if (!agora || agora == inicio || agora->window() != janela) break;
        vistos.push_back(agora);
    }
    return vistos;
}

TEST_F(JanelaTest, TabReachesEveryControlInASensibleOrder) {
    // Nearly everything enabled: MIDI on, the output window in use (the
    // expression line has no notes to play).
    auto midi = std::make_unique<TMidiFalso>();
    midi->Ligado = true;
    Janela->DefinirMidi(std::move(midi));
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    Pressionar("0 4 7 Ti 5 =");
    Janela->MostrarSaida();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    ASSERT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Bevel1")) << "the display has the focus first";

    const std::vector<QWidget*> cadeia = CadeiaDoTab(Janela.get());
    QStringList nomes;
    for (QWidget* w : cadeia) nomes << w->objectName();
    std::cout << "controls reached by Tab: " << cadeia.size() << "\n";
    // Every button of the window, the display and the piano once each.
    int botoes = 0;
    for (QAbstractButton* b : Janela->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(Janela.get()) || !b->isEnabled()) continue;  // a disabled one is no Tab stop
        ++botoes;
        EXPECT_TRUE(nomes.contains(b->objectName())) << Str(b->objectName());
    }
    EXPECT_EQ(static_cast<int>(cadeia.size()), botoes + 1) << Str(nomes.join(QLatin1Char(' ')));
    // Display, its buttons, piano, transformations, analyses, subsets, completion, toolbar.
    const char* ordem[] = {"Bevel1", "t_Visor1", "bt_Retrocesso", "tbt_Do", "tbt_Si", "bt_ER", "bt_Ti",
                           "bt_Vi1", "bt_XS", "bt_Sb1", "bt_dn", "bt_XY", "bt_Completa", "bt_Abrir", "bt_Ajuda"};
    qsizetype antes = -1;
    for (const char* n : ordem) {
        const qsizetype i = nomes.indexOf(QString::fromLatin1(n));
        EXPECT_GT(i, antes) << n;
        antes = i;
    }
}

// On a focused control the keys of the calculator still work: letters play
// notes, Enter completes, Backspace and Esc act; Space presses the control;
// the arrows move within its group, and on the display they move its lines.
TEST_F(JanelaTest, KeysOnAFocusedControl) {
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    auto foco = [] { return QApplication::focusWidget(); };
    auto nome = [&] { return foco() ? Str(foco()->objectName()) : std::string("(none)"); };

    Botao(QStringLiteral("bt_Ti"))->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(foco(), "zcb");  // 0 4 7
    EXPECT_EQ(Str(Visor(1)), " 0 4 7");
    QTest::keyClick(foco(), Qt::Key_Space);  // Ti
    QTest::keyClick(foco(), 'v');            // 5
    QTest::keyClick(foco(), Qt::Key_Return);
    EXPECT_EQ(Str(Log()), "Original:  0 4 7\n  T(5):  5 9 0\n") << "Enter completes, whatever has the focus";
    EXPECT_EQ(nome(), "bt_Ti");

    struct Passo {
        const char* De;
        Qt::Key Tecla;
        const char* Para;
    };
    const Passo passos[] = {
        {"bt_Vi1", Qt::Key_Right, "bt_VI2"}, {"bt_Vi1", Qt::Key_Down, "bt_MD"},   {"bt_Vi1", Qt::Key_Left, "bt_Vi1"},
        {"bt_MD", Qt::Key_Up, "bt_Vi1"},     {"bt_ER", Qt::Key_Down, "bt_M5"},    {"bt_Ti", Qt::Key_Down, "bt_Ti"},
        {"tbt_Do", Qt::Key_Right, "tbt_Dos"}, {"tbt_Dos", Qt::Key_Right, "tbt_Re"}, {"tbt_Si", Qt::Key_Right, "tbt_Si"},
        {"bt_XY", Qt::Key_Down, "bt_Saida"}, {"bt_Abrir", Qt::Key_Right, "bt_Salvar"},  // the log has lines: Salvar is on
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(std::string(p.De) + " " + QKeySequence(p.Tecla).toString().toStdString());
        Janela->findChild<QWidget*>(QString::fromLatin1(p.De))->setFocus(Qt::TabFocusReason);
        Codigos.clear();
        QTest::keyClick(foco(), p.Tecla);
        EXPECT_EQ(nome(), p.Para);
        EXPECT_TRUE(Codigos.empty()) << "an arrow on a button is no key of the calculator";
    }
    // Space on a piano key enters its note.
    Janela->bt_LimparTudoClick();
    Botao(QStringLiteral("tbt_Mi"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(foco(), Qt::Key_Space);
    EXPECT_EQ(Str(Visor(1)), " 4");
    // On the display the arrows move its lines.
    Janela->bt_LimparTudoClick();
    for (int i = 0; i < 3; ++i) Pressionar("0 1 2 3 4 5 6 7 8 9 10 11");
    const QString tudo = QString::fromStdString(Janela->Calculadora().Linhas[Entrada]);
    Janela->findChild<QWidget*>(QStringLiteral("Bevel1"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(foco(), Qt::Key_Right);
    EXPECT_EQ(Visor(1), tudo.left(75).right(58));
    // Esc clears the display from any control.
    Botao(QStringLiteral("bt_FP"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(foco(), Qt::Key_Escape);
    EXPECT_TRUE(Visor(1).isEmpty());
    // The focus is seen: a ring stands around the focused control.
    QCoreApplication::processEvents();
    QWidget* anel = Janela->findChild<QWidget*>(QStringLiteral("IndicadorDeFoco"));
    ASSERT_NE(anel, nullptr);
    EXPECT_TRUE(anel->isVisible());
    EXPECT_TRUE(anel->geometry().contains(QRect(Botao(QStringLiteral("bt_FP"))->mapTo(anel->parentWidget(), QPoint(0, 0)),
                                                 Botao(QStringLiteral("bt_FP"))->size())));
}

// F10 and Alt with the underlined letter open the menus; Esc closes the help.
TEST_F(JanelaTest, MenusAndHelpFromTheKeyboard) {
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(Janela->menuBar()->activeAction(), Janela->menuBar()->actions().constFirst());
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : Janela->menuBar(), Qt::Key_Escape);
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();

    Clicar(QStringLiteral("bt_Ajuda"));
    ASSERT_TRUE(Janela->Ajuda->isVisible());
    QTest::keyClick(Janela->Ajuda->Busca, Qt::Key_Escape);
    EXPECT_FALSE(Janela->Ajuda->isVisible());
}

// What a screen reader gets: each button's caption and hint, the display's
// lines, and an event when a new result comes.
TEST_F(JanelaTest, ScreenReadersGetNamesLinesAndNewResults) {
    Janela->show();
    QStringList anuncios;
    Janela->Anuncio = [&](const QString& t) { anuncios << t; };

    auto nome = [](QObject* o) { return Str(QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name)); };
    auto descricao = [](QObject* o) { return Str(QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description)); };
    EXPECT_EQ(nome(Botao(QStringLiteral("bt_FP"))), "FP — forma prima");
    EXPECT_FALSE(descricao(Botao(QStringLiteral("bt_FP"))).empty());
    EXPECT_EQ(nome(Botao(QStringLiteral("tbt_Do"))), "0 — Dó");
    EXPECT_NE(descricao(Botao(QStringLiteral("tbt_Do"))).find('Z'), std::string::npos);
    EXPECT_EQ(nome(Botao(QStringLiteral("bt_Salvar"))), "salvar arquivo");

    Pressionar("0 4 7 FP");
    QLabel* y = Janela->findChild<QLabel*>(QStringLiteral("VisorInferior"));
    EXPECT_EQ(nome(Janela->findChild<QLabel*>(QStringLiteral("VisorSuperior"))), "X: 0 4 7");
    EXPECT_EQ(nome(y), "Y: 0 3 7 (3-11)");
    EXPECT_NE(descricao(Janela->findChild<QWidget*>(QStringLiteral("Bevel1"))).find("Y: 0 3 7"), std::string::npos);
    EXPECT_EQ(Str(anuncios.join(QLatin1Char('|'))), "Y: 0 3 7 (3-11)") << "the new result is announced, once";

    // The class window's card: each field as its name and value.
    Janela->bt_ClasseClick();
    EXPECT_EQ(nome(Janela->Classe->findChild<QLabel*>(QStringLiteral("txt_nome"))), "Classe: 3-11");
}

// Each operation button has a key, unique, that works wherever the focus is
// in the main window and is listed in the help.
TEST_F(JanelaTest, OperationButtonsHaveKeys) {
    Janela->show();
    Janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Janela.get()));
    QFile modelo(QStringLiteral(QUIRAL_AJUDA_MODELO));
    ASSERT_TRUE(modelo.open(QIODevice::ReadOnly));
    const QString ajuda = QString::fromUtf8(modelo.readAll());
    QSet<QString> vistas;
    for (const TAtalhoDeBotao& a : TForm1::Atalhos()) {
        const QString teclas = a.Teclas.toString(QKeySequence::PortableText);
        SCOPED_TRACE(std::string(a.Controle) + " " + Str(teclas));
        EXPECT_FALSE(vistas.contains(teclas)) << "one key, one button";
        vistas.insert(teclas);
        QAbstractButton* b = Botao(QString::fromLatin1(a.Controle));
        ASSERT_NE(b, nullptr);
        const TDefinicaoTecla* tecla = ProcurarBotao(a.Controle);
        ASSERT_NE(tecla, nullptr);
        // The help says Enter, as the key is labelled.
        const QString naAjuda = QString(teclas).replace(QStringLiteral("Return"), QStringLiteral("Enter"));
        EXPECT_TRUE(ajuda.contains(QStringLiteral("<td>%1</td>").arg(naAjuda.toHtmlEscaped()))) << "listed in the help";
        EXPECT_TRUE(b->accessibleDescription().contains(a.Teclas.toString(QKeySequence::NativeText)));
        Janela->bt_LimparTudoClick();
        Pressionar("0 4 7");
        Botao(QStringLiteral("tbt_Mi"))->setFocus(Qt::TabFocusReason);  // wherever the focus is
        Codigos.clear();
        QTest::keySequence(QApplication::focusWidget(), a.Teclas);
        ASSERT_EQ(Codigos.size(), 1u);
        EXPECT_TRUE(Codigos[0] == tecla->Tecla);
    }
    EXPECT_EQ(vistas.size(), 31) << "every button of the operation panels but completion (Enter)";

    Janela->bt_LimparTudoClick();
    Pressionar("0 4 7 Ti");
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Minus));
    QTest::keyClicks(QApplication::focusWidget(), "v");  // 5
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Str(Log()), "Original:  0 4 7\n  T(-5):  7 11 2\n");
    Janela->JSaida->hide();
    Pressionar("R");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(Janela->JSaida->isVisible()) << "completed into the output";
}

// MD and XS with nothing to show write their name alone (the log keeps that
// form); the display says why.
TEST_F(JanelaTest, KeysWithNothingToShowSayWhy) {
    struct Caso {
        const char* Teclas;
        const char* Linha;
        const char* Aviso;  // "" for none
    };
    const Caso casos[] = {
        {"0 4 7 MD", "MD", "MD: a matriz dodecafônica pede uma série, as 12 notas, cada uma uma vez."},
        {"0 4 7 XS", "XS:", "XS: este conjunto não tem eixo de simetria inversional."},
        {"0 4 8 XS", "", ""},
        {"5 4 0 9 7 2 8 1 3 6 10 11 MD", "", ""},
    };
    QLabel* espera = Janela->findChild<QLabel*>(QStringLiteral("txt_Espera"));
    ASSERT_NE(espera, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Teclas);
        Janela->bt_LimparTudoClick();
        Pressionar(c.Teclas);
        if (*c.Linha) {
            const QStringList linhas = Log().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_FALSE(linhas.isEmpty());
            EXPECT_EQ(Str(linhas.last().trimmed()), c.Linha) << "the log as it always was";
        }
        EXPECT_EQ(Str(espera->isHidden() ? QString() : espera->text()), c.Aviso);
    }
    Pressionar("1");
    EXPECT_TRUE(espera->isHidden() || espera->text() != QString::fromUtf8(casos[3].Aviso)) << "gone at the next key";
}

// The windows a screen reader meets: each a window by its title; the log's
// text and the completion buttons named; a new result carried by an alert.
TEST_F(JanelaTest, ScreenReadersMeetWindowsAndNamedControls) {
    Janela->show();
    auto papel = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->role(); };
    auto nome = [](QObject* o) { return Str(QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name)); };
    EXPECT_EQ(nome(Botao(QStringLiteral("bt_Completa"))), "completar operação");
    EXPECT_EQ(nome(Botao(QStringLiteral("bt_Saida"))), "completar operação, abrir saída");
    Pressionar("0 4 7 FP");
    Janela->MostrarSaida();
    EXPECT_EQ(papel(Janela->JSaida), QAccessible::Window);
    EXPECT_EQ(nome(Janela->JSaida), "Saída");
    EXPECT_EQ(nome(Janela->JSaida->Memo1), "Saída");
    Janela->bt_AjudaClick();
    EXPECT_EQ(papel(Janela->Ajuda), QAccessible::Window);
    EXPECT_FALSE(nome(Janela->Ajuda->Pagina).empty());
    QLabel* alerta = Janela->findChild<QLabel*>(QStringLiteral("Anunciador"));
    ASSERT_NE(alerta, nullptr);
    EXPECT_EQ(papel(alerta), QAccessible::AlertMessage);
    EXPECT_EQ(nome(alerta), "Y: 0 3 7 (3-11)");
    EXPECT_FALSE(alerta->isHidden());
    EXPECT_LE(alerta->width() * alerta->height(), 1) << "not seen";
}

}  // namespace

// The program's style draws the menu bar's overflow arrow itself and leaves
// every other picture to the style it wraps.
TEST(Estilo, SetaDosMenusPropriaEOsOutrosIconesDoEstiloDeBase) {
    std::unique_ptr<QStyle> estilo(CriarEstilo());
    const QIcon seta = estilo->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(seta.isNull());
    EXPECT_EQ(seta.pixmap(24, 24).toImage(), Icone(TIcone::MaisMenus).pixmap(24, 24).toImage());
    for (QStyle::StandardPixmap outro : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOpenButton})
        EXPECT_EQ(estilo->standardIcon(outro).pixmap(32, 32).toImage(),
                  QApplication::style()->standardIcon(outro).pixmap(32, 32).toImage());
    // As the program sets it: a menu bar too narrow for its menus shows
    // the drawn arrow.  The style Qt chose comes back afterwards.
    const QString nome = QApplication::style()->name();
    QApplication::setStyle(estilo.release());
    {
        QMainWindow janela;
        for (const char* m : {"Arquivo", "Editar", "Exibir", "Operações", "Análise", "Ajuda"})
            janela.menuBar()->addMenu(QString::fromUtf8(m));
        janela.resize(120, 80);
        janela.show();
        QApplication::processEvents();
        QToolButton* vista = nullptr;
        for (QToolButton* b : janela.menuBar()->findChildren<QToolButton*>())
            if (b->isVisible()) vista = b;
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->icon().pixmap(24, 24).toImage(), Icone(TIcone::MaisMenus).pixmap(24, 24).toImage());
    }
    QApplication::setStyle(nome);
}

int main(int argc, char** argv) {
    // The windows keep their sizes in the settings folder: here one of the
    // test's own, never the user's, and empty at the start of every run.
    QTemporaryDir configuracao;
    qputenv("QUIRAL_CONFIG_DIR", configuracao.path().toLocal8Bit());
    // Offscreen, a desktop screen rather than the platform's 800 by 600, so
    // that the windows open at the sizes a user sees.
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen") {
        const QString tela = configuracao.filePath(QStringLiteral("tela.json"));
        QFile f(tela);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(tela));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
