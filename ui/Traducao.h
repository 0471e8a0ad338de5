#pragma once
// The language of the desktop program: the windows' own texts and those
// below them (the program's one catalogue, idiomas/po/*.po, compiled into
// the program), Qt's own dialogs (Qt's translations from where Qt keeps
// them), all switched together.
#include <QString>
#include <optional>

#include "idiomas/Idiomas.h"

class QCoreApplication;

// Installs the texts of `idioma` for the whole program: DefinirIdioma for
// the catalogue, a translator that hands the same catalogue to the
// windows, Qt's own translations and the default locale.  Replaces what an earlier call
// installed.  False when Qt's own translations for that language are not
// installed (Debian: qt6-translations-l10n); the program then runs with
// Qt's English texts in its dialogs, its own texts still translated.
bool InstalarIdioma(QCoreApplication& aplicacao, TIdioma idioma);

// The Portuguese of the program and of Qt's dialogs.
bool CarregarTraducoesDoQt(QCoreApplication& aplicacao);

// The choice of the menu "Idioma", kept between runs in the preferences
// file: nothing means "Automático", the language the environment asks for
// (IdiomaDoAmbiente).  A value the program does not know reads as
// Automático, with a message on standard error naming the file.
std::optional<TIdioma> IdiomaEscolhido();
// False (and a message in `erro`) when the preferences file could not be
// written.
bool GuardarIdiomaEscolhido(std::optional<TIdioma> idioma, QString* erro = nullptr);
// What the program speaks at start: the saved choice, else the environment.
TIdioma IdiomaDoPrograma();

// `texto` as the catalogue of `idioma` has it, whatever language is
// installed now (a message that must be read in the language just chosen,
// or before Qt runs); `texto` itself for Portuguese or a missing text.
// `desambiguacao` is tr()'s second argument, where the text has one.
QString TraduzirNoIdioma(TIdioma idioma, const char* texto, const char* desambiguacao = nullptr);
