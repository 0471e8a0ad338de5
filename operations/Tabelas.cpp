// The three operations that answer with a table in the output log instead of
// a result: the twelve-tone matrix (MD), the inversion matrix of sums (MI)
// and the members of a set class (CC).  They read only the operand and give
// back the table's lines.
#include <algorithm>
#include <bitset>
#include <charconv>

#include "core/ColecaoNotas.h"
#include "operations/Avaliacao.h"
#include "operations/Operacoes.h"

namespace {
// Appends a value right-aligned in a field of the given width.  The
// matrices append one for every cell, nearly all of one or two digits: those
// are put in place at once.
void Alinhar(std::string& linha, std::int32_t valor, std::size_t largura) {
    if (valor >= 0 && valor < 100 && largura >= 2 && largura <= 8) {
        char campo[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        campo[largura - 1] = static_cast<char>('0' + valor % 10);
        if (valor >= 10) campo[largura - 2] = static_cast<char>('0' + valor / 10);
        linha.append(campo, largura);
        return;
    }
    char digitos[16];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, valor).ptr;
    const auto tamanho = static_cast<std::size_t>(fim - digitos);
    if (tamanho < largura) linha.append(largura - tamanho, ' ');
    linha.append(digitos, tamanho);
}

// The separator of MI is drawn with em dashes (kept as UTF-8 inside the
// program; the file layer writes them in the log's 8-bit code page).
constexpr const char* kTravessao = "\u2014";

std::string Travessoes(int n) {
    const std::string_view travessao = kTravessao;
    std::string texto;
    texto.reserve(travessao.size() * static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) texto += travessao;
    return texto;
}

// The operand as a set of distinct pitch classes in entry order (no notes
// for an empty operand).
TColecaoNumerica LerSemRepeticoes(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() != 0) conjunto.ExcluirRepeticoes(2);
    return conjunto;
}

std::string LinhaDaMatriz(const TColecaoNumerica& conjunto) {
    std::string linha = " ";
    const int n = conjunto.Tamanho();
    for (int i = 1; i <= n; ++i) Alinhar(linha, conjunto.Nota(i), 3);
    return linha;
}
}  // namespace

TLinhasDeLog EscreverMatrizDodecafonica(const std::string& operando) {
    TColecaoNumerica conjunto = LerSemRepeticoes(operando);
    if (conjunto.Tamanho() != 12) return {};
    // Row r + 1 is the series transposed so that it starts on the inversion
    // of note r + 1: each step moves it by the interval between two of its
    // successive notes.
    TLinhasDeLog linhas{LinhaDaMatriz(conjunto)};
    for (int i = 1; i <= 11; ++i) {
        const std::int64_t k = static_cast<std::int64_t>(conjunto.Nota(i)) - conjunto.Nota(i + 1);
        conjunto.Transpor(InteiroParaTexto(k));
        linhas.push_back(LinhaDaMatriz(conjunto));
    }
    return linhas;
}

TLinhasDeLog EscreverMatrizDeInversao(const std::string& operando) {
    const TColecaoNumerica conjunto = LerSemRepeticoes(operando);
    const int n = conjunto.Tamanho();
    if (n == 0) return {};
    std::vector<std::int32_t> notas(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) notas[static_cast<std::size_t>(i) - 1] = conjunto.Nota(i);
    // Every line is as wide as the header: a field of 4 or 5 for the row's
    // note, then a field of 3 for each column.  The reader gives pitch
    // classes, 0 to 11, so each line is made of blanks and its digits put in
    // place; Alinhar is kept for anything wider.
    const std::size_t largura = 6 + 3 * notas.size();
    const bool classes = std::all_of(notas.begin(), notas.end(), [](std::int32_t x) { return x >= 0 && x <= 11; });
    auto porDigitos = [](std::string& linha, std::size_t fim, std::int32_t valor) {
        linha[fim] = static_cast<char>('0' + valor % 10);
        if (valor >= 10) linha[fim - 1] = static_cast<char>('0' + valor / 10);
    };
    TLinhasDeLog linhas;
    linhas.reserve(2 + notas.size());
    std::string cabecalho = "     |";
    cabecalho.reserve(largura);
    for (const std::int32_t b : notas) Alinhar(cabecalho, b, 3);
    linhas.push_back(std::move(cabecalho));
    linhas.push_back(" " + Travessoes(4) + "|" + Travessoes(1 + 3 * n));
    // The cell in row a, column b is the index of the inversion that
    // exchanges a and b.
    for (const std::int32_t a : notas) {
        std::string linha;
        if (classes) {
            linha.assign(largura, ' ');
            porDigitos(linha, 3, a);
            linha[5] = '|';
            for (std::size_t b = 0; b < notas.size(); ++b) porDigitos(linha, 8 + 3 * b, (a + notas[b]) % 12);
        } else {
            linha.reserve(largura);
            Alinhar(linha, a, 4);
            linha += " |";
            for (const std::int32_t b : notas) Alinhar(linha, static_cast<std::int32_t>((std::int64_t{a} + b) % 12), 3);
        }
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

TLinhasDeLog EscreverClasseDeConjuntos(const std::string& operando) {
    const TColecaoNumerica lido = LerSemRepeticoes(operando);
    if (lido.Tamanho() == 0) return {};
    const TMascara conjunto = MascaraDe(lido.Notas);

    // The members in a fixed order: the set, T1 to T11, then T0I to T11I
    // (x becomes i - x), each listed once in normal form.  A member's normal
    // form depends only on its pitch classes, so it is looked up by set
    // instead of being recomputed 24 times for each listing, and a member
    // already listed is recognised by its set.
    // At most 24 members, each " [", 12 notes at most and "]": the line is
    // made in place, then kept once.
    char linha[3 + 24 * 15];
    std::size_t tamanho = 3;
    std::fill_n(linha, 3, ' ');
    std::bitset<4096> listados;
    auto acrescentar = [&](TMascara mascara) {
        if (listados[mascara]) return;
        listados[mascara] = true;
        const std::string_view forma = FormaCompactaDe(mascara);
        linha[tamanho++] = ' ';
        linha[tamanho++] = '[';
        tamanho = static_cast<std::size_t>(std::copy(forma.begin(), forma.end(), linha + tamanho) - linha);
        linha[tamanho++] = ']';
    };
    for (int k = 0; k <= 11; ++k) acrescentar(TransporMascara(conjunto, k));
    for (int i = 0; i <= 11; ++i) acrescentar(InverterMascara(conjunto, i));
    TLinhasDeLog linhas;
    linhas.emplace_back(linha, tamanho);
    return linhas;
}
