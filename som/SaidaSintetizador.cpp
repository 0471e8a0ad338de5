#include "som/SaidaSintetizador.h"
#include "idiomas/Idiomas.h"

TSaidaSintetizador::TSaidaSintetizador(std::filesystem::path soundFont,
                                       std::function<void(const std::string&)> aoAvisar, bool comAudio,
                                       std::chrono::milliseconds esperaMaxima, TCarregar carregar)
    : C(std::make_shared<TComum>()), FEsperaMaxima(esperaMaxima) {
    C->SoundFont = std::move(soundFont);
    C->AoAvisar = std::move(aoAvisar);
    C->ComAudio = comAudio;
    C->Carregar = carregar ? std::move(carregar) : [](const std::filesystem::path& sf) {
        return std::make_unique<TSintetizador>(sf);
    };
    // A missing SoundFont is known at once (a stat, no loading), so the
    // dialog can list the device as unavailable before it is ever opened.
    std::error_code ec;
    if (!std::filesystem::exists(C->SoundFont, ec))
        C->ErroSoundFont = Formatar(Traduzir("o arquivo SoundFont \"{1}\" não foi encontrado"), {C->SoundFont.string()});
}

TSaidaSintetizador::~TSaidaSintetizador() {
    std::unique_lock<std::mutex> g(C->Mutex);
    C->Parar = true;
    C->Mudou.notify_all();
    if (!FFio.joinable()) return;
    // The program must be able to end even while a driver hangs.
    const bool terminou = C->Mudou.wait_for(g, FEsperaMaxima, [this] { return C->Terminou; });
    g.unlock();
    if (terminou) FFio.join();
    else FFio.detach();
}

void TSaidaSintetizador::SelecionarNome(const std::string& nome) {
    if (nome != NomeSintetizadorInterno)
        throw TErroMidi(Formatar(Traduzir("O dispositivo MIDI \"{1}\" não foi encontrado. Escolha outro em Midi > Configuração."), {nome}));
    FSelecionado = true;
}

std::string TSaidaSintetizador::ProdutoNome() const {
    return FSelecionado ? NomeSintetizadorInterno : std::string();
}

void TSaidaSintetizador::Pedir(bool querAudio) {
    {
        std::lock_guard<std::mutex> g(C->Mutex);
        if (C->Atendido == C->Pedido) C->PendenteDesde = std::chrono::steady_clock::now();
        C->QuerAudio = querAudio;
        ++C->Pedido;
    }
    C->Mudou.notify_all();
}

void TSaidaSintetizador::Abrir() {
    if (!FSelecionado) return;
    FAberto = true;
    Pedir(C->ComAudio);
    if (!FFio.joinable()) FFio = std::thread([c = C] { c->Trabalhar(); });
}

void TSaidaSintetizador::Fechar() {
    if (!FAberto) return;
    FAberto = false;
    Pedir(false);
}

void TSaidaSintetizador::Aguardar() {
    std::unique_lock<std::mutex> g(C->Mutex);
    C->Mudou.wait(g, [this] { return C->Atendido == C->Pedido; });
}

bool TSaidaSintetizador::Soando() {
    Aguardar();
    std::lock_guard<std::mutex> g(C->Mutex);
    return C->Soando;
}

std::string TSaidaSintetizador::Aviso() const {
    std::lock_guard<std::mutex> g(C->Mutex);
    const std::string& e = !C->ErroSoundFont.empty() ? C->ErroSoundFont
                         : !C->ErroAudio.empty()     ? C->ErroAudio
                                                     : C->ErroEspera;
    if (e.empty()) return {};
    return Formatar(Traduzir("Sintetizador interno indisponível: {1}."), {e});
}

void TSaidaSintetizador::EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) {
    if (!FAberto) throw TErroMidi(std::string(Traduzir("O sintetizador interno está fechado: a nota não pôde ser tocada.")));
    std::unique_lock<std::mutex> g(C->Mutex);
    // The first note may come while the SoundFont is still loading; past the
    // limit the thread is taken as stuck and the note goes nowhere.
    if (!C->Mudou.wait_until(g, C->PendenteDesde + FEsperaMaxima, [this] { return C->Atendido == C->Pedido; })) {
        const long long ms = FEsperaMaxima.count();
        const std::string limite = ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms";
        C->Avisar(C->ErroEspera, Formatar(Traduzir("o dispositivo de áudio não ficou pronto em {1}; as notas ficam sem som até que fique"), {limite}));
        return;
    }
    // Without a SoundFont or an audio device the note goes nowhere; that
    // was told once already.
    if (C->Sintetizador && (C->Soando || !C->ComAudio)) C->Sintetizador->Enviar(status, dado1, dado2);
}

void TSaidaSintetizador::TComum::Avisar(std::string& guardado, const std::string& texto) {
    if (guardado == texto) return;
    guardado = texto;
    if (AoAvisar && !texto.empty()) AoAvisar(Formatar(Traduzir("Sintetizador interno indisponível: {1}"), {texto}));
}

void TSaidaSintetizador::TComum::Trabalhar() {
    std::unique_lock<std::mutex> g(Mutex);
    for (;;) {
        Mudou.wait(g, [this] { return Parar || Atendido != Pedido; });
        if (Parar) break;
        const unsigned pedido = Pedido;
        const bool querAudio = QuerAudio;
        const bool carregar = !Carregou;
        Carregou = true;
        // The slow work runs unlocked, so that the dialog can ask for
        // Aviso() meanwhile; requests made meanwhile are done next round.
        g.unlock();
        std::string erroSoundFont, erroAudio;
        if (carregar) {
            try {
                auto s = Carregar(SoundFont);
                std::lock_guard<std::mutex> l(Mutex);
                Sintetizador = std::move(s);
            } catch (const std::exception& e) {
                erroSoundFont = e.what();
            }
        }
        // Only this thread sets Sintetizador, so it may read it unlocked.
        bool soando = Sintetizador && Sintetizador->AudioAberto();
        if (Sintetizador && querAudio && !soando) {
            try {
                Sintetizador->AbrirAudio();
                soando = true;
            } catch (const std::exception& e) {
                erroAudio = e.what();
            }
        } else if (Sintetizador && !querAudio && soando) {
            // The last note stops with the device, as a port's would.
            Sintetizador->SoltarTudo();
            Sintetizador->FecharAudio();
            soando = false;
        }
        g.lock();
        Soando = soando;
        ErroEspera.clear();
        if (carregar) {
            ErroSoundFont.clear();
            Avisar(ErroSoundFont, erroSoundFont);
        }
        if (querAudio && Sintetizador) Avisar(ErroAudio, erroAudio);
        Atendido = pedido;
        Mudou.notify_all();
    }
    g.unlock();
    if (Sintetizador) Sintetizador->FecharAudio();
    g.lock();
    Terminou = true;
    Mudou.notify_all();
}
