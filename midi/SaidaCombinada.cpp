/*
 * Joins two outputs into one list, with the internal devices first and the system's ports after
 * them. FSelecionada points to whichever component holds the current choice. Abrir, Aberto,
 * ProdutoNome and EnviarCurta all go to that component. Both components are used without a null
 * check, so both must be given.
 */
#include "midi/SaidaCombinada.h"

#include "midi/TextosMidi.h"

TSaidaCombinada::TSaidaCombinada(std::unique_ptr<TSaidaMidi> internos, std::unique_ptr<TSaidaMidi> sistema)
    : FInternos(std::move(internos)), FSistema(std::move(sistema)) {}

TSaidaCombinada::~TSaidaCombinada() { Fechar(); }

int TSaidaCombinada::Quantidade() const { return FInternos->Quantidade() + FSistema->Quantidade(); }

void TSaidaCombinada::SelecionarIndice(int i) {
    const int n = FInternos->Quantidade();
    // With one internal device and three system ports: i=0 picks internal 0, i=2 picks system port
    // 1, and i=4 or i=-1 picks nothing.
    if (i >= 0 && i < n) {
        FSelecionada = FInternos.get();
        FInternos->SelecionarIndice(i);
    } else if (i >= n && i < Quantidade()) {
        FSelecionada = FSistema.get();
        FSistema->SelecionarIndice(i - n);
    } else {
        FSelecionada = nullptr;
    }
}

void TSaidaCombinada::SelecionarNome(const std::string& nome) {
    // A port of the system that took the built-in device's name still comes
    // second: the program's own device keeps its place.
    for (int i = 0; i < FInternos->Quantidade(); ++i) {
        FInternos->SelecionarIndice(i);
        if (FInternos->ProdutoNome() == nome) {
            FSelecionada = FInternos.get();
            return;
        }
    }
    // If this throws, FSelecionada keeps its earlier value.
    FSistema->SelecionarNome(nome);  // throws when no device has it
    FSelecionada = FSistema.get();
}

std::string TSaidaCombinada::ProdutoNome() const { return FSelecionada ? FSelecionada->ProdutoNome() : std::string(); }

void TSaidaCombinada::Abrir() {
    // Both may hold a sound device; the one not chosen gives its back.
    for (TSaidaMidi* s : {FInternos.get(), FSistema.get()})
        if (s != FSelecionada) s->Fechar();
    if (FSelecionada) FSelecionada->Abrir();
}

void TSaidaCombinada::Fechar() {
    FInternos->Fechar();
    FSistema->Fechar();
}

bool TSaidaCombinada::Aberto() const { return FSelecionada && FSelecionada->Aberto(); }

std::string TSaidaCombinada::Aviso() const {
    std::string a = FInternos->Aviso();
    const std::string b = FSistema->Aviso();
    // The newline goes in only when both texts are non-empty.
    if (!a.empty() && !b.empty()) a += '\n';
    return a + b;
}

void TSaidaCombinada::EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) {
    if (!FSelecionada)
        throw TErroMidi(TextoMidi(QT_TRANSLATE_NOOP("Midi", "Nenhuma saída MIDI escolhida: a nota não pôde ser enviada. "
                                                            "Escolha uma em Midi > Configuração.")));
    FSelecionada->EnviarCurta(status, dado1, dado2);
}
