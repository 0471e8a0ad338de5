#pragma once
// Where the windows stood when the program last ended, kept between runs in
// "quiral.conf" (QSettings, ini format) in the program's settings folder,
// beside qrl2k1.ini, whose own format stays as it is.
#include <QString>

class QWidget;

// The settings folder: $QUIRAL_CONFIG_DIR, else $XDG_CONFIG_HOME/quiral,
// else ~/.config/quiral.
QString PastaDasPreferencias();
// Puts the window where it was saved under `chave`; false (and nothing
// moved) when nothing was saved or the saved place no longer fits a screen.
bool RestaurarGeometria(QWidget* janela, const QString& chave);
void GuardarGeometria(const QWidget* janela, const QString& chave);
