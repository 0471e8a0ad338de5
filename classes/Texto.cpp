// The card and the comparison as Portuguese text: a label, padded so that the
// values line up, and the value.
#include "classes/Texto.h"

#include <algorithm>
#include <cstdio>

#include "classes/Internos.h"

namespace {

constexpr std::size_t kLarguraDoRotulo = 28;

// Characters, not bytes: the labels carry accents.
std::size_t Largura(const std::string& t) {
    std::size_t n = 0;
    for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

TCampo Campo(std::string rotulo, std::string valor) { return {std::move(rotulo), std::move(valor)}; }

std::vector<std::string> Alinhar(const std::vector<TCampo>& campos) {
    std::vector<std::string> linhas;
    for (const TCampo& c : campos) {
        std::string linha = c.Rotulo + ":";
        const std::size_t largura = Largura(linha);
        linha.append(largura < kLarguraDoRotulo ? kLarguraDoRotulo - largura : 1, ' ');
        linhas.push_back(linha + c.Valor);
    }
    return linhas;
}

std::string Decimal(double v, int casas) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.*f", casas, Arredondar(v, casas));
    return texto;
}

std::string Lista(const std::vector<std::string>& itens, const std::string& vazia) {
    if (itens.empty()) return vazia;
    std::string t;
    for (const auto& i : itens) t += (t.empty() ? "" : ", ") + i;
    return t;
}

template <std::size_t N>
std::string Numeros(const std::array<int, N>& v) {
    return EscreverNotas(std::vector<int>(v.begin(), v.end()));
}

std::string SimNao(bool v) { return v ? "sim" : "não"; }

std::string Inclusao(const std::optional<std::string>& v, bool abstrata) {
    if (!v) return "nenhuma";
    if (*v == "iguais") return abstrata ? "X e Y são da mesma classe" : "X e Y são iguais";
    const std::string menor = *v == "x_em_y" ? "X" : "Y", maior = *v == "x_em_y" ? "Y" : "X";
    return abstrata ? "uma transposição ou inversão de " + menor + " está contida em " + maior
                    : menor + " está contido em " + maior;
}

std::string Descrever(TMascara m, const std::string& nome) {
    std::string t = EscreverNotas(NotasDaMascara(m));
    if (t.empty()) t = "(vazio)";
    t += "  (" + nome;
    for (const auto& n : NomesComunsDe(m)) t += ", " + n;
    return t + ")";
}

std::string Operacoes(const TRelacao& r) {
    return Lista(r.Operacoes, "nenhuma");
}

std::string NotasOuVazio(const std::vector<int>& notas) { return notas.empty() ? "(vazio)" : EscreverNotas(notas); }

template <std::size_t N>
std::string Classes(const std::array<std::string, N>& nomes) {
    return Lista(std::vector<std::string>(nomes.begin(), nomes.end()), "");
}

// Right-aligned in `largura` characters (the texts here are ASCII).
std::string ADireita(const std::string& t, std::size_t largura) {
    return std::string(largura > t.size() ? largura - t.size() : 0, ' ') + t;
}

}  // namespace

std::string ListaDeFormas(const std::vector<TForma>& formas) {
    std::vector<std::string> rotulos;
    for (const TForma f : formas) rotulos.push_back(RotuloDaForma(f));
    return Lista(rotulos, "nenhuma");
}

std::vector<TCampo> CamposDoCartao(const TCartaoDeClasse& c) {
    std::vector<TCampo> l;
    const std::string vazio = "(vazio)";
    auto notas = [&](const std::vector<int>& v) { return v.empty() ? vazio : EscreverNotas(v); };
    l.push_back(Campo("Conjunto", notas(c.Notas)));
    l.push_back(Campo("Classe", c.Nome));
    l.push_back(Campo("Tipo", c.Tipo == "A"   ? "A (transposição da forma prima de Forte)"
                              : c.Tipo == "B" ? "B (transposição da inversão da forma prima de Forte)"
                                              : "nenhum (simétrica por inversão)"));
    l.push_back(Campo("Nomes comuns", Lista(c.NomesComuns, "nenhum")));
    l.push_back(Campo("Forma normal (Quiral)", notas(c.FormaNormal)));
    l.push_back(Campo("Forma prima (Quiral)", notas(c.FormaPrima)));
    l.push_back(Campo("Forma prima (Forte)", notas(c.FormaPrimaForte)));
    l.push_back(Campo("Forma prima (Rahn)", notas(c.FormaPrimaRahn)));
    l.push_back(Campo("Vetor intervalar", Numeros(c.VetorIntervalar)));
    l.push_back(Campo("Parceiro Z", c.ParceiroZ.value_or("nenhum")));
    l.push_back(Campo("Complemento", c.Complemento));
    l.push_back(Campo("Membros da classe", std::to_string(c.Membros)));
    l.push_back(Campo("Simetria", "transposicional " + std::to_string(c.Simetria.Transposicional) +
                                      ", inversional " + std::to_string(c.Simetria.Inversional)));
    l.push_back(Campo("Vetor de invariância", Numeros(c.VetorDeInvariancia)));
    std::string dft;
    for (const double f : c.Dft) dft += (dft.empty() ? "" : " ") + Decimal(f, 3);
    l.push_back(Campo("DFT (|f1| a |f6|)", dft));
    return l;
}

std::vector<TCampo> CamposDaComparacao(const TComparacao& c) {
    std::vector<TCampo> l;
    const std::string indefinido = "indefinido";
    l.push_back(Campo("X", Descrever(c.ConjuntoX, c.X)));
    l.push_back(Campo("Y", Descrever(c.ConjuntoY, c.Y)));
    l.push_back(Campo("sim (Morris)", std::to_string(c.Sim)));
    l.push_back(Campo("asim (Morris)", c.Asim ? Decimal(*c.Asim, 3) : indefinido + " (nenhum intervalo)"));
    l.push_back(Campo("icvsim (Isaacson)", Decimal(c.Icvsim, 3)));
    l.push_back(Campo("ângulo (Scott e Isaacson)",
                      c.Angulo ? Decimal(*c.Angulo, 2) + "°" : indefinido + " (vetor intervalar nulo)"));
    l.push_back(Campo("rel (Lewin)", c.Rel ? Decimal(*c.Rel, 3) : indefinido + " (sem subconjuntos de 2 notas)"));
    l.push_back(Campo("atmemb (Rahn)", c.Atmemb ? Decimal(*c.Atmemb, 3) : indefinido + " (sem subconjuntos de 2 notas)"));
    l.push_back(Campo("Relação Z", SimNao(c.RelacaoZ)));
    l.push_back(Campo("R (Forte)", c.R ? *c.R : "nenhuma"));
    l.push_back(Campo("Rp (Forte)", SimNao(c.Rp)));
    const std::string soDiferentes = "não se aplica (mesmo tamanho)";
    l.push_back(Campo("K (Forte)", c.K ? SimNao(*c.K) : soDiferentes));
    l.push_back(Campo("Kh (Forte)", c.Kh ? SimNao(*c.Kh) : soDiferentes));
    l.push_back(Campo("Complementares", SimNao(c.Complementares)));
    l.push_back(Campo("Inclusão literal", Inclusao(c.InclusaoLiteral, false)));
    l.push_back(Campo("Inclusão abstrata", Inclusao(c.InclusaoAbstrata, true)));
    l.push_back(Campo("Operações de X em Y", Operacoes(c.Relacao)));
    if (c.Relacao.Forma) l.push_back(Campo("Forma de Y na série X", *c.Relacao.Forma));
    return l;
}

std::vector<TCampo> CamposDaSerie(const TCartaoDeSerie& c) {
    std::vector<TCampo> l;
    l.push_back(Campo("Série", EscreverNotas({c.Serie.begin(), c.Serie.end()})));
    l.push_back(Campo("Forma", RotuloDaForma(c.Forma)));
    l.push_back(Campo("Intervalos", EscreverNotas({c.Intervalos.begin(), c.Intervalos.end()})));
    l.push_back(Campo("Todos os intervalos", SimNao(c.TodosOsIntervalos)));
    l.push_back(Campo("Hexacordes", Classes(c.Hexacordes)));
    l.push_back(Campo("Tetracordes", Classes(c.Tetracordes)));
    l.push_back(Campo("Tricordes", Classes(c.Tricordes)));
    l.push_back(Campo("Derivada de tricorde", c.DerivadaDeTricorde.value_or("não")));
    l.push_back(Campo("Derivada de tetracorde", c.DerivadaDeTetracorde.value_or("não")));
    for (const TTipoDeForma tipo : {TTipoDeForma::P, TTipoDeForma::I, TTipoDeForma::R, TTipoDeForma::RI}) {
        std::vector<TForma> doTipo;
        std::copy_if(c.Combinatorias.begin(), c.Combinatorias.end(), std::back_inserter(doTipo),
                     [&](TForma f) { return f.Tipo == tipo; });
        l.push_back(Campo("Combinatória " + std::string(NomeDoTipo(tipo)), ListaDeFormas(doTipo)));
    }
    l.push_back(Campo("Totalmente combinatória",
                      c.HexacordeFonte ? "sim (hexacorde-fonte " + *c.HexacordeFonte + ", " + c.Hexacordes[0] + ")"
                                       : SimNao(c.TotalmenteCombinatoria)));
    l.push_back(Campo("Invariância hexacordal", ListaDeFormas(c.InvariantesHexacordais)));
    return l;
}

std::vector<TCampo> CamposDaRelacao(const TRelacao& r) {
    std::vector<TCampo> l;
    l.push_back(Campo("X", NotasOuVazio(r.X)));
    l.push_back(Campo("Y", NotasOuVazio(r.Y)));
    l.push_back(Campo("Operações de X em Y", Operacoes(r)));
    l.push_back(Campo("Mesma classe", SimNao(r.MesmaClasse)));
    l.push_back(Campo("Forma de Y na série X", r.Forma.value_or("nenhuma")));
    return l;
}

std::vector<std::string> MatrizEmTexto(const TCartaoDeSerie& c) {
    constexpr std::size_t kColuna = 5;
    auto rotulos = [&](TTipoDeForma tipo) {
        std::string linha(kColuna, ' ');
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

std::vector<std::string> TextoDoCartao(const TCartaoDeClasse& cartao) { return Alinhar(CamposDoCartao(cartao)); }

std::vector<std::string> TextoDaComparacao(const TComparacao& comparacao) {
    return Alinhar(CamposDaComparacao(comparacao));
}

std::vector<std::string> TextoDaSerie(const TCartaoDeSerie& cartao) {
    std::vector<std::string> linhas = Alinhar(CamposDaSerie(cartao));
    linhas.push_back("");
    linhas.push_back("Matriz:");
    for (std::string& l : MatrizEmTexto(cartao)) linhas.push_back(std::move(l));
    return linhas;
}

std::vector<std::string> TextoDaRelacao(const TRelacao& relacao) { return Alinhar(CamposDaRelacao(relacao)); }
