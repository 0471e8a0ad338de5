/*
 * Draws each of the program's icons into a transparent 24 by 24 pixmap with antialiasing and wraps
 * it in a QIcon. Coordinates are in pixmap pixels, and small helpers draw the shapes that several
 * icons share: a ruled sheet, a display, a red cross, an arrow and an equals sign. It also defines
 * a proxy style that swaps in the drawn overflow arrow and paints a two-pixel highlight ring
 * around the keyboard focus. The ring is drawn on top of what the base style has already painted.
 */
#include "ui/Icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace {

// A white sheet with grey rules 3.5 apart, starting 4 below the top and stopping 2 above the
// bottom. For the LimparSaida sheet, with top 2 and bottom 21, the rules fall at 6, 9.5, 13 and
// 16.5.
void Folha(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double y = r.top() + 4; y < r.bottom() - 2; y += 3.5) p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// A pale display with three dark strokes flush with its right edge, at one, two and three quarters
// of its height. The middle stroke is 6 long and the other two are 10.
void Visor(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(70, 70, 70), 1.2));
    p.setBrush(QColor(235, 245, 255));
    p.drawRect(r);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    for (int i = 0; i < 3; ++i) {
        const double y = r.top() + (i + 1) * r.height() / 4;
        p.drawLine(QPointF(r.right() - 3 - (i == 1 ? 6 : 10), y), QPointF(r.right() - 3, y));
    }
}

// A red cross whose arms reach t from c in each direction. Each caller puts it at the lower right,
// partly over the shape beneath it.
void Xis(QPainter& p, QPointF c, double t) {
    p.setPen(QPen(QColor(200, 30, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-t, -t), c + QPointF(t, t));
    p.drawLine(c + QPointF(-t, t), c + QPointF(t, -t));
}

// The two outlines are mirror images about x = 12. Each is a point at one side, a head from y 5 to
// 19, and a shaft from y 9 to 15.
void Seta(QPainter& p, bool esquerda) {
    QPainterPath s;
    if (esquerda) {
        s.moveTo(4, 12); s.lineTo(12, 5); s.lineTo(12, 9); s.lineTo(20, 9); s.lineTo(20, 15); s.lineTo(12, 15); s.lineTo(12, 19);
    } else {
        s.moveTo(20, 12); s.lineTo(12, 5); s.lineTo(12, 9); s.lineTo(4, 9); s.lineTo(4, 15); s.lineTo(12, 15); s.lineTo(12, 19);
    }
    s.closeSubpath();
    p.setPen(QPen(QColor(20, 60, 120), 1));
    p.setBrush(QColor(60, 120, 200));
    p.drawPath(s);
}

// Two bars, each a seventh of the height, placed symmetrically about the centre with a gap of two
// bars between them. For a height of 16 each bar is about 2.29 high.
void Igual(QPainter& p, QRectF r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    const double h = r.height() / 7;
    p.drawRect(QRectF(r.left(), r.center().y() - 2 * h, r.width(), h));
    p.drawRect(QRectF(r.left(), r.center().y() + h, r.width(), h));
}

}  // namespace

QIcon Icone(TIcone qual) {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (qual) {
        case TIcone::Abrir: {
            QPainterPath pasta;
            // The folder's back, with a tab rising from x 9 to 11. The flap drawn next is shifted
            // right at its top so the folder looks open.
            pasta.moveTo(2, 6); pasta.lineTo(9, 6); pasta.lineTo(11, 8); pasta.lineTo(20, 8); pasta.lineTo(20, 19); pasta.lineTo(2, 19);
            pasta.closeSubpath();
            p.setPen(QPen(QColor(140, 100, 20), 1.2));
            p.setBrush(QColor(240, 200, 90));
            p.drawPath(pasta);
            QPainterPath tampa;
            tampa.moveTo(5, 11); tampa.lineTo(23, 11); tampa.lineTo(20, 19); tampa.lineTo(2, 19);
            tampa.closeSubpath();
            p.setBrush(QColor(250, 220, 120));
            p.drawPath(tampa);
            break;
        }
        case TIcone::Salvar:
            // A diskette: the body, then a white label along the top, then a grey shutter at the
            // bottom, each drawn over the one before.
            p.setPen(QPen(QColor(20, 40, 90), 1.2));
            p.setBrush(QColor(60, 90, 170));
            p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 3.5, 12, 7));
            p.setBrush(QColor(200, 200, 210));
            p.drawRect(QRectF(7, 14, 10, 7));
            break;
        case TIcone::Imprimir:
            // The sheet stands above the printer body, and the white rectangle below it is the
            // printed page coming out.
            Folha(p, QRectF(7, 2, 10, 9));
            p.setPen(QPen(QColor(60, 60, 60), 1.2));
            p.setBrush(QColor(170, 170, 175));
            p.drawRoundedRect(QRectF(2, 10, 20, 8), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 16, 12, 6));
            break;
        case TIcone::LimparVisor:
            Visor(p, QRectF(2, 4, 20, 14));
            Xis(p, QPointF(17, 18), 4);
            break;
        case TIcone::LimparSaida:
            Folha(p, QRectF(4, 2, 14, 19));
            Xis(p, QPointF(17, 18), 4);
            break;
        case TIcone::LimparTudo:
            Folha(p, QRectF(10, 2, 12, 15));
            Visor(p, QRectF(1, 8, 15, 11));
            Xis(p, QPointF(17, 18), 4);
            break;
        case TIcone::Ajuda: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(40, 100, 190));
            p.drawEllipse(QRectF(2, 2, 20, 20));
            // The question mark drawn, not written: a glyph would load a
            // bold face at start for this one icon.
            QPainterPath curva;
            curva.moveTo(8.8, 9.0);
            // The arc has radius 3.3 around (12.1, 8.9). It starts at its left point and sweeps
            // 235 degrees clockwise, and the quadratic then bends down to the stem end at (12,
            // 14.2). The dot sits below that, at 17.4.
            curva.arcTo(QRectF(8.8, 5.6, 6.6, 6.6), 180, -235);
            curva.quadTo(12, 12.4, 12, 14.2);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(curva);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(12, 17.4), 1.4, 1.4);
            break;
        }
        case TIcone::Esquerda: Seta(p, true); break;
        case TIcone::Direita: Seta(p, false); break;
        case TIcone::Retrocesso: {
            QPainterPath s;
            // A key-shaped outline pointing left, with a cross on its body.
            s.moveTo(2, 12); s.lineTo(8, 5); s.lineTo(22, 5); s.lineTo(22, 19); s.lineTo(8, 19);
            s.closeSubpath();
            p.setPen(QPen(QColor(60, 60, 60), 1.2));
            p.setBrush(QColor(230, 230, 230));
            p.drawPath(s);
            Xis(p, QPointF(14.5, 12), 3.5);
            break;
        }
        case TIcone::Tocar: {
            QPainterPath t;
            t.moveTo(6, 4); t.lineTo(20, 12); t.lineTo(6, 20);
            t.closeSubpath();
            p.setPen(QPen(QColor(20, 100, 40), 1));
            p.setBrush(QColor(60, 170, 80));
            p.drawPath(t);
            break;
        }
        case TIcone::Completar: Igual(p, QRectF(4, 4, 16, 16)); break;
        case TIcone::CompletarSaida:
            Folha(p, QRectF(12, 2, 10, 14));
            Igual(p, QRectF(2, 8, 13, 14));
            break;
        case TIcone::Programa: {
            // The augmented triad 0 4 8 on the clock face of the twelve pitch classes.
            p.setPen(QPen(QColor(40, 60, 110), 1.5));
            p.setBrush(QColor(245, 240, 225));
            p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(180, 40, 40));
            // The dots lie on a radius of 7 around (12, 12), 120 degrees apart. The points are 12
            // + 7·sin 120° ≈ 18.06 and 12 + 7·cos 60° = 15.5.
            p.drawEllipse(QPointF(12, 5), 2.6, 2.6);
            p.drawEllipse(QPointF(18.06, 15.5), 2.6, 2.6);
            p.drawEllipse(QPointF(5.94, 15.5), 2.6, 2.6);
            break;
        }
        case TIcone::MaisMenus:
            // Two open chevrons, each 5 wide, with no fill, side by side at x 6 and 12.
            for (double x : {6.0, 12.0}) {
                QPainterPath v;
                v.moveTo(x, 7); v.lineTo(x + 5, 12); v.lineTo(x, 17);
                p.setPen(QPen(QColor(50, 50, 50), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.setBrush(Qt::NoBrush);
                p.drawPath(v);
            }
            break;
        case TIcone::Classe: {
            // The class window: the major triad 0 4 7 drawn on the twelve points.
            auto ponto = [](int n) {
                // Point n is n·30 degrees clockwise from the top, since x follows the sine and y
                // subtracts the cosine. Point 4 falls at about (20.23, 16.75).
                const double a = n * 3.14159265358979 / 6;
                return QPointF(12 + 9.5 * std::sin(a), 12 - 9.5 * std::cos(a));
            };
            p.setPen(QPen(QColor(90, 90, 90), 1));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
            QPolygonF triade;
            for (int n : {0, 4, 7}) triade << ponto(n);
            p.setPen(QPen(QColor(29, 78, 216), 1.6));
            p.setBrush(QColor(29, 78, 216, 70));
            p.drawPolygon(triade);
            p.setPen(Qt::NoPen);
            for (int n = 0; n < 12; ++n) {
                // Members of the triad get dots of radius 2.4 in the triangle's blue; the other
                // nine get grey dots of radius 1.2.
                const bool membro = n == 0 || n == 4 || n == 7;
                p.setBrush(membro ? QColor(29, 78, 216) : QColor(120, 120, 120));
                p.drawEllipse(ponto(n), membro ? 2.4 : 1.2, membro ? 2.4 : 1.2);
            }
            break;
        }
    }
    // The painter is finished before the pixmap is handed to the icon.
    p.end();
    return QIcon(pm);
}

namespace {

// The keyboard focus drawn plainly: the base style's mark on a button or a
// tab is a faint tint a keyboard user loses sight of.  Only once the focus
// has moved by keyboard, as the base style does; the main window draws its
// own ring over its hand-drawn buttons.
bool AnelVisivel(const QStyleOption* opcao, const QWidget* controle) {
    // The ring requires both focus and a focus change made by the keyboard. It never appears in a
    // TForm1 window, matched by class name, and a null widget counts as outside one.
    if (!opcao || !(opcao->state & QStyle::State_HasFocus) || !(opcao->state & QStyle::State_KeyboardFocusChange)) return false;
    return !controle || !controle->window()->inherits("TForm1");
}

void DesenharAnel(QPainter* p, const QRect& r, const QPalette& paleta) {
    // The painter's state is saved and restored so the caller's pen, brush and hints are left as
    // they were.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(paleta.color(QPalette::Highlight), 2));
    p->setBrush(Qt::NoBrush);
    // The 2-pixel pen is inset by 1 so the whole stroke stays inside the option's rectangle.
    p->drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 3, 3);
    p->restore();
}

class TEstilo : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap qual, const QStyleOption* opcao, const QWidget* controle) const override {
        // Only the toolbar's horizontal extension button gets the drawn icon; every other standard
        // icon comes from the base style.
        if (qual == SP_ToolBarHorizontalExtensionButton) return Icone(TIcone::MaisMenus);
        return QProxyStyle::standardIcon(qual, opcao, controle);
    }
    void drawPrimitive(PrimitiveElement e, const QStyleOption* opcao, QPainter* p, const QWidget* controle) const override {
        // The base focus frame is replaced outright, outside TForm1 windows, without the
        // keyboard-change test that AnelVisivel makes.
        if (e == PE_FrameFocusRect && opcao && (!controle || !controle->window()->inherits("TForm1"))) {
            DesenharAnel(p, opcao->rect, opcao->palette);
            return;
        }
        QProxyStyle::drawPrimitive(e, opcao, p, controle);
    }
    void drawControl(ControlElement e, const QStyleOption* opcao, QPainter* p, const QWidget* controle) const override {
        // The base style paints the button first, so the ring lies over it.
        QProxyStyle::drawControl(e, opcao, p, controle);
        if (e == CE_PushButton && AnelVisivel(opcao, controle)) DesenharAnel(p, opcao->rect, opcao->palette);
    }
    void drawComplexControl(ComplexControl c, const QStyleOptionComplex* opcao, QPainter* p, const QWidget* controle) const override {
        QProxyStyle::drawComplexControl(c, opcao, p, controle);
        // Tool buttons are complex controls, so their ring is added here rather than in
        // drawControl.
        if (c == CC_ToolButton && AnelVisivel(opcao, controle)) DesenharAnel(p, opcao->rect, opcao->palette);
    }
};

}  // namespace

QStyle* CriarEstilo() { return new TEstilo; }
