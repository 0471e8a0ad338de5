#include "som/SaidaSintetizador.h"

TSaidaSintetizador::TSaidaSintetizador(std::filesystem::path soundFont,
                                       std::function<void(const std::string&)> aoAvisar, bool comAudio)
    : FSoundFont(std::move(soundFont)), FAoAvisar(std::move(aoAvisar)), FComAudio(comAudio) {
    // A missing SoundFont is known at once (a stat, no loading), so the
    // dialog can list the device as unavailable before it is ever opened.
    std::error_code ec;
    if (!std::filesystem::exists(FSoundFont, ec))
        FErroSoundFont = "o arquivo SoundFont \"" + FSoundFont.string() + "\" não foi encontrado";
}

TSaidaSintetizador::~TSaidaSintetizador() {
    {
        std::lock_guard<std::mutex> g(FMutex);
        FParar = true;
    }
    FMudou.notify_all();
    if (FFio.joinable()) FFio.join();
}

void TSaidaSintetizador::SelecionarNome(const std::string& nome) {
    if (nome != NomeSintetizadorInterno)
        throw TErroMidi("O dispositivo MIDI \"" + nome +
                        "\" não foi encontrado. Escolha outro em Midi > Configuração.");
    FSelecionado = true;
}

std::string TSaidaSintetizador::ProdutoNome() const {
    return FSelecionado ? NomeSintetizadorInterno : std::string();
}

void TSaidaSintetizador::Abrir() {
    if (!FSelecionado) return;
    FAberto = true;
    {
        std::lock_guard<std::mutex> g(FMutex);
        FQuerAudio = FComAudio;
        ++FPedido;
    }
    if (!FFio.joinable()) FFio = std::thread([this] { Trabalhar(); });
    FMudou.notify_all();
}

void TSaidaSintetizador::Fechar() {
    if (!FAberto) return;
    FAberto = false;
    {
        std::lock_guard<std::mutex> g(FMutex);
        FQuerAudio = false;
        ++FPedido;
    }
    FMudou.notify_all();
}

void TSaidaSintetizador::Aguardar() {
    std::unique_lock<std::mutex> g(FMutex);
    FMudou.wait(g, [this] { return FAtendido == FPedido; });
}

bool TSaidaSintetizador::Soando() {
    Aguardar();
    std::lock_guard<std::mutex> g(FMutex);
    return FSoando;
}

std::string TSaidaSintetizador::Aviso() const {
    std::lock_guard<std::mutex> g(FMutex);
    const std::string& e = !FErroSoundFont.empty() ? FErroSoundFont : FErroAudio;
    if (e.empty()) return {};
    return std::string(NomeSintetizadorInterno) + " indisponível: " + e + ".";
}

void TSaidaSintetizador::EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) {
    if (!FAberto) throw TErroMidi("O sintetizador interno está fechado: a nota não pôde ser tocada.");
    // The first note may come while the SoundFont is still loading.
    Aguardar();
    std::lock_guard<std::mutex> g(FMutex);
    // Without a SoundFont or an audio device the note goes nowhere; that
    // was told once already.
    if (FSintetizador && (FSoando || !FComAudio)) FSintetizador->Enviar(status, dado1, dado2);
}

void TSaidaSintetizador::Avisar(std::string& guardado, const std::string& texto) {
    // Runs with the mutex held; each problem is told once, not at every
    // activation of the program.
    if (guardado == texto) return;
    guardado = texto;
    if (FAoAvisar && !texto.empty()) FAoAvisar(std::string(NomeSintetizadorInterno) + " indisponível: " + texto);
}

void TSaidaSintetizador::Trabalhar() {
    std::unique_lock<std::mutex> g(FMutex);
    for (;;) {
        FMudou.wait(g, [this] { return FParar || FAtendido != FPedido; });
        if (FParar) break;
        const unsigned pedido = FPedido;
        const bool querAudio = FQuerAudio;
        const bool carregar = !FCarregou;
        FCarregou = true;
        // The slow work runs unlocked, so that the dialog can ask for
        // Aviso() meanwhile; requests made meanwhile are done next round.
        g.unlock();
        std::string erroSoundFont, erroAudio;
        if (carregar) {
            try {
                auto s = std::make_unique<TSintetizador>(FSoundFont);
                std::lock_guard<std::mutex> l(FMutex);
                FSintetizador = std::move(s);
            } catch (const std::exception& e) {
                erroSoundFont = e.what();
            }
        }
        // Only this thread sets FSintetizador, so it may read it unlocked.
        bool soando = FSintetizador && FSintetizador->AudioAberto();
        if (FSintetizador && querAudio && !soando) {
            try {
                FSintetizador->AbrirAudio();
                soando = true;
            } catch (const std::exception& e) {
                erroAudio = e.what();
            }
        } else if (FSintetizador && !querAudio && soando) {
            // The last note stops with the device, as a port's would.
            FSintetizador->SoltarTudo();
            FSintetizador->FecharAudio();
            soando = false;
        }
        g.lock();
        FSoando = soando;
        if (carregar) {
            FErroSoundFont.clear();
            Avisar(FErroSoundFont, erroSoundFont);
        }
        if (querAudio && FSintetizador) Avisar(FErroAudio, erroAudio);
        FAtendido = pedido;
        FMudou.notify_all();
    }
    g.unlock();
    if (FSintetizador) FSintetizador->FecharAudio();
}
