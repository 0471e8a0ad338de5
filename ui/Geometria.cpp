#include "Geometria.h"

#include <QDir>
#include <QSettings>
#include <QWidget>

QString PastaDasPreferencias() {
    const QString propria = qEnvironmentVariable("QUIRAL_CONFIG_DIR");
    if (!propria.isEmpty()) return propria;
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg + QStringLiteral("/quiral");
    return QDir::homePath() + QStringLiteral("/.config/quiral");
}

namespace {

QSettings Preferencias() {
    return QSettings(PastaDasPreferencias() + QStringLiteral("/quiral.conf"), QSettings::IniFormat);
}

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
