// The yardstick of the start-up benchmark: the least a Qt 6 widget program
// does before its first window is on the screen.  Its size is the
// calculator's, so that both ask the X server for as many pixels.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("Janela vazia"));
    janela.resize(531, 441);
    janela.show();
    return app.exec();
}
