#pragma once
// Recording stand-ins for the MIDI components: a fixed list of device names,
// a log of every operation in call order (shared by input and output, so the
// order across both can be checked), the bytes sent, and a queue that the
// test fills as a keyboard would.  Used by the tests of the MIDI layer and of
// the windows.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "som/Dispositivos.h"

namespace falso {

template <class Base>
class TDispositivoFalso : public Base {
public:
    TDispositivoFalso(std::string tipo, std::vector<std::string> nomes,
                      std::shared_ptr<std::vector<std::string>> diario)
        : Tipo(std::move(tipo)), Nomes(std::move(nomes)), Diario(std::move(diario)) {}

    std::string Tipo;                 // "entrada" or "saida", the prefix in the log
    std::vector<std::string> Nomes;   // the devices present
    std::shared_ptr<std::vector<std::string>> Diario;
    int Selecionado = -1;
    bool EstaAberto = false;
    bool RecusarAbrir = false;        // a device in use elsewhere: Abrir fails quietly

    int Quantidade() const override { return static_cast<int>(Nomes.size()); }
    void SelecionarIndice(int i) override {
        Anotar("indice " + std::to_string(i));
        Selecionado = (i >= 0 && i < Quantidade()) ? i : -1;
    }
    void SelecionarNome(const std::string& nome) override {
        Anotar("nome " + nome);
        for (int i = 0; i < Quantidade(); ++i)
            if (Nomes[static_cast<std::size_t>(i)] == nome) {
                Selecionado = i;
                return;
            }
        throw TErroMidi("Dispositivo MIDI \"" + nome + "\" não encontrado.");
    }
    std::string ProdutoNome() const override {
        return Selecionado >= 0 ? Nomes[static_cast<std::size_t>(Selecionado)] : std::string();
    }
    void Abrir() override {
        Anotar("abrir");
        if (!RecusarAbrir && Selecionado >= 0) EstaAberto = true;
    }
    void Fechar() override {
        Anotar("fechar");
        EstaAberto = false;
    }
    bool Aberto() const override { return EstaAberto; }
    std::string AvisoFalso;           // what Aviso() says
    std::string Aviso() const override { return AvisoFalso; }

protected:
    void Anotar(const std::string& o) {
        if (Diario) Diario->push_back(Tipo + ": " + o);
    }
};

class TEntradaFalsa : public TDispositivoFalso<TEntradaMidi> {
public:
    using TDispositivoFalso::TDispositivoFalso;
    bool Iniciada = false;
    std::deque<TEventoMidi> Fila;

    void Iniciar() override {
        Anotar("iniciar");
        if (EstaAberto) Iniciada = true;
    }
    void Fechar() override {
        TDispositivoFalso::Fechar();
        Iniciada = false;
    }
    std::optional<TEventoMidi> ProximoEvento() override {
        if (Fila.empty()) return std::nullopt;
        TEventoMidi e = Fila.front();
        Fila.pop_front();
        return e;
    }
    // A message from the keyboard: queued and announced as the driver would,
    // but only while the device is open and started.
    void Chegar(std::uint8_t status, std::uint8_t d1, std::uint8_t d2) {
        if (!Iniciada) return;
        Fila.push_back(TEventoMidi{status, d1, d2, 0.0});
        if (AoChegar) AoChegar();
    }
};

class TSaidaFalsa : public TDispositivoFalso<TSaidaMidi> {
public:
    using TDispositivoFalso::TDispositivoFalso;
    std::vector<std::array<std::uint8_t, 3>> Enviadas;
    bool RecusarEnvio = false;
    int Proprios = 0;                 // devices of the program's own at the head of the list
    int Internos() const override { return Proprios; }

    void EnviarCurta(std::uint8_t s, std::uint8_t d1, std::uint8_t d2) override {
        if (!EstaAberto) throw TErroMidi("A saída MIDI está fechada.");
        if (RecusarEnvio) throw TErroMidi("O dispositivo MIDI recusou a mensagem.");
        Enviadas.push_back({s, d1, d2});
    }
};

}  // namespace falso
