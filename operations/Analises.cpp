// The analyses: each describes the operand set with one result text, which
// the front end shows on the bottom display line and logs as one line.
// An empty operand gives the empty text, without any core operation.
#include "core/ColecaoNotas.h"
#include "operations/Operacoes.h"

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

// Ordered intervals (tipo 1) or interval classes (tipo 0) between successive
// notes in the operand's order, then the interval from the last note back to
// the first in parentheses.
std::string Intervalos(const std::string& operando, std::uint8_t tipo) {
    const TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    TModoIntervalo modo;
    modo.Iniciar(tipo, false);
    const int n = conjunto.Tamanho();
    std::string texto;
    for (int b = 2; b <= n; ++b) {
        texto += conjunto.IntervaloEntre(modo, conjunto.Nota(b - 1), conjunto.Nota(b));
        texto += ' ';
    }
    texto += '(';
    texto += conjunto.IntervaloEntre(modo, conjunto.Nota(n), conjunto.Nota(1));
    texto += ')';
    return texto;
}
}  // namespace

std::string CalcularVetorIntervalar(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    return conjunto.VetorIntervalar();
}

std::string CalcularVetorDeIndices(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    return conjunto.VetorDeIndices();
}

std::string CalcularFormaNormal(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    conjunto.FormaNormal();
    return EscreverConjunto(conjunto);
}

std::string FormaPrimaComNome(TColecaoNumerica conjunto) {
    if (conjunto.Tamanho() == 0) return {};
    conjunto.FormaPrima();
    std::string forma = EscreverConjunto(conjunto);
    const int n = conjunto.Tamanho();
    if (n >= 3 && n <= 9) {
        const std::string nome = NomeDaClasse(forma, static_cast<std::uint8_t>(n));
        if (!nome.empty()) forma += " (" + nome + ")";
    }
    return forma;
}

std::string CalcularFormaPrima(const std::string& operando) { return FormaPrimaComNome(LerConjunto(operando)); }

std::string CalcularEixos(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    return conjunto.EixosDeSimetria();
}

std::string CalcularIntervalosOrdenados(const std::string& operando) { return Intervalos(operando, 1); }

std::string CalcularClassesIntervalares(const std::string& operando) { return Intervalos(operando, 0); }

std::string CalcularSimetriaTransposicional(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    conjunto.ExcluirRepeticoes(2);
    const int n = conjunto.Tamanho();
    const std::string v = conjunto.VetorIntervalar();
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
    return texto;
}

std::string CalcularSimetriaInversional(const std::string& operando) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() == 0) return {};
    conjunto.ExcluirRepeticoes(2);
    const int n = conjunto.Tamanho();
    const std::string w = conjunto.VetorDeIndices();
    const char c = DigitoDeContagem(static_cast<unsigned>(n));
    std::string texto;
    for (std::size_t i = 0; i < 12 && i < w.size(); ++i)
        if (w[i] == c) AcrescentarNumero(texto, static_cast<int>(i));
    return texto;
}
