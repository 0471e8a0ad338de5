// The key table.  One row per key; see Teclas.h for what reads each column.
#include "calculator/Teclas.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "idiomas/Idiomas.h"

namespace {

using G = TGrupoTecla;
using S = TSeguimento;

// Ext sets the extended flag, so a scan code and a plain character with the same byte are two
// different keys; TeclaProc and ProcurarOperacao both tell them apart by that flag.
constexpr CodigoTecla Car(char c) { return CodigoTecla{static_cast<unsigned char>(c), false}; }
constexpr CodigoTecla Ext(int scan) { return CodigoTecla{static_cast<unsigned char>(scan), true}; }

// Row builders, one per kind of key.
constexpr TDefinicaoTecla Nota(std::string_view nome, char c, std::string_view controle, std::string_view dica) {
    // Note rows carry no token, routine, state letter or label, so ProcurarOperacao never indexes
    // them and TeclaProc sends them to TeclaDeNota by their character alone.
    return {nome, Car(c), TTipoTecla::Nota, {}, nullptr, nullptr, '\0', S::Nada, G::Notas, controle, {}, dica};
}
constexpr TDefinicaoTecla Tr(std::string_view nome, CodigoTecla c, std::string_view token, OperacaoSimples r,
                             std::string_view controle, std::string_view dica) {
    // Every transformation row takes the trail letter 'B', one of the letters Retroceder treats as
    // an applied step, so backspace over it restores the previous value from the result history.
    return {nome, c, TTipoTecla::Transformacao, token, r, nullptr, 'B', S::Nada, G::Transformacoes, controle, nome, dica};
}
constexpr TDefinicaoTecla An(std::string_view nome, CodigoTecla c, std::string_view token, OperacaoSimples r,
                             std::string_view controle, std::string_view dica) {
    // Analysis rows take 'L', a letter with no row in Retrocesso's cut table.
    return {nome, c, TTipoTecla::Analise, token, r, nullptr, 'L', S::Nada, G::Analises, controle, nome, dica};
}
constexpr TDefinicaoTecla Re(std::string_view nome, CodigoTecla c, std::string_view token, OperacaoDeSaida r,
                             std::string_view controle, std::string_view dica) {
    // Like an analysis row, but with a routine that writes to the log, and with the AbrirSaida
    // follow-up the front end reads to open the output window.
    return {nome, c, TTipoTecla::Relatorio, token, nullptr, r, 'L', S::AbrirSaida, G::Analises, controle, nome, dica};
}
constexpr TDefinicaoTecla Pa(std::string_view nome, CodigoTecla c, std::string_view token, char estado, S seguimento,
                             G grupo, std::string_view controle, std::string_view dica) {
    // The state letter is the state the key leads to, which TeclaDeOperacao hands to MudarEstado
    // after the token is appended; for example, Ti and Rp lead to 'D', and In and Tn to 'C'.
    return {nome, c, TTipoTecla::Parametro, token, nullptr, nullptr, estado, seguimento, grupo, controle, nome, dica};
}
constexpr TDefinicaoTecla Co(std::string_view nome, CodigoTecla c, S seguimento, G grupo, std::string_view controle,
                             std::string_view rotulo, std::string_view dica) {
    // Control rows have no token and are skipped by ProcurarOperacao: their codes reach
    // TeclaProc's own branches (backspace, completion, minus, exchange, scrolling) before any
    // operation lookup.
    return {nome, c, TTipoTecla::Controle, {}, nullptr, nullptr, '\0', seguimento, grupo, controle, rotulo, dica};
}

// Row order decides ties: each lookup below returns the first matching row. "10" and "11" repeat
// the codes of "A" and "B" but have no control name, so only a name lookup reaches them. The
// nameless Completar row is reachable only through its control bt_Saida.
constexpr std::array Tabela{
    // piano (also the computer keyboard and a MIDI keyboard)
    Nota("0", '0', "tbt_Do", "0"),
    Nota("1", '1', "tbt_Dos", "1"),
    Nota("2", '2', "tbt_Re", "2"),
    Nota("3", '3', "tbt_Res", "3"),
    Nota("4", '4', "tbt_Mi", "4"),
    Nota("5", '5', "tbt_Fa", "5"),
    Nota("6", '6', "tbt_Fas", "6"),
    Nota("7", '7', "tbt_Sol", "7"),
    Nota("8", '8', "tbt_Sols", "8"),
    Nota("9", '9', "tbt_La", "9"),
    Nota("A", 'A', "tbt_Las", "10"),
    Nota("B", 'B', "tbt_Si", "11"),
    Nota("10", 'A', "", "10"),
    Nota("11", 'B', "", "11"),
    // transformations
    Tr("ER", Ext(46), " ER", ExcluirRepetidas, "bt_ER", Traduzivel("exclusão de repetições")),
    Tr("C", Car('C'), " C", ComplementarConjunto, "bt_C", Traduzivel("complemento")),
    Tr("M5", Ext(50), " M5", MultiplicarPor5, "bt_M5", Traduzivel("multiplicação por 5")),
    Tr("M7", Car('M'), " M7", MultiplicarPor7, "bt_M7", Traduzivel("multiplicação por 7")),
    Pa("Rp", Ext(19), " R(", 'D', S::NumerosSeD, G::Transformacoes, "bt_Rp", Traduzivel("rotação p posições")),
    Tr("R", Car('R'), " R", RetrogradarConjunto, "bt_R", Traduzivel("retrógrado")),
    Pa("In", Ext(23), " I", 'C', S::Nada, G::Transformacoes, "bt_In", Traduzivel("inversão que começa na nota n (o TnI dos livros: Ix 0, depois Ti n)")),
    Pa("Ix", Car('I'), " I{", 'E', S::Nada, G::Transformacoes, "bt_Ix", Traduzivel("inversão em torno de x")),
    Pa("Tn", Ext(20), " T", 'C', S::Nada, G::Transformacoes, "bt_Tn", Traduzivel("transposição que começa na nota n (o Tn dos livros é Ti)")),
    Pa("Ti", Car('T'), " T(", 'D', S::NumerosSeD, G::Transformacoes, "bt_Ti", Traduzivel("transposição pelo intervalo i")),
    // analyses and reports
    An("Vi", Car('V'), " Vi", CalcularVetorIntervalar, "bt_Vi1", Traduzivel("vetor intervalar")),
    An("VI", Ext(47), " VI", CalcularVetorDeIndices, "bt_VI2", Traduzivel("vetor de índices")),
    An("FP", Car('F'), " FP", CalcularFormaPrima, "bt_FP", Traduzivel("forma prima")),
    An("FN", Ext(33), " FN", CalcularFormaNormal, "bt_FN", Traduzivel("forma normal")),
    An("iO", Car('J'), " iO", CalcularIntervalosOrdenados, "bt_iO", Traduzivel("intervalos ordenados")),
    An("Ci", Ext(36), " Ci", CalcularClassesIntervalares, "bt_Ci", Traduzivel("classes intervalares")),
    Re("MD", Car('D'), " MD", EscreverMatrizDodecafonica, "bt_MD", Traduzivel("matriz dodecafônica")),
    Re("CC", Ext(32), " CC", EscreverClasseDeConjuntos, "bt_CC", Traduzivel("classe de conjuntos")),
    An("SI", Ext(31), " SI", CalcularSimetriaInversional, "bt_SI", Traduzivel("simetria inversional")),
    An("ST", Car('S'), " ST", CalcularSimetriaTransposicional, "bt_ST", Traduzivel("simetria transposicional")),
    Re("MI", Ext(44), " MI", EscreverMatrizDeInversao, "bt_MI", Traduzivel("tabela de somas")),
    An("XS", Car('Z'), " XS", CalcularEixos, "bt_XS", Traduzivel("eixo de simetria")),
    // subsets and supersets
    Pa("Sb", Ext(37), " S{", 'N', S::AbrirSaida, G::Listas, "bt_Sb1", Traduzivel("b como superconjunto")),
    Pa("sb", Car('K'), " s{", 'N', S::AbrirSaida, G::Listas, "bt_sb2", Traduzivel("b como subconjunto")),
    Pa("Sn", Ext(49), " S(", 'M', S::AbrirSaidaNumerosSeM, G::Listas, "bt_Sn1", Traduzivel("superconjuntos de n notas")),
    Pa("sn", Car('N'), " s(", 'M', S::AbrirSaidaNumerosSeM, G::Listas, "bt_sn2", Traduzivel("subconjuntos de n notas")),
    Pa("db", Ext(38), " d{", 'N', S::AbrirSaida, G::Listas, "bt_db", Traduzivel("b como segmento contíguo")),
    Pa("dn", Car('L'), " d(", 'M', S::AbrirSaidaNumerosSeM, G::Listas, "bt_dn", Traduzivel("segmentos contíguos de n notas")),
    // exchange, minus, completion
    Co("XY", Teclas::TrocarXY, S::Nada, G::Sinais, "bt_XY", "XY", Traduzivel("trocar dados de entrada")),
    Co("-", Teclas::Menos, S::Nada, G::Sinais, "bt_negativo", "-", Traduzivel("intervalo descendente ou rotação negativa")),
    Co("=", Teclas::Completar, S::Nada, G::Sinais, "bt_Completa", "", Traduzivel("completar operação")),
    Co("", Teclas::Completar, S::AbrirSaida, G::Sinais, "bt_Saida", "", Traduzivel("completar operação, abrir saída")),
    // display controls
    Co("BS", Teclas::Retrocesso, S::Nada, G::Visor, "bt_Retrocesso", "", Traduzivel("apagar entrada anterior")),
    Co("<", Teclas::Esquerda, S::Nada, G::Visor, "bt_Esquerda", "", Traduzivel("mover texto do visor para a esquerda")),
    Co(">", Teclas::Direita, S::Nada, G::Visor, "bt_Direita", "", Traduzivel("mover texto do visor para a direita")),
};

// Pressionar tries ProcurarTecla first, so a key named like a command would shadow the command.
constexpr std::array Comandos{
    TDefinicaoComando{"CLR", TComando::LimparVisor, Traduzivel("limpar visor")},
    TDefinicaoComando{"CLROUT", TComando::LimparSaida, Traduzivel("limpar saída")},
    TDefinicaoComando{"CLRALL", TComando::LimparTudo, Traduzivel("limpar tudo")},
};

}  // namespace

// The span views the namespace-level table, so it stays valid for the whole run.
std::span<const TDefinicaoTecla> TabelaDeTeclas() { return Tabela; }

namespace {

// A key name as one number: its bytes and, in the top byte, its length (so
// that "0" and "0" followed by a NUL byte differ).  Every name of the table
// fits, so a name is compared whole at once.
constexpr std::size_t kMaiorNome = 7;
// Worked example: "Ti" gives 2<<56 | 'i'<<8 | 'T' = 0x0200000000006954. Bytes 0..6 hold the name
// and byte 7 its length, so a name longer than seven bytes would corrupt the length byte or shift
// past 64 bits.
constexpr std::uint64_t NomeComoNumero(std::string_view nome) {
    std::uint64_t v = std::uint64_t{nome.size()} << 56;
    for (std::size_t i = 0; i < nome.size(); ++i) v |= std::uint64_t{static_cast<unsigned char>(nome[i])} << (8 * i);
    return v;
}
// The build fails if any row's name would not fit the packing.
static_assert(std::all_of(Tabela.begin(), Tabela.end(), [](const TDefinicaoTecla& d) { return d.Nome.size() <= kMaiorNome; }));

struct TEntradaDoIndice {
    std::uint64_t Nome;
    std::size_t Linha;
};

// The rows by name, sorted, made at compile time; the first row of a name
// wins, as a walk down the table would.  Rows without a name leave entries
// that no name reaches at the end.
constexpr auto kIndicePorNome = [] {
    // Unused slots keep the all-ones name, which sorts after every real entry and can never be
    // produced by a packed name of seven bytes or fewer. Their row index, Tabela.size(), is
    // therefore never read.
    constexpr std::uint64_t kNenhum = ~std::uint64_t{0};
    std::array<TEntradaDoIndice, Tabela.size()> r{};
    for (auto& e : r) e = {kNenhum, Tabela.size()};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Tabela.size(); ++i) {
        const std::uint64_t nome = NomeComoNumero(Tabela[i].Nome);
        // The nameless row is skipped, and a name already entered is not entered again. The scan
        // covers only the n entries filled so far.
        if (Tabela[i].Nome.empty() || std::any_of(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(n),
                                                  [nome](const TEntradaDoIndice& e) { return e.Nome == nome; }))
            continue;
        r[n++] = {nome, i};
    }
    // Sorting the whole array, placeholders included, leaves the real entries first, in ascending
    // order, ready for lower_bound.
    std::sort(r.begin(), r.end(), [](const TEntradaDoIndice& a, const TEntradaDoIndice& b) { return a.Nome < b.Nome; });
    return r;
}();

}  // namespace

// Every key of a key file is looked up by name.
const TDefinicaoTecla* ProcurarTecla(std::string_view nome) {
    // This guard keeps the packing within its seven bytes, and rejects the empty name that the
    // index never holds.
    if (nome.empty() || nome.size() > kMaiorNome) return nullptr;
    const std::uint64_t procurado = NomeComoNumero(nome);
    // lower_bound finds the first entry not below the packed name, and the equality test turns a
    // near miss into nullptr.
    const auto achada = std::lower_bound(kIndicePorNome.begin(), kIndicePorNome.end(), procurado,
                                         [](const TEntradaDoIndice& e, std::uint64_t v) { return e.Nome < v; });
    return achada != kIndicePorNome.end() && achada->Nome == procurado ? &Tabela[achada->Linha] : nullptr;
}

// An empty control name is refused up front, because the rows without a control would otherwise
// match it.
const TDefinicaoTecla* ProcurarBotao(std::string_view controle) {
    if (controle.empty()) return nullptr;
    for (const auto& d : Tabela)
        if (d.Controle == controle) return &d;
    return nullptr;
}

// The same for the processor's codes: 256 plain and 256 extended.
const TDefinicaoTecla* ProcurarOperacao(CodigoTecla tecla) {
    // The index is built once, on the first call. Slots 0..255 hold plain codes and 256..511
    // extended ones, and each slot keeps the first operation or parameter row with that code. Note
    // and control codes stay null, so TeclaDeOperacao ignores them.
    static const auto indice = [] {
        std::array<const TDefinicaoTecla*, 512> r{};
        for (const auto& d : Tabela) {
            auto& lugar = r[d.Tecla.Codigo + (d.Tecla.Estendida ? 256 : 0)];
            if (!lugar && d.Tipo != TTipoTecla::Nota && d.Tipo != TTipoTecla::Controle) lugar = &d;
        }
        return r;
    }();
    // Codigo is an unsigned char, so the index always stays below 512.
    return indice[tecla.Codigo + (tecla.Estendida ? 256 : 0)];
}

std::string_view DescricaoDoGrupo(TGrupoTecla grupo) {
    switch (grupo) {
        case G::Notas: return Traduzivel("notas");
        case G::Transformacoes: return Traduzivel("transformações");
        case G::Analises: return Traduzivel("análises e relatórios");
        case G::Listas: return Traduzivel("subconjuntos e superconjuntos");
        case G::Sinais: return Traduzivel("trocar X e Y, sinal negativo, completar");
        case G::Visor: return Traduzivel("apagar entrada anterior, mover à esquerda, à direita");
    }
    // Reached only by a value outside the enumerators; it gives an empty description.
    return {};
}

std::span<const TDefinicaoComando> TabelaDeComandos() { return Comandos; }

// An exact, case-sensitive match of the whole name; nullopt lets Pressionar report the name as
// unknown.
std::optional<TComando> ProcurarComando(std::string_view nome) {
    for (const auto& c : Comandos)
        if (c.Nome == nome) return c.Comando;
    return std::nullopt;
}
