#pragma once
// The pitch-class clock face: twelve points on a circle, 0 at the top and
// going clockwise, with the set X filled and joined as a polygon, a second
// set Y as rings and a dashed polygon, X's axes of inversional symmetry and
// the arc of its normal form.  The face only draws what it is given; the
// class window works the figures out with the set-class engine.
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

// The Portuguese name of a pitch class: "Dó", "Dó♯" … "Si".
QString NomeDaNota(int nota);

struct TFiguraMostrador {
    std::vector<int> X;            // the pitch classes of X (any order, distinct)
    std::vector<int> Y;            // those of Y; empty when there is no Y
    // The indexes n with TnI(X) = X.  The axis of n joins n/2 and n/2 + 6,
    // measured in semitones, so an odd n passes between two points.
    std::vector<int> Eixos;
    std::vector<int> FormaNormal;  // X's normal form: the arc runs from its first note to its last
    // An ordering (a twelve-tone row) drawn as an open path from note to
    // note, its first note ringed; its points are filled like X's.
    std::vector<int> Caminho;
};

class TMostrador : public QWidget {
    Q_OBJECT
public:
    explicit TMostrador(QWidget* pai = nullptr);

    void DefinirFigura(const TFiguraMostrador& figura);
    const TFiguraMostrador& Figura() const { return FiguraAtual; }

    // Where things are inside a square of side `lado` drawn in `area`: the
    // centre of the circle, its radius, the radius of one point.
    struct TGeometria {
        QPointF Centro;
        double Raio = 0;
        double RaioDoPonto = 0;
        QPointF Ponto(int nota) const;  // centre of the point of that pitch class
    };
    static TGeometria Geometria(const QRectF& area);
    TGeometria Geometria() const { return Geometria(QRectF(rect())); }
    // The pitch class whose point is under the position, or -1.
    int NotaEm(const QPointF& posicao) const;

    // Draws the face into any painter: the widget, an image, a printer.
    void Desenhar(QPainter& p, const QRectF& area) const;
    // The colours used for X and Y with the widget's palette.
    QColor CorX() const;
    QColor CorY() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The point the keyboard stands on: the arrows go round the face, Space
    // or Enter enters its note as a click does.
    int PontoEscolhido() const { return Escolhido; }

signals:
    // A point was clicked: the window enters that note into the calculator.
    void NotaClicada(int nota);

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    bool Escuro() const;
    TFiguraMostrador FiguraAtual;
    int Sob = -1;       // the point under the mouse
    int Apertada = -1;  // the point pressed, clicked when released over it
    int Escolhido = 0;  // the keyboard's point
    void DescreverPonto();
};
