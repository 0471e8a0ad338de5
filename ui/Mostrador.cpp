/*
 * Draws a clock face of the twelve pitch classes from a TFiguraMostrador and turns mouse and
 * keyboard input into NotaClicada. Geometria works out the centre and radii from a rectangle, and
 * Desenhar, paintEvent and NotaEm all call it, so what is drawn and what is hit agree at every
 * size. DefinirFigura replaces the figure and asks for a repaint, so each paint reads the current
 * figure. Sob, Apertada and Escolhido hold the hovered, pressed and keyboard points. A click
 * counts only when a left press and its release fall on the same point.
 */
#include "ui/Mostrador.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>

QString NomeDaNota(int nota) {
    // Each language's own names (C, D... in English; Do, Re... in Spanish).
    static const char* const nomes[] = {
        QT_TRANSLATE_NOOP("Notas", "Dó"),   QT_TRANSLATE_NOOP("Notas", "Dó♯"),  QT_TRANSLATE_NOOP("Notas", "Ré"),
        QT_TRANSLATE_NOOP("Notas", "Ré♯"),  QT_TRANSLATE_NOOP("Notas", "Mi"),   QT_TRANSLATE_NOOP("Notas", "Fá"),
        QT_TRANSLATE_NOOP("Notas", "Fá♯"),  QT_TRANSLATE_NOOP("Notas", "Sol"),  QT_TRANSLATE_NOOP("Notas", "Sol♯"),
        QT_TRANSLATE_NOOP("Notas", "Lá"),   QT_TRANSLATE_NOOP("Notas", "Lá♯"),  QT_TRANSLATE_NOOP("Notas", "Si")};
    // The double modulo maps any integer into 0–11, negatives too: for -1, -1 % 12 is -1, plus 12
    // gives 11, so the name is the eleventh one.
    return QCoreApplication::translate("Notas", nomes[((nota % 12) + 12) % 12]);
}

namespace {

bool Contem(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// Angle of a position measured in semitones: 0 at the top, clockwise.
QPointF NoCirculo(QPointF centro, double raio, double semitons) {
    // One semitone is 30 degrees (pi/6): 3 semitones give pi/2, so sin is 1 and cos is 0, and the
    // point lies at three o'clock.
    const double a = semitons * std::numbers::pi / 6.0;
    // The y offset is negated because screen y grows downward, which puts semitone 0 above the
    // centre.
    return centro + QPointF(raio * std::sin(a), -raio * std::cos(a));
}

}  // namespace

TMostrador::TMostrador(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Mostrador"));
    setMouseTracking(true);
    // The face paints only the circle and its marks, not the whole rectangle, so the widget does
    // not claim to cover every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    QSizePolicy politica(QSizePolicy::Expanding, QSizePolicy::Expanding);
    politica.setHeightForWidth(false);
    setSizePolicy(politica);
    setAccessibleName(tr("mostrador das classes de alturas"));
    // The keyboard handling in keyPressEvent only runs while the face has focus; StrongFocus lets
    // both Tab and a click give it.
    setFocusPolicy(Qt::StrongFocus);
}

QSize TMostrador::sizeHint() const { return {340, 340}; }
// Below this the numbers of the points would crowd each other.
QSize TMostrador::minimumSizeHint() const { return {240, 240}; }

void TMostrador::DefinirFigura(const TFiguraMostrador& figura) {
    // Nothing is cached from the figure: the repaint reads FiguraAtual again, together with the
    // current size and palette.
    FiguraAtual = figura;
    update();
}

QPointF TMostrador::TGeometria::Ponto(int nota) const { return NoCirculo(Centro, Raio, nota); }

TMostrador::TGeometria TMostrador::Geometria(const QRectF& area) {
    TGeometria g;
    // Everything is sized from the shorter side. At 340 by 340, RaioDoPonto is 13.6, the margin is
    // 13.6 + 23.8 = 37.4 and Raio is 170 - 37.4 = 132.6; at 240, they come out at 9.6, 26.4 and
    // 93.6.
    const double lado = std::min(area.width(), area.height());
    g.Centro = area.center();
    // The numbers sit outside the points: the margin keeps room for them.
    g.RaioDoPonto = std::clamp(lado * 0.04, 5.0, 14.0);
    const double margem = g.RaioDoPonto + std::clamp(lado * 0.07, 14.0, 30.0);
    g.Raio = std::max(10.0, lado / 2 - margem);
    return g;
}

int TMostrador::NotaEm(const QPointF& posicao) const {
    const TGeometria g = Geometria();
    // A little more than the point itself, so a small face is easy to hit.
    const double alcance = g.RaioDoPonto + 5;
    // Points are tried from 0 to 11, and the first one in reach wins; comparing squared distances
    // needs no square root. With RaioDoPonto 13.6, the reach is 18.6 pixels.
    for (int n = 0; n < 12; ++n) {
        const QPointF d = posicao - g.Ponto(n);
        if (d.x() * d.x() + d.y() * d.y() <= alcance * alcance) return n;
    }
    return -1;
}

// A Base colour with lightness below 128 counts as a dark theme, and X and Y then take their
// lighter shades.
bool TMostrador::Escuro() const { return palette().color(QPalette::Base).lightness() < 128; }

QColor TMostrador::CorX() const { return Escuro() ? QColor(96, 165, 250) : QColor(29, 78, 216); }
QColor TMostrador::CorY() const { return Escuro() ? QColor(251, 146, 60) : QColor(194, 65, 12); }

void TMostrador::Desenhar(QPainter& p, const QRectF& area) const {
    const TGeometria g = Geometria(area);
    const QPalette& pal = palette();
    const QColor texto = pal.color(QPalette::Text);
    const QColor fundo = pal.color(QPalette::Base);
    const QColor corX = CorX(), corY = CorY();
    QColor suave = texto;
    suave.setAlphaF(0.35);

    // Layers are drawn back to front: circle, axes, normal-form arc, Y, X, ordering path, then
    // points and numbers. save and restore leave the caller's painter as it was, whether it is the
    // widget, an image or a printer.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The circle.
    p.setPen(QPen(suave, 1.2));
    p.setBrush(fundo);
    p.drawEllipse(g.Centro, g.Raio, g.Raio);

    // Axes of inversional symmetry: lines through the centre, beyond the points.
    QColor corEixo = texto;
    corEixo.setAlphaF(0.55);
    p.setPen(QPen(corEixo, 1.3, Qt::DashDotLine, Qt::FlatCap));
    const double alemDoCirculo = g.Raio + g.RaioDoPonto * 1.6;
    for (int n : FiguraAtual.Eixos) {
        // For n = 3 the axis runs from 1.5 to 7.5 semitones, between points 1 and 2 and between
        // points 7 and 8.
        const double meio = n / 2.0;
        p.drawLine(NoCirculo(g.Centro, alemDoCirculo, meio), NoCirculo(g.Centro, alemDoCirculo, meio + 6));
    }

    // The normal form's arc: inside the circle, from its first note clockwise to its last.
    if (FiguraAtual.FormaNormal.size() >= 2) {
        const int primeira = FiguraAtual.FormaNormal.front();
        const int ultima = FiguraAtual.FormaNormal.back();
        // The clockwise distance modulo 12: from 10 to 2 it is ((2 - 10) % 12 + 12) % 12 = 4
        // steps, or 120 degrees.
        const int passos = ((ultima - primeira) % 12 + 12) % 12;
        // The arc sits inside the circle, clear of the points, so it never covers them.
        const double r = g.Raio - g.RaioDoPonto - 7;
        QColor corArco = corX;
        corArco.setAlphaF(0.45);
        p.setPen(QPen(corArco, std::max(3.0, g.RaioDoPonto * 0.5), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF caixa(g.Centro - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // Qt counts angles anticlockwise from three o'clock, in 1/16 degree.
        const int inicio = static_cast<int>(std::lround((90 - primeira * 30) * 16));
        p.drawArc(caixa, inicio, -passos * 30 * 16);
    }

    // Polygons: Y dashed under X solid.
    auto poligono = [&](const std::vector<int>& notas, const QPen& caneta, const QBrush& pincel) {
        // A sorted copy visits the points in circle order, so the polygon is convex whatever order
        // the set was given in. Two notes draw a line, and fewer draw nothing.
        std::vector<int> ordem(notas);
        std::sort(ordem.begin(), ordem.end());
        if (ordem.size() < 2) return;
        QPolygonF pol;
        for (int n : ordem) pol << g.Ponto(n);
        p.setPen(caneta);
        p.setBrush(pincel);
        if (ordem.size() == 2) p.drawLine(pol[0], pol[1]);
        else p.drawPolygon(pol);
    };
    QColor preenchimentoY = corY;
    preenchimentoY.setAlphaF(0.10);
    // Y is drawn before X, so X's solid outline and fill lie on top where the two overlap.
    poligono(FiguraAtual.Y, QPen(corY, 2.0, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin), preenchimentoY);
    QColor preenchimentoX = corX;
    preenchimentoX.setAlphaF(0.16);
    poligono(FiguraAtual.X, QPen(corX, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), preenchimentoX);

    // The path of an ordering, with a small arrowhead halfway along each step
    // so that the order reads without numbers.
    const std::vector<int>& caminho = FiguraAtual.Caminho;
    if (caminho.size() >= 2) {
        QColor corCaminho = corX;
        corCaminho.setAlphaF(0.8);
        p.setPen(QPen(corCaminho, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(corCaminho);
        // Each step gets a line and then a filled triangle that points along it. The tip is 4
        // pixels past the midpoint, and the base is 1.6 × lado behind it, lado to each side along
        // the normal n. At RaioDoPonto 13.6, lado is 6.12.
        for (std::size_t i = 0; i + 1 < caminho.size(); ++i) {
            const QPointF a = g.Ponto(caminho[i]), b = g.Ponto(caminho[i + 1]);
            p.drawLine(a, b);
            const QPointF d = b - a;
            const double comprimento = std::hypot(d.x(), d.y());
            // A step shorter than a pixel (the same note twice) gets no arrowhead, which also
            // avoids dividing by almost zero.
            if (comprimento < 1) continue;
            const QPointF u = d / comprimento, n(-u.y(), u.x());
            const QPointF ponta = (a + b) / 2 + u * 4.0;
            const double lado = std::max(3.5, g.RaioDoPonto * 0.45);
            p.drawPolygon(QPolygonF{ponta, ponta - u * lado * 1.6 + n * lado, ponta - u * lado * 1.6 - n * lado});
        }
        p.setPen(QPen(corX, std::max(2.0, g.RaioDoPonto * 0.3)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g.Ponto(caminho.front()), g.RaioDoPonto + 4.5, g.RaioDoPonto + 4.5);
    }

    // The points and their numbers.
    QFont fonte = p.font();
    // At RaioDoPonto 13.6, 13.6 × 1.35 = 18.36 is clamped to 18 pixels. The numbers then sit at
    // 132.6 + 13.6 + 13.5 = 159.7 from the centre, inside the 170 of half the side.
    fonte.setPixelSize(static_cast<int>(std::clamp(g.RaioDoPonto * 1.35, 11.0, 18.0)));
    p.setFont(fonte);
    const double raioDoNumero = g.Raio + g.RaioDoPonto + fonte.pixelSize() * 0.75;
    for (int n = 0; n < 12; ++n) {
        const QPointF c = g.Ponto(n);
        // Notes of the path are filled like X's, so a row shows all its points even when X is
        // empty.
        const bool emX = Contem(FiguraAtual.X, n) || Contem(FiguraAtual.Caminho, n);
        const bool emY = Contem(FiguraAtual.Y, n);
        if (emY) {
            // Y is a ring around the point, so a note of both sets shows both.
            p.setPen(QPen(corY, std::max(2.5, g.RaioDoPonto * 0.35)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, g.RaioDoPonto + 3.5, g.RaioDoPonto + 3.5);
        }
        p.setPen(QPen(emX ? corX : texto, 1.4));
        p.setBrush(emX ? QBrush(corX) : QBrush(fundo));
        p.drawEllipse(c, g.RaioDoPonto, g.RaioDoPonto);
        // The hover ring is drawn after the point so that it lies outside it and is not covered.
        if (n == Sob) {
            QColor realce = pal.color(QPalette::Highlight);
            p.setPen(QPen(realce, 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, g.RaioDoPonto + 7, g.RaioDoPonto + 7);
        }
        const QPointF centroDoNumero = NoCirculo(g.Centro, raioDoNumero, n);
        // A 40 by 24 box centred on the number's position, which is wide enough for "10" and "11"
        // when centred.
        const QRectF caixa(centroDoNumero - QPointF(20, 12), QSizeF(40, 24));
        QFont f = fonte;
        f.setBold(emX || emY);
        p.setFont(f);
        p.setPen(emX ? corX : emY ? corY : texto);
        p.drawText(caixa, Qt::AlignCenter, QString::number(n));
    }
    p.restore();
}

void TMostrador::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Desenhar(p, QRectF(rect()));
    // The keyboard ring is only shown with focus, so a face that is only used with the mouse
    // carries no keyboard mark.
    if (hasFocus()) {
        const TGeometria g = Geometria();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g.Ponto(Escolhido), g.RaioDoPonto + 5, g.RaioDoPonto + 5);
    }
}

void TMostrador::keyPressEvent(QKeyEvent* evento) {
    // Any modifier other than the keypad's turns the key into 0, which sends it on to the default
    // branch and the window. Keypad arrows and Enter carry KeypadModifier and still work.
    const bool sem = !(evento->modifiers() & ~Qt::KeypadModifier);
    switch (sem ? evento->key() : 0) {
        case Qt::Key_Right:
        // The keyboard point wraps around the face: from 11, Right gives 0, and from 0, Left gives
        // (0 + 11) % 12 = 11.
        case Qt::Key_Down: Escolhido = (Escolhido + 1) % 12; break;
        case Qt::Key_Left:
        case Qt::Key_Up: Escolhido = (Escolhido + 11) % 12; break;
        case Qt::Key_Home: Escolhido = 0; break;
        case Qt::Key_End: Escolhido = 11; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A held key enters the note once, not once per auto-repeat. The early return skips
            // the repaint, since the point has not moved.
            if (!evento->isAutoRepeat()) emit NotaClicada(Escolhido);
            return;
        default:
            // The note letters and the rest go on to the window.
            QWidget::keyPressEvent(evento);
            return;
    }
    // The description is refreshed before the repaint, so a screen reader hears the point it has
    // just reached.
    DescreverPonto();
    update();
}

void TMostrador::focusInEvent(QFocusEvent* evento) {
    DescreverPonto();
    update();
    QWidget::focusInEvent(evento);
}

void TMostrador::focusOutEvent(QFocusEvent* evento) {
    // Repaints so that the keyboard ring, drawn only with focus, goes away.
    update();
    QWidget::focusOutEvent(evento);
}

void TMostrador::DescreverPonto() {
    // What a screen reader says of the point the keyboard stands on.
    QString t = QStringLiteral("%1 – %2").arg(Escolhido).arg(NomeDaNota(Escolhido));
    // The spoken text is, for example, "4 – Mi, em X": the number, the note name, and membership
    // of X and of Y.
    t += Contem(FiguraAtual.X, Escolhido) ? tr(", em X") : tr(", fora de X");
    if (Contem(FiguraAtual.Y, Escolhido)) t += tr(", em Y");
    setAccessibleDescription(t);
    // Sends DescriptionChanged, so assistive tools read the new description without being asked.
    QAccessibleEvent mudou(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&mudou);
}

bool TMostrador::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        // ToolTip events are delivered as QHelpEvent, which carries the local position to test and
        // the global position at which to show the tip.
        auto* ajuda = static_cast<QHelpEvent*>(evento);
        const int n = NotaEm(ajuda->pos());
        if (n < 0) {
            QToolTip::hideText();
            evento->ignore();
            // Off any point, the tip is hidden and the event is still taken (true), so QWidget
            // does not show the face's own tooltip instead.
            return true;
        }
        // The tip puts the name first, then the number, the reverse of the spoken description.
        QString dica = QStringLiteral("%1 – %2").arg(NomeDaNota(n)).arg(n);
        if (Contem(FiguraAtual.X, n)) dica += tr(" (em X)");
        if (Contem(FiguraAtual.Y, n)) dica += tr(" (em Y)");
        QToolTip::showText(ajuda->globalPos(), dica, this);
        return true;
    }
    return QWidget::event(evento);
}

void TMostrador::mouseMoveEvent(QMouseEvent* evento) {
    const int n = NotaEm(evento->position());
    // Only a change of the point under the mouse changes the cursor and repaints, so moving within
    // one point costs nothing.
    if (n != Sob) {
        Sob = n;
        setCursor(n >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void TMostrador::leaveEvent(QEvent*) {
    // Leaving the widget clears the hover ring; mouseMoveEvent would not run again to do so.
    Sob = -1;
    update();
}

void TMostrador::mousePressEvent(QMouseEvent* evento) {
    // A press with another button, or off any point, records -1, so its release can never emit a
    // click.
    Apertada = evento->button() == Qt::LeftButton ? NotaEm(evento->position()) : -1;
}

void TMostrador::mouseReleaseEvent(QMouseEvent* evento) {
    // Like a button: the note goes in when the mouse is let go over the same point.
    const int n = evento->button() == Qt::LeftButton ? NotaEm(evento->position()) : -1;
    if (n >= 0 && n == Apertada) emit NotaClicada(n);
    // Cleared after every release, so a later release without a press on the face cannot match an
    // old one.
    Apertada = -1;
}
