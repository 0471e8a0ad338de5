#pragma once
// One key of the on-screen piano: a colour, a hint and a click.
#include <QAbstractButton>
#include <QColor>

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
