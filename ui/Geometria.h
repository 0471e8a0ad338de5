#pragma once
// Where the windows stood: their sizes and places are kept between runs in
// "quiral.conf" (QSettings, ini format) in the program's settings folder,
// beside qrl2k1.ini, whose own format stays as it is.
#include <QSettings>
#include <QString>

class QWidget;

// The settings folder: $QUIRAL_CONFIG_DIR, else $XDG_CONFIG_HOME/quiral,
// else ~/.config/quiral (the folder of qrl2k1.ini).
QString PastaDasPreferencias();
// The file that keeps the windows' sizes and places, and the language
// chosen in the menu "Idioma".
QString ArquivoDasPreferencias();
QSettings Preferencias();
// Puts the window where it was saved under `chave`; false (and nothing
// moved) when nothing was saved or the saved place no longer fits a screen.
bool RestaurarGeometria(QWidget* janela, const QString& chave);
void GuardarGeometria(const QWidget* janela, const QString& chave);
// Brings the window inside the available area of its screen (a small screen,
// a large scale factor): smaller where it is larger than the area, even below
// its usual smallest size, and moved so that its frame, title bar and close
// button are on the screen.
void CaberNaTela(QWidget* janela);
// RestaurarGeometria now, CaberNaTela each time the window is shown, and
// from then on GuardarGeometria whenever the
// window is hidden (closed by the user, or hidden by the program) and when
// the program ends with the window open.  `chave` names the window in the
// file ("Saida", "Ajuda", ...).
bool LembrarGeometria(QWidget* janela, const QString& chave);
