// The analyses: each describes the operand set with one result text, which
// the front end shows on the bottom display line and logs as one line.
// An empty operand gives the empty text, without any core operation.
#include "ColecaoNotas.h"
#include "Operacoes.h"

namespace {
// The number a count digit of the vectors stands for (0-9, A=10, B=11, C=12).
int ValorDoDigito(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return -1;
}

// Appends a blank and the number.
void AcrescentarNumero(std::string& texto, int numero) {
    texto += ' ';
    texto += std::to_string(numero);
}

// The text of an operand with no notes: every analysis answers with it.
bool LerOuVazio(const std::string& operando) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() != 0) return false;
    ConjuntoAtual.Liberar();
    return true;
}

// Ordered intervals (tipo 1) or interval classes (tipo 0) between successive
// notes in the operand's order, then the interval from the last note back to
// the first in parentheses.
std::string Intervalos(const std::string& operando, std::uint8_t tipo) {
    if (LerOuVazio(operando)) return {};
    TModoIntervalo modo;
    modo.Iniciar(tipo, false);
    const int n = ConjuntoAtual.Tamanho();
    std::string texto;
    for (int b = 2; b <= n; ++b) {
        texto += ConjuntoAtual.Intervalo(modo, ConjuntoAtual.TextoDaNota(b - 1), ConjuntoAtual.TextoDaNota(b));
        texto += ' ';
    }
    texto += '(';
    texto += ConjuntoAtual.Intervalo(modo, ConjuntoAtual.TextoDaNota(n), ConjuntoAtual.TextoDaNota(1));
    texto += ')';
    ConjuntoAtual.Liberar();
    return texto;
}
}  // namespace

std::string CalcularVetorIntervalar(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    std::string vetor = ConjuntoAtual.VetorIntervalar();
    ConjuntoAtual.Liberar();
    return vetor;
}

std::string CalcularVetorDeIndices(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    std::string vetor = ConjuntoAtual.VetorDeIndices();
    ConjuntoAtual.Liberar();
    return vetor;
}

std::string CalcularFormaNormal(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    ConjuntoAtual.FormaNormal();
    return EscreverConjunto();
}

std::string CalcularFormaPrima(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    ConjuntoAtual.FormaPrima();
    std::string forma = EscreverConjunto();
    // The count is still there after the notes were released.
    const int n = ConjuntoAtual.Tamanho();
    if (n >= 3 && n <= 9) {
        const std::string nome = NomeDaClasse(forma, static_cast<std::uint8_t>(n));
        if (!nome.empty()) forma += " (" + nome + ")";
    }
    return forma;
}

std::string CalcularEixos(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    std::string eixos = ConjuntoAtual.EixosDeSimetria();
    ConjuntoAtual.Liberar();
    return eixos;
}

std::string CalcularIntervalosOrdenados(const std::string& operando) { return Intervalos(operando, 1); }

std::string CalcularClassesIntervalares(const std::string& operando) { return Intervalos(operando, 0); }

std::string CalcularSimetriaTransposicional(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    ConjuntoAtual.ExcluirRepeticoes(2);
    const int n = ConjuntoAtual.Tamanho();
    const std::string v = ConjuntoAtual.VetorIntervalar();
    const char c = DigitoDeContagem(static_cast<unsigned>(n));
    // Tk maps the set onto itself exactly when every note has a partner k
    // semitones above it, that is when the count of interval class k is n
    // (for the tritone, when the set is a union of tritones).
    std::string texto = " 0";
    for (int k = 1; k <= 5; ++k)
        if (v.size() > static_cast<std::size_t>(k - 1) && v[k - 1] == c) AcrescentarNumero(texto, k);
    if (v.size() >= 6 && 2 * ValorDoDigito(v[5]) == n) texto += " 6";
    for (int k = 5; k >= 1; --k)
        if (v.size() > static_cast<std::size_t>(k - 1) && v[k - 1] == c) AcrescentarNumero(texto, 12 - k);
    ConjuntoAtual.Liberar();
    return texto;
}

std::string CalcularSimetriaInversional(const std::string& operando) {
    if (LerOuVazio(operando)) return {};
    ConjuntoAtual.ExcluirRepeticoes(2);
    const int n = ConjuntoAtual.Tamanho();
    const std::string w = ConjuntoAtual.VetorDeIndices();
    const char c = DigitoDeContagem(static_cast<unsigned>(n));
    std::string texto;
    for (std::size_t i = 0; i < 12 && i < w.size(); ++i)
        if (w[i] == c) AcrescentarNumero(texto, static_cast<int>(i));
    ConjuntoAtual.Liberar();
    return texto;
}
