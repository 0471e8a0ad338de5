#pragma once
// The calculator's states and what each one accepts.  The processor, the
// waiting hint and the tests read this one table; the letters "A".."R" are
// the names the states have outside (what --state prints, what the trail
// that backspace reads is written in), so they are kept beside each state.
#include <array>
#include <cstdint>
#include <string_view>

#include "idiomas/Idiomas.h"

enum class TEstado : std::uint8_t {
    EntrandoX,           // A: notes of X being entered
    Transformado,        // B: a transformation applied to the chain
    EsperaNota,          // C: Tn, In wait for the note n
    EsperaNumero,        // D: Ti, Rp wait for the number after " T(" / " R("
    EsperaEixo,          // E: Ix waits for the axis' first note
    NotaDada,            // F: Tn, In applied with their note
    EsperaNumeroNegado,  // G: the minus typed, the number still owed
    Eixo,                // H: ' I{a' waits for its second note; ' I{a}' applied
    NumeroDado,          // I: Ti, Rp applied with their number
    EixoDado,            // J: ' I{a/b}' applied
    Trocado,             // K: X and the result swapped
    Analisado,           // L: an analysis or a table given
    EsperaTamanho,       // M: Sn, sn, dn wait for the size n
    EsperaNotasB,        // N: Sb, sb, db wait for the first note of b
    TamanhoDado,         // O: the listing by size written
    EntrandoB,           // P: notes of b being entered
    Concluido,           // Q: "=" closed the expression
    Vazio,               // R: nothing entered
};

// What a state does with a key other than a note (notes move through the
// processor's own switch, each to its own state).
struct TRegrasDoEstado {
    TEstado Estado;
    char Letra;
    bool EcoaNota;           // a note typed here is a pitch, and sounds
    bool AceitaOperacao;     // an operation key starts or continues an expression
    bool NovaExpressao;      // ... and that expression starts over on X
    bool AceitaConclusao;    // "=" closes something
    bool AceitaTroca;        // XY swaps X and the result
    std::string_view Espera; // the waiting hint, in Portuguese, shown through Traduzir ("" for none)
};

// One row per state, in the enum's order.
inline constexpr std::array<TRegrasDoEstado, 18> RegrasDosEstados{{
    //  state                         letter eco    oper.  nova   concl. troca  hint
    {TEstado::EntrandoX,          'A', true,  true,  true,  false, false, ""},
    {TEstado::Transformado,       'B', false, true,  false, true,  true,  ""},
    {TEstado::EsperaNota,         'C', true,  true,  false, true,  true,  Traduzivel("nota n?")},
    {TEstado::EsperaNumero,       'D', false, true,  false, true,  true,  Traduzivel("número?")},
    {TEstado::EsperaEixo,         'E', true,  true,  false, true,  true,  Traduzivel("eixo x?")},
    {TEstado::NotaDada,           'F', false, true,  false, true,  true,  ""},
    {TEstado::EsperaNumeroNegado, 'G', false, false, false, false, false, Traduzivel("número?")},
    {TEstado::Eixo,               'H', true,  true,  false, true,  true,  Traduzivel("2ª nota do eixo?")},
    {TEstado::NumeroDado,         'I', false, true,  false, true,  true,  ""},
    {TEstado::EixoDado,           'J', false, true,  false, true,  true,  ""},
    {TEstado::Trocado,            'K', false, true,  true,  false, true,  ""},
    {TEstado::Analisado,          'L', false, true,  true,  false, false, ""},
    {TEstado::EsperaTamanho,      'M', false, false, false, true,  false, Traduzivel("número?")},
    {TEstado::EsperaNotasB,       'N', true,  false, false, false, false, Traduzivel("notas b?")},
    {TEstado::TamanhoDado,        'O', false, true,  true,  false, false, ""},
    {TEstado::EntrandoB,          'P', true,  false, false, true,  false, Traduzivel("notas b? (= conclui)")},
    {TEstado::Concluido,          'Q', false, true,  true,  false, true,  ""},
    {TEstado::Vazio,              'R', true,  false, false, false, false, ""},
}};

constexpr const TRegrasDoEstado& Regras(TEstado e) { return RegrasDosEstados[static_cast<std::size_t>(e)]; }
constexpr char Letra(TEstado e) { return Regras(e).Letra; }
constexpr TEstado EstadoDaLetra(char letra) {
    for (const auto& r : RegrasDosEstados)
        if (r.Letra == letra) return r.Estado;
    return TEstado::Vazio;
}

// The table is in the enum's order, so Regras() can index it.
static_assert([] {
    for (std::size_t i = 0; i < RegrasDosEstados.size(); ++i)
        if (static_cast<std::size_t>(RegrasDosEstados[i].Estado) != i || RegrasDosEstados[i].Letra != 'A' + int(i))
            return false;
    return true;
}());
