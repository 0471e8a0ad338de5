#pragma once
// The MIDI side of the desktop program, as the main window sees it: one call
// builds the devices, reads the settings file and hands back the service that
// the menu "Midi", the play buttons and the activation events talk to.
#include <memory>
#include <string>

#include "calculator/Interfaces.h"
#include "midi/ControleMidi.h"  // TMidi, TLadoCalculadora
#include "midi/Configuracao.h"  // TErroConfiguracao
#include "midi/ServicoMidi.h"

class TCalculadora;
class QWidget;

// Creates the MIDI devices (over the ALSA sequencer; a machine without one
// gets empty device lists), creates the settings file with its defaults when
// it is missing, reads it and switches the output on or off from it.
// Throws TErroConfiguracao when the settings file is damaged (or exists
// but cannot be read); the program should show what() and exit.  Device
// and write errors later on are shown in a message box (and on stderr).
//
// The main window owns the result and must outlive nothing of it: destroy the
// service before the calculator and the window.  While the application is
// active the service sets the main window's dynamic property
// "previsaoTeclas" (bool) to say that typed characters should reach the
// window's key handler before the focused control.
std::unique_ptr<TServicoMidi> CriarServicoMidi(TCalculadora& calc, QWidget* janelaPrincipal);

// Reads the settings file, when there is one, as CriarServicoMidi will, and
// throws TErroConfiguracao as it would; no device is touched.  The program
// asks this before its window shows, and makes the service (the ALSA
// sequencer's clients, the device lists) once the window is on the screen.
void VerificarConfiguracaoMidi();

// TCalculadora takes its note echo when it is built, before the MIDI service
// (which needs the calculator) exists.  This stand-in forwards to the service
// once it is set, and is silent until then.
class TEcoEncaminhado : public TEcoNotas {
public:
    TEcoNotas* Destino = nullptr;
    void Tocar(int nota, int velocidade) override {
        if (Destino) Destino->Tocar(nota, velocidade);
    }
    int Volume() const override { return Destino ? Destino->Volume() : 64; }
    bool MidiLigado() const override { return Destino && Destino->MidiLigado(); }
};

// TCalculadora as the MIDI side sees it.
class TLadoCalculadoraReal : public TLadoCalculadora {
public:
    explicit TLadoCalculadoraReal(TCalculadora& calc) : Calc(calc) {}
    void TeclaProc(CodigoTecla tecla) override;
    std::string Linha(int indice) const override;
    void AtivarBotoes(const std::string& texto, int botao) override;
    void DesativarBotoes() override;

private:
    TCalculadora& Calc;
};
