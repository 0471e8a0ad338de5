#pragma once
// The output window the Qt fuzz targets drive: one application and one
// window for the whole run, on the offscreen platform unless another is set.
#include <QApplication>

#include "ui/JanelaSaida.h"

inline TJSaida& JanelaDeSaidaOffscreen(const char* programa) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programa), nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication aplicacao(argc, argv);
    static TJSaida janela;
    return janela;
}
