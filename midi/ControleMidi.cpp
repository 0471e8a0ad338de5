#include "midi/ControleMidi.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "som/Melodia.h"

namespace {

// The pause between played notes: the window keeps repainting and timers run,
// while clicks and keys wait until the line has been played.
void EsperarSemEntrada(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

TMidi::TMidi(TLadoCalculadora& calc, std::unique_ptr<TEntradaMidi> entrada,
             std::unique_ptr<TSaidaMidi> saida, TOpcoesMidi opcoes)
    : FCalc(calc), FOpcoes(std::move(opcoes)), FEntrada(std::move(entrada)), FSaida(std::move(saida)) {
    if (!FOpcoes.Esperar) FOpcoes.Esperar = EsperarSemEntrada;
    FDialogo = new TMidiConf(FOpcoes.JanelaPrincipal);
    FDialogo->setWindowFlag(Qt::Dialog);
    FDialogo->AoClicarOk = [this] { BitBtn1Click(); };
    FDialogo->AoMudarDispositivo = [this] { EntradaMidiChange(); };
    // The driver's thread only queues; the draining happens on this thread.
    // Queued invocations whose context is gone are dropped by Qt.
    FEntrada->AoChegar = [this] { AgendarTeclado(); };
}

TMidi::~TMidi() {
    // Stop the driver thread before the queue's consumer goes.
    try {
        FEntrada->Fechar();
        FSaida->Fechar();
    } catch (...) {
    }
    delete FDialogo.data();
}

void TMidi::AgendarTeclado() {
    // Runs from the event loop: nothing may escape from it.
    QMetaObject::invokeMethod(
        &FContexto, [this] { Protegido([this] { TecladoMidi(); }); }, Qt::QueuedConnection);
}

void TMidi::Avisar(const std::string& texto) {
    ++FAvisando;
    if (FOpcoes.Mensagem) FOpcoes.Mensagem(texto);
    --FAvisando;
    if (FAvisando == 0 && FTecladoPendente) AgendarTeclado();
}

// Every handler reports a device or file error to the user and stops there;
// nothing of it may escape into the event loop.
template <class F>
void TMidi::Protegido(F&& passo) {
    try {
        passo();
    } catch (const std::exception& e) {
        Avisar(e.what());
    }
}

void TMidi::DefinirPrevisao(bool ligada) {
    FPrevisao = ligada;
    if (FOpcoes.PrevisaoTeclas) FOpcoes.PrevisaoTeclas(ligada);
}

// ---------------------------------------------------------------------------
// Sounding notes

void TMidi::SoarNota(int nota, int velocidade) {
    if (!FMidiLigado) return;
    // One note at a time: end the previous one first.
    FSaida->EnviarCurta(NotaLigada, FUltimaNota, 0);
    const std::uint8_t n = DadoMidi(nota);
    FSaida->EnviarCurta(NotaLigada, n, DadoMidi(velocidade));
    FUltimaNota = n;
}

void TMidi::Tocar(int nota, int velocidade) {
    // A failed echo is reported, but the key is still entered: losing the
    // user's note over a device problem would be worse than a silent note.
    Protegido([&] { SoarNota(nota, velocidade); });
}

void TMidi::TocarConjunto(std::string texto) {
    const TMelodia m = LerMelodia(texto);
    FTocando = true;
    try {
        for (int nota : m.Notas) {
            SoarNota(nota, FVolume);
            FOpcoes.Esperar(PausaEntreNotas);
        }
    } catch (...) {
        FTocando = false;
        throw;
    }
    FTocando = false;
    if (!m.Erro.empty()) throw TErroMidi(m.Erro + ": a execução da linha parou.");
}

void TMidi::TocarLinha(int linha) {
    if (FTocando) return;
    Protegido([&] {
        switch (linha) {
        case 1: t_Visor1Click(); break;
        case 2: t_Visor2Click(); break;
        case 3: t_Visor3Click(); break;
        default: break;
        }
    });
    // What arrived meanwhile is handled now, in arrival order.
    if (FAtivacaoPendente) {
        const bool ativar = *FAtivacaoPendente;
        FAtivacaoPendente.reset();
        ativar ? IniciarMidi() : FecharMidi();
    }
    if (FTecladoPendente) AgendarTeclado();
}

void TMidi::t_Visor1Click() {
    if (FMidiLigado) TocarConjunto(TextoParaTocar(1, FCalc.Linha(Entrada)));
}

void TMidi::t_Visor2Click() {
    // A line with nothing to play plays nothing; its button is off anyway.
    if (FMidiLigado) TocarConjunto(TextoParaTocar(2, FCalc.Linha(Expressao)));
}

void TMidi::t_Visor3Click() {
    if (FMidiLigado) TocarConjunto(TextoParaTocar(3, FCalc.Linha(Resultado)));
}

// ---------------------------------------------------------------------------
// The MIDI keyboard

void TMidi::TecladoMidi() {
    if (FTocando || FAvisando > 0 || FDrenando) {
        FTecladoPendente = true;
        return;
    }
    FTecladoPendente = false;
    FDrenando = true;
    try {
        while (auto e = FEntrada->ProximoEvento()) {
            // Note-on on channel 1 only.  Velocity 0 is how most keyboards
            // end a note: it must not enter the note a second time.
            if (e->Status != NotaLigada || e->Dado2 == 0) continue;
            const int p = e->Dado1 % 12;
            FCalc.TeclaProc(CodigoTecla{static_cast<unsigned char>(p < 10 ? '0' + p : 'A' + p - 10), false});
        }
    } catch (...) {
        FDrenando = false;
        throw;
    }
    FDrenando = false;
}

// ---------------------------------------------------------------------------
// Menu "Midi"

void TMidi::Midi_on() {
    FMidiLigado = true;
    FCalc.AtivarBotoes(FCalc.Linha(Entrada), 1);
    FCalc.AtivarBotoes(FCalc.Linha(Expressao), 2);
    FCalc.AtivarBotoes(FCalc.Linha(Resultado), 3);
}

void TMidi::Midi_off() {
    FMidiLigado = false;
    FCalc.DesativarBotoes();
}

void TMidi::On1Click() {
    if (FIndiceSaida == -1) return;
    Midi_on();
    Protegido([&] { ini_Escrever(); });
}

void TMidi::Off1Click() {
    Midi_off();
    Protegido([&] { ini_Escrever(); });
}

void TMidi::ConfiguraoMidi1Click() {
    MostrarAvisos();
    FDialogo->MostrarNoCentro();
}

void TMidi::MostrarAvisos() {
    std::string a = FEntrada->Aviso();
    const std::string b = FSaida->Aviso();
    if (!a.empty() && !b.empty()) a += '\n';
    FDialogo->DefinirAviso(QString::fromStdString(a + b));
}

// ---------------------------------------------------------------------------
// Devices

void TMidi::OpenDevs() {
    // Each side on its own: the built-in synthesizer sounds on a machine
    // without any MIDI keyboard, and a keyboard enters notes with no output.
    const bool entrada = FDialogo->EntradaMidi->currentIndex() >= 0;
    const bool saida = FDialogo->SaidaMidi->currentIndex() >= 0;
    if (entrada) FEntrada->SelecionarNome(FDialogo->EntradaMidi->currentText().toStdString());
    if (saida) FSaida->SelecionarNome(FDialogo->SaidaMidi->currentText().toStdString());
    if (entrada) {
        FEntrada->Abrir();
        FEntrada->Iniciar();
    }
    if (saida) FSaida->Abrir();
}

void TMidi::CloseDevs() {
    FEntrada->Fechar();
    FSaida->Fechar();
}

void TMidi::IniciarMidi() {
    if (FTocando) {
        FAtivacaoPendente = true;
        return;
    }
    auto& d = *FDialogo;
    d.EntradaMidi->clear();
    d.SaidaMidi->clear();
    MostrarAvisos();
    if (FEntrada->Quantidade() == 0 && FSaida->Quantidade() == 0) return;
    for (int i = 0; i < FEntrada->Quantidade(); ++i) {
        FEntrada->SelecionarIndice(i);
        d.EntradaMidi->addItem(QString::fromStdString(FEntrada->ProdutoNome()));
    }
    d.EntradaMidi->setCurrentIndex(FIndiceEntrada);
    for (int i = 0; i < FSaida->Quantidade(); ++i) {
        FSaida->SelecionarIndice(i);
        d.SaidaMidi->addItem(QString::fromStdString(FSaida->ProdutoNome()));
    }
    d.SaidaMidi->setCurrentIndex(FIndiceSaida);
    // A device that cannot be found is reported, but typing on the computer
    // keyboard must not depend on it.
    if (FIndiceEntrada >= 0 || FIndiceSaida >= 0) Protegido([&] { OpenDevs(); });
    DefinirPrevisao(true);
}

void TMidi::FecharMidi() {
    if (FTocando) {
        FAtivacaoPendente = false;
        return;
    }
    Protegido([&] { CloseDevs(); });
    DefinirPrevisao(false);
}

// ---------------------------------------------------------------------------
// Settings file and dialog

void TMidi::ini_Existe() {
    try {
        CriarIniSeFaltar(FOpcoes.ArquivoIni);
    } catch (const TErroGravacao& e) {
        // Without a place to keep them the settings just do not persist;
        // the calculator still starts, on the defaults.
        FIniAusente = true;
        Avisar(e.what());
    }
}

void TMidi::ini_Ler() {
    const TConfiguracaoMidi c = FIniAusente ? TConfiguracaoMidi{} : LerIni(FOpcoes.ArquivoIni);
    c.Ligado ? Midi_on() : Midi_off();
    // Only an existing device counts; anything else is "none".
    auto indice = [](long long i, int quantidade) { return (i >= 0 && i < quantidade) ? static_cast<int>(i) : -1; };
    FIndiceEntrada = indice(c.IndiceEntrada, FEntrada->Quantidade());
    FIndiceSaida = indice(IndiceDaSaida(c), FSaida->Quantidade());
    // Only the output sounds: a machine without a MIDI keyboard plays all the same.
    if (FIndiceSaida == -1) Midi_off();
    FVolume = static_cast<int>(c.Volume);
    FDialogo->TrackBar1->setValue(static_cast<int>(std::clamp<long long>(c.Volume, 0, 127)));
}

long long TMidi::IndiceDaSaida(const TConfiguracaoMidi& c) {
    // Written before the program had devices of its own: the index counts
    // the system's ports, which now come after them.
    if (!c.NomeSaida) return c.IndiceSaida >= 0 ? c.IndiceSaida + FSaida->Internos() : c.IndiceSaida;
    // The same device, should the ports have been renumbered since.
    if (!c.NomeSaida->empty())
        for (int i = 0; i < FSaida->Quantidade(); ++i) {
            FSaida->SelecionarIndice(i);
            if (FSaida->ProdutoNome() == *c.NomeSaida) return i;
        }
    return c.IndiceSaida;
}

void TMidi::ini_Escrever() {
    TConfiguracaoMidi c;
    c.Ligado = FMidiLigado;
    c.IndiceEntrada = FDialogo->EntradaMidi->currentIndex();
    c.IndiceSaida = FDialogo->SaidaMidi->currentIndex();
    c.NomeSaida = c.IndiceSaida >= 0 ? FDialogo->SaidaMidi->currentText().toStdString() : std::string();
    c.Volume = FDialogo->TrackBar1->value();
    // The choice takes effect only once it is stored.
    EscreverIni(FOpcoes.ArquivoIni, c);
    FIniAusente = false;
    FIndiceEntrada = static_cast<int>(c.IndiceEntrada);
    FIndiceSaida = static_cast<int>(c.IndiceSaida);
    FVolume = static_cast<int>(c.Volume);
}

void TMidi::BitBtn1Click() {
    FDialogo->hide();
    bool gravado = false;
    Protegido([&] {
        ini_Escrever();
        gravado = true;
    });
    if (!gravado) return;
    FecharMidi();
    IniciarMidi();
}

void TMidi::EntradaMidiChange() {
    if (FIndiceEntrada == -1 && FIndiceSaida == -1) return;
    Protegido([&] {
        CloseDevs();
        OpenDevs();
    });
}
