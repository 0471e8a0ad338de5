// The three operations that answer with a table in the output log instead of
// a result: the twelve-tone matrix (MD), the inversion matrix of sums (MI)
// and the members of a set class (CC).  They read only the operand.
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
    EscreverLinha(" " + Travessoes(4) + "|" + Travessoes(1 + 3 * n), 0);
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
    ConjuntoAtual.FormaNormal();
    std::string linha = " " + ConjuntoEntreColchetes();
    // The members in a fixed order: the set, T1 to T11, then T0I to T11I,
    // each listed once in normal form.
    for (int k = 1; k <= 11; ++k) {
        ConjuntoAtual.Transpor("1");
        AcrescentarFormaNormal(linha);
    }
    ConjuntoAtual.Transpor("1");
    ConjuntoAtual.Inverter("0");
    for (int i = 0; i <= 11; ++i) {
        AcrescentarFormaNormal(linha);
        ConjuntoAtual.Transpor("1");
    }
    EscreverLinha(linha, 3);
    ConjuntoAtual.Liberar();
}
