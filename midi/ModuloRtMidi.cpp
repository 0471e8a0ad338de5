// The RtMidi devices, built as the module quiral-rtmidi.so and opened by
// the program the first time it makes its MIDI devices (ModuloRtMidi.h).
#include "midi/ModuloRtMidi.h"

#include "midi/TextosMidi.h"

#include <RtMidi.h>
#include <atomic>
#include <deque>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

const char* const NaoEnviada = QT_TRANSLATE_NOOP("Midi", "Não foi possível enviar a nota ao dispositivo MIDI: ");
const char* const SemServico =
    QT_TRANSLATE_NOOP("Midi", "o serviço MIDI não respondeu ({1}): as portas MIDI ficam indisponíveis");

// What both kinds share: the device names as they were when the component
// was made (indexes and names must stay paired while the system's own
// numbering may shift as devices come and go), the selection, and RtMidi's
// error reports caught as text instead of exceptions from inside the driver.
template <class Base, class Rt>
class TRtMidiBase : public Base {
public:
    TRtMidiBase(std::unique_ptr<Rt> rt, TFormatarTexto formatar) : Rt_(std::move(rt)), Formatar_(formatar) {
        Rt_->setErrorCallback(&TRtMidiBase::AoErro, this);
        const unsigned n = Rt_->getPortCount();
        for (unsigned i = 0; i < n; ++i) Nomes_.push_back(Rt_->getPortName(i));
    }

    int Quantidade() const override { return static_cast<int>(Nomes_.size()); }
    void SelecionarIndice(int i) override { Sel_ = (i >= 0 && i < Quantidade()) ? i : -1; }
    void SelecionarNome(const std::string& nome) override {
        for (int i = 0; i < Quantidade(); ++i)
            if (Nomes_[static_cast<std::size_t>(i)] == nome) {
                Sel_ = i;
                return;
            }
        throw TErroMidi(NaoEncontrado(Formatar_, nome));
    }
    std::string ProdutoNome() const override {
        return Sel_ >= 0 ? Nomes_[static_cast<std::size_t>(Sel_)] : std::string();
    }
    bool Aberto() const override { return Rt_->isPortOpen(); }
    void Fechar() override {
        if (Rt_->isPortOpen()) Rt_->closePort();
    }

protected:
    // Opens the selected device where the system numbers it now; a device
    // that went away or is busy simply stays closed.
    void AbrirPorta(const std::string& nomePorta) {
        Fechar();
        if (Sel_ < 0) return;
        const std::string& nome = Nomes_[static_cast<std::size_t>(Sel_)];
        try {
            const unsigned n = Rt_->getPortCount();
            for (unsigned i = 0; i < n; ++i)
                if (Rt_->getPortName(i) == nome) {
                    Rt_->openPort(i, nomePorta);
                    return;
                }
        } catch (const RtMidiError&) {
        }
    }
    std::string TomarErro() {
        std::lock_guard<std::mutex> g(MutexErro_);
        std::string e;
        e.swap(Erro_);
        return e;
    }

    std::unique_ptr<Rt> Rt_;

private:
    static void AoErro(RtMidiError::Type tipo, const std::string& texto, void* dados) {
        if (tipo == RtMidiError::WARNING || tipo == RtMidiError::DEBUG_WARNING) return;
        auto* self = static_cast<TRtMidiBase*>(dados);
        std::lock_guard<std::mutex> g(self->MutexErro_);
        self->Erro_ = texto;
    }

    TFormatarTexto Formatar_;
    std::vector<std::string> Nomes_;
    int Sel_ = -1;
    std::mutex MutexErro_;
    std::string Erro_;
};

class TEntradaRtMidi : public TRtMidiBase<TEntradaMidi, RtMidiIn> {
public:
    TEntradaRtMidi(std::unique_ptr<RtMidiIn> rt, TFormatarTexto formatar) : TRtMidiBase(std::move(rt), formatar) {
        Rt_->setCallback(&TEntradaRtMidi::AoReceber, this);
    }
    ~TEntradaRtMidi() override {
        // Closing joins the driver's thread, so no callback outlives us.
        Fechar();
        Rt_->cancelCallback();
    }
    void Abrir() override {
        Entregando_ = false;
        AbrirPorta("Quiral entrada");
    }
    void Iniciar() override { Entregando_ = Rt_->isPortOpen(); }
    void Fechar() override {
        Entregando_ = false;
        TRtMidiBase::Fechar();
    }
    std::optional<TEventoMidi> ProximoEvento() override {
        std::lock_guard<std::mutex> g(MutexFila_);
        if (Fila_.empty()) return std::nullopt;
        TEventoMidi e = Fila_.front();
        Fila_.pop_front();
        return e;
    }

private:
    // Runs on the driver's thread.
    static void AoReceber(double tempo, std::vector<unsigned char>* msg, void* dados) {
        auto* self = static_cast<TEntradaRtMidi*>(dados);
        if (!self->Entregando_ || !msg || msg->empty()) return;
        TEventoMidi e;
        e.Status = (*msg)[0];
        e.Dado1 = msg->size() > 1 ? (*msg)[1] : 0;
        e.Dado2 = msg->size() > 2 ? (*msg)[2] : 0;
        e.Tempo = tempo;
        {
            std::lock_guard<std::mutex> g(self->MutexFila_);
            // A stalled consumer must not grow the queue without end.
            if (self->Fila_.size() >= 4096) self->Fila_.pop_front();
            self->Fila_.push_back(e);
        }
        if (self->AoChegar) self->AoChegar();
    }

    std::atomic<bool> Entregando_{false};
    std::mutex MutexFila_;
    std::deque<TEventoMidi> Fila_;
};

class TSaidaRtMidi : public TRtMidiBase<TSaidaMidi, RtMidiOut> {
public:
    using TRtMidiBase::TRtMidiBase;
    ~TSaidaRtMidi() override { Fechar(); }
    void Abrir() override { AbrirPorta("Quiral saída"); }
    void EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) override {
        if (!Rt_->isPortOpen())
            throw TErroMidi(TextoMidi(QT_TRANSLATE_NOOP("Midi", "A saída MIDI não está aberta: a nota não pôde ser enviada. "
                                                                "Verifique o dispositivo em Midi > Configuração.")));
        const unsigned char m[3] = {status, dado1, dado2};
        TomarErro();
        try {
            Rt_->sendMessage(m, 3);
        } catch (const RtMidiError& e) {
            throw TErroMidi(TextoMidi(NaoEnviada) + e.getMessage());
        }
        if (std::string e = TomarErro(); !e.empty())
            throw TErroMidi(TextoMidi(NaoEnviada) + e);
    }
};

}  // namespace

extern "C" void quiral_rtmidi_criar_v1(const std::string& nomeCliente, TFormatarTexto formatar, TDispositivosMidi& d) {
    // Without the sequencer device ALSA and RtMidi would print their own
    // complaints before failing; say it once, in our words.
    if (::access("/dev/snd/seq", R_OK | W_OK) != 0) {
        d.Aviso = TextoMidi(QT_TRANSLATE_NOOP("Midi", "sem o sequenciador ALSA (/dev/snd/seq): as portas MIDI ficam indisponíveis"));
        return;
    }
    try {
        d.Entrada = std::make_unique<TEntradaRtMidi>(std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, nomeCliente), formatar);
        d.Saida = std::make_unique<TSaidaRtMidi>(std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, nomeCliente), formatar);
    } catch (const RtMidiError& e) {
        d.Entrada.reset();
        d.Saida.reset();
        d.Aviso = formatar(TextoMidi(SemServico), {e.getMessage()});
    } catch (const std::exception& e) {
        d.Entrada.reset();
        d.Saida.reset();
        d.Aviso = formatar(TextoMidi(SemServico), {e.what()});
    }
}
