#pragma once
// The key table: everything a key of the calculator means, in one place.
// The keystroke processor reads its token, kind, routine and waiting state;
// the desktop window and the web page read its button caption, hint and
// follow-up (each keeps only where its buttons stand and how they look);
// quiral-cli reads its name and prints its key list from it.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "calculator/Estados.h"
#include "calculator/Interfaces.h"
#include "operations/Operacoes.h"

// What a button does after its key, besides what the processor does.
enum class TSeguimento : std::uint8_t {
    Nada,
    AbrirSaida,             // MD, CC, MI, Sb, sb, db and the "=" of the output window
    NumerosSeD,             // Ti, Rp: the number labels when the state is then D
    AbrirSaidaNumerosSeM,   // Sn, sn, dn: both, the labels when the state is then M
};
constexpr bool AbreSaida(TSeguimento s) {
    return s == TSeguimento::AbrirSaida || s == TSeguimento::AbrirSaidaNumerosSeM;
}
// The state in which the follow-up shows the number labels; none for the rest.
constexpr std::optional<TEstado> NumerosNoEstado(TSeguimento s) {
    if (s == TSeguimento::NumerosSeD) return TEstado::EsperaNumero;
    if (s == TSeguimento::AbrirSaidaNumerosSeM) return TEstado::EsperaTamanho;
    return std::nullopt;
}

// What the processor does with the key.
enum class TTipoTecla : std::uint8_t {
    Nota,           // a pitch class 0..11
    Transformacao,  // applied to the chain's value at once (state B)
    Analise,        // one result line (state L)
    Relatorio,      // a table written into the log (state L)
    Parametro,      // waits for its parameter in the row's state
    Controle,       // XY, minus, completion, backspace, scrolling
};

// The groups of keys, as the help and quiral-cli --help list them.
enum class TGrupoTecla : std::uint8_t { Notas, Transformacoes, Analises, Listas, Sinais, Visor };

struct TDefinicaoTecla {
    std::string_view Nome;      // quiral-cli name: "Ti", "0", "=", "BS", "<"; "" for a button only
    CodigoTecla Tecla;          // the code the processor takes
    TTipoTecla Tipo;
    std::string_view Token;     // expression token of an operation key: " T(", " FP"
    OperacaoSimples Simples;    // transformation or analysis routine
    OperacaoDeSaida DeSaida;    // table (report) routine
    TEstado Estado;             // parametrised key: the state that waits for the parameter (Vazio for a note or control)
    TSeguimento Seguimento;
    TGrupoTecla Grupo;
    std::string_view Controle;  // the button's control name: "bt_Ti", "tbt_Do"; "" for a name only
    std::string_view Rotulo;    // the button's caption ("" for a picture button or a piano key)
    std::string_view Dica;      // the button's hint, in Portuguese: shown through Traduzir
};

// Every key: the piano, the operation buttons, the completion and sign
// buttons, the display controls.  "10" and "11" are names of A and B without
// a button of their own; the output window's "=" is a button without a name.
std::span<const TDefinicaoTecla> TabelaDeTeclas();
// The entry for a key name (exact, case-sensitive: "R" and "Rp", "sb" and "Sb" differ); null if none.
const TDefinicaoTecla* ProcurarTecla(std::string_view nome);
// The entry of a button by its control name ("bt_Ti"); null if none.
const TDefinicaoTecla* ProcurarBotao(std::string_view controle);
// The entry of an operation key by its code; null for any other code.
const TDefinicaoTecla* ProcurarOperacao(CodigoTecla tecla);
// The words for a group: "transformações".
std::string_view DescricaoDoGrupo(TGrupoTecla grupo);

// Commands that are not key codes.
enum class TComando : std::uint8_t {
    LimparVisor,  // "CLR": clear the display
    LimparSaida,  // "CLROUT": clear the output log
    LimparTudo,   // "CLRALL": both
};
struct TDefinicaoComando {
    std::string_view Nome;
    TComando Comando;
    std::string_view Dica;
};
std::span<const TDefinicaoComando> TabelaDeComandos();
std::optional<TComando> ProcurarComando(std::string_view nome);

// Named key codes.  The extended codes are the PC scan codes of the twin
// operation's letter (20 is T: " T" pairs with " T(" on "T") and of the
// arrow keys.
namespace Teclas {
constexpr CodigoTecla Nota(int v) {  // v 0..11
    return CodigoTecla{static_cast<unsigned char>(v < 10 ? '0' + v : 'A' + (v - 10)), false};
}
constexpr CodigoTecla Retrocesso{8, false};
constexpr CodigoTecla Completar{13, false};
constexpr CodigoTecla Menos{'-', false};
constexpr CodigoTecla TrocarXY{'Y', false};
constexpr CodigoTecla Esquerda{75, true};
constexpr CodigoTecla Direita{77, true};
}  // namespace Teclas
