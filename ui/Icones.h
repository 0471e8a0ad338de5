#pragma once
// The pictures of the toolbar and the picture buttons, drawn by the program
// itself so it looks the same with any icon theme (or none).
#include <QIcon>

enum class TIcone {
    Abrir, Salvar, Imprimir, LimparVisor, LimparSaida, LimparTudo, Ajuda,
    Esquerda, Retrocesso, Direita, Tocar, Completar, CompletarSaida, Programa, Classe, MaisMenus,
};
QIcon Icone(TIcone qual);

class QStyle;
// The application's style: the one Qt chose (or -style), with the menu
// bar's overflow arrow drawn here like every other picture of the program.
// The style's own arrow is a PNG file, and the first image read makes Qt
// look through all its image plugins: a few milliseconds of the start, for
// an arrow that shows only when the menus do not fit.  Set it with
// QApplication::setStyle, which takes it over.
QStyle* CriarEstilo();
