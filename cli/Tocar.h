#pragma once
// quiral-cli --tocar: sounds a text the way a play button sounds a display
// line, through the built-in synthesizer, or renders it into a WAV file.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TOpcoesTocar {
    std::optional<std::string> Texto;  // --tocar TEXTO
    std::optional<std::string> Wav;    // --wav ARQUIVO
    std::optional<int> Volume;         // --volume N
    bool Dadas() const { return Texto || Wav || Volume; }
};

// When argumentos[i] is --tocar, --wav or --volume (or --opção=valor), takes
// it and its value into `o`, leaves i at the last word taken and returns
// true; `erro` then says what is wrong with the value, if anything.
bool LerOpcaoTocar(const std::vector<std::string>& argumentos, std::size_t& i, TOpcoesTocar& o, std::string& erro);

// Plays or renders.  `comTeclas`: keys, a file or an output mode were also
// given, which --tocar does not combine with.  Returns the exit status:
// 0 done, 1 no SoundFont, no audio device or the file not written, 2 a
// usage error or a text with no notes.
int ExecutarTocar(const TOpcoesTocar& o, bool comTeclas, std::ostream& erro);

// The help lines of these options.
extern const std::string_view AjudaTocar;
