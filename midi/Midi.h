#pragma once
// The MIDI side of the desktop program, as the main window sees it: one call
// builds the devices, reads the settings file and hands back the service that
// the menu "Midi", the play buttons and the activation events talk to.
#include <memory>
#include <stdexcept>
#include <string>

#include "calculator/Interfaces.h"

class TCalculadora;
class QWidget;

// The settings file exists but cannot be read in its form.  what() is the
// whole message for the user: the file, the line, what is wrong and what to
// do about it.  The program does not start in that case.
class TErroConfiguracao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Creates the MIDI devices (over the ALSA sequencer; a machine without one
// gets empty device lists), creates the settings file with its defaults when
// it is missing, reads it and switches the output on or off from it.
// Throws TErroConfiguracao when the settings file is damaged.
//
// The main window owns the result and must outlive nothing of it: destroy the
// service before the calculator and the window.  While the application is
// active the service sets the main window's dynamic property
// "previsaoTeclas" (bool) to say that typed characters should reach the
// window's key handler before the focused control.
std::unique_ptr<TServicoMidi> CriarServicoMidi(TCalculadora& calc, QWidget* janelaPrincipal);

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
