#pragma once
// quiral-cli --tocar: sounds a text through the built-in synthesizer, or
// renders it into a WAV file.
#include <iosfwd>
#include <string_view>

#include "cli/Opcoes.h"

// Plays or renders --tocar's text with --wav and --volume.  Returns the exit
// status: 0 done, 1 no SoundFont, no audio device or the file not written,
// 2 a usage error, a text with no notes or with a note that cannot sound.
int ExecutarTocar(const TArgumentosCli& argumentos, std::ostream& erro);

// The help lines of these options.
extern const std::string_view AjudaTocar;
