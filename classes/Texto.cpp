// The card and the comparison as fields: one wording for each fact, which
// every front end shows.
#include "classes/Texto.h"

#include <algorithm>
#include <cmath>

#include "classes/Internos.h"
#include "idiomas/Idiomas.h"

namespace {

// The column where values start in TextoDosCampos: a label with its colon shorter than 28
// characters is padded out to it, and a longer one gets a single space.
constexpr std::size_t kLarguraDoRotulo = 28;

// Characters, not bytes: the labels carry accents.
std::size_t Largura(const std::string& t) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once: "Relação Z:" is 12 bytes but 10 characters, because ç and ã take two bytes each.
    std::size_t n = 0;
    for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The label and the hint are marked where the field is written (Traduzivel),
// so that the catalogue's extractor finds them.
TCampo Campo(std::string chave, std::string_view rotulo, std::string valor, std::string_view dica) {
    // Only the label and the hint are translated here; the value arrives already in final form,
    // translated by the caller where it holds words.
    return {std::move(chave), std::string(Traduzir(rotulo)), std::move(valor), std::string(Traduzir(dica))};
}

// Joins the items with ", " and returns `vazia` for an empty list, so each caller chooses its own
// word for nothing ("nenhuma", "nenhum" or "").
std::string Lista(const std::vector<std::string>& itens, const std::string& vazia) {
    if (itens.empty()) return vazia;
    std::string t;
    for (const auto& i : itens) t += (t.empty() ? "" : ", ") + i;
    return t;
}

template <std::size_t N>
std::string Numeros(const std::array<int, N>& v) {
    // Copies the fixed-size array into a vector so that vectors of any length (interval vector,
    // invariance vector) share EscreverNotas's wording.
    return EscreverNotas(std::vector<int>(v.begin(), v.end()));
}

std::string SimNao(bool v) { return v ? std::string(Traduzir("sim")) : std::string(Traduzir("não")); }

// `v` is "iguais", "x_em_y" or another value, and any other value is read as Y inside X.
// `abstrata` switches from literal containment to containment up to transposition or inversion.
// For example, "x_em_y" with abstrata false fills "{1} está contido em {2}" with X and Y; an
// absent value gives "nenhuma".
std::string Inclusao(const std::optional<std::string>& v, bool abstrata) {
    if (!v) return std::string(Traduzir("nenhuma"));
    if (*v == "iguais") return abstrata ? std::string(Traduzir("X e Y são da mesma classe")) : std::string(Traduzir("X e Y são iguais"));
    const std::string_view menor = *v == "x_em_y" ? "X" : "Y", maior = *v == "x_em_y" ? "Y" : "X";
    return Formatar(abstrata ? Traduzir("uma transposição ou inversão de {1} está contida em {2}")
                             : Traduzir("{1} está contido em {2}"),
                    {menor, maior});
}

// The operation names from the relation, or "nenhuma" when no operation takes X exactly to Y.
std::string Operacoes(const TRelacao& r) { return Lista(r.Operacoes, std::string(Traduzir("nenhuma"))); }

std::string NotasOuVazio(const std::vector<int>& notas) {
    return notas.empty() ? std::string(Traduzir("(vazio)")) : EscreverNotas(notas);
}

template <std::size_t N>
std::string Classes(const std::array<std::string, N>& nomes) {
    // The arrays always hold 2, 3 or 4 names, so the empty-list text "" is never reached through
    // these fields.
    return Lista(std::vector<std::string>(nomes.begin(), nomes.end()), "");
}

// Right-aligned in `largura` characters (the texts here are ASCII).
std::string ADireita(const std::string& t, std::size_t largura) {
    // Pads on the left only; a text longer than the width comes back whole, not cut. For example,
    // "RI11" in 5 becomes " RI11", and "7" becomes "    7".
    return std::string(largura > t.size() ? largura - t.size() : 0, ' ') + t;
}

// Produces the notes, two spaces, then the class name and each common name inside parentheses, all
// separated by ", "; an empty mask shows "(vazio)" in place of the notes.
std::string Descrever(TMascara m, const std::string& nome) {
    std::string t = EscreverNotas(NotasDaMascara(m));
    if (t.empty()) t = std::string(Traduzir("(vazio)"));
    t += "  (" + nome;
    for (const auto& n : NomesComunsDe(m)) t += ", " + n;
    return t + ")";
}

}  // namespace

// Each form keeps its position in `formas`, so callers that pass forms in form order get labels in
// that order.
std::string ListaDeFormas(const std::vector<TForma>& formas) {
    std::vector<std::string> rotulos;
    for (const TForma f : formas) rotulos.push_back(RotuloDaForma(f));
    return Lista(rotulos, std::string(Traduzir("nenhuma")));
}

// Casas 0, or a negative count, leaves escala at 1 and prints only the integer part.
std::string EscreverDecimal(double valor, int casas) {
    // In whole units of the last decimal, written by hand: printf follows
    // LC_NUMERIC, and the browser's C++ library has no to_chars for doubles.
    long long escala = 1;
    for (int i = 0; i < casas; ++i) escala *= 10;
    // The value goes through Arredondar and is then scaled to whole units of the last decimal: 2.5
    // with 3 decimals becomes 2500 units, written as "2" and then ".500".
    const long long unidades = std::llround(Arredondar(valor, casas) * static_cast<double>(escala));
    // Negates in unsigned arithmetic so that even the most negative long long yields its magnitude
    // without overflow.
    const unsigned long long absoluto = unidades < 0 ? 0ULL - static_cast<unsigned long long>(unidades)
                                                     : static_cast<unsigned long long>(unidades);
    // A value whose unit count is 0 is written without a minus sign, so −0.0001 with 3 decimals
    // gives "0.000".
    std::string texto = (unidades < 0 ? "-" : "") + std::to_string(absoluto / static_cast<unsigned long long>(escala));
    if (casas > 0) {
        std::string fracao = std::to_string(absoluto % static_cast<unsigned long long>(escala));
        // Pads the fraction with leading zeros to `casas` digits: 50 units at 3 decimals gives "0"
        // and "50", written as "0.050".
        texto += "." + std::string(static_cast<std::size_t>(casas) - fracao.size(), '0') + fracao;
    }
    return texto;
}

// The fields appear in a fixed order that every front end shows as given; each list of notes shows
// "(vazio)" when empty.
std::vector<TCampo> CamposDoCartao(const TCartaoDeClasse& c) {
    std::vector<TCampo> l;
    const std::string vazio = std::string(Traduzir("(vazio)"));
    auto notas = [&](const std::vector<int>& v) { return v.empty() ? vazio : EscreverNotas(v); };
    l.push_back(Campo("notas", Traduzivel("Conjunto"), notas(c.Notas), Traduzivel("as classes de altura de X, sem repetições, em ordem")));
    l.push_back(Campo("nome", Traduzivel("Classe"), c.Nome, Traduzivel("o nome da classe no catálogo: tamanho e número, com Z quando tem um parceiro Z")));
    // Only "A" and "B" are named; any other value is shown as having no type, which is the wording
    // for an inversionally symmetric class.
    l.push_back(Campo("tipo", Traduzivel("Tipo"),
                      c.Tipo == "A"   ? std::string(Traduzir("A (transposição da forma prima de Forte)"))
                      : c.Tipo == "B" ? std::string(Traduzir("B (transposição da inversão da forma prima de Forte)"))
                                      : std::string(Traduzir("nenhum (simétrica por inversão)")),
                      Traduzivel("qual das duas formas inversas da classe X é; nenhum quando X é simétrico por inversão")));
    l.push_back(Campo("nomes_comuns", Traduzivel("Nomes comuns"), Lista(c.NomesComuns, std::string(Traduzir("nenhum"))),
                      Traduzivel("como a classe é chamada na teoria e na prática")));
    l.push_back(Campo("forma_normal", Traduzivel("Forma normal (Quiral)"), notas(c.FormaNormal), Traduzivel("a forma normal como o botão FN a dá")));
    l.push_back(Campo("forma_prima", Traduzivel("Forma prima (Quiral)"), notas(c.FormaPrima),
                      Traduzivel("a forma prima como o botão FP a dá: a regra do próprio programa")));
    l.push_back(Campo("forma_prima_forte", Traduzivel("Forma prima (Forte)"), notas(c.FormaPrimaForte),
                      Traduzivel("forma prima pela regra de Forte: menor âmbito, depois os intervalos mais compactos a partir da primeira nota")));
    l.push_back(Campo("forma_prima_rahn", Traduzivel("Forma prima (Rahn)"), notas(c.FormaPrimaRahn),
                      Traduzivel("forma prima pela regra de Rahn: menor âmbito, depois os intervalos mais compactos a partir da última nota")));
    l.push_back(Campo("vetor_intervalar", Traduzivel("Vetor intervalar"), Numeros(c.VetorIntervalar),
                      Traduzivel("quantos intervalos de cada classe, de 1 a 6, há entre as notas de X")));
    l.push_back(Campo("parceiro_z", Traduzivel("Parceiro Z"), c.ParceiroZ.value_or(std::string(Traduzir("nenhum"))),
                      Traduzivel("a outra classe do mesmo tamanho com o mesmo vetor intervalar")));
    l.push_back(Campo("complemento", Traduzivel("Complemento"), c.Complemento, Traduzivel("a classe das notas que não estão em X")));
    l.push_back(Campo("membros", Traduzivel("Membros da classe"), std::to_string(c.Membros),
                      Traduzivel("quantos conjuntos diferentes a classe tem sob transposição e inversão")));
    l.push_back(Campo("simetria", Traduzivel("Simetria"),
                      Formatar(Traduzir("transposicional {1}, inversional {2}"),
                               {std::to_string(c.Simetria.Transposicional), std::to_string(c.Simetria.Inversional)}),
                      Traduzivel("quantas transposições Tn e quantas inversões TnI levam X nele mesmo")));
    l.push_back(Campo("vetor_de_invariancia", Traduzivel("Vetor de invariância"), Numeros(c.VetorDeInvariancia),
                      Traduzivel("Tn, TnI, TnM, TnMI que levam X nele mesmo, depois os mesmos quatro que o levam ao complemento (Morris)")));
    // The magnitudes |f1|..|f6| are joined by single spaces with three decimals each, and
    // EscreverDecimal keeps the point fixed whatever the locale.
    std::string dft;
    for (const double f : c.Dft) dft += (dft.empty() ? "" : " ") + EscreverDecimal(f, 3);
    l.push_back(Campo("dft", Traduzivel("DFT (|f1| a |f6|)"), dft,
                      Traduzivel("as magnitudes da transformada de Fourier discreta de X: quanto X se parece com o total cromático dividido em k partes iguais")));
    return l;
}

std::vector<TCampo> CamposDaComparacao(const TComparacao& c) {
    std::vector<TCampo> l;
    const std::string indefinido = std::string(Traduzir("indefinido"));
    // Gives the number with `casas` decimals and its unit, or "indefinido" followed by the
    // translated reason in parentheses when the measure has no value.
    auto opcional = [&](const std::optional<double>& v, int casas, std::string_view unidade, std::string_view porque) {
        return v ? EscreverDecimal(*v, casas) + std::string(unidade) : indefinido + " (" + std::string(Traduzir(porque)) + ")";
    };
    // Decides the wording used when R is absent.
    const bool mesmoTamanho = Cardinalidade(c.ConjuntoX) == Cardinalidade(c.ConjuntoY);
    l.push_back(Campo("x", Traduzivel("X"), Descrever(c.ConjuntoX, c.X), Traduzivel("o primeiro conjunto, sua classe e seus nomes comuns")));
    l.push_back(Campo("y", Traduzivel("Y"), Descrever(c.ConjuntoY, c.Y), Traduzivel("o segundo conjunto, sua classe e seus nomes comuns")));
    l.push_back(Campo("sim", Traduzivel("sim (Morris)"), std::to_string(c.Sim),
                      Traduzivel("a soma das diferenças, entrada por entrada, entre os vetores intervalares de X e Y; 0 = mesmos vetores")));
    // `asim` has no value when the two sets have no intervals, which the reason passed here
    // states.
    l.push_back(Campo("asim", Traduzivel("asim (Morris)"), opcional(c.Asim, 3, "", Traduzivel("nenhum intervalo")),
                      Traduzivel("sim dividido pelo número de intervalos dos dois conjuntos; de 0 (iguais) a 1 (nada em comum)")));
    l.push_back(Campo("icvsim", Traduzivel("icvsim (Isaacson)"), EscreverDecimal(c.Icvsim, 3),
                      Traduzivel("o desvio padrão das diferenças entre os vetores intervalares; 0 = vetores iguais a menos de uma constante")));
    l.push_back(Campo("angulo", Traduzivel("ângulo (Scott e Isaacson)"), opcional(c.Angulo, 2, "°", Traduzivel("vetor intervalar nulo")),
                      Traduzivel("o ângulo, em graus, entre os vetores intervalares; 0° = mesmas proporções de intervalos")));
    l.push_back(Campo("rel", Traduzivel("rel (Lewin)"), opcional(c.Rel, 3, "", Traduzivel("sem subconjuntos de 2 notas")),
                      Traduzivel("semelhança pelo conteúdo de subconjuntos de 2 ou mais notas, classe por classe; 1 = mesmo conteúdo")));
    l.push_back(Campo("atmemb", Traduzivel("atmemb (Rahn)"), opcional(c.Atmemb, 3, "", Traduzivel("sem subconjuntos de 2 notas")),
                      Traduzivel("a parte dos subconjuntos de 2 ou mais notas de X e de Y cujas classes estão nos dois")));
    l.push_back(Campo("relacao_z", Traduzivel("Relação Z"), SimNao(c.RelacaoZ),
                      Traduzivel("classes diferentes, do mesmo tamanho e com o mesmo vetor intervalar")));
    // R, K and Kh are defined for one kind of pair only: say so, rather than "no".
    l.push_back(Campo("r", Traduzivel("R (Forte)"),
                      c.R ? *c.R : mesmoTamanho ? std::string(Traduzir("nenhuma")) : std::string(Traduzir("não se aplica (tamanhos diferentes)")),
                      Traduzivel("mesmo tamanho: R0 nenhuma entrada dos vetores igual; R1 quatro iguais e as outras duas trocadas; R2 quatro iguais e as outras duas não")));
    l.push_back(Campo("rp", Traduzivel("Rp (Forte)"), SimNao(c.Rp), Traduzivel("mesmo tamanho n, e alguma classe de n − 1 notas está contida nos dois")));
    const std::string soDiferentes = std::string(Traduzir("não se aplica (mesmo tamanho)"));
    // An absent K or Kh is always shown as not applicable to a same-size pair; the absence is not
    // checked against mesmoTamanho.
    l.push_back(Campo("k", Traduzivel("K (Forte)"), c.K ? SimNao(*c.K) : soDiferentes,
                      Traduzivel("tamanhos diferentes: X contém ou está contido em Y ou no complemento de Y, a menos de Tn e TnI")));
    l.push_back(Campo("kh", Traduzivel("Kh (Forte)"), c.Kh ? SimNao(*c.Kh) : soDiferentes,
                      Traduzivel("K vale tanto para Y quanto para o complemento de Y")));
    l.push_back(Campo("complementares", Traduzivel("Complementares"), SimNao(c.Complementares),
                      Traduzivel("a classe de Y é a classe complementar da de X")));
    l.push_back(Campo("inclusao_literal", Traduzivel("Inclusão literal"), Inclusao(c.InclusaoLiteral, false),
                      Traduzivel("um conjunto está contido no outro, nota por nota")));
    l.push_back(Campo("inclusao_abstrata", Traduzivel("Inclusão abstrata"), Inclusao(c.InclusaoAbstrata, true),
                      Traduzivel("alguma transposição ou inversão do menor está contida no outro")));
    l.push_back(Campo("relacao.operacoes", Traduzivel("Operações de X em Y"), Operacoes(c.Relacao),
                      Traduzivel("as operações Tn, TnI (x → n − x), TnM (x → 5x + n) e TnMI (x → 7x + n) que levam X exatamente a Y")));
    // This field is added only when the relation found a row form, so the number of fields varies
    // from one comparison to another.
    if (c.Relacao.Forma)
        l.push_back(Campo("relacao.forma", Traduzivel("Forma de Y na série X"), *c.Relacao.Forma,
                          Traduzivel("o rótulo da forma de X que Y é, quando X é uma série")));
    return l;
}

std::vector<TCampo> CamposDaSerie(const TCartaoDeSerie& c) {
    std::vector<TCampo> l;
    const std::string nao(Traduzir("não"));
    // Braced vectors built from the fixed arrays let the row and its intervals share
    // EscreverNotas's wording.
    l.push_back(Campo("serie", Traduzivel("Série"), EscreverNotas({c.Serie.begin(), c.Serie.end()}),
                      Traduzivel("as doze notas da série, em ordem")));
    l.push_back(Campo("rotulo", Traduzivel("Forma"), RotuloDaForma(c.Forma), Traduzivel("o rótulo da série como forma da primeira")));
    l.push_back(Campo("intervalos", Traduzivel("Intervalos"), EscreverNotas({c.Intervalos.begin(), c.Intervalos.end()}),
                      Traduzivel("os intervalos ordenados entre notas vizinhas, de 1 a 11")));
    l.push_back(Campo("todos_os_intervalos", Traduzivel("Todos os intervalos"), SimNao(c.TodosOsIntervalos),
                      Traduzivel("os onze intervalos aparecem uma vez cada")));
    l.push_back(Campo("hexacordes", Traduzivel("Hexacordes"), Classes(c.Hexacordes), Traduzivel("as classes das duas metades da série")));
    l.push_back(Campo("tetracordes", Traduzivel("Tetracordes"), Classes(c.Tetracordes), Traduzivel("as classes dos três quartos da série")));
    l.push_back(Campo("tricordes", Traduzivel("Tricordes"), Classes(c.Tricordes), Traduzivel("as classes dos quatro terços da série")));
    l.push_back(Campo("derivada.tricorde", Traduzivel("Derivada de tricorde"), c.DerivadaDeTricorde.value_or(nao),
                      Traduzivel("os quatro tricordes são formas de um só tricorde")));
    l.push_back(Campo("derivada.tetracorde", Traduzivel("Derivada de tetracorde"), c.DerivadaDeTetracorde.value_or(nao),
                      Traduzivel("os três tetracordes são formas de um só tetracorde")));
    // Splits Combinatorias into four fields, always in the order P, I, R, RI, with keys
    // "combinatoria.P" through "combinatoria.RI". A type with no combinatorial form shows
    // "nenhuma".
    for (const TTipoDeForma tipo : {TTipoDeForma::P, TTipoDeForma::I, TTipoDeForma::R, TTipoDeForma::RI}) {
        std::vector<TForma> doTipo;
        std::copy_if(c.Combinatorias.begin(), c.Combinatorias.end(), std::back_inserter(doTipo),
                     [&](TForma f) { return f.Tipo == tipo; });
        TCampo campo = Campo("combinatoria." + std::string(NomeDoTipo(tipo)), Traduzivel("Combinatória {1}"),
                             ListaDeFormas(doTipo),
                             Traduzivel("as formas desse tipo cujo primeiro hexacorde completa o da série"));
        // Campo translated the label with {1} still in it, so the catalogue holds one label for
        // all four fields; only then is the type name filled in.
        campo.Rotulo = Formatar(campo.Rotulo, {NomeDoTipo(tipo)});
        l.push_back(std::move(campo));
    }
    l.push_back(Campo("totalmente_combinatoria", Traduzivel("Totalmente combinatória"),
                      c.HexacordeFonte ? Formatar(Traduzir("sim (hexacorde-fonte {1}, {2})"), {*c.HexacordeFonte, c.Hexacordes[0]})
                                       : SimNao(c.TotalmenteCombinatoria),
                      Traduzivel("combinatória com formas dos quatro tipos")));
    l.push_back(Campo("invariancia_hexacordal", Traduzivel("Invariância hexacordal"), ListaDeFormas(c.InvariantesHexacordais),
                      Traduzivel("as formas cujas metades têm as mesmas notas que as da série")));
    return l;
}

std::vector<TCampo> CamposDaRelacao(const TRelacao& r) {
    std::vector<TCampo> l;
    l.push_back(Campo("x", Traduzivel("X"), NotasOuVazio(r.X), Traduzivel("o primeiro conjunto, como ordem")));
    l.push_back(Campo("y", Traduzivel("Y"), NotasOuVazio(r.Y), Traduzivel("o segundo conjunto, como ordem")));
    l.push_back(Campo("operacoes", Traduzivel("Operações de X em Y"), Operacoes(r),
                      Traduzivel("as operações Tn, TnI (x → n − x), TnM (x → 5x + n) e TnMI (x → 7x + n) que levam X exatamente a Y")));
    l.push_back(Campo("mesma_classe", Traduzivel("Mesma classe"), SimNao(r.MesmaClasse),
                      Traduzivel("X e Y, como conjuntos, são da mesma classe")));
    // An absent form, when X is not a row or Y is none of its forms, shows "nenhuma".
    l.push_back(Campo("forma", Traduzivel("Forma de Y na série X"), r.Forma.value_or(std::string(Traduzir("nenhuma"))),
                      Traduzivel("o rótulo da forma de X que Y é, quando X é uma série")));
    return l;
}

std::vector<std::string> MatrizEmTexto(const TCartaoDeSerie& c) {
    // Every cell, label or note, is right-aligned in 5 characters, which is enough for "RI11" with
    // a space in front of it.
    constexpr std::size_t kColuna = 5;
    auto rotulos = [&](TTipoDeForma tipo) {
        std::string linha(kColuna, ' ');
        // Column k's labels are read from the first row of the matrix: I(Matriz[0][k]) at the top
        // and, on the last line, RI of the same note.
        for (std::size_t k = 0; k < 12; ++k) linha += ADireita(RotuloDaForma({tipo, c.Matriz[0][k]}), kColuna);
        return linha;
    };
    std::vector<std::string> linhas{rotulos(TTipoDeForma::I)};
    for (std::size_t r = 0; r < 12; ++r) {
        std::string linha = ADireita(RotuloDaForma({TTipoDeForma::P, c.Matriz[r][0]}), kColuna);
        for (const int nota : c.Matriz[r]) linha += ADireita(std::to_string(nota), kColuna);
        linhas.push_back(linha + "  " + RotuloDaForma({TTipoDeForma::R, c.Matriz[r][0]}));
    }
    linhas.push_back(rotulos(TTipoDeForma::RI));
    return linhas;
}

std::vector<std::string> TextoDosCampos(const std::vector<TCampo>& campos) {
    std::vector<std::string> linhas;
    for (const TCampo& c : campos) {
        std::string linha = c.Rotulo + ":";
        // The width is counted in characters, not bytes, so accented labels pad to the same column
        // as plain ones. "Classe:" is 7 characters and gets 21 spaces, so its value starts at
        // character 29.
        const std::size_t largura = Largura(linha);
        linha.append(largura < kLarguraDoRotulo ? kLarguraDoRotulo - largura : 1, ' ');
        linhas.push_back(linha + c.Valor);
    }
    return linhas;
}

// These wrappers only pair each model with TextoDosCampos, so the terminal and the text copies
// always show the same fields as the other front ends.
std::vector<std::string> TextoDoCartao(const TCartaoDeClasse& cartao) { return TextoDosCampos(CamposDoCartao(cartao)); }

std::vector<std::string> TextoDaComparacao(const TComparacao& comparacao) {
    return TextoDosCampos(CamposDaComparacao(comparacao));
}

std::vector<std::string> TextoDaSerie(const TCartaoDeSerie& cartao) {
    std::vector<std::string> linhas = TextoDosCampos(CamposDaSerie(cartao));
    // The blank line and the "Matriz:" heading set the matrix apart from the aligned fields that
    // come before it.
    linhas.push_back("");
    linhas.push_back(std::string(Traduzir("Matriz:")));
    for (std::string& l : MatrizEmTexto(cartao)) linhas.push_back(std::move(l));
    return linhas;
}

std::vector<std::string> TextoDaRelacao(const TRelacao& relacao) { return TextoDosCampos(CamposDaRelacao(relacao)); }
