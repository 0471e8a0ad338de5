#pragma once
// The user's settings folder, shared by every file the desktop program keeps
// (the MIDI settings, the window placement).  Plain C++, so a window can ask
// for it without reaching into the MIDI layer.
#include <filesystem>

// $QUIRAL_CONFIG_DIR, else $XDG_CONFIG_HOME/quiral, else ~/.config/quiral.
std::filesystem::path PastaDeConfiguracao();
