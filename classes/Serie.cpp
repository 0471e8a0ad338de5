// Twelve-tone rows: reading one, its forms and its card.
#include "classes/Serie.h"

#include <algorithm>

#include "classes/Internos.h"
#include "classes/Normalizacao.h"
#include "idiomas/Idiomas.h"

namespace {

// Pairs a letter with a class name. The card looks the letter up by its first hexachord's class,
// and only for an all-combinatorial row.
constexpr THexacordeFonte kHexacordesFonte[] = {
    {"A", "6-1"}, {"B", "6-8"}, {"C", "6-32"}, {"D", "6-7"}, {"E", "6-20"}, {"F", "6-35"},
};

// Keeps negative values in 0..11: for -3, (-3 % 12 + 12) % 12 = 9.
int Mod12(int x) { return ((x % 12) + 12) % 12; }

// The class name of the notes from `inicio`, `tamanho` of them.
std::string ClasseDoSegmento(const TSerie& s, std::size_t inicio, std::size_t tamanho) {
    return ClasseDe(MascaraDe(std::span<const int>(s).subspan(inicio, tamanho))).Nome;
}

// Gives the shared name when all N segment classes are equal, and nothing otherwise.
template <std::size_t N>
std::optional<std::string> Unica(const std::array<std::string, N>& classes) {
    if (std::all_of(classes.begin(), classes.end(), [&](const std::string& c) { return c == classes[0]; }))
        return classes[0];
    return std::nullopt;
}

TLeituraDeSerie Erro(std::string mensagem) {
    TLeituraDeSerie l;
    l.Erro = std::move(mensagem);
    return l;
}

}  // namespace

std::string_view NomeDoTipo(TTipoDeForma t) {
    switch (t) {
        case TTipoDeForma::P: return "P";
        case TTipoDeForma::I: return "I";
        case TTipoDeForma::R: return "R";
        case TTipoDeForma::RI: return "RI";
    }
    return "";
}

std::string RotuloDaForma(TForma f) { return std::string(NomeDoTipo(f.Tipo)) + std::to_string(f.N); }

// Accepts exactly twelve values, each from 0 to 11; the bits of vistas reject any repeat.
std::optional<TSerie> SerieDe(std::span<const int> notas) {
    if (notas.size() != 12) return std::nullopt;
    TSerie s{};
    unsigned vistas = 0;
    for (std::size_t k = 0; k < 12; ++k) {
        if (notas[k] < 0 || notas[k] > 11 || (vistas & (1u << notas[k]))) return std::nullopt;
        vistas |= 1u << notas[k];
        s[k] = notas[k];
    }
    return s;
}

TLeituraDeSerie LerSerie(std::string_view dado) {
    // Read as a set's notes are: a no-break space or full-width digits are
    // the plain text they stand for.
    const std::optional<std::string> normal = NormalizarTexto(dado);
    if (!normal) return Erro(std::string(Traduzir("a série não é texto UTF-8 válido")));
    const std::string_view texto = *normal;
    // Text made only of blanks and commas gets its own message before any parsing.
    if (texto.find_first_not_of(" \t\r\n,") == std::string_view::npos)
        return Erro(std::string(Traduzir("série vazia: dê as 12 notas de 0 a 11, cada uma uma vez, em ordem")));
    const TLeituraDeConjunto lida = LerListaDeNotas(texto);
    if (!lida.Valida) return Erro(lida.Erro);
    const std::vector<int>& notas = lida.NotasDadas;
    if (notas.size() != 12)
        return Erro(Formatar(notas.size() == 1 ? Traduzir("a série tem {1} nota; uma série tem 12, as notas de 0 a 11 cada uma uma vez")
                                               : Traduzir("a série tem {1} notas; uma série tem 12, as notas de 0 a 11 cada uma uma vez"),
                             {std::to_string(notas.size())}));
    // Pairs are scanned in reading order, so the first note that repeats is reported with 1-based
    // positions, for example "0 1 0" gives positions 1 and 3.
    for (std::size_t k = 1; k < 12; ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (notas[j] == notas[k])
                return Erro(Formatar(Traduzir("nota repetida na série: {1} (posições {2} e {3})"),
                                     {std::to_string(notas[k]), std::to_string(j + 1), std::to_string(k + 1)}));
    TLeituraDeSerie l;
    l.Valida = true;
    l.Serie = *SerieDe(notas);
    return l;
}

TSerie FormaDaSerie(const TSerie& s, TForma f) {
    const bool invertida = f.Tipo == TTipoDeForma::I || f.Tipo == TTipoDeForma::RI;
    const bool retrogradada = f.Tipo == TTipoDeForma::R || f.Tipo == TTipoDeForma::RI;
    TSerie r{};
    for (std::size_t k = 0; k < 12; ++k) {
        const int intervalo = s[k] - s[0];
        r[k] = Mod12(f.N + (invertida ? -intervalo : intervalo));
    }
    if (retrogradada) std::reverse(r.begin(), r.end());
    return r;
}

// The forms are stored in the index order of FormaDeIndice, which Combinatorias and ProcurarForma
// share.
std::array<TSerie, kFormasDaSerie> FormasDaSerie(const TSerie& s) {
    std::array<TSerie, kFormasDaSerie> formas{};
    for (int i = 0; i < kFormasDaSerie; ++i) formas[static_cast<std::size_t>(i)] = FormaDaSerie(s, FormaDeIndice(i));
    return formas;
}

// Returns the first form in index order that equals outra, or nothing if outra is not a form of
// this row.
std::optional<TForma> ProcurarForma(const TSerie& serie, const TSerie& outra) {
    for (int i = 0; i < kFormasDaSerie; ++i)
        if (FormaDaSerie(serie, FormaDeIndice(i)) == outra) return FormaDeIndice(i);
    return std::nullopt;
}

std::span<const THexacordeFonte> HexacordesFonte() { return kHexacordesFonte; }

TCartaoDeSerie MontarCartaoDeSerie(const TSerie& s) {
    TCartaoDeSerie c;
    c.Serie = s;
    c.Forma = {TTipoDeForma::P, s[0]};
    c.Formas = FormasDaSerie(s);

    // Row r begins on the r-th note of I(first note), 2*s0 - s[r].
    for (std::size_t r = 0; r < 12; ++r)
        for (std::size_t k = 0; k < 12; ++k) c.Matriz[r][k] = Mod12(s[k] + s[0] - s[r]);

    // The bits of the eleven successive intervals. Distinct notes never give interval 0, so eleven
    // set bits mean every interval from 1 to 11 occurs once.
    unsigned intervalos = 0;
    for (std::size_t k = 0; k < 11; ++k) {
        c.Intervalos[k] = Mod12(s[k + 1] - s[k]);
        intervalos |= 1u << c.Intervalos[k];
    }
    c.TodosOsIntervalos = Cardinalidade(static_cast<TMascara>(intervalos)) == 11;

    // The row is cut into two hexachords, three tetrachords and four trichords, each named by its
    // class.
    for (std::size_t i = 0; i < 2; ++i) c.Hexacordes[i] = ClasseDoSegmento(s, 6 * i, 6);
    for (std::size_t i = 0; i < 3; ++i) c.Tetracordes[i] = ClasseDoSegmento(s, 4 * i, 4);
    for (std::size_t i = 0; i < 4; ++i) c.Tricordes[i] = ClasseDoSegmento(s, 3 * i, 3);
    // A row counts as derived from a trichord or tetrachord only when every segment of that size
    // is in the same class.
    c.DerivadaDeTricorde = Unica(c.Tricordes);
    c.DerivadaDeTetracorde = Unica(c.Tetracordes);

    // A form is combinatorial when its first hexachord holds exactly the notes missing from the
    // row's first hexachord, and hexachordally invariant when it holds the same notes; P on s[0]
    // is the row itself, so it is always invariant.
    const TMascara hexacorde = MascaraDe(std::span<const int>(s).first(6));
    const TMascara complemento = ComplementarMascara(hexacorde);
    bool comP = false, comI = false, comRI = false;
    for (int i = 0; i < kFormasDaSerie; ++i) {
        const TSerie& f = c.Formas[static_cast<std::size_t>(i)];
        const TMascara primeiro = MascaraDe(std::span<const int>(f).first(6));
        const TForma forma = FormaDeIndice(i);
        if (primeiro == complemento) {
            c.Combinatorias.push_back(forma);
            comP = comP || forma.Tipo == TTipoDeForma::P;
            comI = comI || forma.Tipo == TTipoDeForma::I;
            comRI = comRI || forma.Tipo == TTipoDeForma::RI;
        }
        if (primeiro == hexacorde) c.InvariantesHexacordais.push_back(forma);
    }
    c.TotalmenteCombinatoria = comP && comI && comRI;
    if (c.TotalmenteCombinatoria)
        for (const THexacordeFonte& h : kHexacordesFonte)
            if (h.Classe == c.Hexacordes[0]) c.HexacordeFonte = std::string(h.Letra);
    return c;
}

// Rows of the matrix are read as P/R, labelled by their first cell; columns as I/RI, labelled by
// their top cell. A cell matches when some combinatorial form of the right direction has that
// label. linha and coluna must lie in 0..11.
bool NaFormaCombinatoria(const TCartaoDeSerie& c, int linha, int coluna) {
    const int p = c.Matriz[static_cast<std::size_t>(linha)][0], i = c.Matriz[0][static_cast<std::size_t>(coluna)];
    for (const TForma f : c.Combinatorias) {
        const bool horizontal = f.Tipo == TTipoDeForma::P || f.Tipo == TTipoDeForma::R;
        if (f.N == (horizontal ? p : i)) return true;
    }
    return false;
}
