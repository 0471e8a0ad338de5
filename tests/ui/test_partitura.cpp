// The score window: a file read on a thread and shown (time line, table,
// chart), a segment clicked into the calculator, the segmentation switched,
// the exports, a bad file refused with a message, and the main window's menu
// item and drop.
#include <gtest/gtest.h>

#include <QAccessible>
#include <clocale>

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <deque>
#include <nlohmann/json.hpp>

#include "calculator/Processador.h"
#include "ui/Dialogos.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaPartitura.h"
#include "ui/JanelaPrincipal.h"

namespace {

const QString Dados = QStringLiteral(QUIRAL_DADOS);

class TDialogosDeTeste : public TDialogos {
public:
    std::deque<std::optional<QString>> Partituras, Exportacoes;
    std::vector<QString> Erros;
    std::optional<QString> ArquivoParaAbrir(QWidget*) override { return std::nullopt; }
    std::optional<QString> ArquivoParaSalvar(QWidget*) override { return std::nullopt; }
    bool PrepararImpressora(QWidget*, QPrinter&) override { return false; }
    void Erro(QWidget*, const QString&, const QString& texto) override { Erros.push_back(texto); }
    void Aviso(QWidget*, const QString&, const QString&) override {}
    TResposta SalvarAlteracoes(QWidget*, const QString&) override { return TResposta::Descartar; }
    std::optional<QString> PartituraParaAbrir(QWidget*) override { return Tirar(Partituras); }
    std::vector<QString> Sugestoes;  // the file names the export dialogs offered
    std::optional<QString> AnaliseParaSalvar(QWidget*, bool, const QString& sugestao) override {
        Sugestoes.push_back(sugestao);
        return Tirar(Exportacoes);
    }

private:
    static std::optional<QString> Tirar(std::deque<std::optional<QString>>& fila) {
        if (fila.empty()) return std::nullopt;
        const QString r = fila.front().value_or(QString());
        const bool tem = fila.front().has_value();
        fila.pop_front();
        return tem ? std::optional<QString>(r) : std::nullopt;
    }
};

// Waits for the reading or segmentation on its thread, letting the window's
// events run meanwhile.
bool Esperar(TJanelaPartitura& j) {
    QSignalSpy concluida(&j, &TJanelaPartitura::Concluida);
    return concluida.count() > 0 || concluida.wait(10000);
}

QString LerTexto(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(JanelaPartitura, MostraAPartituraEEntraNaCalculadora) {
    TDialogosDeTeste dialogos;
    TForm1 principal(&dialogos);
    dialogos.Partituras.push_back(Dados + QStringLiteral("/vozes.musicxml"));
    principal.AnalisarPartitura1->trigger();
    ASSERT_TRUE(principal.Partitura);
    TJanelaPartitura& j = *principal.Partitura;
    EXPECT_TRUE(j.Carregando());
    EXPECT_FALSE(j.bt_Csv->isEnabled());
    ASSERT_TRUE(Esperar(j));
    EXPECT_FALSE(j.Carregando());
    EXPECT_TRUE(dialogos.Erros.empty());
    ASSERT_TRUE(j.Analise());
    EXPECT_EQ(j.tb_Segmentos->model()->rowCount(), 5);
    EXPECT_EQ(j.tb_Segmentos->model()->index(1, 4).data().toString(), QStringLiteral("48 55 72 76"));
    EXPECT_EQ(j.tb_Segmentos->model()->index(1, 6).data().toString(), QStringLiteral("3-11B"));
    EXPECT_FALSE(j.bt_Tocar->isEnabled());

    // A click on the band of the second segment: C E G enters by the keys,
    // and the class window shows its card.
    const QRect banda = j.LinhaDoTempo->RetanguloDoSegmento(1);
    ASSERT_FALSE(banda.isEmpty());
    QTest::mouseClick(j.LinhaDoTempo, Qt::LeftButton, {}, banda.center());
    EXPECT_EQ(j.Selecionado(), 1);
    EXPECT_EQ(principal.Calculadora().Linhas[Entrada], " 0 4 7");
    ASSERT_TRUE(principal.Classe);
    EXPECT_EQ(principal.Classe->Campo("txt_nome"), QStringLiteral("3-11")) << principal.Classe->Campo("txt_nome").toStdString();
    EXPECT_TRUE(principal.Classe->Campo("txt_tipo").startsWith(QStringLiteral("B "))) << principal.Classe->Campo("txt_tipo").toStdString();
    EXPECT_TRUE(j.bt_Tocar->isEnabled());
    EXPECT_EQ(j.tb_Segmentos->currentIndex().row(), 1);

    // A row of the table does the same.
    const QModelIndex linha = j.tb_Segmentos->model()->index(2, 0);
    j.tb_Segmentos->scrollTo(linha);
    QTest::mouseClick(j.tb_Segmentos->viewport(), Qt::LeftButton, {}, j.tb_Segmentos->visualRect(linha).center());
    EXPECT_EQ(j.Selecionado(), 2);
    EXPECT_EQ(principal.Calculadora().Linhas[Entrada], " 0 7");

    // Another segmentation: windows of 3 notes, with the part.
    j.cb_Segmentacao->setCurrentIndex(2);
    j.sp_Janela->setValue(3);
    ASSERT_TRUE(Esperar(j));
    while (j.Carregando()) ASSERT_TRUE(Esperar(j));
    EXPECT_EQ(j.Analise()->Segmentacao.Nome(), "janela:3");
    EXPECT_EQ(j.tb_Segmentos->model()->index(0, 3).data().toString(), QStringLiteral("Piano"));
}

TEST(JanelaPartitura, Exporta) {
    TDialogosDeTeste dialogos;
    TJanelaPartitura j(dialogos);
    j.Abrir(Dados + QStringLiteral("/transpositores.musicxml"));
    ASSERT_TRUE(Esperar(j));
    QTemporaryDir pasta;
    const QString csv = pasta.filePath(QStringLiteral("a.csv")), json = pasta.filePath(QStringLiteral("a.json"));
    dialogos.Exportacoes = {csv, json};
    // Under a locale with a decimal comma the times keep their point.
    const bool virgula = std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_TRUE(j.ExportarCsv());
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(j.ExportarJson());
    EXPECT_TRUE(LerTexto(csv).startsWith(QStringLiteral("inicio,fim,compasso,parte,notas,")));
    EXPECT_TRUE(LerTexto(csv).contains(QStringLiteral("\r\n0.000,4.000,1,"))) << virgula << LerTexto(csv).toStdString();
    // The dialogs offer the score's folder and its name.
    EXPECT_EQ(dialogos.Sugestoes, (std::vector<QString>{Dados + QStringLiteral("/transpositores-analise.csv"),
                                                        Dados + QStringLiteral("/transpositores-analise.json")}));
    const auto dados = nlohmann::json::parse(LerTexto(json).toStdString());
    EXPECT_EQ(dados["segmentos"][0]["notas"], nlohmann::json::array({40, 72}));
    // A failed write is told, naming the file.
    dialogos.Exportacoes = {pasta.filePath(QStringLiteral("nao/existe.csv"))};
    EXPECT_FALSE(j.ExportarCsv());
    ASSERT_EQ(dialogos.Erros.size(), 1u);
    EXPECT_TRUE(dialogos.Erros[0].contains(QStringLiteral("existe.csv"))) << dialogos.Erros[0].toStdString();
    // Cancelled: nothing.
    EXPECT_FALSE(j.ExportarJson());
}

// The measure as the score prints it; the part column only where a
// segment belongs to one part.
TEST(JanelaPartitura, CompassosImpressosEPartes) {
    TDialogosDeTeste dialogos;
    TJanelaPartitura j(dialogos);
    j.Abrir(Dados + QStringLiteral("/ligadura_longa.musicxml"));
    ASSERT_TRUE(Esperar(j));
    EXPECT_EQ(j.tb_Segmentos->model()->index(0, 2).data().toString(), QStringLiteral("0"));
    EXPECT_EQ(j.tb_Segmentos->model()->index(3, 2).data().toString(), QStringLiteral("3a"));
    EXPECT_TRUE(j.tb_Segmentos->isColumnHidden(3));
    QSignalSpy concluida(&j, &TJanelaPartitura::Concluida);
    j.Segmentar({TModoDeSegmentacao::Janela, 2});
    ASSERT_TRUE(concluida.wait(10000));
    EXPECT_FALSE(j.tb_Segmentos->isColumnHidden(3));
    EXPECT_EQ(j.tb_Segmentos->model()->index(0, 3).data().toString(), QStringLiteral("Flauta"));
}

TEST(JanelaPartitura, ArquivoRuimDaUmaMensagem) {
    TDialogosDeTeste dialogos;
    TJanelaPartitura j(dialogos);
    j.Abrir(Dados + QStringLiteral("/sem_container.mxl"));
    ASSERT_TRUE(Esperar(j));
    ASSERT_EQ(dialogos.Erros.size(), 1u);
    EXPECT_TRUE(dialogos.Erros[0].contains(QStringLiteral("sem_container.mxl”: o arquivo zip não tem META-INF/container.xml")))
        << dialogos.Erros[0].toStdString();
    EXPECT_EQ(j.Analise(), nullptr);
    EXPECT_FALSE(j.bt_Csv->isEnabled());
    // What was shown stays when a later file is bad.
    j.Abrir(Dados + QStringLiteral("/ligaduras.musicxml"));
    ASSERT_TRUE(Esperar(j));
    j.Abrir(Dados + QStringLiteral("/gerar.py"));
    ASSERT_TRUE(Esperar(j));
    EXPECT_EQ(dialogos.Erros.size(), 2u);
    ASSERT_NE(j.Analise(), nullptr);
    EXPECT_EQ(j.Analise()->Segmentos.size(), 3u);
}

TEST(JanelaPartitura, ArquivoLargadoNaJanelaPrincipal) {
    TDialogosDeTeste dialogos;
    TForm1 principal(&dialogos);
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(Dados + QStringLiteral("/anacruse.mxl"))});
    QDropEvent largar(QPointF(10, 10), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's handler: the application's event routing
    // drops a drop that no drag entered first.
    static_cast<QObject&>(principal).event(&largar);
    ASSERT_TRUE(principal.Partitura);
    ASSERT_TRUE(Esperar(*principal.Partitura));
    EXPECT_EQ(principal.Partitura->Partitura()->Compassos.size(), 3u);
}

// Without a mouse and with a screen reader: Tab leaves the table, Esc closes
// the window, the controls have names, one of anything is said in the
// singular, and "Tocar" says why when nothing can sound.
TEST(JanelaPartitura, TecladoLeitoresDeTelaESilencio) {
    TDialogosDeTeste dialogos;
    TForm1 principal(&dialogos);
    principal.AnalisarPartitura(Dados + QStringLiteral("/anacruse.mxl"));
    ASSERT_TRUE(principal.Partitura);
    TJanelaPartitura& j = *principal.Partitura;
    ASSERT_TRUE(Esperar(j));
    ASSERT_TRUE(j.Partitura());

    auto nome = [](QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&j)->role(), QAccessible::Window);
    for (QObject* o : std::initializer_list<QObject*>{j.tb_Segmentos, j.sp_Janela, j.LinhaDoTempo})
        EXPECT_FALSE(nome(o).isEmpty()) << o->objectName().toStdString();

    // anacruse.mxl has one part.
    ASSERT_EQ(j.Partitura()->Partes.size(), 1u);
    EXPECT_TRUE(j.txt_Arquivo->text().contains(QStringLiteral(", 1 parte,"))) << j.txt_Arquivo->text().toStdString();
    EXPECT_FALSE(j.txt_Arquivo->text().contains(QRegularExpression(QStringLiteral("\\b1 (partes|compassos|notas|segmentos|classes)\\b"))));

    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    EXPECT_FALSE(j.tb_Segmentos->tabKeyNavigation());
    j.tb_Segmentos->setFocus(Qt::TabFocusReason);
    j.tb_Segmentos->setCurrentIndex(j.tb_Segmentos->model()->index(0, 0));
    QTest::keyClick(j.tb_Segmentos, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), j.tb_Segmentos);

    // Tocar: either it sounds, or the window says why not.
    j.SelecionarSegmento(0);
    j.bt_Tocar->click();
    EXPECT_EQ(j.txt_Silencio->isVisibleTo(&j), !j.txt_Silencio->text().isEmpty());

    j.tb_Segmentos->setFocus(Qt::TabFocusReason);
    QTest::keyClick(j.tb_Segmentos, Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
