#pragma once
// The pictures of the toolbar and the picture buttons, drawn by the program
// itself so it looks the same with any icon theme (or none).
#include <QIcon>

enum class TIcone {
    Abrir, Salvar, Imprimir, LimparVisor, LimparSaida, LimparTudo, Ajuda,
    Esquerda, Retrocesso, Direita, Tocar, Completar, CompletarSaida, Programa, Classe,
};
QIcon Icone(TIcone qual);
