#pragma once
// The calculator as the web page drives it: one object that is the display,
// the note echo and the output log of a TCalculadora, and keeps what the page
// must show after each key.  Plain C++, so the same class runs natively (the
// comparison with the desktop build) and in WebAssembly (the page).
//
// The page owns the log text (an editable text area); the calculator only
// appends to it.  So the session hands over what was written since the last
// look (TomarSaida) and is told before each key whether the page's log is
// empty (DefinirLogVazio), which decides the "Original: " header.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calculator/Interfaces.h"
#include "calculator/Processador.h"
#include "classes/Classes.h"
#include "operations/Saida.h"

class TSessao : private TVisor, private TEcoNotas, private TSaida {
public:
    TSessao();
    TSessao(const TSessao&) = delete;
    TSessao& operator=(const TSessao&) = delete;

    // A key or command by its quiral-cli name ("Ti", "0", "=", "CLR", ...),
    // with the button's follow-up (number labels).  False if the name is unknown.
    bool Pressionar(const std::string& nome);
    // A button by its control name ("bt_Ti", "bt_Saida", "tbt_Do"), as the
    // desktop window presses it: its key plus the follow-up of the key table.
    // Opening the output window is the page's.  False if there is no such button.
    bool PressionarBotao(const std::string& controle);
    // A raw key code, as a MIDI keyboard or a recorded key sequence gives it.
    void Tecla(int codigo, bool estendida);
    // Clear display (0), clear output (1), clear all (2).
    void Comando(int comando);

    // The log.
    void DefinirLogVazio(bool vazio) { LogVazioFora = vazio; }
    std::string TomarSaida();          // text written since the last call (CR LF line ends)
    bool TomarLimpeza();               // the log was cleared since the last call
    // The echo: the page sounds the notes (Web Audio or a MIDI port).
    // Sound on or off (the desktop's "On" / "Off": the play buttons follow)
    // and the velocity of the echo.
    void DefinirSom(bool ligado, int volume);
    std::vector<int> TomarNotas();     // note, velocity, note, velocity, ...

    // The view.
    // Lines 1..3; any other number (the page's script passes what it likes)
    // reads as an empty line that cannot be played.
    const std::string& Linha(int linha) const;
    bool Tocavel(int linha) const { return linha >= 1 && linha <= 3 && Tocaveis[static_cast<std::size_t>(linha - 1)]; }
    bool Numeros() const { return NumerosMostrados; }
    // The MIDI notes a play button sounds for display line 1..3, by the
    // desktop's own rule (som/Melodia.h): they stop at the first token that
    // is not a whole number.
    std::vector<int> NotasDaLinha(int linha) const;
    const TCalculadora& Calculadora() const { return *Calc; }
    // A display line 1..3 whole, as the calculator holds it: the display
    // shows only its last 58 characters (Linha).  Empty for any other number.
    const std::string& LinhaInteira(int linha) const;
    // What the calculator waits for, shown on the display's middle line
    // ("número?", "eixo x?"), in the current language; empty when nothing.
    const std::string& Espera() const { return EsperaAtual; }
    // X and Y as the desktop's class window follows them: from the
    // calculator's whole lines, not from the display's 58-character window.
    struct TConjuntos {
        std::vector<int> DadasX;  // X as entered
        std::optional<TMascara> X, Y;
    };
    TConjuntos Conjuntos() const;
    // "Passo a passo": the prime form of X worked step by step, written to
    // the log as one block (TomarSaida hands it over).  False without an X.
    bool EscreverPassos();

    // Everything a run leaves, as text: the state and display blocks in
    // quiral-cli's --state and --display forms, then the log as written
    // (CR LF kept) and every note echoed.  Used to compare builds.
    std::string Retrato(const std::string& log) const;

private:
    // TVisor
    void DefinirLinha(int linha, const std::string& texto) override;
    void AtivarTocar(int linha, bool ativo) override;
    void MostrarNumeros(bool mostrar) override { NumerosMostrados = mostrar; }
    bool NumerosVisiveis() const override { return NumerosMostrados; }
    void MostrarEspera(const std::string& texto) override { EsperaAtual = texto; }
    // TEcoNotas
    void Tocar(int nota, int velocidade) override;
    int Volume() const override { return VolumeAtual; }
    bool MidiLigado() const override { return SomLigado; }
    // TSaida
    void Inserir(const std::string& texto) override { Novo += texto; }
    bool Vazia() const override { return LogVazioFora && Novo.empty(); }
    void Limpar() override;

    std::array<std::string, 3> Linhas;
    std::array<bool, 3> Tocaveis{};
    bool NumerosMostrados = false;
    std::string EsperaAtual;
    bool SomLigado = false;
    int VolumeAtual = 64;
    std::vector<int> Notas;
    std::string Ecos;  // every note echoed, "nota/velocidade " each, for Retrato
    bool LogVazioFora = true;
    bool Limpou = false;
    std::string Novo;
    // Last, so that it goes first: it holds this object as its display, echo and log.
    std::unique_ptr<TCalculadora> Calc;
};
