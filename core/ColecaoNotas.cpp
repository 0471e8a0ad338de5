#include "core/ColecaoNotas.h"

#include <cmath>

#include "core/Internos.h"

using namespace quiral_core_interno;

// ---------------------------------------------------------------------------
// Readers

namespace {

// Both readers start alike: leading blanks, then an optional sign.  Leaves i
// on the first character after them; true for a minus.
bool PularSinal(std::string_view t, std::size_t& i) {
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) return t[i++] == '-';
    return false;
}

}  // namespace

std::int32_t ValorInteiro(std::string_view token) {
    const std::string_view t = token.substr(0, TamanhoToken);
    std::size_t i = 0;
    const bool negativo = PularSinal(t, i);
    std::int32_t valor = 0;  // at most 6 digits: never overflows
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        valor = valor * 10 + (t[i] - '0');
        ++i;
    }
    // A stray character ends the number and drops its sign ("-7x" reads 7):
    // the reader has always behaved so and stored sets rely on nothing else.
    if (i < t.size()) return valor;
    return negativo ? -valor : valor;
}

double ValorReal(const std::string& token) {
    // Read by hand rather than with strtod: the locale must not turn the
    // decimal point into a comma.
    const std::string t = Cortar(token);
    std::size_t i = 0;
    const bool negativo = PularSinal(t, i);
    std::int64_t mantissa = 0;
    std::int64_t divisor = 1;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') mantissa = mantissa * 10 + (t[i++] - '0');
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            mantissa = mantissa * 10 + (t[i++] - '0');
            divisor *= 10;
        }
    }
    const double valor = static_cast<double>(mantissa) / static_cast<double>(divisor);
    return negativo ? -valor : valor;
}

std::uint16_t MDC(std::uint16_t a, std::uint16_t b) {
    while (b != 0) {
        const std::uint16_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

char DigitoDeContagem(unsigned contagem) {
    if (contagem < 10) return static_cast<char>('0' + contagem);
    if (contagem <= 12) return static_cast<char>('A' + (contagem - 10));
    return std::to_string(contagem)[0];
}

void TModoIntervalo::Iniciar(std::uint8_t tipo, bool comSinal) {
    Tipo = tipo;
    ComSinal = comSinal;
}

// ---------------------------------------------------------------------------
// TModuloNotas

void TModuloNotas::IniciarModulo(std::uint8_t modulo, bool absoluto) {
    Modulo = modulo;
    Circular = !absoluto;
}

std::int32_t TModuloNotas::Reduzir(std::int32_t v) const {
    if (!Circular || Modulo == 0) return v;
    const std::int32_t r = v % Modulo;
    return r < 0 ? r + Modulo : r;
}

// ---------------------------------------------------------------------------
// TColecaoNotas: construction, tokens, transposition

bool TColecaoNotas::Criar(std::uint16_t quantidade, std::uint8_t modulo, bool absoluto) {
    IniciarModulo(modulo, absoluto);
    Quantidade = quantidade;
    Notas.assign(quantidade, 0);
    return quantidade > 0;
}

void TColecaoNotas::Liberar() {
    std::vector<std::int32_t>().swap(Notas);
}

std::int32_t TColecaoNotas::LerNota(const std::string&) const { return 0; }

std::string TColecaoNotas::EscreverNota(std::int32_t) const { return {}; }

std::uint16_t TColecaoNotas::Tamanho() const { return Quantidade; }

std::int32_t TColecaoNotas::Nota(std::int32_t posicao) const {
    if (posicao < 1 || static_cast<std::size_t>(posicao) > Notas.size()) return 0;
    return Notas[static_cast<std::size_t>(posicao) - 1];
}

std::string TColecaoNotas::TextoDaNota(std::int32_t posicao) const {
    if (posicao < 1 || static_cast<std::size_t>(posicao) > Notas.size()) return {};
    return Cortar(EscreverNota(Notas[static_cast<std::size_t>(posicao) - 1]));
}

std::int32_t TColecaoNotas::ValorDaNota(const std::string& token) const {
    const std::string t = Cortar(token);
    if (!t.empty() && (t[0] == 'I' || t[0] == 'i')) return Nota(ValorInteiro(t.substr(1)));
    return LerNota(t);
}

std::int32_t TColecaoNotas::ValorDoIntervalo(const std::string& token) const {
    const std::string t = Cortar(token);
    const std::size_t ponto = t.find('.');
    if (!t.empty() && std::string("AJMdm").find(t.back()) != std::string::npos) {
        if (ponto == std::string::npos) return IntervaloTonal(t);
        const std::int64_t oitavas = ValorInteiro(t.substr(0, ponto));
        return Embrulhar(IntervaloTonal(t.substr(ponto + 1)) + std::int64_t{Modulo} * oitavas);
    }
    if (ponto == std::string::npos) return ValorInteiro(t);
    // Octaves, a point, and steps in hundredths: 1.05 is one octave and 5
    // steps.  Rounded to the nearest step (half to even) to absorb the error
    // of the decimal fraction.
    const double r = ValorReal(t);
    const double inteira = std::trunc(r);
    const double fracao = r - inteira;
    return static_cast<std::int32_t>(std::nearbyint(inteira * Modulo + fracao * 100));
}

void TColecaoNotas::Transpor(const std::string& intervalo) {
    const std::int64_t d = ValorDoIntervalo(intervalo);
    for (auto& nota : Notas) nota = Reduzir(Embrulhar(nota + d));
}

// ---------------------------------------------------------------------------
// TColecaoNumerica

bool TColecaoNumerica::CriarComNotas(std::uint16_t n, std::uint8_t modulo, bool absoluto,
                                     const std::vector<std::string>& tokens) {
    if (!Criar(n, modulo, absoluto)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string token = i < tokens.size() ? Cortar(tokens[i]) : std::string();
        Notas[i] = Reduzir(LerNota(token));
    }
    return true;
}

std::int32_t TColecaoNumerica::LerNota(const std::string& token) const { return ValorInteiro(token); }

std::string TColecaoNumerica::EscreverNota(std::int32_t valor) const {
    return Cortar(std::to_string(valor));
}
