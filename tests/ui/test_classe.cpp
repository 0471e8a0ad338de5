// The pitch-class clock face: geometry, pixels, clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "ui/Mostrador.h"

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// ---------------------------------------------------------------------------
// The face, drawn into an image.

struct TImagemDoMostrador {
    QImage Imagem;
    TMostrador::TGeometria G;
    QColor Fundo, CorX, CorY;
};

TImagemDoMostrador Desenhar(const TFiguraMostrador& figura, int lado, QPalette paleta = QApplication::palette()) {
    TMostrador m;
    m.setPalette(paleta);
    m.DefinirFigura(figura);
    TImagemDoMostrador r;
    r.Imagem = QImage(lado, lado + 40, QImage::Format_ARGB32);
    r.Imagem.fill(paleta.color(QPalette::Window));
    const QRectF area(0, 20, lado, lado);  // a face that is not at the image's corner
    QPainter p(&r.Imagem);
    m.Desenhar(p, area);
    p.end();
    r.G = TMostrador::Geometria(area);
    r.Fundo = paleta.color(QPalette::Base);
    r.CorX = m.CorX();
    r.CorY = m.CorY();
    return r;
}

bool Perto(QColor a, QColor b, int tolerancia = 40) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= tolerancia;
}

QColor Pixel(const QImage& i, QPointF p) { return i.pixelColor(static_cast<int>(std::lround(p.x() - 0.5)), static_cast<int>(std::lround(p.y() - 0.5))); }

QPalette PaletaEscura() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 44));
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    p.setColor(QPalette::Base, QColor(28, 28, 30));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    return p;
}

TEST(Mostrador, PointsStandOnTheClockFromTheTopClockwise) {
    const auto g = TMostrador::Geometria(QRectF(0, 20, 400, 400));
    const QPointF c = g.Centro;
    EXPECT_NEAR(g.Ponto(0).x(), c.x(), 1e-9);
    EXPECT_LT(g.Ponto(0).y(), c.y());
    EXPECT_NEAR(g.Ponto(3).y(), c.y(), 1e-9);
    EXPECT_GT(g.Ponto(3).x(), c.x());
    EXPECT_NEAR(g.Ponto(6).x(), c.x(), 1e-9);
    EXPECT_GT(g.Ponto(6).y(), c.y());
    EXPECT_LT(g.Ponto(9).x(), c.x());
    for (int n = 0; n < 12; ++n) {
        const QPointF d = g.Ponto(n) - c;
        EXPECT_NEAR(std::hypot(d.x(), d.y()), g.Raio, 1e-9) << n;
        // Clockwise on the screen (y grows downwards): each step turns right.
        const QPointF e = g.Ponto((n + 1) % 12) - c;
        EXPECT_GT(d.x() * e.y() - d.y() * e.x(), 0) << n;
    }
    // Room for the numbers outside the points, inside the square.
    EXPECT_LT(g.Raio + g.RaioDoPonto, 200 - 14);
}

TEST(Mostrador, MembersAreFilledAndTheOthersHollowInLightAndDarkPalettes) {
    TFiguraMostrador f;
    f.X = {0, 4, 7};
    f.Y = {7, 9, 2};
    f.Eixos = {};
    f.FormaNormal = {0, 4, 7};
    for (const QPalette& paleta : {QApplication::palette(), PaletaEscura()}) {
        for (int lado : {200, 420}) {
            SCOPED_TRACE(lado);
            const TImagemDoMostrador r = Desenhar(f, lado, paleta);
            ASSERT_FALSE(Perto(r.CorX, r.Fundo, 120)) << "X must stand out from the face";
            for (int n = 0; n < 12; ++n) {
                SCOPED_TRACE(n);
                const QPointF centro = r.G.Ponto(n);
                const bool emX = n == 0 || n == 4 || n == 7;
                const bool emY = n == 7 || n == 9 || n == 2;
                EXPECT_TRUE(Perto(Pixel(r.Imagem, centro), emX ? r.CorX : r.Fundo))
                    << Str(Pixel(r.Imagem, centro).name()) << " at the point's centre";
                // Y is a ring just outside the point.
                const QPointF anel = centro + QPointF(0, r.G.RaioDoPonto + 3.5);
                EXPECT_EQ(Perto(Pixel(r.Imagem, anel), r.CorY, 90), emY) << Str(Pixel(r.Imagem, anel).name());
            }
        }
    }
}

TEST(Mostrador, AxesPassThroughPointsOrBetweenThem) {
    // 0 4 8 is symmetric about the axes of n = 0, 8 and 4 (through points);
    // 0 1 about the axis of n = 1, between 0 and 1 and between 6 and 7.
    auto linhaEm = [](const TImagemDoMostrador& r, double semitons) {
        const double a = semitons * 3.14159265358979 / 6;
        // Just outside the circle, where only the axis is drawn (dashed: look along it).
        for (double raio = r.G.Raio + 1.5; raio < r.G.Raio + r.G.RaioDoPonto * 1.5; raio += 0.5) {
            const QPointF p = r.G.Centro + QPointF(raio * std::sin(a), -raio * std::cos(a));
            if (!Perto(Pixel(r.Imagem, p), QApplication::palette().color(QPalette::Window), 30)) return true;
        }
        return false;
    };
    TFiguraMostrador entre;
    entre.X = {0, 1};
    entre.Eixos = {1};
    const TImagemDoMostrador r = Desenhar(entre, 400);
    EXPECT_TRUE(linhaEm(r, 0.5));
    EXPECT_TRUE(linhaEm(r, 6.5));
    EXPECT_FALSE(linhaEm(r, 3.5));
    TFiguraMostrador sem;
    sem.X = {0, 1};
    EXPECT_FALSE(linhaEm(Desenhar(sem, 400), 0.5));
}

TEST(Mostrador, ClickingAPointSendsItsNoteAndHoverNamesIt) {
    TMostrador m;
    m.resize(300, 300);
    QSignalSpy notas(&m, &TMostrador::NotaClicada);
    const auto g = m.Geometria();
    QTest::mouseClick(&m, Qt::LeftButton, {}, g.Ponto(9).toPoint());
    QTest::mouseClick(&m, Qt::LeftButton, {}, g.Centro.toPoint());  // not a point
    QTest::mouseClick(&m, Qt::RightButton, {}, g.Ponto(2).toPoint());
    ASSERT_EQ(notas.size(), 1);
    EXPECT_EQ(notas[0][0].toInt(), 9);
    for (int n = 0; n < 12; ++n) EXPECT_EQ(m.NotaEm(g.Ponto(n)), n);
    EXPECT_EQ(m.NotaEm(g.Centro), -1);
    EXPECT_EQ(Str(NomeDaNota(0)), "Dó");
    EXPECT_EQ(Str(NomeDaNota(1)), "Dó♯");
    EXPECT_EQ(Str(NomeDaNota(11)), "Si");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
