#include "som/Sintetizador.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <mutex>
#include <unistd.h>

#include "arquivos/GravacaoSegura.h"
#include "som/Melodia.h"

#ifndef QUIRAL_SEM_FLUIDSYNTH
#include <dlfcn.h>
#include <fluidsynth.h>

#include <type_traits>
#endif
#ifdef QUIRAL_COM_ALSA
#include <alsa/asoundlib.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifndef QUIRAL_SEM_FLUIDSYNTH
// FluidSynth is opened when a synthesizer is first made, not when the
// program starts: it brings some thirty libraries of its own (sound servers,
// GLib, file codecs), and loading them all before the first window would
// cost the start-up its speed for a device that may never be used.  The
// table is filled once and only read afterwards.
//
// Every function used is named once, here: the table's member and its
// lookup both come from this list, so neither can be forgotten.
#define QUIRAL_FUNCOES_FLUID(F) \
    F(delete_fluid_audio_driver) \
    F(delete_fluid_settings) \
    F(delete_fluid_synth) \
    F(fluid_set_log_function) \
    F(fluid_settings_getstr_default) \
    F(fluid_settings_setint) \
    F(fluid_settings_setnum) \
    F(fluid_settings_setstr) \
    F(fluid_synth_all_notes_off) \
    F(fluid_synth_noteoff) \
    F(fluid_synth_noteon) \
    F(fluid_synth_program_change) \
    F(fluid_synth_sfload) \
    F(fluid_synth_write_float) \
    F(new_fluid_audio_driver) \
    F(new_fluid_settings) \
    F(new_fluid_synth)

struct TFluid {
#define QUIRAL_MEMBRO(f) decltype(&::f) f = nullptr;
    QUIRAL_FUNCOES_FLUID(QUIRAL_MEMBRO)
#undef QUIRAL_MEMBRO
};

const TFluid& Fluid() {
    static const TFluid* const tabela = []() -> const TFluid* {
        void* biblioteca = nullptr;
        for (const char* nome : {"libfluidsynth.so.3", "libfluidsynth.so"})
            if ((biblioteca = ::dlopen(nome, RTLD_NOW | RTLD_LOCAL))) break;
        if (!biblioteca) return nullptr;
        auto* t = new TFluid;  // kept for the whole run, like the library
        bool completa = true;
        auto ligar = [&](auto& f, const char* nome) {
            f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(::dlsym(biblioteca, nome));
            completa = completa && f;
        };
#define QUIRAL_LIGAR(f) ligar(t->f, #f);
        QUIRAL_FUNCOES_FLUID(QUIRAL_LIGAR)
#undef QUIRAL_LIGAR
        return completa ? t : nullptr;
    }();
    if (!tabela)
        throw TErroSom("a biblioteca FluidSynth (libfluidsynth.so.3) não pôde ser carregada: "
                       "o sintetizador interno não está disponível");
    return *tabela;
}

// FluidSynth and ALSA print their own complaints (one per driver tried, and
// ALSA's configuration trace when there is no sound card); the user gets one
// line of ours instead.  Both hooks are process-wide by the libraries' design
// and hold no state of ours.
void Calar(int, const char*, void*) {}
#ifdef QUIRAL_COM_ALSA
void CalarAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

void CalarBibliotecas() {
    static std::once_flag uma;
    std::call_once(uma, [] {
        for (int nivel = 0; nivel < LAST_LOG_LEVEL; ++nivel) Fluid().fluid_set_log_function(nivel, Calar, nullptr);
#ifdef QUIRAL_COM_ALSA
        // ALSA comes with FluidSynth (and with RtMidi on the desktop); the
        // program is not linked with it, so that quiral-cli starts without
        // loading it.  Its hook is set where it is in the process already.
        if (void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
            if (auto* definir = reinterpret_cast<decltype(&::snd_lib_error_set_handler)>(
                    ::dlsym(alsa, "snd_lib_error_set_handler")))
                definir(CalarAlsa);
            ::dlclose(alsa);  // gives back only the reference taken here
        }
#endif
    });
}
#endif

// The silence a release ends in: FluidSynth stops a voice once it is
// inaudible, but reverb leaves a few least-significant bits for a while.
constexpr int LimiteDoSilencio = 2;

}  // namespace

fs::path SoundFontPadrao() {
    if (const char* p = std::getenv("QUIRAL_SOUNDFONT"); p && *p) return fs::path(p);
    return fs::path("/usr/share/sounds/sf2/default-GM.sf2");
}

#ifdef QUIRAL_SEM_FLUIDSYNTH

struct TSintetizador::TDados {};

TSintetizador::TSintetizador(const fs::path&) {
    throw TErroSom("o programa foi compilado sem FluidSynth: o sintetizador interno não está disponível");
}
TSintetizador::~TSintetizador() = default;
void TSintetizador::Enviar(std::uint8_t, std::uint8_t, std::uint8_t) {}
void TSintetizador::SoltarTudo() {}
void TSintetizador::Renderizar(std::int16_t* destino, int quadros) {
    std::fill(destino, destino + quadros * CanaisDeAudio, std::int16_t{0});
}
void TSintetizador::AbrirAudio() { throw TErroSom("o programa foi compilado sem FluidSynth"); }
void TSintetizador::FecharAudio() {}
bool TSintetizador::AudioAberto() const { return false; }

#else

struct TSintetizador::TDados {
    fluid_settings_t* Ajustes = nullptr;
    fluid_synth_t* Sintetizador = nullptr;
    fluid_audio_driver_t* Driver = nullptr;
    ~TDados() {
        if (Driver) Fluid().delete_fluid_audio_driver(Driver);
        if (Sintetizador) Fluid().delete_fluid_synth(Sintetizador);
        if (Ajustes) Fluid().delete_fluid_settings(Ajustes);
    }
};

TSintetizador::TSintetizador(const fs::path& soundFont) : D(std::make_unique<TDados>()) {
    CalarBibliotecas();
    // Checked here so that the message says what is wrong with the file.
    std::error_code ec;
    if (!fs::exists(soundFont, ec))
        throw TErroSom("o arquivo SoundFont \"" + soundFont.string() +
                       "\" não foi encontrado (instale um SoundFont General MIDI, como o pacote "
                       "timgm6mb-soundfont, ou indique outro em QUIRAL_SOUNDFONT)");
    if (::access(soundFont.c_str(), R_OK) != 0)
        throw TErroSom("o arquivo SoundFont \"" + soundFont.string() + "\" não pode ser lido: " +
                       std::strerror(errno));
    if (!fs::is_regular_file(soundFont, ec))
        throw TErroSom("\"" + soundFont.string() + "\" não é um arquivo SoundFont");

    D->Ajustes = Fluid().new_fluid_settings();
    if (!D->Ajustes) throw TErroSom("o sintetizador interno não pôde ser criado (memória insuficiente)");
    Fluid().fluid_settings_setnum(D->Ajustes, "synth.sample-rate", TaxaDeAmostragem);
    Fluid().fluid_settings_setint(D->Ajustes, "audio.period-size", QuadrosPorPeriodo);
    Fluid().fluid_settings_setint(D->Ajustes, "audio.periods", PeriodosDeAudio);
    // Only channel 1 plays; one note at a time plus its release.
    Fluid().fluid_settings_setint(D->Ajustes, "synth.polyphony", 64);
    // FluidSynth's default gain leaves a single piano note near -40 dBFS at
    // velocity 64; this one puts velocity 127 near -7 dBFS, still clear of
    // clipping with the previous note's release on top.
    Fluid().fluid_settings_setnum(D->Ajustes, "synth.gain", 2.0);
    D->Sintetizador = Fluid().new_fluid_synth(D->Ajustes);
    if (!D->Sintetizador) throw TErroSom("o sintetizador interno não pôde ser criado");
    if (Fluid().fluid_synth_sfload(D->Sintetizador, soundFont.c_str(), 1) == FLUID_FAILED)
        throw TErroSom("o arquivo \"" + soundFont.string() + "\" não é um SoundFont que se possa usar");
    Fluid().fluid_synth_program_change(D->Sintetizador, 0, 0);  // piano
}

TSintetizador::~TSintetizador() = default;

void TSintetizador::Enviar(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) {
    const int nota = dado1 & 0x7f;
    switch (status) {
    case 0x90:
        if (dado2 == 0) Fluid().fluid_synth_noteoff(D->Sintetizador, 0, nota);
        else Fluid().fluid_synth_noteon(D->Sintetizador, 0, nota, dado2 & 0x7f);
        break;
    case 0x80:
        Fluid().fluid_synth_noteoff(D->Sintetizador, 0, nota);
        break;
    default:
        break;
    }
}

void TSintetizador::SoltarTudo() { Fluid().fluid_synth_all_notes_off(D->Sintetizador, 0); }

void TSintetizador::Renderizar(std::int16_t* destino, int quadros) {
    // Floats converted here rather than FluidSynth's 16-bit output, which
    // adds dither: silence stays exactly zero, and a rendering is the same
    // bytes every time.
    std::vector<float> f(static_cast<std::size_t>(quadros) * 2);
    Fluid().fluid_synth_write_float(D->Sintetizador, quadros, f.data(), 0, 2, f.data(), 1, 2);
    for (std::size_t i = 0; i < f.size(); ++i)
        destino[i] = static_cast<std::int16_t>(std::lround(std::clamp(f[i], -1.0f, 1.0f) * 32767.0f));
}

void TSintetizador::AbrirAudio() {
    if (D->Driver) return;
    // $QUIRAL_AUDIO_DRIVER names the one driver to use (jack, for one);
    // otherwise FluidSynth's default first, then what a desktop may have.
    // JACK is not tried unasked: asking for it may start a sound server.
    std::vector<std::string> tentar;
    if (const char* d = std::getenv("QUIRAL_AUDIO_DRIVER"); d && *d) {
        tentar.push_back(d);
    } else {
        // The default, not the current value: that is the last one tried.
        char* padrao = nullptr;
        if (Fluid().fluid_settings_getstr_default(D->Ajustes, "audio.driver", &padrao) == FLUID_OK && padrao)
            tentar.push_back(padrao);
        for (const char* d : {"pipewire", "pulseaudio", "alsa"})
            if (std::find(tentar.begin(), tentar.end(), d) == tentar.end()) tentar.push_back(d);
    }
    std::string tentados;
    for (const std::string& d : tentar) {
        tentados += (tentados.empty() ? "" : ", ") + d;
        if (Fluid().fluid_settings_setstr(D->Ajustes, "audio.driver", d.c_str()) != FLUID_OK) continue;
        D->Driver = Fluid().new_fluid_audio_driver(D->Ajustes, D->Sintetizador);
        if (D->Driver) return;
    }
    throw TErroSom("nenhum dispositivo de áudio respondeu (tentados: " + tentados + ")");
}

void TSintetizador::FecharAudio() {
    if (!D->Driver) return;
    Fluid().delete_fluid_audio_driver(D->Driver);
    D->Driver = nullptr;
}

bool TSintetizador::AudioAberto() const { return D->Driver != nullptr; }

#endif  // QUIRAL_SEM_FLUIDSYNTH

void TocarMelodia(TSintetizador& s, const std::vector<int>& notas, int volume, const std::function<void(int)>& passar) {
    // The same messages a play button sends: each note ends the one before.
    std::uint8_t ultima = NotaBase;
    for (int n : notas) {
        s.Enviar(0x90, ultima, 0);
        ultima = DadoMidi(n);
        s.Enviar(0x90, ultima, DadoMidi(volume));
        passar(PausaEntreNotas);
    }
    s.Enviar(0x90, ultima, 0);
    s.SoltarTudo();
}

TAmostras RenderizarMelodia(TSintetizador& s, const std::vector<int>& notas, int volume) {
    TAmostras r;
    r.reserve((notas.size() + 2) * (TaxaDeAmostragem * PausaEntreNotas / 1000) * CanaisDeAudio);
    auto renderizar = [&](std::size_t quadros) {
        const std::size_t inicio = r.size();
        r.resize(inicio + quadros * CanaisDeAudio);
        s.Renderizar(r.data() + inicio, static_cast<int>(quadros));
        return inicio;
    };
    TocarMelodia(s, notas, volume, [&](int ms) { renderizar(static_cast<std::size_t>(TaxaDeAmostragem) * ms / 1000); });
    // The release, until a tenth of a second has passed in silence (at most
    // a few seconds, whatever the SoundFont does).
    constexpr std::size_t Bloco = TaxaDeAmostragem / 10;
    for (int i = 0; i < 50; ++i) {
        const std::size_t inicio = renderizar(Bloco);
        const bool silencio = std::all_of(r.begin() + static_cast<std::ptrdiff_t>(inicio), r.end(),
                                          [](std::int16_t a) { return a >= -LimiteDoSilencio && a <= LimiteDoSilencio; });
        if (silencio) {
            std::fill(r.begin() + static_cast<std::ptrdiff_t>(inicio), r.end(), std::int16_t{0});
            break;
        }
    }
    return r;
}

namespace {

void Poe16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void Poe32(std::string& s, std::uint32_t v) {
    Poe16(s, static_cast<std::uint16_t>(v & 0xffff));
    Poe16(s, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string CabecalhoWav(std::size_t amostras) {
    if (amostras > MaximoDeAmostrasWav)
        throw TErroSom("o áudio passa de 4 GiB, o maior tamanho que um arquivo WAV comporta");
    const auto dados = static_cast<std::uint32_t>(amostras * 2);
    std::string s;
    s.reserve(44);
    s += "RIFF";
    Poe32(s, 36 + dados);
    s += "WAVEfmt ";
    Poe32(s, 16);
    Poe16(s, 1);  // PCM
    Poe16(s, CanaisDeAudio);
    Poe32(s, TaxaDeAmostragem);
    Poe32(s, TaxaDeAmostragem * CanaisDeAudio * 2);
    Poe16(s, CanaisDeAudio * 2);
    Poe16(s, 16);
    s += "data";
    Poe32(s, dados);
    return s;
}

std::string TextoWav(const TAmostras& amostras) {
    std::string s = CabecalhoWav(amostras.size());
    s.reserve(s.size() + amostras.size() * 2);
    for (std::int16_t a : amostras) Poe16(s, static_cast<std::uint16_t>(a));
    return s;
}

void GravarWav(const fs::path& arquivo, const TAmostras& amostras) {
    std::string texto;
    try {
        texto = TextoWav(amostras);
    } catch (const TErroSom& e) {
        throw TErroSom("Não foi possível gravar o arquivo " + NomeParaMensagem(arquivo) + ": " + e.what() + ".");
    }
    if (const TErroArquivo e = GravarComSeguranca(arquivo, texto)) throw TErroSom(e.Mensagem());
}

void GravarMelodiaEmWav(const fs::path& arquivo, const std::vector<int>& notas, int volume, const fs::path& soundFont) {
    // Refused before hours of sound are rendered only to be refused then:
    // the notes, the last one held as long, and the release's most.
    const double segundos = (static_cast<double>(notas.size()) + 1) * PausaEntreNotas / 1000.0 + 5.0;
    if (segundos * TaxaDeAmostragem * CanaisDeAudio > static_cast<double>(MaximoDeAmostrasWav))
        throw TErroSom("Não foi possível gravar o arquivo " + NomeParaMensagem(arquivo) +
                       ": o áudio passaria de 4 GiB, o maior tamanho que um arquivo WAV comporta.");
    TSintetizador sintetizador(soundFont);
    GravarWav(arquivo, RenderizarMelodia(sintetizador, notas, volume));
}
