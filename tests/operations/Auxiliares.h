#pragma once
// Shared helpers of the operation tests: a captured output log and the
// conversions between sets and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/Avaliacao.h"
#include "operations/Operacoes.h"
#include "operations/Saida.h"

// The lines a routine gives, written into a log as the calculator writes
// them: each ended by CR LF, empty ones left out.
class ComSaida : public ::testing::Test {
protected:
    TSaidaTexto saida;
    void Escrever(const TLinhasDeLog& linhas) {
        for (const std::string& l : linhas)
            if (!l.empty()) saida.Inserir(l + "\r\n");
    }

    // The log split into lines (without their CR LF).  A log that does not
    // end in CR LF gets its tail as a last line, so a missing end shows.
    std::vector<std::string> Linhas() const {
        std::vector<std::string> linhas;
        std::size_t inicio = 0;
        while (inicio < saida.Texto.size()) {
            const std::size_t fim = saida.Texto.find("\r\n", inicio);
            if (fim == std::string::npos) {
                linhas.push_back(saida.Texto.substr(inicio) + "<no CR LF>");
                break;
            }
            linhas.push_back(saida.Texto.substr(inicio, fim - inicio));
            inicio = fim + 2;
        }
        return linhas;
    }
};

// The note text of a 12-bit mask, pitch classes ascending: " 0 4 7".
inline std::string TextoDe(unsigned mascara) {
    std::string texto;
    for (int p = 0; p < 12; ++p)
        if (mascara & (1u << p)) texto += " " + std::to_string(p);
    return texto;
}

inline int Cardinalidade(unsigned mascara) { return __builtin_popcount(mascara & 0xFFFu); }

// The mask of a note text such as " 0 4 7".
inline unsigned MascaraDoTexto(const std::string& texto) {
    unsigned mascara = 0;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ') ++i;
        std::size_t j = i;
        while (j < texto.size() && texto[j] != ' ') ++j;
        if (j > i) mascara |= 1u << (std::stoi(texto.substr(i, j - i)) % 12);
        i = j;
    }
    return mascara;
}
