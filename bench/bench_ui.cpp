// The desktop program's windows on Qt's offscreen platform: how long the main
// window takes to build (the start-up the user waits for), and what the class
// window costs when it is first asked for.  The class window is made only on
// demand, so the first figure must not grow with it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/JanelaClasse.h"
#include "ui/JanelaPrincipal.h"

namespace {

void BM_ArranqueDaJanelaPrincipal(benchmark::State& estado) {
    for (auto _ : estado) {
        TForm1 janela;
        benchmark::DoNotOptimize(&janela);
    }
}
BENCHMARK(BM_ArranqueDaJanelaPrincipal)->Unit(benchmark::kMillisecond);

void BM_PrimeiraAberturaDaJanelaClasse(benchmark::State& estado) {
    for (auto _ : estado) {
        TJanelaClasse classe;
        classe.Acompanhar(" 0 4 7", "", "");
        classe.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&classe);
    }
}
BENCHMARK(BM_PrimeiraAberturaDaJanelaClasse)->Unit(benchmark::kMillisecond);

// One key with the window open: the card and the comparison are made again.
void BM_AcompanharUmaTecla(benchmark::State& estado) {
    TJanelaClasse classe;
    for (auto _ : estado) classe.Acompanhar(" 0 1 4 6", " T(3)", " 3 4 7 9");
}
BENCHMARK(BM_AcompanharUmaTecla)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Window places go to a folder of the run's own, not the user's settings.
    QTemporaryDir pasta;
    qputenv("QUIRAL_CONFIG_DIR", pasta.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
