#pragma once
// A calculator on a bench: in-memory display, a note echo that records what
// it would sound, and a string log.  Keys are given by their quiral-cli names.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"
#include "operations/Operacoes.h"

struct TEcoGravado : TEcoNotas {
    std::vector<int> Notas;
    bool Ligado = false;
    void Tocar(int nota, int) override { Notas.push_back(nota); }
    int Volume() const override { return 100; }
    bool MidiLigado() const override { return Ligado; }
};

// The log with LF line ends, easier to write in expectations.
inline std::string SemCR(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != '\r') r += c;
    return r;
}

// The lines a routine gives, as the log shows them (LF ends).
inline std::string LogDe(const TLinhasDeLog& linhas) {
    std::string texto;
    for (const std::string& l : linhas)
        if (!l.empty()) texto += l + "\n";
    return texto;
}

struct Bancada {
    TVisorMemoria Visor;
    TEcoGravado Eco;
    TSaidaTexto Saida;
    TCalculadora Calc{Visor, Eco, Saida};

    Bancada() = default;
    Bancada(const Bancada&) = delete;
    Bancada& operator=(const Bancada&) = delete;

    void Teclas(const std::string& nomes) {
        std::istringstream in(nomes);
        std::string nome;
        while (in >> nome) ASSERT_TRUE(Calc.Pressionar(nome)) << "unknown key name " << nome;
    }
    std::string Log() const { return SemCR(Saida.Texto); }
    const std::string& L(TIndiceLinha i) const { return Calc.Linhas[i]; }
};

// The state as --state prints it: the letter the tests' expectations are written in.
inline std::string LetraDoEstado(const TCalculadora& calc) { return std::string(1, Letra(calc.Estado)); }
