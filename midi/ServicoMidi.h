#pragma once
// The MIDI side as the main window drives it.  Kept apart from ControleMidi.h
// (Qt, the devices) so that a window or a test can hold one by its interface.
#include "calculator/Interfaces.h"

// MIDI as the main window sees it (menu "Midi", play buttons, application
// activation).  The desktop program wires the real one; without it the
// windows work with MIDI absent.
class TServicoMidi : public TEcoNotas {
public:
    virtual void Ligar() = 0;               // menu item "On"
    virtual void Desligar() = 0;            // menu item "Off"
    virtual void Configurar() = 0;          // menu item "Configuração": shows the dialog, not modal
    virtual void TocarLinha(int linha) = 0; // play button of display line 1..3
    virtual void Ativar() = 0;              // the application became active: open the devices
    virtual void Desativar() = 0;           // the application lost activation: close them
};
