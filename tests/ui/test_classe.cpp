// The class window: the clock face as pixels, the window following the
// calculator, the catalogue's filter and the keys it sends back.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculator/Processador.h"
#include "operations/Operacoes.h"
#include "classes/Texto.h"
#include "ui/AbaSerie.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSaida.h"
#include "ui/Mostrador.h"
#include "ui/TabelaCatalogo.h"

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// ---------------------------------------------------------------------------
// The face, drawn into an image.

struct TImagemDoMostrador {
    QImage Imagem;
    TMostrador::TGeometria G;
    QColor Fundo, CorX, CorY;
};

TImagemDoMostrador Desenhar(const TFiguraMostrador& figura, int lado, QPalette paleta = QApplication::palette()) {
    TMostrador m;
    m.setPalette(paleta);
    m.DefinirFigura(figura);
    TImagemDoMostrador r;
    r.Imagem = QImage(lado, lado + 40, QImage::Format_ARGB32);
    r.Imagem.fill(paleta.color(QPalette::Window));
    const QRectF area(0, 20, lado, lado);  // a face that is not at the image's corner
    QPainter p(&r.Imagem);
    m.Desenhar(p, area);
    p.end();
    r.G = TMostrador::Geometria(area);
    r.Fundo = paleta.color(QPalette::Base);
    r.CorX = m.CorX();
    r.CorY = m.CorY();
    return r;
}

bool Perto(QColor a, QColor b, int tolerancia = 40) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerancia;
}

QColor Pixel(const QImage& i, QPointF p) { return i.pixelColor(static_cast<int>(std::lround(p.x() - 0.5)), static_cast<int>(std::lround(p.y() - 0.5))); }

QPalette PaletaEscura() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 44));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(28, 28, 30));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    return p;
}

TEST(Mostrador, PointsStandOnTheClockFromTheTopClockwise) {
    const auto g = TMostrador::Geometria(QRectF(0, 20, 400, 400));
    const QPointF c = g.Centro;
    EXPECT_NEAR(g.Ponto(0).x(), c.x(), 1e-9);
    EXPECT_LT(g.Ponto(0).y(), c.y());
    EXPECT_NEAR(g.Ponto(3).y(), c.y(), 1e-9);
    EXPECT_GT(g.Ponto(3).x(), c.x());
    EXPECT_NEAR(g.Ponto(6).x(), c.x(), 1e-9);
    EXPECT_GT(g.Ponto(6).y(), c.y());
    EXPECT_LT(g.Ponto(9).x(), c.x());
    for (int n = 0; n < 12; ++n) {
        const QPointF d = g.Ponto(n) - c;
        EXPECT_NEAR(std::hypot(d.x(), d.y()), g.Raio, 1e-9) << n;
        // Clockwise on the screen (y grows downwards): each step turns right.
        const QPointF e = g.Ponto((n + 1) % 12) - c;
        EXPECT_GT(d.x() * e.y() - d.y() * e.x(), 0) << n;
    }
    // Room for the numbers outside the points, inside the square.
    EXPECT_LT(g.Raio + g.RaioDoPonto, 200 - 14);
}

TEST(Mostrador, MembersAreFilledAndTheOthersHollowInLightAndDarkPalettes) {
    TFiguraMostrador f;
    f.X = {0, 4, 7};
    f.Y = {7, 9, 2};
    f.Eixos = {};
    f.FormaNormal = {0, 4, 7};
    for (const QPalette& paleta : {QApplication::palette(), PaletaEscura()}) {
        for (int lado : {200, 420}) {
            SCOPED_TRACE(lado);
            const TImagemDoMostrador r = Desenhar(f, lado, paleta);
            ASSERT_FALSE(Perto(r.CorX, r.Fundo, 120)) << "X must stand out from the face";
            for (int n = 0; n < 12; ++n) {
                SCOPED_TRACE(n);
                const QPointF centro = r.G.Ponto(n);
                const bool emX = n == 0 || n == 4 || n == 7;
                const bool emY = n == 7 || n == 9 || n == 2;
                EXPECT_TRUE(Perto(Pixel(r.Imagem, centro), emX ? r.CorX : r.Fundo))
                    << Str(Pixel(r.Imagem, centro).name()) << " at the point's centre";
                // Y is a ring just outside the point.
                const QPointF anel = centro + QPointF(0, r.G.RaioDoPonto + 3.5);
                EXPECT_EQ(Perto(Pixel(r.Imagem, anel), r.CorY, 90), emY) << Str(Pixel(r.Imagem, anel).name());
            }
        }
    }
}

TEST(Mostrador, AxesPassThroughPointsOrBetweenThem) {
    // 0 4 8 is symmetric about the axes of n = 0, 8 and 4 (through points);
    // 0 1 about the axis of n = 1, between 0 and 1 and between 6 and 7.
    auto linhaEm = [](const TImagemDoMostrador& r, double semitons) {
        const double a = semitons * 3.14159265358979 / 6;
        // Just outside the circle, where only the axis is drawn (dashed: look along it).
        for (double raio = r.G.Raio + 1.5; raio < r.G.Raio + r.G.RaioDoPonto * 1.5; raio += 0.5) {
            const QPointF p = r.G.Centro + QPointF(raio * std::sin(a), -raio * std::cos(a));
            if (!Perto(Pixel(r.Imagem, p), QApplication::palette().color(QPalette::Window), 30)) return true;
        }
        return false;
    };
    TFiguraMostrador entre;
    entre.X = {0, 1};
    entre.Eixos = {1};
    const TImagemDoMostrador r = Desenhar(entre, 400);
    EXPECT_TRUE(linhaEm(r, 0.5));
    EXPECT_TRUE(linhaEm(r, 6.5));
    EXPECT_FALSE(linhaEm(r, 3.5));
    TFiguraMostrador sem;
    sem.X = {0, 1};
    EXPECT_FALSE(linhaEm(Desenhar(sem, 400), 0.5));
}

TEST(Mostrador, ClickingAPointSendsItsNoteAndHoverNamesIt) {
    TMostrador m;
    m.resize(300, 300);
    QSignalSpy notas(&m, &TMostrador::NotaClicada);
    const auto g = m.Geometria();
    QTest::mouseClick(&m, Qt::LeftButton, {}, g.Ponto(9).toPoint());
    QTest::mouseClick(&m, Qt::LeftButton, {}, g.Centro.toPoint());  // not a point
    QTest::mouseClick(&m, Qt::RightButton, {}, g.Ponto(2).toPoint());
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0][0].toInt(), 9);
    for (int n = 0; n < 12; ++n) EXPECT_EQ(m.NotaEm(g.Ponto(n)), n);
    EXPECT_EQ(m.NotaEm(g.Centro), -1);
    EXPECT_EQ(Str(NomeDaNota(0)), "Dó");
    EXPECT_EQ(Str(NomeDaNota(1)), "Dó♯");
    EXPECT_EQ(Str(NomeDaNota(11)), "Si");
}


// ---------------------------------------------------------------------------
// Reading what the display holds.

TEST(LerConjuntoDoVisor, SetsOnlyAndNotesAsWritten) {
    struct {
        const char* texto;
        std::vector<int> notas;  // empty: not a set
    } casos[] = {
        {" 0 4 7", {0, 4, 7}},
        {" 7 4 0 4", {7, 4, 0, 4}},
        {" 0 10 11", {0, 10, 11}},
        {" 0 3 7 (3-11)", {0, 3, 7}},  // what FP shows
        {"", {}},
        {" ", {}},
        {"001110", {}},      // Vi
        {"4 3 (5)", {}},     // iO and Ci
        {" 12", {}},
        {" 0 -1", {}},
        {" (3-11)", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto r = LerConjuntoDoVisor(c.texto);
        if (c.notas.empty()) EXPECT_FALSE(r.has_value());
        else {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, c.notas);
        }
    }
}

// ---------------------------------------------------------------------------
// The catalogue's search.

TEST(BuscaCatalogo, NamesCommonNamesVectorsAndNotes) {
    TTabelaCatalogo tabela;
    ASSERT_EQ(tabela.Filtro->rowCount(), 224);
    auto nomes = [&](const char* busca, int tamanho = -1) {
        tabela.cb_Tamanho->setCurrentIndex(tabela.cb_Tamanho->findData(tamanho));
        tabela.txt_Busca->setText(QString::fromUtf8(busca));
        QStringList r;
        for (int i = 0; i < tabela.Filtro->rowCount(); ++i) r << tabela.Filtro->index(i, 0).data().toString();
        return Str(r.join(QLatin1Char(' ')));
    };
    EXPECT_EQ(nomes("4-15"), "4-Z15");
    EXPECT_EQ(nomes("4-z15"), "4-Z15");
    EXPECT_EQ(nomes("3-11B"), "3-11");
    EXPECT_EQ(nomes("tríade maior"), "3-11");
    EXPECT_EQ(nomes("TRIADE aumentada"), "3-12");
    EXPECT_EQ(nomes("0 4 7"), "3-11");
    EXPECT_EQ(nomes("7,4,0"), "3-11");
    EXPECT_EQ(nomes("0 1 4 6"), "4-Z15");
    EXPECT_EQ(nomes("001110"), "3-11");
    EXPECT_EQ(nomes("0 0 1 1 1 0"), "3-11") << "a vector with blanks";
    EXPECT_EQ(nomes("<1,1,1,1,1,1>"), "4-Z15 4-Z29");
    EXPECT_EQ(nomes("xyzzy"), "");
    EXPECT_EQ(nomes("", 0), "0-1");
    EXPECT_EQ(nomes("", 11), "11-1");
    EXPECT_EQ(Str(tabela.txt_Contagem->text()), "1 classe");
    auto quantas = [](const std::string& r) { return r.empty() ? 0 : std::count(r.begin(), r.end(), ' ') + 1; };
    EXPECT_EQ(quantas(nomes("", 6)), 50);
    EXPECT_EQ(quantas(nomes("6-z", 6)), 30) << "the Z hexachords";
    EXPECT_EQ(nomes("escala", 7), "7-32 7-34 7-35");
    EXPECT_EQ(nomes("0 4 7", 4), "") << "size and text both hold";
}

TEST(BuscaCatalogo, ColumnsSortByTheirMeaning) {
    TTabelaCatalogo tabela;
    auto primeira = [&](int coluna, Qt::SortOrder ordem) {
        tabela.Tabela->sortByColumn(coluna, ordem);
        return Str(tabela.Filtro->index(0, 0).data().toString());
    };
    // Names sort in catalogue order, not as text: 12-1 last, not after 1-1.
    EXPECT_EQ(primeira(0, Qt::AscendingOrder), "0-1");
    EXPECT_EQ(primeira(0, Qt::DescendingOrder), "12-1");
    EXPECT_EQ(Str(tabela.Filtro->index(1, 0).data().toString()), "11-1");
    // Members: 24 at most, 1 for the empty set and the aggregate.
    const std::string menos = primeira(5, Qt::AscendingOrder);
    EXPECT_TRUE(menos == "0-1" || menos == "12-1") << menos;
    EXPECT_EQ(Str(tabela.Filtro->index(0, 5).data().toString()), "1");
    primeira(5, Qt::DescendingOrder);
    EXPECT_EQ(Str(tabela.Filtro->index(0, 5).data().toString()), "24");
}

// ---------------------------------------------------------------------------
// The window with the calculator.

class ClasseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Pasta.isValid());
        qputenv("QUIRAL_CONFIG_DIR", Pasta.path().toLocal8Bit());  // not the user's own settings
        Janela = std::make_unique<TForm1>();
        Janela->Escuta = [this](CodigoTecla t) { Codigos.push_back(t); };
    }
    void TearDown() override {
        Janela.reset();
        qunsetenv("QUIRAL_CONFIG_DIR");
    }
    void Clicar(const char* nome) {
        auto* b = Janela->findChild<QAbstractButton*>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void Nota(int n) {
        static const char* nomes[] = {"tbt_Do", "tbt_Dos", "tbt_Re", "tbt_Res", "tbt_Mi", "tbt_Fa",
                                      "tbt_Fas", "tbt_Sol", "tbt_Sols", "tbt_La", "tbt_Las", "tbt_Si"};
        Clicar(nomes[n]);
    }
    TJanelaClasse* Abrir() {
        Clicar("bt_Classe");
        EXPECT_NE(Janela->Classe, nullptr);
        return Janela->Classe;
    }
    std::string Linha(int i) const { return Janela->Calculadora().LinhasVisiveis()[static_cast<std::size_t>(i - 1)]; }

    QTemporaryDir Pasta;
    std::unique_ptr<TForm1> Janela;
    std::vector<CodigoTecla> Codigos;
};

TEST_F(ClasseTest, MadeOnlyWhenAskedForThenFollowsTheCalculator) {
    Nota(0);
    Nota(4);
    Nota(7);
    EXPECT_EQ(Janela->Classe, nullptr) << "start-up and keys do not make the window";
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<TJanelaClasse*>(w), nullptr);

    TJanelaClasse* c = Abrir();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->isModal());
    EXPECT_EQ(Str(c->windowTitle()), "Classe");
    EXPECT_EQ(Str(c->gb_Cartao->title()), "Cartão de X: 3-11B");
    EXPECT_EQ(Str(c->Campo("txt_forma_prima")), "0 3 7");
    // One notation with the terminal and "Copiar cartão": counts separated by blanks.
    EXPECT_EQ(Str(c->Campo("txt_vetor_intervalar")), "0 0 1 1 1 0");
    EXPECT_EQ(Str(c->Campo("txt_tipo")), "B (transposição da inversão da forma prima de Forte)");
    EXPECT_EQ(Str(c->Campo("txt_vetor_de_invariancia")), "1 0 0 0 5 6 5 5");
    EXPECT_TRUE(c->Campo("txt_nomes_comuns").contains(QStringLiteral("tríade maior")));
    // "Copiar cartão" copies the terminal's card, word for word.
    QTest::mouseClick(c->bt_Copiar, Qt::LeftButton);
    QString cartao;
    for (const std::string& l : TextoDoCartao(MontarCartao(*c->X))) cartao += QString::fromStdString(l) + '\n';
    EXPECT_EQ(Str(QApplication::clipboard()->text()), Str(cartao));
    EXPECT_EQ(c->Mostrador->Figura().X, (std::vector<int>{0, 4, 7}));
    EXPECT_TRUE(c->Mostrador->Figura().Y.empty());
    EXPECT_FALSE(c->pnComparacao->isVisibleTo(c));

    // In 0: the result 0 8 5 is Y, a minor triad; X stays the major triad.
    Clicar("bt_In");
    Nota(0);
    ASSERT_EQ(Linha(3), " 0 8 5");
    EXPECT_EQ(Str(c->gb_Cartao->title()), "Cartão de X: 3-11B");
    EXPECT_EQ(c->Mostrador->Figura().Y, (std::vector<int>{0, 5, 8}));
    EXPECT_TRUE(c->pnComparacao->isVisibleTo(c));
    EXPECT_TRUE(c->gb_Comparacao->title().contains(QStringLiteral("3-11A")));
    EXPECT_EQ(Str(c->Campo("cmp_sim")), "0");
    EXPECT_EQ(Str(c->Campo("cmp_inclusao_abstrata")), "X e Y são da mesma classe");
    // Exchange: the result becomes X.
    Clicar("bt_XY");
    EXPECT_EQ(Str(c->gb_Cartao->title()), "Cartão de X: 3-11A");
    // An analysis that is not a set leaves no Y; clearing leaves no X.
    Clicar("bt_ST");
    EXPECT_TRUE(c->Mostrador->Figura().Y.empty());
    Clicar("bt_LimparVisor");
    EXPECT_FALSE(c->X.has_value());
    EXPECT_TRUE(c->Campo("txt_nome").isEmpty());
    EXPECT_FALSE(c->bt_Passos->isEnabled());
}

TEST_F(ClasseTest, ComparisonOfAZPairExplainsEveryMeasure) {
    TJanelaClasse* c = Abrir();
    // M5 takes 4-Z15 to its Z partner; T7 then gives 0 1 3 7 itself.
    for (int n : {0, 1, 4, 6}) Nota(n);
    Clicar("bt_M5");
    Clicar("bt_Ti");
    Nota(7);
    ASSERT_EQ(Linha(3), " 7 0 3 1");
    EXPECT_EQ(c->Mostrador->Figura().Y, (std::vector<int>{0, 1, 3, 7}));
    EXPECT_EQ(Str(c->Campo("cmp_sim")), "0");
    EXPECT_EQ(Str(c->Campo("cmp_angulo")), "0.00°");
    EXPECT_EQ(Str(c->Campo("cmp_rel")), "0.727");
    EXPECT_EQ(Str(c->Campo("cmp_relacao_z")), "sim");
    // Every name and value explains itself on hover; the values can be selected and copied.
    const auto rotulos = c->gb_Comparacao->findChildren<QLabel*>();
    EXPECT_EQ(Str(c->Campo("cmp_relacao.operacoes")), "T7M");
    EXPECT_EQ(rotulos.size(), 34);  // 17 fields, each a label and a value
    for (QLabel* l : rotulos) {
        EXPECT_FALSE(l->toolTip().isEmpty()) << Str(l->text());
        if (l->objectName().startsWith(QLatin1String("cmp_"))) {
            EXPECT_TRUE(l->textInteractionFlags() & Qt::TextSelectableByMouse) << Str(l->objectName());
        }
    }
}

TEST_F(ClasseTest, FacePointsAndCatalogueRowsGoInThroughThePianoKeys) {
    TJanelaClasse* c = Abrir();
    const auto g = c->Mostrador->Geometria();
    Codigos.clear();
    QTest::mouseClick(c->Mostrador, Qt::LeftButton, {}, g.Ponto(2).toPoint());
    QTest::mouseClick(c->Mostrador, Qt::LeftButton, {}, g.Ponto(11).toPoint());
    ASSERT_EQ(Codigos.size(), 2u);
    EXPECT_EQ(Codigos[0].Codigo, '2');
    EXPECT_EQ(Codigos[1].Codigo, 'B');
    EXPECT_EQ(Linha(1), " 2 11");
    EXPECT_EQ(c->Mostrador->Figura().X, (std::vector<int>{2, 11}));

    // Double click on 4-Z15: the display is cleared and 0 1 4 6 entered.
    c->MostrarCatalogo();
    TTabelaCatalogo* t = c->Tabela;
    t->txt_Busca->setText(QStringLiteral("4-Z15"));
    ASSERT_EQ(t->Filtro->rowCount(), 1);
    Codigos.clear();
    QTableView* v = t->Tabela;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    QApplication::processEvents();
    const QRect r = v->visualRect(t->Filtro->index(0, 1));
    // A double click is a click followed by the second press, as a user makes it.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(Linha(1), " 0 1 4 6");
    EXPECT_EQ(Linha(3), "");
    EXPECT_EQ(Letra(Janela->Calculadora().Estado), 'A');
    ASSERT_EQ(Codigos.size(), 4u);
    EXPECT_EQ(Codigos[3].Codigo, '6');
    EXPECT_EQ(Str(c->gb_Cartao->title()), "Cartão de X: 4-Z15A");
}

TEST_F(ClasseTest, StepByStepGoesIntoTheLogAsOneBlock) {
    TJanelaClasse* c = Abrir();
    EXPECT_FALSE(c->bt_Passos->isEnabled());
    for (int n : {7, 4, 0}) Nota(n);
    ASSERT_TRUE(c->bt_Passos->isEnabled());
    const QString antes = Janela->JSaida->Texto();
    QTest::mouseClick(c->bt_Passos, Qt::LeftButton);
    const QString depois = Janela->JSaida->Texto();
    ASSERT_TRUE(depois.startsWith(antes));
    const QString bloco = depois.mid(antes.size());
    QStringList esperado;
    for (const std::string& l : PassosDaFormaPrima(std::vector<int>{7, 4, 0})) esperado << QString::fromStdString(l);
    EXPECT_EQ(Str(bloco), Str(esperado.join(QLatin1Char('\n')) + QLatin1Char('\n')));
    EXPECT_TRUE(Janela->JSaida->isVisible());
    EXPECT_TRUE(Janela->Salvar1->isEnabled()) << "saved like the rest of the log";
    // The block is undone as one.
    Janela->JSaida->Memo1->undo();
    EXPECT_EQ(Str(Janela->JSaida->Texto()), Str(antes));
}

TEST_F(ClasseTest, PlaceAndSizeAreKeptBetweenRuns) {
    TJanelaClasse* c = Abrir();
    c->resize(900, 560);
    c->close();
    EXPECT_FALSE(c->isVisible());
    Janela.reset();
    EXPECT_TRUE(QFile::exists(Pasta.filePath(QStringLiteral("quiral.conf"))));
    EXPECT_FALSE(QFile::exists(Pasta.filePath(QStringLiteral("qrl2k1.ini")))) << "the ini file is not touched";
    Janela = std::make_unique<TForm1>();
    c = Abrir();
    EXPECT_EQ(c->size(), QSize(900, 560));
}

TEST_F(ClasseTest, F3AndTheMenuReachTheWindowFromEveryWindow) {
    EXPECT_EQ(Janela->Classe1->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(Janela->Classe1->shortcutContext(), Qt::ApplicationShortcut);
    Janela->Catalogo1->trigger();
    ASSERT_NE(Janela->Classe, nullptr);
    EXPECT_EQ(Janela->Classe->Abas->currentWidget(), Janela->Classe->Tabela);
    Janela->Classe1->trigger();
    EXPECT_EQ(Janela->findChildren<QAction*>(QStringLiteral("Classe1")).size(), 1);
    auto* bt = Janela->findChild<QAbstractButton*>(QStringLiteral("bt_Classe"));
    ASSERT_NE(bt, nullptr);
    EXPECT_FALSE(bt->icon().isNull());
    EXPECT_FALSE(bt->toolTip().isEmpty());
}

// With the keyboard alone: the note letters enter notes while the class
// window is active; the face's twelve points are reached by the arrows and
// entered by Space or Enter; the tabs and buttons are Tab stops.
TEST_F(ClasseTest, KeyboardReachesTheFaceAndPlaysNotes) {
    Janela->bt_ClasseClick();
    TJanelaClasse* c = Janela->Classe;
    c->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c));
    c->Mostrador->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(c->Mostrador, "zc");  // 0 4, typed in the class window
    EXPECT_EQ(Janela->Calculadora().Linhas[Entrada], " 0 4");
    for (int i = 0; i < 7; ++i) QTest::keyClick(c->Mostrador, Qt::Key_Right);
    EXPECT_EQ(c->Mostrador->PontoEscolhido(), 7);
    QTest::keyClick(c->Mostrador, Qt::Key_Space);
    EXPECT_EQ(Janela->Calculadora().Linhas[Entrada], " 0 4 7");
    QTest::keyClick(c->Mostrador, Qt::Key_Left);
    QTest::keyClick(c->Mostrador, Qt::Key_Return);
    EXPECT_EQ(Janela->Calculadora().Linhas[Entrada], " 0 4 7 6");
    EXPECT_NE(c->Mostrador->accessibleDescription().indexOf(QStringLiteral("Fá")), -1) << Str(c->Mostrador->accessibleDescription());
    // Tab from the face reaches the buttons and the card's fields.
    QStringList vistos;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vistos << QApplication::focusWidget()->objectName();
    }
    for (const char* n : {"bt_Passos", "bt_Copiar", "txt_nome", "txt_vetor_intervalar"}) EXPECT_TRUE(vistos.contains(QString::fromLatin1(n))) << n;
    // Enter presses the focused button.
    c->bt_Copiar->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->clear();
    QTest::keyClick(c->bt_Copiar, Qt::Key_Return);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Conjunto: ")));
}

TEST_F(ClasseTest, TheRowTabShowsTheMatrixPlaysAFormAndEntersIt) {
    TJanelaClasse* c = Abrir();
    TAbaSerie* aba = c->Serie;
    c->Abas->setCurrentWidget(aba);
    // Not a row yet: the tab says what to enter.
    for (int n : {0, 4, 7}) Nota(n);
    EXPECT_FALSE(aba->Cartao().has_value());
    EXPECT_TRUE(aba->txt_Aviso->isVisibleTo(aba));
    EXPECT_FALSE(aba->pnSerie->isVisibleTo(aba));

    Clicar("bt_LimparVisor");
    const std::vector<int> berg = {5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11};
    for (int n : berg) Nota(n);
    ASSERT_TRUE(aba->Cartao().has_value());
    EXPECT_FALSE(aba->txt_Aviso->isVisibleTo(aba));
    EXPECT_EQ(Str(aba->Campo(QStringLiteral("Intervalos"))), "11 8 9 10 7 6 5 2 3 4 1");
    EXPECT_EQ(Str(aba->Campo(QStringLiteral("Totalmente combinatória"))), "sim (hexacorde-fonte C, 6-32)");
    EXPECT_EQ(aba->Mostrador->Figura().Caminho, berg);
    // Labels around the matrix: I5 above the first column, P6 left of the second row.
    EXPECT_EQ(Str(aba->Rotulos[IndiceDaForma({TTipoDeForma::P, 5})]->text()), "P5");
    for (int k = 0; k < 12; ++k) EXPECT_EQ(Str(aba->Celulas[0][static_cast<std::size_t>(k)]->text()), std::to_string(berg[static_cast<std::size_t>(k)]));
    EXPECT_EQ(Str(aba->Celulas[1][0]->text()), "6");
    // Combinatorial: P11 (the last row), R5 (the first, backwards), I10 and RI4 (columns 11 and 2).
    EXPECT_TRUE(aba->Destacada(11, 3));
    EXPECT_TRUE(aba->Destacada(0, 5));
    EXPECT_TRUE(aba->Destacada(4, 10));
    EXPECT_TRUE(aba->Destacada(4, 1));
    EXPECT_FALSE(aba->Destacada(4, 3));
    EXPECT_NE(aba->Celulas[4][10]->palette().color(QPalette::Window), aba->Celulas[4][3]->palette().color(QPalette::Window));
    EXPECT_TRUE(aba->Rotulos[IndiceDaForma({TTipoDeForma::P, 11})]->font().bold());
    EXPECT_FALSE(aba->Rotulos[IndiceDaForma({TTipoDeForma::P, 6})]->font().bold());
    EXPECT_FALSE(aba->bt_Entrar->isEnabled());

    // A click on RI4 plays it note by note, then it can go into the calculator.
    QSignalSpy tocadas(c, &TJanelaClasse::NotaTocada);
    Codigos.clear();
    QTest::mouseClick(aba->Rotulos[IndiceDaForma({TTipoDeForma::RI, 4})], Qt::LeftButton);
    EXPECT_TRUE(Codigos.empty()) << "playing enters nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return tocadas.count() == 12; }, 15000));
    const std::vector<int> ri4 = {10, 11, 3, 6, 8, 1, 7, 2, 0, 9, 5, 4};
    for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(tocadas[static_cast<int>(k)][0].toInt(), ri4[k]);
    EXPECT_TRUE(aba->Rotulos[IndiceDaForma({TTipoDeForma::RI, 4})]->isChecked());
    ASSERT_TRUE(aba->bt_Entrar->isEnabled());
    QTest::mouseClick(aba->bt_Entrar, Qt::LeftButton);
    EXPECT_EQ(Linha(1), " 10 11 3 6 8 1 7 2 0 9 5 4");
    ASSERT_TRUE(aba->Cartao().has_value());
    EXPECT_EQ(RotuloDaForma(aba->Cartao()->Forma), "P10");
    EXPECT_FALSE(aba->FormaEscolhida().has_value());
}

// Everything in the class window without a mouse: a catalogue row loaded
// by Enter or Space, Tab out of the table, the tabs switched from any
// control, and Esc to close.
TEST_F(ClasseTest, CatalogueAndTabsFromTheKeyboard) {
    TJanelaClasse* c = Abrir();
    c->MostrarCatalogo();
    c->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c));
    TTabelaCatalogo* t = c->Tabela;
    t->txt_Busca->setText(QStringLiteral("4-Z15"));
    ASSERT_EQ(t->Filtro->rowCount(), 1);
    QTableView* v = t->Tabela;
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(tecla).toString().toStdString());
        Clicar("bt_LimparVisor");
        v->setFocus(Qt::TabFocusReason);
        v->setCurrentIndex(t->Filtro->index(0, 2));
        QTest::keyClick(v, tecla);
        EXPECT_EQ(Linha(1), " 0 1 4 6");
    }

    // Tab and Shift+Tab leave the table; the arrows stay inside it.
    t->txt_Busca->clear();
    v->setFocus(Qt::TabFocusReason);
    v->setCurrentIndex(t->Filtro->index(3, 0));
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), v);
    EXPECT_EQ(v->currentIndex().row(), 4);
    QTest::keyClick(v, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), v);
    EXPECT_FALSE(v->isAncestorOf(QApplication::focusWidget()));
    v->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(QApplication::focusWidget(), v);

    // From the size box, whose keys would take Ctrl+PgDn for a size.
    const int tamanho = t->cb_Tamanho->currentIndex();
    struct Passo {
        QKeyCombination Teclas;
        int Aba;
    };
    const Passo passos[] = {
        {Qt::CTRL | Qt::Key_Tab, 2},
        {Qt::CTRL | Qt::Key_PageDown, 2},
        {Qt::CTRL | Qt::Key_PageUp, 0},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 0},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(QKeySequence(p.Teclas).toString().toStdString());
        c->MostrarCatalogo();
        t->cb_Tamanho->setFocus(Qt::TabFocusReason);
        QTest::keySequence(t->cb_Tamanho, QKeySequence(p.Teclas));
        EXPECT_EQ(c->Abas->currentIndex(), p.Aba);
        EXPECT_EQ(t->cb_Tamanho->currentIndex(), tamanho) << "the filter stays";
    }

    // Esc closes the window, from any control in it.
    c->MostrarCatalogo();
    v->setFocus(Qt::TabFocusReason);
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_FALSE(c->isVisible());
}

// The scroll areas of the card and the comparison are no Tab stops of their
// own: the fields in them are.
TEST_F(ClasseTest, TabStopsAreControlsThatShowTheirFocus) {
    TJanelaClasse* c = Abrir();
    int areas = 0;
    for (QScrollArea* a : c->findChildren<QScrollArea*>()) {
        if (a->widget() != c->gb_Cartao && a->widget() != c->gb_Comparacao) continue;
        ++areas;
        EXPECT_EQ(a->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(areas, 2);
}

// What a screen reader gets from the class window: a window, the catalogue's
// controls by name, and the row matrix's labels as buttons and its cells as
// the note of a form.
TEST_F(ClasseTest, ScreenReadersGetTheWindowTheCatalogueAndTheMatrix) {
    TJanelaClasse* c = Abrir();
    auto papel = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->role(); };
    auto nome = [](QObject* o) { return Str(QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name)); };
    EXPECT_EQ(papel(c), QAccessible::Window);
    EXPECT_EQ(nome(c), "Classe");
    EXPECT_EQ(nome(c->Tabela->Tabela), "Catálogo");
    EXPECT_EQ(nome(c->Tabela->txt_Busca), "Procurar");
    // The size box is labelled by its label (on Linux a combo box's name is
    // its value).
    bool rotulada = false;
    for (const auto& [outro, relacao] : QAccessible::queryAccessibleInterface(c->Tabela->cb_Tamanho)->relations(QAccessible::Label))
        rotulada = rotulada || outro->text(QAccessible::Name).contains(QStringLiteral("Tamanho"));
    EXPECT_TRUE(rotulada);

    for (int n : {5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11}) Nota(n);
    TAbaSerie* aba = c->Serie;
    ASSERT_TRUE(aba->Cartao().has_value());
    EXPECT_EQ(Str(aba->Celulas[0][0]->accessibleName()), "P5, nota 1: 5");
    EXPECT_EQ(Str(aba->Celulas[1][11]->accessibleName()), "P6, nota 12: 0");
    EXPECT_EQ(nome(aba->Celulas[0][1]), "P5, nota 2: 4");
    QToolButton* p5 = aba->Rotulos[IndiceDaForma({TTipoDeForma::P, 5})];
    QAccessibleInterface* rotulo = QAccessible::queryAccessibleInterface(p5);
    EXPECT_EQ(rotulo->role(), QAccessible::Button) << "a button that plays its form, not a check box";
    EXPECT_EQ(Str(rotulo->text(QAccessible::Name)), "P5");
    EXPECT_FALSE(rotulo->state().pressed);
    ASSERT_NE(rotulo->actionInterface(), nullptr);
    rotulo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(aba->FormaEscolhida().has_value());
    EXPECT_TRUE(rotulo->state().pressed) << "the chosen form shows pressed";

    // Tab reads the labels by rows: the twelve above, then P and R of each row.
    c->Abas->setCurrentWidget(aba);
    c->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(c));
    aba->Rotulos[IndiceDaForma({TTipoDeForma::I, 5})]->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 12; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), aba->Rotulos[IndiceDaForma({TTipoDeForma::R, 5})]);
}

// With no MIDI to sound through, a form played says so rather than play in
// silence.
TEST_F(ClasseTest, APlayedFormSaysWhyNothingSounds) {
    TJanelaClasse* c = Abrir();
    for (int n : {5, 4, 0, 9, 7, 2, 8, 1, 3, 6, 10, 11}) Nota(n);
    TAbaSerie* aba = c->Serie;
    c->Abas->setCurrentWidget(aba);
    EXPECT_FALSE(aba->txt_Silencio->isVisibleTo(aba));
    QTest::mouseClick(aba->Rotulos[IndiceDaForma({TTipoDeForma::P, 5})], Qt::LeftButton);
    EXPECT_TRUE(aba->txt_Silencio->isVisibleTo(aba));
    EXPECT_EQ(Str(aba->txt_Silencio->text()), "Sem MIDI: as notas não soam.");
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen, a desktop screen rather than the platform's 800 by 600: the
    // windows fit themselves to the screen, and the sizes here are a desktop's.
    QTemporaryDir tela;
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen") {
        const QString arquivo = tela.filePath(QStringLiteral("tela.json"));
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(arquivo));
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
