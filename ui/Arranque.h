#pragma once
// The desktop program's start: what can wait until the first window is on
// the screen.  bench/bench_arranque.cpp measures the start.
#include <functional>

class QWidget;

// Runs `passo` once `janela` has painted its first frame (or after a second
// at most, should no paint come): the work that can wait for the user to
// see the window.
void DepoisDoPrimeiroQuadro(QWidget& janela, std::function<void()> passo);
