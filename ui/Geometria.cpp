#include "ui/Geometria.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "arquivos/PastaDeConfiguracao.h"

QString PastaDasPreferencias() {
    // One rule for the folder, the settings file's own.
    return QFile::decodeName(PastaDeConfiguracao().c_str());
}

QString ArquivoDasPreferencias() { return PastaDasPreferencias() + QStringLiteral("/quiral.conf"); }

QSettings Preferencias() { return QSettings(ArquivoDasPreferencias(), QSettings::IniFormat); }

namespace {

// Watches one window and stores its geometry each time it is hidden.
class TGuardaGeometria : public QObject {
public:
    TGuardaGeometria(QWidget* janela, QString chave) : QObject(janela), Janela(janela), Chave(std::move(chave)) {
        janela->installEventFilter(this);
        // At the end of the run the windows are destroyed, not hidden: the
        // ones still open are stored here.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (Janela && Janela->isVisible()) GuardarGeometria(Janela, Chave);
        });
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != Janela) return false;
        if (evento->type() == QEvent::Hide) GuardarGeometria(Janela, Chave);
        // Sent before the window reaches the screen: no jump is seen.  The
        // frame is only a guess then (the window manager adds it once the
        // window is mapped, and a title bar taller than the guess would stand
        // above the screen): checked again once the frame is known.
        if (evento->type() == QEvent::Show) {
            CaberNaTela(Janela);
            for (int espera : {100, 600})
                QTimer::singleShot(espera, this, [this] {
                    if (Janela && Janela->isVisible() && Janela->frameGeometry() != Janela->geometry()) CaberNaTela(Janela);
                });
        }
        return false;
    }

private:
    QPointer<QWidget> Janela;
    QString Chave;
};

}  // namespace

void CaberNaTela(QWidget* janela) {
    QScreen* tela = QGuiApplication::screenAt(janela->frameGeometry().center());
    if (!tela) tela = janela->screen();
    if (!tela) return;
    const QRect area = tela->availableGeometry();
    // The frame is known once the window has been on the screen; before
    // that, room for a title bar and thin borders.
    const QRect dentro = janela->geometry(), fora = janela->frameGeometry();
    QMargins moldura(dentro.left() - fora.left(), dentro.top() - fora.top(), fora.right() - dentro.right(),
                     fora.bottom() - dentro.bottom());
    if (moldura.isNull()) moldura = QMargins(4, 30, 4, 4);
    const QSize cabe = area.marginsRemoved(moldura).size();
    if (!cabe.isValid()) return;
    if (janela->minimumWidth() > cabe.width() || janela->minimumHeight() > cabe.height())
        janela->setMinimumSize(janela->minimumSize().boundedTo(cabe));
    const QSize tamanho = janela->size().boundedTo(cabe);
    if (tamanho != janela->size() && tamanho.expandedTo(janela->minimumSize()) == tamanho) janela->resize(tamanho);
    const int largura = janela->width() + moldura.left() + moldura.right();
    const int altura = janela->height() + moldura.top() + moldura.bottom();
    const QPoint canto(std::clamp(fora.left(), area.left(), std::max(area.left(), area.right() + 1 - largura)),
                       std::clamp(fora.top(), area.top(), std::max(area.top(), area.bottom() + 1 - altura)));
    if (canto != fora.topLeft()) janela->move(canto);
}

bool RestaurarGeometria(QWidget* janela, const QString& chave) {
    const QByteArray g = Preferencias().value(QStringLiteral("janelas/") + chave).toByteArray();
    // restoreGeometry itself brings a window back onto a screen that shrank.
    return !g.isEmpty() && janela->restoreGeometry(g);
}

void GuardarGeometria(const QWidget* janela, const QString& chave) {
    QSettings s = Preferencias();
    s.setValue(QStringLiteral("janelas/") + chave, janela->saveGeometry());
    s.sync();
}

bool LembrarGeometria(QWidget* janela, const QString& chave) {
    const bool restaurada = RestaurarGeometria(janela, chave);
    new TGuardaGeometria(janela, chave);
    return restaurada;
}
