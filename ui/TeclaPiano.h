#pragma once
// One key of the on-screen piano: a colour, a hint and a click.
#include <QAbstractButton>
#include <QColor>

// The computer keyboard as a one-octave piano: the bottom row of letters,
// Z for 0 up to M for 11, either case.  -1 for any other character.
int NotaDoTeclado(QChar letra);
// The letter of each note, for the hints.
QChar LetraDaNota(int nota);

class TTeclaPiano : public QAbstractButton {
    Q_OBJECT
public:
    TTeclaPiano(bool preta, QWidget* pai = nullptr);
    bool Preta() const { return EPreta; }
    QColor Cor() const { return EPreta ? QColor(Qt::black) : QColor(Qt::white); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool EPreta;
};
