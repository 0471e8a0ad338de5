// Two texts of a window, as lupdate finds them in the program's sources.
#include <QCoreApplication>

QString Abrir() { return QCoreApplication::translate("Janela", "Abrir"); }
QString Fechar() { return QCoreApplication::translate("Janela", "Fechar"); }
