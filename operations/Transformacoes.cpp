// The transformations: each reads its operand, applies one core operation
// and writes the set back as a result text, ready to be the operand of the
// next operation in a chain.
#include "core/ColecaoNotas.h"
#include "operations/Operacoes.h"

namespace {
// v reduced into 0..11, for any 64-bit value.
std::int64_t ClasseDe(std::int64_t v) {
    const std::int64_t r = v % 12;
    return r < 0 ? r + 12 : r;
}

// Reads the operand, applies the step to a set with notes (an empty operand
// stays empty, like every transformation of an empty set) and writes it back.
template <class F> std::string Transformar(const std::string& operando, F&& passo) {
    TColecaoNumerica conjunto = LerConjunto(operando);
    if (conjunto.Tamanho() != 0) passo(conjunto);
    return EscreverConjunto(conjunto);
}
}  // namespace

std::string TransporIntervalo(const std::string& operando, const std::string& intervalo) {
    return Transformar(operando, [&](TColecaoNumerica& c) { c.Transpor(intervalo); });
}

std::string TransporNota(const std::string& operando, const std::string& nota) {
    return Transformar(operando, [&](TColecaoNumerica& c) {
        // The distance is taken modulo 12 before it becomes a token: a token
        // is cut to 6 characters, and a cut distance would transpose to the
        // wrong note.  Modulo 12 it is the same transposition.
        const std::int64_t k = static_cast<std::int64_t>(TextoParaInteiro(nota)) - TextoParaInteiro(c.TextoDaNota(1));
        c.Transpor(InteiroParaTexto(ClasseDe(k)));
    });
}

std::string InverterEixo(const std::string& operando, const std::string& eixo) {
    return Transformar(operando, [&](TColecaoNumerica& c) { c.Inverter(eixo); });
}

std::string InverterNota(const std::string& operando, const std::string& nota) {
    return Transformar(operando, [&](TColecaoNumerica& c) {
        // The axis sum s sends the first note onto the requested note.  The
        // note is taken as its pitch class first, so s is never negative and
        // the two halves of the axis ("4/3" for s = 7: the upper half first)
        // always add up to s.
        const std::int64_t s = TextoParaInteiro(c.TextoDaNota(1)) + ClasseDe(TextoParaInteiro(nota));
        c.Inverter(InteiroParaTexto((s + 1) / 2) + "/" + InteiroParaTexto(s / 2));
    });
}

std::string RodarConjunto(const std::string& operando, const std::string& posicoes) {
    return Transformar(operando, [&](TColecaoNumerica& c) {
        // A rotation by p is a rotation by p modulo n; reducing first keeps
        // the arithmetic inside the collection small whatever number was typed.
        c.Rodar(TextoParaInteiro(posicoes) % c.Tamanho());
    });
}

std::string RetrogradarConjunto(const std::string& operando) {
    return Transformar(operando, [](TColecaoNumerica& c) { c.Retrogradar(); });
}

std::string MultiplicarPor7(const std::string& operando) {
    return Transformar(operando, [](TColecaoNumerica& c) { c.Multiplicar(7); });
}

std::string MultiplicarPor5(const std::string& operando) {
    return Transformar(operando, [](TColecaoNumerica& c) { c.Multiplicar(5); });
}

std::string ComplementarConjunto(const std::string& operando) {
    return Transformar(operando, [](TColecaoNumerica& c) { c.Complemento(); });
}

std::string ExcluirRepetidas(const std::string& operando) {
    return Transformar(operando, [](TColecaoNumerica& c) { c.ExcluirRepeticoes(2); });
}
