#pragma once
// The two MIDI components of the main window, behind interfaces of our own
// so that the logic above them runs against a recording fake in the tests,
// and against the built-in synthesizer and the RtMidi ports in the program.
// They offer exactly what the calculator uses: the device count, selecting a
// device by index or by product name, its product name, open, start (input),
// close, the queue of incoming messages (input) and sending one short
// message (output).  No window and no Qt here: quiral-cli plays through the
// same interface.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

// An error that the MIDI components report (a product name that no device
// has, a message that cannot be sent).  what() is a message for the user.
class TErroMidi : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One incoming channel message: status, data 1, data 2 and when it came
// (seconds since the previous one, as the driver gives it).
struct TEventoMidi {
    std::uint8_t Status = 0;
    std::uint8_t Dado1 = 0;
    std::uint8_t Dado2 = 0;
    double Tempo = 0.0;
};

class TDispositivoMidi {
public:
    virtual ~TDispositivoMidi() = default;
    // Number of devices of this kind, taken once when the component is made,
    // so that indexes and names stay paired for the whole run.
    virtual int Quantidade() const = 0;
    // Selects device i (0-based); ProdutoNome then names it.
    virtual void SelecionarIndice(int i) = 0;
    // Selects the device with that product name; throws TErroMidi if none has it.
    virtual void SelecionarNome(const std::string& nome) = 0;
    // Product name of the selected device ("" when none is selected).
    virtual std::string ProdutoNome() const = 0;
    // Opens the selected device.  A failure (device busy, none selected)
    // leaves it closed and reports nothing.
    virtual void Abrir() = 0;
    // Closes the device if it is open.
    virtual void Fechar() = 0;
    virtual bool Aberto() const = 0;
    // Why a device of this component cannot sound or be heard ("" when all
    // is well), for the configuration dialog.  It may only be known after
    // Abrir; asking never waits for a device being opened.
    virtual std::string Aviso() const { return {}; }
};

class TEntradaMidi : public TDispositivoMidi {
public:
    // Begins delivering incoming messages to the queue.
    virtual void Iniciar() = 0;
    // Takes the oldest queued message, if any.  Safe to call while the
    // driver is still adding messages from its own thread.
    virtual std::optional<TEventoMidi> ProximoEvento() = 0;
    // Called after a message has been queued.  It may run on the driver's
    // thread: it must only arrange for the queue to be drained later on the
    // user-interface thread.  Set it before the first Iniciar.
    std::function<void()> AoChegar;
};

class TSaidaMidi : public TDispositivoMidi {
public:
    // Sends one three-byte message; throws TErroMidi when it cannot
    // (the device is closed, the driver refuses it).
    virtual void EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) = 0;
    // How many devices at the head of the list the program brings itself
    // (the built-in synthesizer) ahead of the system's ports.  Settings
    // written before there were any count the system's ports from 0.
    virtual int Internos() const { return 0; }
};
