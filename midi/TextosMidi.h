#pragma once
// The MIDI layer's messages in the program's language.  Its texts are
// marked QT_TRANSLATE_NOOP("Midi", ...) where they are written, for the
// program's catalogue (idiomas/po/); without a translator installed they
// stay as written.
#include <QCoreApplication>
#include <string>

inline std::string TextoMidi(const char* portugues) { return QCoreApplication::translate("Midi", portugues).toStdString(); }
