#pragma once
// MIDI in and out for the calculator: the note echo, playing a display line,
// the MIDI keyboard as an input source, the menu "Midi", opening and closing
// the devices with the application's activation, and the settings file with
// its dialog.  Everything runs on the user-interface thread; only the input
// device's driver thread queues messages, which are drained here.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/Interfaces.h"
#include "midi/Configuracao.h"
#include "midi/ServicoMidi.h"
#include "som/Dispositivos.h"
#include "midi/MidiConf.h"
#include "som/Melodia.h"

// What the MIDI side needs of the calculator.  The program plugs in
// TCalculadora (TLadoCalculadoraReal, midi/Midi.h); tests plug in fakes.
class TLadoCalculadora {
public:
    virtual ~TLadoCalculadora() = default;
    virtual void TeclaProc(CodigoTecla tecla) = 0;
    virtual std::string Linha(int indice) const = 0;  // Entrada, Expressao, Resultado
    virtual void AtivarBotoes(const std::string& texto, int botao) = 0;  // botao 1..3
    virtual void DesativarBotoes() = 0;
};

struct TOpcoesMidi {
    std::filesystem::path ArquivoIni;                   // the settings file
    std::function<void(const std::string&)> Mensagem;   // device and file errors, for the user
    std::function<void(int)> Esperar;                   // the pause between played notes (ms);
                                                        // default: keep repainting, hold user input
    std::function<void(bool)> PrevisaoTeclas;           // the main window's key preview on/off
    QWidget* JanelaPrincipal = nullptr;                 // parent of the dialog
};

class TMidi : public TServicoMidi {
public:
    static constexpr std::uint8_t NotaLigada = 0x90;  // note-on, channel 1
    static constexpr int PausaEntreNotas = ::PausaEntreNotas;  // ms

    TMidi(TLadoCalculadora& calc, std::unique_ptr<TEntradaMidi> entrada,
          std::unique_ptr<TSaidaMidi> saida, TOpcoesMidi opcoes);
    ~TMidi() override;
    TMidi(const TMidi&) = delete;
    TMidi& operator=(const TMidi&) = delete;

    // TEcoNotas: the note echo of the keystroke processor.
    void Tocar(int nota, int velocidade) override;
    int Volume() const override { return FVolume; }
    bool MidiLigado() const override { return FMidiLigado; }

    // Menu "Midi": "On" (only with an output device chosen), "Off" and
    // "Configuração".  "On" and "Off" store the settings.
    void Ligar() override;
    void Desligar() override;
    void Configurar() override;
    // The play button of display line 1..3: plays the line while the output
    // is on, and reports a failure to the user.
    void TocarLinha(int linha) override;
    // The application became active: the dialog's lists are filled, the
    // stored entries selected and the chosen devices opened.
    void Ativar() override;
    // The application lost activation: the devices are closed.
    void Desativar() override;

    // Playing.  TocarConjunto throws TErroMidi when a token is not a whole
    // number or a note cannot be sent; the rest of the line is not played.
    void TocarConjunto(std::string texto);

    // The MIDI keyboard: drains the input queue.
    void TecladoMidi();

    // Devices: open what the dialog shows, close both.
    void OpenDevs();
    void CloseDevs();

    // Settings file and dialog.
    void ini_Existe();
    void ini_Ler();
    void ini_Escrever();
    void BitBtn1Click();
    void EntradaMidiChange();

    std::uint8_t UltimaNota() const { return FUltimaNota; }
    int IndiceEntrada() const { return FIndiceEntrada; }
    int IndiceSaida() const { return FIndiceSaida; }
    bool PrevisaoTeclas() const { return FPrevisao; }
    TMidiConf& Dialogo() { return *FDialogo; }
    TEntradaMidi& MidiInput1() { return *FEntrada; }
    TSaidaMidi& MidiOutput1() { return *FSaida; }
    const std::filesystem::path& ArquivoIni() const { return FOpcoes.ArquivoIni; }

private:
    void Midi_on();
    void Midi_off();
    // What the dialog shows goes back to the stored devices (those that exist).
    void EscolherOsGuardados();
    // The product name of device i of a list: as last shown, or asked of the device.
    static std::string NomeNaLista(TDispositivoMidi& d, const std::vector<std::string>& nomes, int i);
    void SoarNota(int nota, int velocidade);  // throws TErroMidi
    long long IndiceDaSaida(const TConfiguracaoMidi& c);
    void MostrarAvisos();  // the devices' notes, into the dialog
    void Avisar(const std::string& texto);
    void DefinirPrevisao(bool ligada);
    void AgendarTeclado();
    template <class F> void Protegido(F&& passo);

    TLadoCalculadora& FCalc;
    TOpcoesMidi FOpcoes;
    QObject FContexto;  // target of the input's queued deliveries; dies after the devices
    std::unique_ptr<TEntradaMidi> FEntrada;
    std::unique_ptr<TSaidaMidi> FSaida;
    QPointer<TMidiConf> FDialogo;

    std::uint8_t FUltimaNota = 60;
    // The settings in force, as stored in the settings file.
    bool FMidiLigado = false;
    int FVolume = 64;
    int FIndiceEntrada = 0;
    int FIndiceSaida = 0;
    // What the dialog shows: the stored settings until the user changes them
    // there.  OK, "On" and "Off" store it; the next activation shows the
    // stored devices again.
    TEscolhaMidi FEscolha;
    std::vector<std::string> FNomesEntrada, FNomesSaida;  // the dialog's lists
    bool FPrevisao = false;
    bool FIniAusente = false;  // the settings file could not be created: run on the defaults

    // A line being played or a message being shown holds back the MIDI
    // keyboard and the activation events until it is over, as if the thread
    // were blocked, and keeps the calculator from being re-entered.
    bool FTocando = false;
    int FAvisando = 0;
    bool FDrenando = false;
    bool FTecladoPendente = false;
    std::optional<bool> FAtivacaoPendente;
};
