#include "ui/Geometria.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QWidget>
#include <utility>

#include "midi/Configuracao.h"

QString PastaDasPreferencias() {
    // One rule for the folder, the settings file's own.
    return QFile::decodeName(PastaDeConfiguracao().c_str());
}

QString ArquivoDasPreferencias() { return PastaDasPreferencias() + QStringLiteral("/quiral.conf"); }

namespace {

QSettings Preferencias() { return QSettings(ArquivoDasPreferencias(), QSettings::IniFormat); }

// Watches one window and stores its geometry each time it is hidden.
class TGuardaGeometria : public QObject {
public:
    TGuardaGeometria(QWidget* janela, QString chave) : QObject(janela), Janela(janela), Chave(std::move(chave)) {
        janela->installEventFilter(this);
        // At the end of the run the windows are destroyed, not hidden: the
        // ones still open are stored here.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (Janela && Janela->isVisible()) GuardarGeometria(Janela, Chave);
        });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == Janela && evento->type() == QEvent::Hide) GuardarGeometria(Janela, Chave);
        return false;
    }

private:
    QPointer<QWidget> Janela;
    QString Chave;
};

}  // namespace

bool RestaurarGeometria(QWidget* janela, const QString& chave) {
    const QByteArray g = Preferencias().value(QStringLiteral("janelas/") + chave).toByteArray();
    // restoreGeometry itself brings a window back onto a screen that shrank.
    return !g.isEmpty() && janela->restoreGeometry(g);
}

void GuardarGeometria(const QWidget* janela, const QString& chave) {
    QSettings s = Preferencias();
    s.setValue(QStringLiteral("janelas/") + chave, janela->saveGeometry());
    s.sync();
}

bool LembrarGeometria(QWidget* janela, const QString& chave) {
    const bool restaurada = RestaurarGeometria(janela, chave);
    new TGuardaGeometria(janela, chave);
    return restaurada;
}
