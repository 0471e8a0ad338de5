#pragma once
// What a play button plays: the rule that turns a display line into a text of
// numbers, and the rule that turns that text into MIDI notes.  The desktop's
// play buttons, its WAV export and quiral-cli --tocar all read a line here,
// so they sound alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int NotaBase = 60;          // pitch class 0 sounds as middle C
inline constexpr int PausaEntreNotas = 500;  // ms from one note to the next
inline constexpr int VolumePadrao = 64;      // note-on velocity when nothing else is set

// Notes and velocities leave within the MIDI data range: a hand-edited volume
// or an unusual display text must not turn into another status byte or wrap
// to a far-away note.
inline std::uint8_t DadoMidi(long long v) {
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 127 ? 127 : v);
}

// The text a play button plays for display line 1 (Entrada), 2 (Expressao)
// or 3 (Resultado), from that line's working string:
//   1: the set without its leading blank;
//   2: from the first digit, the closing bracket dropped (" T(5)" plays 5);
//   3: as 1, with a set-class name in parentheses dropped.
// "" when the line holds nothing to play.
std::string TextoParaTocar(int linha, const std::string& textoDaLinha);

// The notes of a text of blank-separated numbers: each token is read from its
// first 3 characters as a whole decimal number v and sounds as NotaBase + v.
// Reading stops at the first token that is not a whole number; Erro then says
// which (the notes before it are still given, as a play button plays them
// before it stops).
struct TMelodia {
    std::vector<int> Notas;
    std::string Erro;
};
TMelodia LerMelodia(std::string_view texto);

// quiral-cli --tocar reads a text the user typed, not a display line: each
// blank-separated token must be a whole decimal number (no cut to 3
// characters), within the notes the synthesizer sounds, and a text has at
// most MaximoDeNotasParaTocar notes (a minute of sound; its WAV about 11 MB).
// A set-class name in parentheses is dropped, as from the bottom display line.
// Erro names the first token that is wrong and why; Notas is then empty.
// The built-in piano sounds from MIDI note 0 to 108, the top C of a piano;
// above it the SoundFont has no sample and a note would be silence.
inline constexpr int NotaTocavelMaisGrave = -60;  // MIDI note 0
inline constexpr int NotaTocavelMaisAguda = 48;   // MIDI note 108
inline constexpr std::size_t MaximoDeNotasParaTocar = 120;
TMelodia LerTextoParaTocar(std::string_view texto);
