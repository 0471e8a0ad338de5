#pragma once
// The MIDI configuration dialog: the input and output device lists and the
// volume.  It holds no logic of its own: TMidi shows its settings in it, and
// the dialog tells TMidi what it shows whenever that changes, so that TMidi
// never has to read its controls back.
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <functional>
#include <string>
#include <vector>

// What the dialog shows: an entry of each list (-1 for none) and the volume.
struct TEscolhaMidi {
    int Entrada = -1;
    int Saida = -1;
    int Volume = 64;  // the track bar's position, 0..127
};

class TMidiConf : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(TMidiConf)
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
    std::function<void()> AoMudarDispositivo; // EntradaMidiChange: the user chose in either list
    // What the dialog shows has changed, whoever changed it: the entry
    // selected in a list (-1 for none), or the track bar's position.
    std::function<void(int)> AoMostrarEntrada;
    std::function<void(int)> AoMostrarSaida;
    std::function<void(int)> AoMostrarVolume;

    // Refills both lists with these product names and selects one entry of
    // each (-1, or an index beyond the list: none).
    void MostrarDispositivos(const std::vector<std::string>& entradas, int entrada,
                             const std::vector<std::string>& saidas, int saida);
    // Puts the track bar at the volume (kept within its range).
    void MostrarVolume(int volume);
    void DefinirAviso(const QString& texto);

    // Shows the dialog in the middle of the screen without blocking the main window.
    void MostrarNoCentro();
};
