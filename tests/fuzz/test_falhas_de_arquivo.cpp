// The output window's file commands when the file system says no: a folder
// that is read-only or gone, a full device, a name that is a folder, a file
// that disappears between being chosen and being read.  Each time the user
// gets one clear message naming the file, and the log keeps every line it
// had, ready to be saved elsewhere.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "operations/Operacoes.h"
#include "ui/ArquivoLog.h"
#include "ui/Cp1252.h"
#include "ui/Dialogos.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSaida.h"

namespace {

// Dialogs answered by the test; each open answer may run a step first (the
// file vanishing after the user chose it).  Errors are recorded.
class TDialogosDeTeste : public TDialogos {
public:
    std::deque<QString> Abrir, Salvar;  // a null name: the user cancels
    std::function<void()> AoEscolherArquivo;
    std::vector<QString> Erros;

    std::optional<QString> ArquivoParaAbrir(QWidget*) override {
        auto r = Proximo(Abrir);
        if (r && AoEscolherArquivo) AoEscolherArquivo();
        return r;
    }
    std::optional<QString> ArquivoParaSalvar(QWidget*) override { return Proximo(Salvar); }
    bool PrepararImpressora(QWidget*, QPrinter&) override { return false; }
    void Erro(QWidget*, const QString&, const QString& t) override { Erros.push_back(t); }
    void Aviso(QWidget*, const QString&, const QString& t) override { Erros.push_back(t); }
    TResposta SalvarAlteracoes(QWidget*, const QString&) override { return TResposta::Descartar; }

private:
    static std::optional<QString> Proximo(std::deque<QString>& fila) {
        if (fila.empty()) return std::nullopt;
        const QString r = fila.front();
        fila.pop_front();
        if (r.isNull()) return std::nullopt;
        return r;
    }
};

bool SouRoot() { return ::geteuid() == 0; }

QByteArray Bytes(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How a row spoils its target.  Each returns the file name to use, or an
// empty name when this machine cannot stage the failure (then the row is
// skipped, saying why in `porque`).
using TPreparo = std::function<QString(const QString& pasta, QString& porque)>;

QString PastaSomenteLeitura(const QString& pasta, QString& porque) {
    if (SouRoot()) {
        porque = QStringLiteral("root writes into read-only folders");
        return {};
    }
    const QString p = pasta + QStringLiteral("/somente-leitura");
    QDir().mkpath(p);
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return p + QStringLiteral("/log.txt");
}

QString PastaQueSumiu(const QString& pasta, QString&) {
    const QString p = pasta + QStringLiteral("/sumiu");
    QDir().mkpath(p);
    QDir(p).removeRecursively();
    return p + QStringLiteral("/log.txt");
}

QString DentroDeUmArquivo(const QString& pasta, QString&) {
    const QString arquivo = pasta + QStringLiteral("/arquivo.txt");
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    return arquivo + QStringLiteral("/log.txt");
}

QString NomeDeUmaPasta(const QString& pasta, QString&) {
    const QString p = pasta + QStringLiteral("/pasta.txt");
    QDir().mkpath(p);
    return p;
}

// A device that is always full.  As root the test makes its own node of the
// same device in the temporary folder, so a save that went wrong could only
// ever touch that copy, never the system's /dev/full.
QString DispositivoCheio(const QString& pasta, QString& porque) {
    if (!SouRoot()) return QStringLiteral("/dev/full");
    const QString no = pasta + QStringLiteral("/cheio.txt");
    if (::mknod(QFile::encodeName(no).constData(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        porque = QStringLiteral("cannot make a device node here");
        return {};
    }
    return no;
}

bool EDispositivo(const QString& nome) {
    std::error_code e;
    return std::filesystem::is_character_file(QFile::encodeName(nome).toStdString(), e);
}

}  // namespace

Q_DECLARE_METATYPE(TPreparo)

class FalhasDeArquivo : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Pasta;
    std::unique_ptr<TDialogosDeTeste> Dialogos;
    std::unique_ptr<TForm1> Janela;

    // A log with a calculation in it, as the user would have it.
    QString PrepararLog() {
        for (const char* t : {"0", "4", "7", "FN", "Ti", "5", "="}) Janela->Calculadora().Pressionar(t);
        Janela->MostrarSaida();
        return Janela->JSaida->Texto();
    }

    // After a failure: one message naming the file, the log as it was.
    void VerificarFalha(const QString& nome, const QString& log, const QString& titulo) {
        QCOMPARE(Dialogos->Erros.size(), size_t(1));
        const QString m = Dialogos->Erros.front();
        QVERIFY2(m.contains(QFileInfo(nome).fileName()), qPrintable(QStringLiteral("message without the file name: ") + m));
        QCOMPARE(Janela->JSaida->Texto(), log);
        QCOMPARE(Janela->JSaida->windowTitle(), titulo);
    }

    // Nothing lost: the same log can still be saved somewhere sound, whole.
    void VerificarQueAindaSeSalva(const QString& log) {
        const QString bom = Pasta->filePath(QStringLiteral("bom.txt"));
        Dialogos->Salvar.push_back(bom);
        Janela->SalvarLogComo();
        QCOMPARE(Dialogos->Erros.size(), size_t(1));
        QCOMPARE(Bytes(bom), CodificarCp1252(TextoParaArquivo(log)).Bytes);
        QCOMPARE(Janela->JSaida->windowTitle(), QStringLiteral("Saída [%1]").arg(bom));
    }

    void TabelaDeDestinos() {
        QTest::addColumn<TPreparo>("preparo");
        QTest::addColumn<bool>("comoNovoNome");
        const std::pair<const char*, TPreparo> destinos[] = {
            {"read-only folder", PastaSomenteLeitura},
            {"folder removed", PastaQueSumiu},
            {"folder is a file", DentroDeUmArquivo},
            {"name is a folder", NomeDeUmaPasta},
            {"full device", DispositivoCheio},
        };
        for (const auto& [nome, preparo] : destinos) {
            QTest::addRow("Salvar, %s", nome) << preparo << false;
            QTest::addRow("Salvar como, %s", nome) << preparo << true;
        }
    }

private slots:
    void init() {
        Pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(Pasta->isValid());
        Dialogos = std::make_unique<TDialogosDeTeste>();
        Janela = std::make_unique<TForm1>(Dialogos.get());
    }
    void cleanup() {
        Janela.reset();
        // Let the temporary folder remove what a row made read-only.
        QFile::setPermissions(Pasta->filePath(QStringLiteral("somente-leitura")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Pasta.reset();
    }

    void SaveFailsWithAMessageAndKeepsTheLog_data() { TabelaDeDestinos(); }
    void SaveFailsWithAMessageAndKeepsTheLog() {
        QFETCH(TPreparo, preparo);
        QFETCH(bool, comoNovoNome);
        QString porque;
        const QString nome = preparo(Pasta->path(), porque);
        if (nome.isEmpty()) QSKIP(qPrintable(porque));
        if (!comoNovoNome && nome == QLatin1String("/dev/full")) {
            // "Salvar" to the system's own node; only reached when not root.
        } else if (comoNovoNome && !nome.startsWith(Pasta->path())) {
            QSKIP("\"Salvar como\" would add .txt beside a system file");
        }
        const QString log = PrepararLog();
        QVERIFY(!log.isEmpty());
        const QString titulo = Janela->JSaida->windowTitle();

        if (comoNovoNome) {
            Dialogos->Salvar.push_back(nome);
            Janela->SalvarLogComo();
        } else {
            Janela->Documento.DefinirArquivo(QFile::encodeName(nome).toStdString());
            Janela->SalvarLog();
        }
        VerificarFalha(nome, log, titulo);
        if (QTest::currentTestFailed()) return;
        if (nome.endsWith(QLatin1String("cheio.txt")) || nome == QLatin1String("/dev/full"))
            QVERIFY2(EDispositivo(nome), "the device node was replaced by a regular file");
        VerificarQueAindaSeSalva(log);
    }

    void OpenFailsWithAMessageAndKeepsTheLog_data() {
        QTest::addColumn<QString>("caso");
        QTest::newRow("file removed after it was chosen") << QStringLiteral("sumiu");
        QTest::newRow("a folder chosen") << QStringLiteral("pasta");
        QTest::newRow("no permission to read") << QStringLiteral("ilegivel");
    }
    void OpenFailsWithAMessageAndKeepsTheLog() {
        QFETCH(QString, caso);
        if (caso == QLatin1String("ilegivel") && SouRoot()) QSKIP("root reads files without read permission");
        const QString log = PrepararLog();
        // The log is tied to a file of its own: a failed open must not retie it.
        const QString atual = Pasta->filePath(QStringLiteral("atual.txt"));
        Dialogos->Salvar.push_back(atual);
        Janela->SalvarLogComo();
        QVERIFY(Dialogos->Erros.empty());
        const QString titulo = Janela->JSaida->windowTitle();

        QString nome = Pasta->filePath(QStringLiteral("escolhido.txt"));
        if (caso == QLatin1String("pasta")) {
            QDir().mkpath(nome);
        } else {
            QFile f(nome);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Original:  1 2 3\r\n");
            f.close();
            if (caso == QLatin1String("ilegivel")) QFile::setPermissions(nome, QFileDevice::WriteOwner);
            if (caso == QLatin1String("sumiu")) Dialogos->AoEscolherArquivo = [nome] { QFile::remove(nome); };
        }
        Dialogos->Abrir.push_back(nome);
        Janela->AbrirLog();

        VerificarFalha(nome, log, titulo);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Janela->NomeArquivo(), atual);
        // "Salvar" still goes to the log's own file, with everything in it.
        Janela->SalvarLog();
        QCOMPARE(Dialogos->Erros.size(), size_t(1));
        QCOMPARE(Bytes(atual), CodificarCp1252(TextoParaArquivo(log)).Bytes);
    }
};

QTEST_MAIN(FalhasDeArquivo)
#include "test_falhas_de_arquivo.moc"
