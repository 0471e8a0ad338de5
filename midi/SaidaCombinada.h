#pragma once
// One output list made of two components: the devices the program brings
// itself (the built-in synthesizer) first, then the system's MIDI ports.
// Index i below the first component's count is its device i; the rest are
// the second's, shifted.  Only the selected component is ever open.
#include <memory>

#include "som/Dispositivos.h"

class TSaidaCombinada : public TSaidaMidi {
public:
    TSaidaCombinada(std::unique_ptr<TSaidaMidi> internos, std::unique_ptr<TSaidaMidi> sistema);
    ~TSaidaCombinada() override;

    int Quantidade() const override;
    void SelecionarIndice(int i) override;
    void SelecionarNome(const std::string& nome) override;
    std::string ProdutoNome() const override;
    void Abrir() override;
    void Fechar() override;
    bool Aberto() const override;
    std::string Aviso() const override;
    void EnviarCurta(std::uint8_t status, std::uint8_t dado1, std::uint8_t dado2) override;
    int Internos() const override { return FInternos->Quantidade(); }

private:
    std::unique_ptr<TSaidaMidi> FInternos;
    std::unique_ptr<TSaidaMidi> FSistema;
    TSaidaMidi* FSelecionada = nullptr;
};
