#pragma once
// The calculator's outside world: the only doors through which the keystroke
// processor reaches windows and the note echo.  Tests and quiral-cli plug in plain
// implementations; the desktop program plugs in widgets and MIDI devices.
#include <array>
#include <string>

// A key as the processor takes it: one 8-bit character plus the extended flag
// (extended codes are the PC scan codes of twin operations and arrow keys).
struct CodigoTecla {
    unsigned char Codigo = 0;
    bool Estendida = false;
    constexpr bool operator==(const CodigoTecla&) const = default;
};

// The five working strings of the calculator.  Named here, with the doors,
// because the MIDI side asks the calculator for its lines by these indices.
enum TIndiceLinha : int { Operando = 0, Entrada = 1, Expressao = 2, Resultado = 3, Trilha = 4 };
using TLinhas = std::array<std::string, 5>;

// The three display lines and the controls beside them.
class TVisor {
public:
    virtual ~TVisor() = default;
    virtual void DefinirLinha(int linha, const std::string& texto) = 0;  // linha 1..3
    virtual void AtivarTocar(int linha, bool ativo) = 0;                  // play button 1..3
    virtual void MostrarNumeros(bool mostrar) = 0;                        // the twelve note-number labels
    virtual bool NumerosVisiveis() const = 0;
    // What the calculator waits for, in words ("número?", "notas b?"), or ""
    // when it waits for nothing in particular: a user who misses the number
    // labels still knows what the piano keys mean now.
    virtual void MostrarEspera(const std::string& texto) { (void)texto; }
};

// The note echo: each accepted note key sounds on the MIDI output.
class TEcoNotas {
public:
    virtual ~TEcoNotas() = default;
    virtual void Tocar(int nota, int velocidade) = 0;
    virtual int Volume() const = 0;
    virtual bool MidiLigado() const = 0;
};

// Silent stand-ins, for tests and for a program without MIDI.
class TEcoMudo : public TEcoNotas {
public:
    void Tocar(int, int) override {}
    int Volume() const override { return 64; }
    bool MidiLigado() const override { return false; }
};
