#pragma once
// The MIDI components over RtMidi and the ALSA sequencer.
#include <filesystem>
#include <memory>
#include <string>

#include "som/Dispositivos.h"

struct TDispositivosMidi {
    std::unique_ptr<TEntradaMidi> Entrada;
    std::unique_ptr<TSaidaMidi> Saida;
    // Why there are no devices at all (no MIDI service on this machine, or
    // the module below cannot be loaded), or "".
    std::string Aviso;
};

// Where the RtMidi module is for the program at `programa`: where the
// install puts it relative to the program (bin/ and lib/…/quiral/), a
// relation that the build tree repeats beside app/quiral.
std::filesystem::path ModuloRtMidiDe(const std::filesystem::path& programa);
// The module of the running program; "" when the program cannot tell
// where it is.
std::filesystem::path ModuloRtMidiDoPrograma();

// Never throws.  The RtMidi devices are in the module `modulo`, opened on
// the first call and kept to the end of the run.  When it cannot be
// loaded, and on a machine without the ALSA sequencer (servers,
// containers, CI), the components have no devices and Aviso says why, so
// the calculator runs without MIDI.
TDispositivosMidi CriarDispositivosRtMidi(const std::string& nomeCliente = "Quiral",
                                          const std::filesystem::path& modulo = ModuloRtMidiDoPrograma());

// Components with no devices at all.
std::unique_ptr<TEntradaMidi> CriarEntradaVazia();
std::unique_ptr<TSaidaMidi> CriarSaidaVazia();
