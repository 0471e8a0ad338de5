// The practice window on Qt's offscreen platform: a question answered by
// typing and on its piano, the score kept in the preferences, the sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "ui/JanelaPratica.h"

namespace {

// Each test with preferences of its own.
class Pratica : public ::testing::Test {
protected:
    // The window keeps its score in the preferences, so each test points QUIRAL_CONFIG_DIR at its
    // own empty temporary folder. This has to happen before any TJanelaPratica is built.
    void SetUp() override { qputenv("QUIRAL_CONFIG_DIR", QFile::encodeName(Pasta.path())); }
    // The variable is removed so that no later code reads a folder QTemporaryDir deletes along
    // with the fixture.
    void TearDown() override { qunsetenv("QUIRAL_CONFIG_DIR"); }
    QTemporaryDir Pasta;
};

std::string S(const QString& t) { return t.toStdString(); }

// Leaves exactly one exercise type checked. The box at index i stands for TiposDeExercicio()[i],
// so cb_Tipos must hold at least as many boxes, in the same order.
void SoOTipo(TJanelaPratica& j, TTipoExercicio tipo) {
    const auto definicoes = TiposDeExercicio();
    for (std::size_t i = 0; i < definicoes.size(); ++i) j.cb_Tipos[i]->setChecked(definicoes[i].Tipo == tipo);
}

// The inner block destroys the first window before `outra` is built, so the second window can only
// know the score through what the first one stored.
TEST_F(Pratica, ResponderContaNoPlacarQueFicaParaAProximaVez) {
    {
        TJanelaPratica j;
        // A fixed seed makes the question that follows the same on every run.
        j.txt_Semente->setText(QStringLiteral("42"));
        SoOTipo(j, TTipoExercicio::Vetor);
        ASSERT_EQ(j.Atual().Tipo, TTipoExercicio::Vetor);
        EXPECT_EQ(S(j.lb_Pergunta->text()), j.Atual().Pergunta);
        // Right, typed.
        j.txt_Resposta->setText(QString::fromStdString(j.Atual().Resposta));
        // An answer typed exactly as Resposta counts as right: Certas becomes 1.
        QTest::mouseClick(j.bt_Corrigir, Qt::LeftButton);
        EXPECT_NE(S(j.txt_Explicacao->toPlainText()).find("Certo."), std::string::npos);
        EXPECT_EQ(j.Placar().De(TTipoExercicio::Vetor).Certas, 1);
        // A second check of the same question does not count again.
        QTest::mouseClick(j.bt_Corrigir, Qt::LeftButton);
        // Feitas stays at 1 because a question is counted only the first time it is checked.
        EXPECT_EQ(j.Placar().De(TTipoExercicio::Vetor).Feitas, 1);
        // Wrong, then unreadable (not counted) on the next question.
        QTest::mouseClick(j.bt_Nova, Qt::LeftButton);
        j.txt_Resposta->setText(QStringLiteral("xyz"));
        // Return in the answer field checks the answer just as the button does. Text that cannot
        // be read gives a message and leaves Feitas unchanged.
        QTest::keyClick(j.txt_Resposta, Qt::Key_Return);
        EXPECT_NE(S(j.txt_Explicacao->toPlainText()).find("Não foi possível ler"), std::string::npos);
        EXPECT_EQ(j.Placar().De(TTipoExercicio::Vetor).Feitas, 1);
        // This answer is read but is wrong. Feitas goes to 2 while Certas stays at 1, which the
        // label shows as "1 de 2".
        j.txt_Resposta->setText(QStringLiteral("000000"));
        QTest::keyClick(j.txt_Resposta, Qt::Key_Return);
        EXPECT_NE(S(j.txt_Explicacao->toPlainText()).find("Passo a passo:"), std::string::npos);
        EXPECT_EQ(j.Placar().De(TTipoExercicio::Vetor).Feitas, 2);
        EXPECT_NE(S(j.lb_Placar->text()).find("1 de 2"), std::string::npos);
    }
    TJanelaPratica outra;
    EXPECT_EQ(outra.Placar().De(TTipoExercicio::Vetor).Certas, 1);
    EXPECT_EQ(outra.Placar().De(TTipoExercicio::Vetor).Feitas, 2);
    // ZerarPlacar clears the stored score too: a third, new window starts with a total of zero.
    outra.ZerarPlacar();
    EXPECT_EQ(TJanelaPratica().Placar().Total().Feitas, 0);
}

TEST_F(Pratica, OPianoEOTecladoEscrevemNotas) {
    TJanelaPratica j;
    int tocadas = 0;
    QObject::connect(&j, &TJanelaPratica::NotaTocada, [&](int) { ++tocadas; });
    QTest::mouseClick(j.findChild<QAbstractButton*>(QStringLiteral("TeclaPratica0")), Qt::LeftButton);
    QTest::mouseClick(j.findChild<QAbstractButton*>(QStringLiteral("TeclaPratica4")), Qt::LeftButton);
    QWidget* piano = j.findChild<QWidget*>(QStringLiteral("pnPianoPratica"));
    ASSERT_NE(piano, nullptr);
    // The key goes to the piano widget itself. After the two clicks, B adds 7, so the answer holds
    // the notes in the order played and NotaTocada fires once per note.
    QTest::keyClick(piano, Qt::Key_B);  // Z X C V B: 0 to 7
    EXPECT_EQ(S(j.txt_Resposta->text()), "0 4 7");
    EXPECT_EQ(tocadas, 3);
}

TEST_F(Pratica, AMesmaSementeDaAMesmaQuestaoQueOTerminal) {
    TJanelaPratica j;
    // Index 3 is level 4, the level used in the request below.
    j.cb_Nivel->setCurrentIndex(3);
    j.txt_Semente->setText(QStringLiteral("42"));
    for (QCheckBox* c : j.cb_Tipos) c->setChecked(true);
    j.NovaQuestao();
    // Question 2 of seed 42 at level 4 (the first was used by the last toggle).
    const TPedidoDeExercicios pedido{{}, 4, 10, 42};
    EXPECT_EQ(j.Atual().Dado, GerarExercicio(pedido, 1).Dado);
}

TEST_F(Pratica, AFolhaPoeAsRespostasNumaPaginaSo) {
    const TPedidoDeExercicios pedido{{TTipoExercicio::Nome}, 2, 3, 7};
    const QString html = HtmlDaFolha(pedido);
    const auto exercicios = GerarExercicios(pedido);
    // The sheet splits at the page break: every question must come before it and every answer
    // after it.
    const qsizetype quebra = html.indexOf(QStringLiteral("page-break-before: always"));
    ASSERT_GT(quebra, 0);
    for (const auto& e : exercicios) {
        const qsizetype pergunta = html.indexOf(QString::fromStdString(e.Pergunta).toHtmlEscaped());
        // lastIndexOf is used so that an answer whose text also appears in the question part is
        // still found on the answers' side.
        const qsizetype resposta = html.lastIndexOf(QString::fromStdString(e.Resposta).toHtmlEscaped());
        EXPECT_TRUE(pergunta > 0 && pergunta < quebra) << e.Pergunta;
        EXPECT_GT(resposta, quebra) << e.Resposta;
    }
    // Printed to a PDF, the answers begin a second page.
    TJanelaPratica j;
    j.sp_Quantos->setValue(3);
    QPrinter impressora;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(QDir(Pasta.path()).filePath(QStringLiteral("folha.pdf")));
    EXPECT_TRUE(j.ImprimirFolha(impressora));
    QTextDocument documento;
    documento.setHtml(HtmlDaFolha(j.Pedido()));
    // Lays out the same HTML at the printer's page size, in points, to count its pages.
    documento.setPageSize(impressora.pageRect(QPrinter::Point).size());
    EXPECT_EQ(documento.pageCount(), 2);
}

}  // namespace

int main(int argc, char** argv) {
    // Listing the tests at build time runs this too, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
