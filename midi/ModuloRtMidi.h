#pragma once
// What passes between the program and its RtMidi module, quiral-rtmidi.so.
// RtMidi, and the ALSA, JACK and Berkeley DB libraries that come with it,
// are not linked into the program: the module is opened the first time the
// MIDI devices are made (CriarDispositivosRtMidi), after the first window is
// on the screen, so that none of them is loaded and relocated while the
// user waits for the window.  Program and module come from the same build;
// the version in the entry point's name keeps a module of another build
// from being called with the wrong arguments.
#include <initializer_list>
#include <string>
#include <string_view>

#include "midi/DispositivosRtMidi.h"
#include "midi/TextosMidi.h"

// The program's Formatar (idiomas/Idiomas.h).  The module is handed it
// instead of a copy of the message catalogue that Formatar belongs to.
using TFormatarTexto = std::string (*)(std::string_view, std::initializer_list<std::string_view>);

// Fills `d` with the input and the output over the ALSA sequencer, or
// leaves them empty and says why in d.Aviso.  Never throws.
extern "C" void quiral_rtmidi_criar_v1(const std::string& nomeCliente, TFormatarTexto formatar, TDispositivosMidi& d);
inline constexpr const char* NomeDaEntradaDoModulo = "quiral_rtmidi_criar_v1";

// Said by every component, with or without devices, asked for a product
// name that none of its devices has.
inline std::string NaoEncontrado(TFormatarTexto formatar, const std::string& nome) {
    return formatar(TextoMidi(QT_TRANSLATE_NOOP("Midi", "O dispositivo MIDI \"{1}\" não foi encontrado. Escolha outro em Midi > Configuração.")),
                    {nome});
}
