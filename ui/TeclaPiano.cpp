/*
 * Maps the bottom row of keyboard letters to notes 0 to 11 and back through one shared string, and
 * paints a fixed-size piano key whose colour follows its pressed and hover state.
 */
#include "ui/TeclaPiano.h"

#include <QPainter>

namespace {
constexpr char16_t LetrasDoTeclado[] = u"ZSXDCVGBHNJM";
}

int NotaDoTeclado(QChar letra) {
    const QChar maiuscula = letra.toUpper();
    for (int n = 0; n < 12; ++n)
        if (maiuscula == QChar(LetrasDoTeclado[n])) return n;
    return -1;
}

QChar LetraDaNota(int nota) { return nota >= 0 && nota < 12 ? QChar(LetrasDoTeclado[nota]) : QChar(); }

TTeclaPiano::TTeclaPiano(bool preta, QWidget* pai) : QAbstractButton(pai), EPreta(preta) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

QSize TTeclaPiano::sizeHint() const { return EPreta ? QSize(25, 85) : QSize(40, 136); }

void TTeclaPiano::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel antialiased border stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor cor = Cor();
    // Pressed wins over hover; otherwise the key keeps Cor()'s plain black or white.
    if (isDown()) cor = EPreta ? QColor(70, 70, 70) : QColor(215, 215, 215);
    else if (underMouse()) cor = EPreta ? QColor(35, 35, 35) : QColor(245, 245, 240);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(cor);
    p.drawRoundedRect(r, 3, 3);
    if (!EPreta) {
        // A shade at the lower end, where the key is pressed.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 18));
        p.drawRect(QRectF(r.left() + 1, r.bottom() - 6, r.width() - 2, 5));
    }
}
