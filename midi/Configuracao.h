#pragma once
// The settings file "qrl2k1.ini": the MIDI state, the chosen devices and the
// volume, five CR LF lines read by character position:
//
//   [midi]            never read back
//   state=on|off      characters 7 and 8 decide ("state=online" is on)
//   entrada=<int>     input device index, -1 for none
//   saida=<int>       output device index, -1 for none
//   volume=<int>      note-on velocity
//   saidanome=<text>  product name of the chosen output device
//
// The sixth line came with the built-in synthesizer, which took output index
// 0 ahead of the system's ports.  A file without it was written when index 0
// was the first port, so its output index is shifted on reading; a file with
// it is read as written, the name choosing the same device should the ports
// have been renumbered.  Readers of the five lines never see the sixth.
//
// It lives in the user's configuration folder; QUIRAL_CONFIG_DIR names
// another one (the tests use it).  Nothing here knows about windows.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arquivos/PastaDeConfiguracao.h"

// The settings file exists but cannot be used as it stands.  what() is the
// whole message for the user: the file, the line, what is wrong and what to
// do about it.  The program does not start in that case, and the file is
// left as it is.
class TErroConfiguracao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The settings file could not be written.  what() is a message for the user.
class TErroGravacao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* NomeArquivoIni = "qrl2k1.ini";

struct TConfiguracaoMidi {
    bool Ligado = false;
    long long IndiceEntrada = 0;  // as written; the caller checks it against the devices
    long long IndiceSaida = 0;
    long long Volume = 64;        // as written; the sender keeps notes within 0..127
    // The sixth line: none when the file predates it ("" names no device).
    std::optional<std::string> NomeSaida = std::string();
    bool operator==(const TConfiguracaoMidi&) const = default;
};

std::filesystem::path CaminhoDoIni();  // PastaDeConfiguracao() / "qrl2k1.ini"

// The file's text: six lines, each ended by CR LF (five when NomeSaida is
// none).  Line ends inside the name are dropped.
std::string TextoDoIni(const TConfiguracaoMidi& c);

// Reads the file's text by position.  Lines may end in CR LF or LF alone.
// An empty text reads as the defaults (a file linked to /dev/null keeps no
// settings).  Throws TErroConfiguracao naming `arquivo` and the line when a
// line is missing or a value is not a whole number.  Huge numbers are kept at
// +-999999999 (still out of every range the caller accepts).
TConfiguracaoMidi LerTextoDoIni(std::string_view texto, const std::string& arquivo);

// Creates the file with the defaults when it does not exist (and its folder
// with it); true when it did so.  An existing file is never touched, even if
// it cannot be read: that throws TErroConfiguracao instead, since replacing
// it would lose the user's settings.  Throws TErroGravacao when the new file
// cannot be written.
bool CriarIniSeFaltar(const std::filesystem::path& arquivo);

// Reads and parses the file (TErroConfiguracao when it cannot be opened or
// read in its form).
TConfiguracaoMidi LerIni(const std::filesystem::path& arquivo);

// Writes the file with GravarComSeguranca (a failure never leaves a half
// file; a read-only file, a link, a device are respected).  Throws
// TErroGravacao, naming the file and the reason.
void EscreverIni(const std::filesystem::path& arquivo, const TConfiguracaoMidi& c);
