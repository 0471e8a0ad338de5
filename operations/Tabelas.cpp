// The three operations that answer with a table in the output log instead of
// a result: the twelve-tone matrix (MD), the inversion matrix of sums (MI)
// and the members of a set class (CC).  They read only the operand.
#include <array>

#include "Avaliacao.h"
#include "ColecaoNotas.h"
#include "Operacoes.h"

namespace {
// A value right-aligned in a field of the given width.
std::string Alinhado(std::int32_t valor, std::size_t largura) {
    std::string texto = std::to_string(valor);
    if (texto.size() < largura) texto.insert(0, largura - texto.size(), ' ');
    return texto;
}

// The separator of MI is drawn with em dashes (kept as UTF-8 inside the
// program; the file layer writes them in the log's 8-bit code page).
constexpr const char* kTravessao = "\u2014";

std::string Travessoes(int n) {
    std::string texto;
    for (int i = 0; i < n; ++i) texto += kTravessao;
    return texto;
}

// Reads the operand as a set of distinct pitch classes in entry order; false
// (and nothing left to release) when it has no notes.
bool LerSemRepeticoes(const TLinhas& linhas) {
    LerConjunto(linhas[Operando]);
    if (ConjuntoAtual.Tamanho() == 0) {
        ConjuntoAtual.Liberar();
        return false;
    }
    ConjuntoAtual.ExcluirRepeticoes(2);
    return true;
}
}  // namespace

void EscreverLinhaDaMatriz() {
    std::string linha = " ";
    const int n = ConjuntoAtual.Tamanho();
    for (int i = 1; i <= n; ++i) linha += Alinhado(ConjuntoAtual.Nota(i), 3);
    EscreverLinha(linha, 0);
}

void EscreverMatrizDodecafonica(const TLinhas& linhas) {
    if (!LerSemRepeticoes(linhas)) return;
    if (ConjuntoAtual.Tamanho() != 12) {
        ConjuntoAtual.Liberar();
        return;
    }
    // Row r + 1 is the series transposed so that it starts on the inversion
    // of note r + 1: each step moves it by the interval between two of its
    // successive notes.
    EscreverLinhaDaMatriz();
    for (int i = 1; i <= 11; ++i) {
        const std::int64_t k = static_cast<std::int64_t>(ConjuntoAtual.Nota(i)) - ConjuntoAtual.Nota(i + 1);
        ConjuntoAtual.Transpor(InteiroParaTexto(k));
        EscreverLinhaDaMatriz();
    }
    ConjuntoAtual.Liberar();
}

void EscreverMatrizDeInversao(const TLinhas& linhas) {
    if (!LerSemRepeticoes(linhas)) return;
    const int n = ConjuntoAtual.Tamanho();
    std::string cabecalho = "     |";
    for (int b = 1; b <= n; ++b) cabecalho += Alinhado(ConjuntoAtual.Nota(b), 3);
    EscreverLinha(cabecalho, 0);
    std::string separador = " ";
    separador += Travessoes(4);
    separador += '|';
    separador += Travessoes(1 + 3 * n);
    EscreverLinha(separador, 0);
    // The cell in row a, column b is the index of the inversion that
    // exchanges a and b.
    for (int a = 1; a <= n; ++a) {
        std::string linha = Alinhado(ConjuntoAtual.Nota(a), 4) + " |";
        for (int b = 1; b <= n; ++b) {
            const std::int64_t soma = static_cast<std::int64_t>(ConjuntoAtual.Nota(a)) + ConjuntoAtual.Nota(b);
            linha += Alinhado(static_cast<std::int32_t>(soma % 12), 3);
        }
        EscreverLinha(linha, 0);
    }
    ConjuntoAtual.Liberar();
}

std::string ConjuntoEntreColchetes() {
    static constexpr char kDigitos[] = "0123456789AB";
    std::string texto = "[";
    const int n = ConjuntoAtual.Tamanho();
    for (int i = 1; i <= n; ++i) {
        const std::int32_t v = ConjuntoAtual.Nota(i);
        if (v >= 0 && v < 12)
            texto += kDigitos[v];
        else
            texto += std::to_string(v);
    }
    texto += ']';
    return texto;
}

void AcrescentarFormaNormal(std::string& linha) {
    ConjuntoAtual.FormaNormal();
    const std::string forma = ConjuntoEntreColchetes();
    if (linha.find(forma) == std::string::npos) linha += " " + forma;
}

void EscreverClasseDeConjuntos(const TLinhas& linhas) {
    if (!LerSemRepeticoes(linhas)) return;
    unsigned conjunto = 0;
    const int n = ConjuntoAtual.Tamanho();
    for (int i = 1; i <= n; ++i) conjunto |= 1u << (((ConjuntoAtual.Nota(i) % 12) + 12) % 12);
    ConjuntoAtual.Liberar();

    // The members in a fixed order: the set, T1 to T11, then T0I to T11I
    // (x becomes i - x), each listed once in normal form.  A member's normal
    // form depends only on its pitch classes, so it is looked up by set
    // instead of being recomputed 24 times for each listing, and a member
    // already listed is recognised by its set.
    std::string linha;
    std::array<unsigned, 24> listados{};
    std::size_t quantos = 0;
    auto acrescentar = [&](unsigned mascara) {
        for (std::size_t j = 0; j < quantos; ++j)
            if (listados[j] == mascara) return;
        listados[quantos++] = mascara;
        linha += " [";
        linha += FormaCompactaDe(static_cast<TMascara>(mascara));
        linha += ']';
    };
    acrescentar(conjunto);
    for (int k = 1; k <= 11; ++k) {
        unsigned transposto = 0;
        for (int p = 0; p < 12; ++p)
            if (conjunto & (1u << p)) transposto |= 1u << ((p + k) % 12);
        acrescentar(transposto);
    }
    for (int i = 0; i <= 11; ++i) {
        unsigned invertido = 0;
        for (int p = 0; p < 12; ++p)
            if (conjunto & (1u << p)) invertido |= 1u << ((i - p + 12) % 12);
        acrescentar(invertido);
    }
    EscreverLinha(linha, 3);
}
