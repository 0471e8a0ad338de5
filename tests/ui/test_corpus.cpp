// The corpus window: a folder analysed on the driver's threads and charted,
// the file list, a class clicked into its card and its segments, a segment
// opened in the score window, a second folder compared, and the exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <deque>

#include "calculator/Processador.h"
#include "corpus/RelatorioDoCorpus.h"
#include "ui/Dialogos.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaCorpus.h"
#include "ui/JanelaPartitura.h"
#include "ui/JanelaPrincipal.h"

namespace {

// Folder of the fixture files, taken from the QUIRAL_DADOS macro; every copy below reads from
// under it.
const QString Dados = QStringLiteral(QUIRAL_DADOS);

// Dialogs that never show anything: folder and export pickers answer from queues filled by the
// test, errors are recorded, file pickers and the printer always decline, and unsaved changes are
// discarded.
class TDialogosDeTeste : public TDialogos {
public:
    // Each dialog takes the front entry of its queue; an empty queue answers as a cancelled
    // dialog. Analysis and chart exports share Exportacoes, so paths must be pushed in the order
    // the exports run.
    std::deque<QString> Pastas, Exportacoes;
    std::vector<QString> Erros;
    std::optional<QString> ArquivoParaAbrir(QWidget*) override { return std::nullopt; }
    std::optional<QString> ArquivoParaSalvar(QWidget*) override { return std::nullopt; }
    bool PrepararImpressora(QWidget*, QPrinter&) override { return false; }
    void Erro(QWidget*, const QString&, const QString& texto) override { Erros.push_back(texto); }
    void Aviso(QWidget*, const QString&, const QString&) override {}
    TResposta SalvarAlteracoes(QWidget*, const QString&) override { return TResposta::Descartar; }
    std::optional<QString> PastaParaAbrir(QWidget*) override { return Tirar(Pastas); }
    std::optional<QString> AnaliseParaSalvar(QWidget*, bool, const QString&) override { return Tirar(Exportacoes); }
    std::optional<QString> GraficoParaSalvar(QWidget*, const QString&) override { return Tirar(Exportacoes); }

private:
    // Pops the front entry, or gives nullopt when the queue is empty.
    static std::optional<QString> Tirar(std::deque<QString>& fila) {
        if (fila.empty()) return std::nullopt;
        QString r = fila.front();
        fila.pop_front();
        return r;
    }
};

template <class TJanela>
bool Esperar(TJanela& j) {
    // wait() runs the event loop until the window emits Concluida, giving false after 20 seconds
    // so a hung analysis fails the test.
    QSignalSpy concluida(&j, &TJanela::Concluida);
    return concluida.count() > 0 || concluida.wait(20000);
}

QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    // An unreadable or missing file gives an empty array, so a failed export shows up as a failed
    // content check.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two folders: the fugue in both formats with a broken file, and two small scores.
struct TPastas {
    // Temporary root removed with the fixture; A and B are created under it.
    QTemporaryDir Raiz;
    QString A, B;
    TPastas() : A(Raiz.filePath(QStringLiteral("a"))), B(Raiz.filePath(QStringLiteral("b"))) {
        QDir().mkpath(A);
        QDir().mkpath(B);
        QFile::copy(Dados + QStringLiteral("/reais/fuga.mid"), A + QStringLiteral("/1.mid"));
        QFile::copy(Dados + QStringLiteral("/reais/fuga.mxl"), A + QStringLiteral("/2.mxl"));
        // Only the four header bytes "MThd", so reading this file fails and it ends up in the
        // summary's failures.
        QFile quebrado(A + QStringLiteral("/3.mid"));
        quebrado.open(QIODevice::WriteOnly);
        quebrado.write("MThd");
        quebrado.close();
        QFile::copy(Dados + QStringLiteral("/vozes.musicxml"), B + QStringLiteral("/vozes.musicxml"));
        QFile::copy(Dados + QStringLiteral("/compassos.mid"), B + QStringLiteral("/compassos.mid"));
    }
};

TEST(JanelaCorpus, PastaGraficoClasseESegmentos) {
    TPastas pastas;
    TDialogosDeTeste dialogos;
    TForm1 principal(&dialogos);
    // Queued before the click so the score window's folder dialog answers with folder A.
    dialogos.Pastas.push_back(pastas.A);
    // The score window's button opens the folder in the corpus window.
    principal.AnalisarPartitura(Dados + QStringLiteral("/vozes.musicxml"));
    ASSERT_TRUE(principal.Partitura);
    TJanelaPartitura& p = *principal.Partitura;
    ASSERT_TRUE(Esperar(p));
    p.bt_Pasta->click();
    ASSERT_TRUE(p.Corpus());
    TJanelaCorpus& c = *p.Corpus();
    ASSERT_TRUE(Esperar(c));
    ASSERT_TRUE(c.Resumo());
    // Two files read and one failure: all three files still get a row in the table.
    EXPECT_EQ(c.Resumo()->Arquivos, 2u);
    ASSERT_EQ(c.Resumo()->Falhas.size(), 1u);
    ASSERT_EQ(c.tb_Arquivos->rowCount(), 3);
    EXPECT_EQ(c.tb_Arquivos->item(0, 0)->text(), QStringLiteral("1.mid"));
    EXPECT_FALSE(c.tb_Arquivos->item(2, 4)->text().isEmpty());  // the broken file's error
    EXPECT_TRUE(dialogos.Erros.empty());

    // The chart: the 20 largest classes and the rest in one bar.
    const auto classes = c.Resumo()->Classes();
    // More than 20 classes are needed for the chart to have a rest bar.
    ASSERT_GT(classes.size(), 20u);
    const auto& barras = c.Grafico->Barras();
    // 21 bars: the 20 largest classes plus the rest bar, which has Indice -1.
    ASSERT_EQ(barras.size(), 21u);
    EXPECT_EQ(barras[0].Nome, classes[0].Nome);
    EXPECT_EQ(barras.back().Indice, -1);
    // Top 3 gives 3 class bars and the rest bar, so 4.
    c.sp_Topo->setValue(3);
    EXPECT_EQ(c.Grafico->Barras().size(), 4u);

    // A class clicked: its card in the main window, its segments listed.
    const QRect primeira = c.Grafico->RetanguloDaBarra(0);
    QTest::mouseClick(c.Grafico, Qt::LeftButton, {}, primeira.center());
    ASSERT_TRUE(principal.Classe);
    EXPECT_EQ(principal.Classe->Campo("txt_nome"), QString::fromStdString(classes[0].Nome));
    // The class's segments are listed on a thread, so the corpus window's Concluida is awaited
    // again.
    ASSERT_TRUE(Esperar(c));
    ASSERT_EQ(c.tb_Segmentos->rowCount(), int(classes[0].Segmentos));

    // A segment of it opens its file in the score window, on that segment.
    QTest::mouseClick(c.tb_Segmentos->viewport(), Qt::LeftButton, {},
                      c.tb_Segmentos->visualItemRect(c.tb_Segmentos->item(0, 0)).center());
    ASSERT_TRUE(Esperar(p));
    EXPECT_TRUE(p.Arquivo().endsWith(QStringLiteral("1.mid"))) << p.Arquivo().toStdString();
    // Qt::UserRole + 1 of the row holds the segment's index in its file's analysis, checked
    // against the score window's selection.
    const int segmento = c.tb_Segmentos->item(0, 0)->data(Qt::UserRole + 1).toInt();
    EXPECT_EQ(p.Selecionado(), segmento);
    EXPECT_EQ(p.Analise()->Segmentos[std::size_t(segmento)].Nome, classes[0].Nome);
}

TEST(JanelaCorpus, ComparaEExporta) {
    TPastas pastas;
    TDialogosDeTeste dialogos;
    TJanelaCorpus c(dialogos);
    c.Abrir(pastas.A, false, {});
    ASSERT_TRUE(Esperar(c));
    const QString csv = pastas.Raiz.filePath(QStringLiteral("resumo.csv"));
    dialogos.Exportacoes.push_back(csv);
    // The written CSV must equal, byte for byte, ResumoEmCsv of the same summary.
    ASSERT_TRUE(c.ExportarCsv());
    EXPECT_EQ(Ler(csv).toStdString(), ResumoEmCsv(*c.Resumo()));

    // Folder B answers the compare button's folder dialog.
    dialogos.Pastas.push_back(pastas.B);
    c.bt_Comparar->click();
    ASSERT_TRUE(Esperar(c));
    // Resumo(true) is the compared folder's summary; both scores in B are readable.
    ASSERT_TRUE(c.Resumo(true));
    EXPECT_EQ(c.Resumo(true)->Arquivos, 2u);
    EXPECT_TRUE(c.txt_Corpus->text().contains(QStringLiteral("Jensen")));
    bool temB = false;
    // At least one bar has a nonzero value for the compared folder.
    for (const auto& b : c.Grafico->Barras()) temB = temB || b.B > 0;
    EXPECT_TRUE(temB);

    const QString json = pastas.Raiz.filePath(QStringLiteral("comparacao.json"));
    const QString svg = pastas.Raiz.filePath(QStringLiteral("grafico.svg"));
    const QString png = pastas.Raiz.filePath(QStringLiteral("grafico.png"));
    // Pushed in the order json, svg, png, which is the order of the three export calls.
    for (const QString& n : {json, svg, png}) dialogos.Exportacoes.push_back(n);
    ASSERT_TRUE(c.ExportarJson());
    ASSERT_TRUE(c.ExportarSvg());
    ASSERT_TRUE(c.ExportarPng());
    EXPECT_TRUE(Ler(json).contains("\"distancia_jensen_shannon\""));
    const QByteArray imagem = Ler(svg);
    EXPECT_TRUE(imagem.startsWith("<?xml")) << imagem.left(80).toStdString();
    // The SVG labels the compared series with "B: " followed by folder B's path.
    EXPECT_TRUE(imagem.contains("B: " + pastas.B.toUtf8()));
    EXPECT_FALSE(QImage(png).isNull());
    EXPECT_TRUE(dialogos.Erros.empty());
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless the environment picks a platform, so the tests run without a display;
    // QApplication must exist before any widget.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
