// The transformations: each reads its operand into ConjuntoAtual, applies one
// core operation and writes the set back as a result text, ready to be the
// operand of the next operation in a chain.
#include "ColecaoNotas.h"
#include "Operacoes.h"

namespace {
// v reduced into 0..11, for any 64-bit value.
std::int64_t ClasseDe(std::int64_t v) {
    const std::int64_t r = v % 12;
    return r < 0 ? r + 12 : r;
}
}  // namespace

std::string TransporIntervalo(const std::string& operando, const std::string& intervalo) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() == 0) return EscreverConjunto();
    ConjuntoAtual.Transpor(intervalo);
    return EscreverConjunto();
}

std::string TransporNota(const std::string& operando, const std::string& nota) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() == 0) return EscreverConjunto();
    // The distance is taken modulo 12 before it becomes a token: a token is
    // cut to 6 characters, and a cut distance would transpose to the wrong
    // note.  Modulo 12 it is the same transposition.
    const std::int64_t k = static_cast<std::int64_t>(TextoParaInteiro(nota)) -
                           TextoParaInteiro(ConjuntoAtual.TextoDaNota(1));
    ConjuntoAtual.Transpor(InteiroParaTexto(ClasseDe(k)));
    return EscreverConjunto();
}

std::string InverterEixo(const std::string& operando, const std::string& eixo) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() == 0) return EscreverConjunto();
    ConjuntoAtual.Inverter(eixo);
    return EscreverConjunto();
}

std::string InverterNota(const std::string& operando, const std::string& nota) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() == 0) return EscreverConjunto();
    // The axis sum s sends the first note onto the requested note.  The note
    // is taken as its pitch class first, so s is never negative and the two
    // halves of the axis ("4/3" for s = 7: the upper half first) always add
    // up to s.
    const std::int64_t s = TextoParaInteiro(ConjuntoAtual.TextoDaNota(1)) +
                           ClasseDe(TextoParaInteiro(nota));
    const std::string eixo = InteiroParaTexto((s + 1) / 2) + "/" + InteiroParaTexto(s / 2);
    ConjuntoAtual.Inverter(eixo);
    return EscreverConjunto();
}

std::string RodarConjunto(const std::string& operando, const std::string& posicoes) {
    LerConjunto(operando);
    const int n = ConjuntoAtual.Tamanho();
    if (n == 0) return EscreverConjunto();
    // A rotation by p is a rotation by p modulo n; reducing first keeps the
    // arithmetic inside the collection small whatever number was typed.
    ConjuntoAtual.Rodar(TextoParaInteiro(posicoes) % n);
    return EscreverConjunto();
}

std::string RetrogradarConjunto(const std::string& operando) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() != 0) ConjuntoAtual.Retrogradar();
    return EscreverConjunto();
}

std::string MultiplicarPor7(const std::string& operando) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() != 0) ConjuntoAtual.Multiplicar(7);
    return EscreverConjunto();
}

std::string MultiplicarPor5(const std::string& operando) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() != 0) ConjuntoAtual.Multiplicar(5);
    return EscreverConjunto();
}

std::string ComplementarConjunto(const std::string& operando) {
    LerConjunto(operando);
    // An empty operand stays empty, like every transformation of an empty
    // set; only a set with notes is complemented.
    if (ConjuntoAtual.Tamanho() != 0) ConjuntoAtual.Complemento();
    return EscreverConjunto();
}

std::string ExcluirRepetidas(const std::string& operando) {
    LerConjunto(operando);
    if (ConjuntoAtual.Tamanho() != 0) ConjuntoAtual.ExcluirRepeticoes(2);
    return EscreverConjunto();
}
