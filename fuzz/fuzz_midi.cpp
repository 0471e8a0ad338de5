// Fuzz target: whatever a MIDI keyboard sends, and whatever text the play
// buttons find on the display lines, through the MIDI layer over recording
// stand-ins of the devices.
//
// Input: the first byte is the volume written in the settings file (0..255,
// so out-of-range volumes are met too); then steps, each picked by one byte:
//   0  a message of the next three bytes arrives from the keyboard and the
//      queue is drained
//   1  display line (next byte % 3 + 1) gets the next (next byte % 40) bytes
//   2  the play button of line (next byte % 3 + 1) is pressed
// Properties: nothing escapes as an exception; every message sent is a
// note-on of channel 1 with data bytes 0..127; the keys the calculator gets
// are note keys, one per note-on of channel 1 received, in their order.
#include <QApplication>
#include <QDir>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/Verificar.h"
#include "midi/ControleMidi.h"
#include "midi/DispositivosFalsos.h"

namespace {

class TLadoGravado : public TLadoCalculadora {
public:
    std::array<std::string, 5> Linhas;
    std::vector<CodigoTecla> Teclas;
    void TeclaProc(CodigoTecla t) override { Teclas.push_back(t); }
    std::string Linha(int i) const override { return i >= 0 && i < 5 ? Linhas[static_cast<std::size_t>(i)] : ""; }
    void AtivarBotoes(const std::string&, int) override {}
    void DesativarBotoes() override {}
};

std::filesystem::path Pasta;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char nome[] = "fuzz_midi";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication aplicacao(argc, argv);
    Pasta = std::filesystem::path(QDir::tempPath().toStdString()) /
            ("quiral-fuzz-midi-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(Pasta);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (Pasta.empty()) LLVMFuzzerInitialize(nullptr, nullptr);
    if (tamanho == 0 || tamanho > 1024) return 0;
    const std::filesystem::path ini = Pasta / "qrl2k1.ini";
    {
        std::ofstream f(ini, std::ios::binary | std::ios::trunc);
        f << "[midi]\r\nstate=on\r\nentrada=0\r\nsaida=0\r\nvolume=" << int(dados[0]) << "\r\n";
    }
    auto diario = std::make_shared<std::vector<std::string>>();
    auto entrada = std::make_unique<falso::TEntradaFalsa>("entrada", std::vector<std::string>{"Teclado"}, diario);
    auto saida = std::make_unique<falso::TSaidaFalsa>("saida", std::vector<std::string>{"Sintetizador"}, diario);
    falso::TEntradaFalsa* e = entrada.get();
    falso::TSaidaFalsa* s = saida.get();
    TLadoGravado lado;
    std::vector<std::string> mensagens;
    TOpcoesMidi o;
    o.ArquivoIni = ini;
    o.Mensagem = [&](const std::string& m) { mensagens.push_back(m); };
    o.Esperar = [](int) {};
    o.PrevisaoTeclas = [](bool) {};
    std::vector<int> esperadas;  // note keys owed for the note-ons of channel 1 received
    std::vector<std::array<std::uint8_t, 3>> enviadas;
    {
        TMidi midi(lado, std::move(entrada), std::move(saida), std::move(o));
        midi.ini_Existe();
        midi.ini_Ler();
        midi.Ativar();
        for (std::size_t i = 1; i < tamanho; ++i) {
            auto proximo = [&]() -> std::uint8_t { return ++i < tamanho ? dados[i] : 0; };
            switch (dados[i] % 3) {
                case 0: {
                    const std::uint8_t st = proximo(), d1 = proximo(), d2 = proximo();
                    if (e->Iniciada && st == 0x90) esperadas.push_back(d1 % 12);
                    if (e->Iniciada) e->Fila.push_back(TEventoMidi{st, d1, d2, 0.0});
                    midi.TecladoMidi();
                    break;
                }
                case 1: {
                    const int linha = proximo() % 3 + 1;
                    const std::size_t n = proximo() % 40;
                    std::string t;
                    for (std::size_t k = 0; k < n; ++k) t += static_cast<char>(proximo());
                    lado.Linhas[static_cast<std::size_t>(linha)] = t;
                    break;
                }
                default: midi.TocarLinha(proximo() % 3 + 1); break;
            }
        }
        enviadas = s->Enviadas;  // the devices go with the service
    }
    for (const auto& m : enviadas) {
        Verificar(m[0] == 0x90, "mensagem enviada que nao e note-on do canal 1: " + std::to_string(m[0]));
        Verificar(m[1] <= 127 && m[2] <= 127,
                  "byte de dados acima de 127: " + std::to_string(m[1]) + " " + std::to_string(m[2]));
    }
    // Each key matches a note-on received, in order (a note-on of velocity 0
    // may be dropped: keyboards end their notes with it).
    std::size_t k = 0;
    for (const CodigoTecla& t : lado.Teclas) {
        Verificar(!t.Estendida, "tecla estendida vinda do teclado MIDI");
        const int p = t.Codigo >= '0' && t.Codigo <= '9' ? t.Codigo - '0' : t.Codigo == 'A' ? 10 : t.Codigo == 'B' ? 11 : -1;
        Verificar(p >= 0, "tecla que nao e nota vinda do teclado MIDI: " + std::to_string(t.Codigo));
        while (k < esperadas.size() && esperadas[k] != p) ++k;
        Verificar(k < esperadas.size(), "tecla sem note-on correspondente, ou fora de ordem");
        ++k;
    }
    return 0;
}
