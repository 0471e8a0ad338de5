#pragma once
// The built-in synthesizer as a MIDI output device: one device, named
// "Sintetizador interno", taking the short messages the calculator sends.
//
// Nothing slow happens on the caller's thread.  Abrir hands the work to a
// thread of the device's own: the SoundFont is loaded on the first Abrir
// (a few hundred milliseconds) and the audio device is opened; Fechar gives
// the audio device back to the system and keeps the SoundFont.  A note sent
// before that work is done waits for it (only the very first note can), but
// never longer than the wait limit counted from when the work was asked
// for: an audio driver that hangs must not freeze the window.  Notes sent
// past the limit go nowhere until the work is done, and that is told once.
// Destroying the device waits as long at most; a thread still stuck in a
// driver is then left to end on its own.
//
// Without a SoundFont or without an audio device the device still opens and
// takes notes, silently: the problem is told once through AoAvisar (one line
// for the terminal) and stays in Aviso() for the configuration dialog.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "som/Dispositivos.h"
#include "som/Sintetizador.h"

inline constexpr const char* NomeSintetizadorInterno = "Sintetizador interno";
// Long enough for a large SoundFont to load, short enough for a user not to
// give the window up for dead.
inline constexpr std::chrono::milliseconds EsperaMaximaDoSintetizador{2000};

class TSaidaSintetizador : public TSaidaMidi {
public:
    // aoAvisar may run on the device's own thread.  Without audio (tests),
    // the device renders nowhere and opens no audio device.
    // carregar makes the synthesizer on the device's thread (the tests give
    // one that hangs); by default the SoundFont is loaded.
    using TCarregar = std::function<std::unique_ptr<TSintetizador>(const std::filesystem::path&)>;
    explicit TSaidaSintetizador(std::filesystem::path soundFont = SoundFontPadrao(),
                                std::function<void(const std::string&)> aoAvisar = {}, bool comAudio = true,
                                std::chrono::milliseconds esperaMaxima = EsperaMaximaDoSintetizador,
                                TCarregar carregar = {});
    ~TSaidaSintetizador() override;

    int Quantidade() const override { return 1; }
    void SelecionarIndice(int i) override { FSelecionado = i == 0; }
    void SelecionarNome(const std::string& nome) override;
    std::string ProdutoNome() const override;
    void Abrir() override;
    void Fechar() override;
    bool Aberto() const override { return FAberto; }
    std::string Aviso() const override;
    void EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) override;

    // Waits until the work asked of the device's thread is done (no limit:
    // the tests and the benchmark use it).
    void Aguardar();
    // Whether the synthesizer is loaded and sounding through an audio device.
    bool Soando();

private:
    // What the device's thread shares with the device.  The thread holds it
    // too, so that a thread left stuck in a driver never reads a device that
    // is gone.
    struct TComum {
        std::filesystem::path SoundFont;
        std::function<void(const std::string&)> AoAvisar;
        TCarregar Carregar;
        bool ComAudio = true;
        std::mutex Mutex;
        std::condition_variable Mudou;
        bool QuerAudio = false;      // what the caller asked: audio open or closed
        unsigned Pedido = 0;         // requests made, and done by the thread
        unsigned Atendido = 0;
        std::chrono::steady_clock::time_point PendenteDesde;  // of the oldest request not done
        bool Parar = false;
        bool Terminou = false;       // the thread has left its loop
        bool Carregou = false;       // the SoundFont load was tried
        bool Soando = false;         // the audio device is open
        // Set once by the thread; FluidSynth's own calls are safe from any thread.
        std::unique_ptr<TSintetizador> Sintetizador;
        std::string ErroSoundFont;   // why there is no synthesizer
        std::string ErroAudio;       // why there is no sound
        std::string ErroEspera;      // why notes are dropped meanwhile
        // Tells a problem once (not at every activation); the mutex is held.
        void Avisar(std::string& guardado, const std::string& texto);
        void Trabalhar();
    };
    void Pedir(bool querAudio);

    const std::shared_ptr<TComum> C;
    const std::chrono::milliseconds FEsperaMaxima;
    bool FSelecionado = false;
    bool FAberto = false;
    std::thread FFio;  // started on the first Abrir
};
