#pragma once
// The desktop program's start: what can wait until the first window is on
// the screen.  bench/bench_arranque.cpp measures the start.
#include <functional>
#include <thread>

class QWidget;

// Runs `passo` once `janela` has painted its first frame (or after a second
// at most, should no paint come): the work that can wait for the user to
// see the window.
void DepoisDoPrimeiroQuadro(QWidget& janela, std::function<void()> passo);

// The fonts, made ready on the second processor while the main thread
// connects to the display and builds the windows: fontconfig reading its
// configuration and its list of fonts, then Qt's font database.  The first
// window cannot be laid out without them, yet neither needs a window; on the
// main thread they were a third of the start.  In main():
//
//     std::jthread fontconfig = AdiantarFontconfig();
//     QApplication app(argc, argv);
//     const std::jthread fontes = AdiantarBancoDeFontes(std::move(fontconfig));
//
// The database belongs to the QApplication's platform: it is made once the
// application exists, and its thread is joined before the application goes.
// Qt's font database may be used from any thread; a window that asks for a
// font meanwhile waits for it.
std::jthread AdiantarFontconfig();
std::jthread AdiantarBancoDeFontes(std::jthread fontconfig);
