#pragma once
// A display kept in memory: what the three lines, the play buttons and the
// number labels would show.  quiral-cli and the tests use it in place of the
// main window.
#include <array>
#include <string>

#include "calculator/Interfaces.h"

class TVisorMemoria : public TVisor {
public:
    std::array<std::string, 3> Linhas;      // lines 1..3 at [0..2]
    std::array<bool, 3> Tocar{};            // play buttons 1..3 enabled
    bool Numeros = false;                   // number labels shown
    std::string Espera;                     // what the calculator waits for

    void DefinirLinha(int linha, const std::string& texto) override {
        if (linha >= 1 && linha <= 3) Linhas[linha - 1] = texto;
    }
    void AtivarTocar(int linha, bool ativo) override {
        if (linha >= 1 && linha <= 3) Tocar[linha - 1] = ativo;
    }
    void MostrarNumeros(bool mostrar) override { Numeros = mostrar; }
    bool NumerosVisiveis() const override { return Numeros; }
    void MostrarEspera(const std::string& texto) override { Espera = texto; }
};
