#include "ui/Arranque.h"

#include <fontconfig/fontconfig.h>

#include <QEvent>
#include <QFontDatabase>
#include <QTimer>
#include <QWidget>

namespace {

// Watches one window for its first paint.
class TPrimeiroQuadro : public QObject {
public:
    TPrimeiroQuadro(QWidget& janela, std::function<void()> passo) : QObject(&janela), Passo(std::move(passo)) {
        janela.installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { Executar(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // After the paint, not inside it: the frame goes out first.
        if (evento->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { Executar(); });
        return false;
    }

private:
    void Executar() {
        if (!Passo) return;
        const std::function<void()> passo = std::move(Passo);
        Passo = nullptr;
        parent()->removeEventFilter(this);
        passo();
        deleteLater();
    }
    std::function<void()> Passo;
};

}  // namespace

void DepoisDoPrimeiroQuadro(QWidget& janela, std::function<void()> passo) {
    new TPrimeiroQuadro(janela, std::move(passo));
}

std::jthread AdiantarFontconfig() {
    return std::jthread([] { FcInit(); });
}

std::jthread AdiantarBancoDeFontes(std::jthread fontconfig) {
    return std::jthread([fontconfig = std::move(fontconfig)]() mutable {
        // Two threads starting fontconfig would each read it all.
        fontconfig.join();
        QFontDatabase::families();
    });
}
