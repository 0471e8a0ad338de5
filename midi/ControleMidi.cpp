#include "midi/ControleMidi.h"

#include "midi/TextosMidi.h"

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

// Only an existing device counts: an index that no device has is "none" (-1).
int IndiceExistente(long long i, int quantidade) { return i >= 0 && i < quantidade ? static_cast<int>(i) : -1; }

}  // namespace

TMidi::TMidi(TLadoCalculadora& calc, std::unique_ptr<TEntradaMidi> entrada,
             std::unique_ptr<TSaidaMidi> saida, TOpcoesMidi opcoes)
    : FCalc(calc), FOpcoes(std::move(opcoes)), FEntrada(std::move(entrada)), FSaida(std::move(saida)) {
    if (!FOpcoes.Esperar) FOpcoes.Esperar = EsperarSemEntrada;
    FDialogo = new TMidiConf(FOpcoes.JanelaPrincipal);
    FDialogo->setWindowFlag(Qt::Dialog);
    FDialogo->AoClicarOk = [this] { BitBtn1Click(); };
    FDialogo->AoMudarDispositivo = [this] { EntradaMidiChange(); };
    FDialogo->AoMostrarEntrada = [this](int i) { FEscolha.Entrada = i; };
    FDialogo->AoMostrarSaida = [this](int i) { FEscolha.Saida = i; };
    FDialogo->AoMostrarVolume = [this](int v) { FEscolha.Volume = v; };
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
    if (!m.Erro.empty()) throw TErroMidi(m.Erro + TextoMidi(QT_TRANSLATE_NOOP("Midi", ": a execução da linha parou.")));
}

void TMidi::TocarLinha(int linha) {
    if (FTocando) return;
    // A line with nothing to play plays nothing; its button is off anyway.
    static constexpr int LinhaDoVisor[] = {Entrada, Expressao, Resultado};
    if (linha >= 1 && linha <= 3 && FMidiLigado)
        Protegido([&] { TocarConjunto(TextoParaTocar(linha, FCalc.Linha(LinhaDoVisor[linha - 1]))); });
    // What arrived meanwhile is handled now, in arrival order.
    if (FAtivacaoPendente) {
        const bool ativar = *FAtivacaoPendente;
        FAtivacaoPendente.reset();
        ativar ? Ativar() : Desativar();
    }
    if (FTecladoPendente) AgendarTeclado();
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

void TMidi::Ligar() {
    if (FIndiceSaida == -1) return;
    Midi_on();
    Protegido([&] { ini_Escrever(); });
}

void TMidi::Desligar() {
    Midi_off();
    Protegido([&] { ini_Escrever(); });
}

void TMidi::Configurar() {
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

std::string TMidi::NomeNaLista(TDispositivoMidi& d, const std::vector<std::string>& nomes, int i) {
    if (i < static_cast<int>(nomes.size())) return nomes[static_cast<std::size_t>(i)];
    // Not shown yet (no activation so far): nothing is open to disturb.
    d.SelecionarIndice(i);
    return d.ProdutoNome();
}

void TMidi::EscolherOsGuardados() {
    // An index that no device has shows as no entry.
    FEscolha.Entrada = IndiceExistente(FIndiceEntrada, FEntrada->Quantidade());
    FEscolha.Saida = IndiceExistente(FIndiceSaida, FSaida->Quantidade());
}

void TMidi::OpenDevs() {
    // Each side on its own: the built-in synthesizer sounds on a machine
    // without any MIDI keyboard, and a keyboard enters notes with no output.
    // The devices are chosen by name, as the lists show them.
    const bool entrada = FEscolha.Entrada >= 0;
    const bool saida = FEscolha.Saida >= 0;
    if (entrada) FEntrada->SelecionarNome(NomeNaLista(*FEntrada, FNomesEntrada, FEscolha.Entrada));
    if (saida) FSaida->SelecionarNome(NomeNaLista(*FSaida, FNomesSaida, FEscolha.Saida));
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

void TMidi::Ativar() {
    if (FTocando) {
        FAtivacaoPendente = true;
        return;
    }
    FNomesEntrada.clear();
    FNomesSaida.clear();
    FDialogo->MostrarDispositivos({}, -1, {}, -1);
    EscolherOsGuardados();
    MostrarAvisos();
    if (FEntrada->Quantidade() == 0 && FSaida->Quantidade() == 0) return;
    // The names are taken again at every activation, as the lists show them.
    for (int i = 0; i < FEntrada->Quantidade(); ++i) {
        FEntrada->SelecionarIndice(i);
        FNomesEntrada.push_back(FEntrada->ProdutoNome());
    }
    for (int i = 0; i < FSaida->Quantidade(); ++i) {
        FSaida->SelecionarIndice(i);
        FNomesSaida.push_back(FSaida->ProdutoNome());
    }
    FDialogo->MostrarDispositivos(FNomesEntrada, FEscolha.Entrada, FNomesSaida, FEscolha.Saida);
    // A device that cannot be found is reported, but typing on the computer
    // keyboard must not depend on it.
    if (FIndiceEntrada >= 0 || FIndiceSaida >= 0) Protegido([&] { OpenDevs(); });
    DefinirPrevisao(true);
}

void TMidi::Desativar() {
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
    FIndiceEntrada = IndiceExistente(c.IndiceEntrada, FEntrada->Quantidade());
    FIndiceSaida = IndiceExistente(IndiceDaSaida(c), FSaida->Quantidade());
    // Only the output sounds: a machine without a MIDI keyboard plays all the same.
    if (FIndiceSaida == -1) Midi_off();
    FVolume = static_cast<int>(c.Volume);
    // Until the user changes them in the dialog, "On" and "Off" store these
    // again, whether or not the dialog's lists were ever filled.
    EscolherOsGuardados();
    FEscolha.Volume = static_cast<int>(std::clamp<long long>(c.Volume, 0, 127));
    FDialogo->MostrarVolume(FEscolha.Volume);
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
    c.IndiceEntrada = FEscolha.Entrada;
    c.IndiceSaida = FEscolha.Saida;
    c.NomeSaida = FEscolha.Saida >= 0 ? NomeNaLista(*FSaida, FNomesSaida, FEscolha.Saida) : std::string();
    c.Volume = FEscolha.Volume;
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
    // Closed and reopened as on a switch of applications: the lists show
    // what was stored, and those devices open.
    Desativar();
    Ativar();
}

void TMidi::EntradaMidiChange() {
    if (FIndiceEntrada == -1 && FIndiceSaida == -1) return;
    Protegido([&] {
        CloseDevs();
        OpenDevs();
    });
}
