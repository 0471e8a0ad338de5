#pragma once
// The MIDI components over RtMidi and the ALSA sequencer.
#include <memory>
#include <string>

#include "som/Dispositivos.h"

struct TDispositivosMidi {
    std::unique_ptr<TEntradaMidi> Entrada;
    std::unique_ptr<TSaidaMidi> Saida;
    // Why there are no devices at all (no MIDI service on this machine), or "".
    std::string Aviso;
};

// Never throws.  A machine without the ALSA sequencer (servers, containers,
// CI) gets components with no devices, so the calculator runs without MIDI.
TDispositivosMidi CriarDispositivosRtMidi(const std::string& nomeCliente = "Quiral");

// Components with no devices at all.
std::unique_ptr<TEntradaMidi> CriarEntradaVazia();
std::unique_ptr<TSaidaMidi> CriarSaidaVazia();
