// Every window of the desktop program opens inside the screen's available
// area, on a small screen and at a large scale factor alike.  The screen is
// given by QUIRAL_TELA_TESTE ("1024x600"); ctest runs this file once per
// screen (see CMakeLists.txt), with QT_SCALE_FACTOR where it asks for one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "ui/Ajuda.h"
#include "ui/Dialogos.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaPartitura.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSaida.h"

namespace {

// No dialog is ever shown here.
class TDialogosMudos : public TDialogos {
public:
    // Every dialog is answered as if cancelled and unsaved work is discarded, so no modal window
    // ever waits for a user.
    std::optional<QString> ArquivoParaAbrir(QWidget*) override { return std::nullopt; }
    std::optional<QString> ArquivoParaSalvar(QWidget*) override { return std::nullopt; }
    bool PrepararImpressora(QWidget*, QPrinter&) override { return false; }
    void Erro(QWidget*, const QString&, const QString&) override {}
    void Aviso(QWidget*, const QString&, const QString&) override {}
    TResposta SalvarAlteracoes(QWidget*, const QString&) override { return TResposta::Descartar; }
};

// Formats a rectangle as "x,y WxH" for the failure messages.
std::string Texto(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height());
}

TEST(Telas, EveryWindowOpensInsideTheScreen) {
    TDialogosMudos dialogos;
    TForm1 janela(&dialogos);
    janela.show();
    const QRect area = janela.screen()->availableGeometry();
    // Processing events first applies any pending move or resize before frameGeometry is read. An
    // ASSERT failing here returns only from the lambda.
    auto dentro = [&](QWidget* w, const char* nome) {
        SCOPED_TRACE(nome);
        ASSERT_TRUE(w->isVisible());
        QCoreApplication::processEvents();
        const QRect r = w->frameGeometry();
        EXPECT_TRUE(area.contains(r)) << Texto(r) << " on " << Texto(area);
    };
    dentro(&janela, "principal");
    for (const char* n : {"0", "4", "7"}) janela.Calculadora().Pressionar(n);
    janela.MostrarSaida();
    dentro(janela.JSaida, "Saída");
    janela.bt_ClasseClick();
    dentro(janela.Classe, "Classe");
    janela.Catalogo1Click();
    dentro(janela.Classe, "Catálogo");
    janela.bt_AjudaClick();
    dentro(janela.Ajuda, "Ajuda");
    // QUIRAL_DADOS is a string macro joined at compile time with the file name. The ASSERT stops
    // the test before get() could be called on an empty pointer.
    janela.AnalisarPartitura(QStringLiteral(QUIRAL_DADOS "/vozes.musicxml"));
    ASSERT_TRUE(janela.Partitura);
    dentro(janela.Partitura.get(), "Partitura");
}

}  // namespace

int main(int argc, char** argv) {
    // The folder lives for the whole run and holds both the preferences and the screen
    // description.
    QTemporaryDir configuracao;
    qputenv("QUIRAL_CONFIG_DIR", configuracao.path().toLocal8Bit());
    // A screen of 1024x600 is used when QUIRAL_TELA_TESTE is unset. The two parts around 'x'
    // become the width and the height.
    const QByteArray tela = qgetenv("QUIRAL_TELA_TESTE").isEmpty() ? QByteArray("1024x600") : qgetenv("QUIRAL_TELA_TESTE");
    const QList<QByteArray> partes = tela.split('x');
    const QString arquivo = configuracao.filePath(QStringLiteral("tela.json"));
    QFile f(arquivo);
    if (f.open(QIODevice::WriteOnly))
        f.write(QStringLiteral(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": %1, "height": %2,
                                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(QString::fromLatin1(partes.value(0)), QString::fromLatin1(partes.value(1)))
                    .toUtf8());
    // Closing flushes the file before the platform plugin reads it.
    f.close();
    // The plugin is chosen when QApplication is built, so this must come first. It replaces any
    // QT_QPA_PLATFORM already set.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(arquivo));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
