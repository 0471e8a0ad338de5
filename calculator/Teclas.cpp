// The key names of the calculator, shared by the desktop program's buttons and
// by quiral-cli.  Extended codes are the PC scan codes of the twin operation's
// letter (20 is T: " T" pairs with " T(" on "T") and of the arrow keys.
#include <array>

#include "calculator/Processador.h"

namespace {

constexpr CodigoTecla Car(char c) { return CodigoTecla{static_cast<unsigned char>(c), false}; }
constexpr CodigoTecla Ext(int scan) { return CodigoTecla{static_cast<unsigned char>(scan), true}; }

constexpr TPosTecla Nada = TPosTecla::Nada;
constexpr TPosTecla SeD = TPosTecla::NumerosSeD;
constexpr TPosTecla SeM = TPosTecla::NumerosSeM;

constexpr std::array Tabela{
    // piano (also the computer keyboard and a MIDI keyboard)
    TDefinicaoTecla{"0", Car('0'), Nada, false},
    TDefinicaoTecla{"1", Car('1'), Nada, false},
    TDefinicaoTecla{"2", Car('2'), Nada, false},
    TDefinicaoTecla{"3", Car('3'), Nada, false},
    TDefinicaoTecla{"4", Car('4'), Nada, false},
    TDefinicaoTecla{"5", Car('5'), Nada, false},
    TDefinicaoTecla{"6", Car('6'), Nada, false},
    TDefinicaoTecla{"7", Car('7'), Nada, false},
    TDefinicaoTecla{"8", Car('8'), Nada, false},
    TDefinicaoTecla{"9", Car('9'), Nada, false},
    TDefinicaoTecla{"A", Car('A'), Nada, false},
    TDefinicaoTecla{"B", Car('B'), Nada, false},
    TDefinicaoTecla{"10", Car('A'), Nada, false},
    TDefinicaoTecla{"11", Car('B'), Nada, false},
    // transformations
    TDefinicaoTecla{"ER", Ext(46), Nada, false},
    TDefinicaoTecla{"C", Car('C'), Nada, false},
    TDefinicaoTecla{"M5", Ext(50), Nada, false},
    TDefinicaoTecla{"M7", Car('M'), Nada, false},
    TDefinicaoTecla{"Rp", Ext(19), SeD, false},
    TDefinicaoTecla{"R", Car('R'), Nada, false},
    TDefinicaoTecla{"In", Ext(23), Nada, false},
    TDefinicaoTecla{"Ix", Car('I'), Nada, false},
    TDefinicaoTecla{"Tn", Ext(20), Nada, false},
    TDefinicaoTecla{"Ti", Car('T'), SeD, false},
    // analyses and reports
    TDefinicaoTecla{"Vi", Car('V'), Nada, false},
    TDefinicaoTecla{"VI", Ext(47), Nada, false},
    TDefinicaoTecla{"FP", Car('F'), Nada, false},
    TDefinicaoTecla{"FN", Ext(33), Nada, false},
    TDefinicaoTecla{"iO", Car('J'), Nada, false},
    TDefinicaoTecla{"Ci", Ext(36), Nada, false},
    TDefinicaoTecla{"MD", Car('D'), Nada, true},
    TDefinicaoTecla{"CC", Ext(32), Nada, true},
    TDefinicaoTecla{"SI", Ext(31), Nada, false},
    TDefinicaoTecla{"ST", Car('S'), Nada, false},
    TDefinicaoTecla{"MI", Ext(44), Nada, true},
    TDefinicaoTecla{"XS", Car('Z'), Nada, false},
    // subsets and supersets
    TDefinicaoTecla{"Sb", Ext(37), Nada, true},
    TDefinicaoTecla{"sb", Car('K'), Nada, true},
    TDefinicaoTecla{"Sn", Ext(49), SeM, true},
    TDefinicaoTecla{"sn", Car('N'), SeM, true},
    TDefinicaoTecla{"db", Ext(38), Nada, true},
    TDefinicaoTecla{"dn", Car('L'), SeM, true},
    // exchange, minus, completion
    TDefinicaoTecla{"XY", Car('Y'), Nada, false},
    TDefinicaoTecla{"-", Car('-'), Nada, false},
    TDefinicaoTecla{"=", CodigoTecla{13, false}, Nada, false},
    // display controls
    TDefinicaoTecla{"BS", CodigoTecla{8, false}, Nada, false},
    TDefinicaoTecla{"<", Ext(75), Nada, false},
    TDefinicaoTecla{">", Ext(77), Nada, false},
};

}  // namespace

std::span<const TDefinicaoTecla> TabelaDeTeclas() { return Tabela; }

const TDefinicaoTecla* ProcurarTecla(std::string_view nome) {
    for (const auto& d : Tabela)
        if (d.Nome == nome) return &d;
    return nullptr;
}

std::optional<TComando> ProcurarComando(std::string_view nome) {
    if (nome == "CLR") return TComando::LimparVisor;
    if (nome == "CLROUT") return TComando::LimparSaida;
    if (nome == "CLRALL") return TComando::LimparTudo;
    return std::nullopt;
}
