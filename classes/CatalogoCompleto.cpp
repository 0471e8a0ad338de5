// The catalogue of all 224 set classes.  The classes of 3 to 9 notes are the
// rows of the calculator's own table (operations/Catalogo.h), so both always
// give the same names; the small and the large ones (0, 1, 2, 10, 11 and 12
// notes) follow from their definitions.  Everything here is built once, on
// first use, and only read afterwards.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "classes/Classes.h"
#include "classes/Internos.h"
#include "operations/Catalogo.h"

namespace {

// A row of the calculator's table ("3 7") as the set 0 3 7.
TMascara MascaraDaLinha(std::string_view linha) {
    // Starting from 1 puts pitch class 0 in every row. from_chars reads neither blanks nor
    // separators, so any unreadable character is skipped one at a time. "3 7" gives bits 0, 3 and
    // 7.
    TMascara m = 1;
    const char* p = linha.data();
    const char* fim = p + linha.size();
    while (p < fim) {
        int nota = 0;
        const auto r = std::from_chars(p, fim, nota);
        if (r.ec != std::errc()) {
            ++p;
            continue;
        }
        m |= static_cast<TMascara>(1u << nota);
        p = r.ptr;
    }
    return m;
}

// The smallest of the 24 Tn and TnI images: the same for every set of a class.
TMascara Canonica(TMascara m) {
    // The 24 images, m among them, are the same set for every member of a class. So their minimum
    // serves as the class's key into a 4096-entry table.
    TMascara menor = m;
    for (int n = 0; n < 12; ++n) menor = std::min({menor, TransporMascara(m, n), InverterMascara(m, n)});
    return menor;
}

struct TTabela {
    std::vector<TClasse> Classes;
    // The class index of every 12-bit mask.
    std::array<std::int16_t, 4096> Indice{};
};

void Acrescentar(TTabela& t, int cardinalidade, int numero, bool z, TMascara representante) {
    TClasse c;
    c.Cardinalidade = cardinalidade;
    c.Numero = numero;
    c.Z = z;
    c.Nome = std::to_string(cardinalidade) + (z ? "-Z" : "-") + std::to_string(numero);
    // Kept as a representative until every class is in; replaced below.
    c.FormaPrima = representante;
    t.Classes.push_back(std::move(c));
}

TTabela MontarTabela() {
    TTabela t;
    t.Classes.reserve(224);
    // The order of these calls is the catalogue order: 0-1, 1-1, the dyads {0,k}, the table's
    // rows, the dyads' complements, 11-1, then 12-1.
    Acrescentar(t, 0, 1, false, 0);
    Acrescentar(t, 1, 1, false, 1);
    for (int k = 1; k <= 6; ++k) Acrescentar(t, 2, k, false, static_cast<TMascara>(1u | (1u << k)));
    for (int c = 3; c <= 9; ++c) {
        const auto linhas = TabelaDeClasses(c);
        for (std::size_t r = 0; r < linhas.size(); ++r)
            Acrescentar(t, c, static_cast<int>(r) + 1, linhas[r].Z, MascaraDaLinha(linhas[r].Forma));
    }
    for (int k = 1; k <= 6; ++k)
        Acrescentar(t, 10, k, false, ComplementarMascara(static_cast<TMascara>(1u | (1u << k))));
    Acrescentar(t, 11, 1, false, ComplementarMascara(1));
    Acrescentar(t, 12, 1, false, kMascaraCheia);

    // Each class's canonical mask maps to its position. Each of the 4096 masks then takes the
    // position of its own canonical mask.
    std::array<std::int16_t, 4096> porCanonica;
    porCanonica.fill(-1);
    for (std::size_t i = 0; i < t.Classes.size(); ++i)
        porCanonica[Canonica(t.Classes[i].FormaPrima)] = static_cast<std::int16_t>(i);
    for (unsigned m = 0; m < 4096; ++m) t.Indice[m] = porCanonica[Canonica(static_cast<TMascara>(m))];

    // This loop must follow the index: the complement is looked up in t.Indice. The representative
    // is read before FormaPrima overwrites it.
    for (auto& c : t.Classes) {
        const TMascara representante = c.FormaPrima;
        c.FormaPrima = MascaraDaFormaPrima(representante, TConvencao::Quiral);
        c.FormaForte = MascaraDaFormaPrima(representante, TConvencao::Forte);
        c.FormaRahn = MascaraDaFormaPrima(representante, TConvencao::Rahn);
        c.VetorIntervalar = VetorIntervalarDe(representante);
        c.Complemento = t.Indice[ComplementarMascara(representante)];
        c.Simetrica = ContarInversoesInvariantes(representante) > 0;
    }
    // Any other class of the same size with an equal vector becomes the partner. With several such
    // classes, the last j found is kept.
    for (std::size_t i = 0; i < t.Classes.size(); ++i)
        for (std::size_t j = 0; j < t.Classes.size(); ++j)
            if (i != j && t.Classes[i].Cardinalidade == t.Classes[j].Cardinalidade &&
                t.Classes[i].VetorIntervalar == t.Classes[j].VetorIntervalar)
                t.Classes[i].ParceiroZ = static_cast<int>(j);
    return t;
}

// A function-local static, so the table is built once, on the first call, and the language makes
// that initialisation thread-safe.
const TTabela& Tabela() {
    static const TTabela tabela = MontarTabela();
    return tabela;
}

}  // namespace

std::span<const TClasse> Catalogo() { return Tabela().Classes; }

int IndiceDaClasse(TMascara m) { return Tabela().Indice[m & kMascaraCheia]; }

const std::array<std::int16_t, 4096>& IndicesDasClasses() { return Tabela().Indice; }

const TClasse& ClasseDe(TMascara m) { return Tabela().Classes[static_cast<std::size_t>(IndiceDaClasse(m))]; }

// "4-15" reads as 4 and 15, finds 4-Z15 without its Z, and returns its index. "3-z11" names a
// class that is not Z and gives -1. Any characters left after the number give -1.
int ProcurarClasse(std::string_view nome) {
    // cardinality, "-", an optional Z, the number; nothing else.
    int cardinalidade = 0, numero = 0;
    const char* p = nome.data();
    const char* fim = p + nome.size();
    auto r = std::from_chars(p, fim, cardinalidade);
    if (r.ec != std::errc() || r.ptr == fim || *r.ptr != '-') return -1;
    p = r.ptr + 1;
    const bool z = p < fim && (*p == 'Z' || *p == 'z');
    if (z) ++p;
    if (p == fim || !std::isdigit(static_cast<unsigned char>(*p))) return -1;
    r = std::from_chars(p, fim, numero);
    if (r.ec != std::errc() || r.ptr != fim) return -1;
    const auto classes = Catalogo();
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (classes[i].Cardinalidade == cardinalidade && classes[i].Numero == numero)
            return z && !classes[i].Z ? -1 : static_cast<int>(i);
    return -1;
}

std::string TipoDe(TMascara m) {
    const TClasse& c = ClasseDe(m);
    // Symmetric classes have no A/B. Otherwise, B is chosen when no transposition of Forte's form
    // equals m.
    if (c.Simetrica) return {};
    for (int n = 0; n < 12; ++n)
        if (TransporMascara(c.FormaForte, n) == m) return "A";
    return "B";
}

// The index is used unchecked. B inverts Forte's form, takes its normal order under Forte's rule
// and moves it to 0. Any tipo other than "A" or "B" gives the calculator's prime form.
TMascara MembroDaClasse(int indice, std::string_view tipo) {
    const TClasse& c = Catalogo()[static_cast<std::size_t>(indice)];
    if (tipo == "A") return c.FormaForte;
    if (tipo == "B") return MascaraDe(TranspostaParaZero(OrdemNormalDe(InverterMascara(c.FormaForte, 0), TConvencao::Forte)));
    return c.FormaPrima;
}
