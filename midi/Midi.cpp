#include "midi/Midi.h"

namespace {
// Placeholder until the devices are wired: MIDI absent.
class TServicoAusente : public TServicoMidi {
public:
    void Tocar(int, int) override {}
    int Volume() const override { return 64; }
    bool MidiLigado() const override { return false; }
    void Ligar() override {}
    void Desligar() override {}
    void Configurar() override {}
    void TocarLinha(int) override {}
    void Ativar() override {}
    void Desativar() override {}
};
}  // namespace

std::unique_ptr<TServicoMidi> CriarServicoMidi(TCalculadora&, QWidget*) {
    return std::make_unique<TServicoAusente>();
}
