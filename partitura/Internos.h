#pragma once
// Shared by the readers of partitura/; not part of the layer's interface.
//
// The readers throw nothing: the browser build has no exceptions.  A reader
// keeps the first fault it meets in a TFalha and returns at once; the caller
// looks at the TFalha before using anything the reader gave back.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "partitura/Partitura.h"

namespace partitura_interno {

class TFalha {
public:
    // Keeps the first cause only: what follows a fault is its consequence.
    void Falhar(std::string causa) {
        if (causa_.empty()) causa_ = std::move(causa);
    }
    explicit operator bool() const { return !causa_.empty(); }
    const std::string& Causa() const { return causa_; }

private:
    std::string causa_;
};

// What a reader mends or passes over without refusing the file: one line
// per kind (the first place it happened), every occurrence counted.
class TAvisos {
public:
    // `tipo` tells kinds apart (the untranslated wording); `texto` is the
    // line for the first occurrence, already in the current language.
    void Avisar(std::string_view tipo, std::string texto);
    // Moves the lines into the score, each kind with its count.
    void Passar(TPartitura& p);

private:
    struct TTipo {
        std::string Tipo, Texto;
        std::size_t Vezes = 0;
    };
    std::vector<TTipo> tipos_;
    std::size_t total_ = 0;
};

TPartitura LerMusicXml(std::string_view xml, TFalha& falha);
TPartitura LerMxl(std::string_view zip, TFalha& falha);
TPartitura LerSmf(std::string_view bytes, TFalha& falha);

// The causes several readers give, worded once.
std::string NotasDemais();
std::string CompassosDemais();

// Sorts the notes, checks the limits and closes the measures: every reader
// ends with it.  `compassos` may be empty (one measure from 0).
void Concluir(TPartitura& p, TFalha& falha);

}  // namespace partitura_interno
