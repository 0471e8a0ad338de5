#include "midi/Midi.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QVariant>
#include <QWidget>
#include <iostream>

#include "calculator/Processador.h"
#include "midi/DispositivosRtMidi.h"
#include "midi/SaidaCombinada.h"
#include "som/SaidaSintetizador.h"

void TLadoCalculadoraReal::TeclaProc(CodigoTecla tecla) { Calc.TeclaProc(tecla); }
std::string TLadoCalculadoraReal::Linha(int indice) const {
    return Calc.Linhas[static_cast<std::size_t>(indice)];
}
void TLadoCalculadoraReal::AtivarBotoes(const std::string& texto, int botao) {
    Calc.AtivarBotoes(texto, botao);
}
void TLadoCalculadoraReal::DesativarBotoes() { Calc.DesativarBotoes(); }

namespace {

// The service owns its view of the calculator, which must exist before TMidi.
struct TLadoProprio {
    TLadoCalculadoraReal Lado;
};

class TServicoMidiReal : private TLadoProprio, public TMidi {
public:
    TServicoMidiReal(TCalculadora& calc, TDispositivosMidi d, TOpcoesMidi o)
        : TLadoProprio{TLadoCalculadoraReal(calc)},
          TMidi(Lado, std::move(d.Entrada), std::move(d.Saida), std::move(o)) {}
};

bool PodeMostrarJanelas() {
    const QString p = QGuiApplication::platformName();
    return !p.isEmpty() && p != QLatin1String("offscreen") && p != QLatin1String("minimal");
}

}  // namespace

std::unique_ptr<TServicoMidi> CriarServicoMidi(TCalculadora& calc, QWidget* janelaPrincipal) {
    TDispositivosMidi d = CriarDispositivosRtMidi();
    if (!d.Aviso.empty()) std::cerr << "quiral: " << d.Aviso << '\n';
    // The built-in synthesizer is output device 0, ahead of the system's
    // ports.  Making it costs nothing: its SoundFont loads on its own thread
    // when it is first opened, after the window is up.  Its problems (no
    // SoundFont, no audio device) are told here once, from that thread, and
    // stay in the MIDI dialog.
    auto sintetizador = std::make_unique<TSaidaSintetizador>(SoundFontPadrao(), [](const std::string& aviso) {
        std::cerr << ("quiral: " + aviso + "\n") << std::flush;
    });
    d.Saida = std::make_unique<TSaidaCombinada>(std::move(sintetizador), std::move(d.Saida));

    TOpcoesMidi o;
    o.ArquivoIni = CaminhoDoIni();
    o.JanelaPrincipal = janelaPrincipal;
    QPointer<QWidget> janela(janelaPrincipal);
    o.Mensagem = [janela](const std::string& texto) {
        std::cerr << "quiral: " << texto << '\n';
        if (PodeMostrarJanelas())
            QMessageBox::warning(janela.data(), QStringLiteral("QRL"), QString::fromStdString(texto));
    };
    o.PrevisaoTeclas = [janela](bool ligada) {
        if (janela) janela->setProperty("previsaoTeclas", ligada);
    };

    auto servico = std::make_unique<TServicoMidiReal>(calc, std::move(d), std::move(o));
    servico->ini_Existe();
    servico->ini_Ler();  // TErroConfiguracao goes to the caller
    return servico;
}

void VerificarConfiguracaoMidi() {
    const std::filesystem::path arquivo = CaminhoDoIni();
    std::error_code ec;
    // A missing file is made later with the defaults; one that cannot even
    // be looked at is reported by the reading.
    if (std::filesystem::exists(arquivo, ec) || ec) LerIni(arquivo);
}
