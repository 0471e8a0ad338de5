#pragma once
// The built-in synthesizer as a MIDI output device: one device, named
// "Sintetizador interno", taking the short messages the calculator sends.
//
// Nothing slow happens on the caller's thread.  Abrir hands the work to a
// thread of the device's own: the SoundFont is loaded on the first Abrir
// (a few hundred milliseconds) and the audio device is opened; Fechar gives
// the audio device back to the system and keeps the SoundFont.  A note sent
// before that work is done waits for it (only the very first note can).
//
// Without a SoundFont or without an audio device the device still opens and
// takes notes, silently: the problem is told once through AoAvisar (one line
// for the terminal) and stays in Aviso() for the configuration dialog.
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

class TSaidaSintetizador : public TSaidaMidi {
public:
    // aoAvisar may run on the device's own thread.  Without audio (tests),
    // the device renders nowhere and opens no audio device.
    explicit TSaidaSintetizador(std::filesystem::path soundFont = SoundFontPadrao(),
                                std::function<void(const std::string&)> aoAvisar = {}, bool comAudio = true);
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

    // Waits until the work asked of the device's thread is done.
    void Aguardar();
    // Whether the synthesizer is loaded and sounding through an audio device.
    bool Soando();

private:
    void Trabalhar();
    void Avisar(std::string& guardado, const std::string& texto);

    const std::filesystem::path FSoundFont;
    const std::function<void(const std::string&)> FAoAvisar;
    const bool FComAudio;
    bool FSelecionado = false;
    bool FAberto = false;

    // Shared with the device's thread.
    mutable std::mutex FMutex;
    std::condition_variable FMudou;
    bool FQuerAudio = false;     // what the caller asked: audio open or closed
    unsigned FPedido = 0;        // requests made, and done by the thread
    unsigned FAtendido = 0;
    bool FParar = false;
    bool FCarregou = false;      // the SoundFont load was tried
    bool FSoando = false;        // the audio device is open
    // Set once by the thread; FluidSynth's own calls are safe from any thread.
    std::unique_ptr<TSintetizador> FSintetizador;
    std::string FErroSoundFont;  // why there is no synthesizer
    std::string FErroAudio;      // why there is no sound
    std::thread FFio;            // started on the first Abrir
};
