#pragma once
// The MIDI configuration dialog: the input and output device lists and the
// volume.  It holds no logic of its own; TMidi fills the lists, reads the
// choice and handles its two events.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <functional>

class TMidiConf : public QDialog {
public:
    explicit TMidiConf(QWidget* pai = nullptr);

    QLabel* Label1;
    QComboBox* EntradaMidi;
    QLabel* Label2;
    QComboBox* SaidaMidi;
    QLabel* StaticText1;
    QSlider* TrackBar1;   // 0..127, steps of 4, a tick every 4 below
    QPushButton* BitBtn1; // OK
    QLabel* Aviso;        // why a device cannot sound; hidden when all is well

    // The events, wired by TMidi.
    std::function<void()> AoClicarOk;        // BitBtn1Click
    std::function<void()> AoMudarDispositivo; // EntradaMidiChange, for either list

    void DefinirAviso(const QString& texto);

    // Shows the dialog in the middle of the screen without blocking the main window.
    void MostrarNoCentro();
};
