#pragma once
// Qt's own texts (file, print and message dialogs, the text fields' context
// menu) in Portuguese, like the rest of the program.
class QCoreApplication;

// Loads Qt's Brazilian Portuguese translations from where Qt keeps them and
// makes Portuguese the default locale.  False when the translations are not
// installed (Debian: qt6-translations-l10n); the program then runs with
// Qt's English texts.
bool CarregarTraducoesDoQt(QCoreApplication& aplicacao);
