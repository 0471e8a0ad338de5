// The second yardstick of the start-up benchmark: the least a Qt 6 program
// that shows text does before its first window is up, that is the empty
// window (janela_vazia.cpp) with a menu bar and a line of text.  Its first
// text costs what any such window pays once: fontconfig reading its
// configuration and font list, the font database, the menu bar's style, none
// of which the empty window ever touches.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow janela;
    janela.setWindowTitle(QStringLiteral("Janela com texto"));
    janela.menuBar()->addMenu(QStringLiteral("&Arquivo"));
    janela.setCentralWidget(new QLabel(QStringLiteral(" 0 4 7"), &janela));
    janela.resize(531, 441);
    janela.show();
    return app.exec();
}
