// A window's source, for the build's check of the catalogues: a text with
// Qt's class context, and one that two places translate differently.
QString Abrir() { return QCoreApplication::translate("TJanela", "Abrir"); }
QString Titulo() { return tr("Classe", "janela"); }
const char* const Dica = QT_TRANSLATE_NOOP("TJanela", "abrir arquivo");
// Data, named in dados.txt, and a font family that is not.
const char* const Chave = "Quiral entrada";
const char* const Fonte = "Liberation Sans";
