#pragma once
// The built-in synthesizer: a General MIDI SoundFont played by FluidSynth,
// piano on channel 1.  It renders into memory with no audio device at all
// (the WAV export and the tests), or sounds live through FluidSynth's own
// audio drivers.  No window and no Qt here.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The synthesizer or its sound could not be had.  what() is one sentence
// for the user naming the file or the device and what failed.
class TErroSom : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int TaxaDeAmostragem = 44100;  // frames per second
inline constexpr int CanaisDeAudio = 2;         // stereo, interleaved left/right
// The live buffer: 2 periods of 256 frames, 11.6 ms at 44.1 kHz.  Short
// enough that a note key is heard at once, long enough not to crackle.
inline constexpr int QuadrosPorPeriodo = 256;
inline constexpr int PeriodosDeAudio = 2;

// $QUIRAL_SOUNDFONT when set, else the system's General MIDI SoundFont
// (/usr/share/sounds/sf2/default-GM.sf2, a link chosen by the packages).
std::filesystem::path SoundFontPadrao();

// Interleaved 16-bit stereo samples.
using TAmostras = std::vector<std::int16_t>;

class TSintetizador {
public:
    // Loads the SoundFont (a few hundred milliseconds for a small one).
    // Throws TErroSom naming the file when it is missing or not a SoundFont.
    explicit TSintetizador(const std::filesystem::path& soundFont = SoundFontPadrao());
    ~TSintetizador();
    TSintetizador(const TSintetizador&) = delete;
    TSintetizador& operator=(const TSintetizador&) = delete;

    // One channel-1 message as a MIDI port takes it.  Note-on with velocity
    // 0 ends the note; other messages are ignored.  Safe to call while the
    // audio driver renders on its own thread.
    void Enviar(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2);
    // Ends every note at once (their release still sounds).
    void SoltarTudo();

    // The next `quadros` frames into memory (no audio device needed).
    void Renderizar(std::int16_t* destino, int quadros);

    // Live sound through FluidSynth's drivers: its default one first (the
    // sound server or ALSA), then the others a desktop may have.  Throws
    // TErroSom with one line saying that no audio device answered.
    void AbrirAudio();
    void FecharAudio();
    bool AudioAberto() const;

private:
    struct TDados;
    std::unique_ptr<TDados> D;
};

// What a play button does to a line of notes: each note ends the previous
// one and starts PausaEntreNotas ms after it (passar(ms) lets that time go
// by: a sleep when live, rendering when into memory); the last one is held as
// long, then released.  The volume is the velocity, kept within 0..127.
void TocarMelodia(TSintetizador& sintetizador, const std::vector<int>& notas, int volume,
                  const std::function<void(int)>& passar);

// What a play button does to a line of notes, rendered into memory: each
// note ends the previous one and starts PausaEntreNotas ms after it; the last
// one is held as long, then released, and the rendering ends once its
// release has died away.  The volume is the velocity, kept within 0..127.
TAmostras RenderizarMelodia(TSintetizador& sintetizador, const std::vector<int>& notas, int volume);

// The most samples a WAV file holds: its RIFF size field (36 + the data's
// bytes) has 32 bits, so a file stops short of 4 GiB (about 6 h 45 min).
inline constexpr std::size_t MaximoDeAmostrasWav = (0xFFFFFFFFu - 36u) / 2;

// The 44-byte header of a 16-bit PCM stereo WAV file at TaxaDeAmostragem
// with that many samples.  Throws TErroSom beyond MaximoDeAmostrasWav,
// where the size fields would wrap.
std::string CabecalhoWav(std::size_t amostras);

// A 16-bit PCM stereo WAV file at TaxaDeAmostragem: header and samples.
// Throws TErroSom as CabecalhoWav does.
std::string TextoWav(const TAmostras& amostras);

// Writes the samples as a WAV file with the program's safe writer (an old
// file stays whole until the new one is complete).  Throws TErroSom naming
// the file and the reason (too long for a WAV file among them).
void GravarWav(const std::filesystem::path& arquivo, const TAmostras& amostras);

// The rendering of a line of notes into a WAV file, the same for quiral-cli
// --wav and the desktop's "Salvar como áudio": a synthesizer of its own
// (no audio device), the notes as a play button sends them, the release.
// Throws TErroSom (no SoundFont, a line too long for a WAV file, the file
// not written).
void GravarMelodiaEmWav(const std::filesystem::path& arquivo, const std::vector<int>& notas, int volume,
                        const std::filesystem::path& soundFont = SoundFontPadrao());
