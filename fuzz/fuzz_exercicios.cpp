// Fuzz target: a practice question and a student's answer, any text.
//
// Input: the first byte picks the kind (its low three bits, in the order of
// TiposDeExercicio()) and, for forma-prima and nome, a variant (the next
// two bits); the rest is the question's data, then after the first '|' the
// answer.  A question is either read or refused with a message; a read one
// checks any answer as right, wrong (with the right answer) or unreadable
// (with what could not be read), and its own right answer as right.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exercicios/Exercicios.h"
#include "fuzz/Verificar.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0 || tamanho > 4096) return 0;
    const std::string texto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    const auto tipos = TiposDeExercicio();
    const auto& tipo = tipos[dados[0] & 7u];
    std::string codigo(tipo.Codigo);
    const unsigned variante = (dados[0] >> 3) & 3u;
    if (tipo.Tipo == TTipoExercicio::FormaPrima && variante > 0) codigo += variante == 1 ? ":forte" : variante == 2 ? ":rahn" : ":bach";
    if (tipo.Tipo == TTipoExercicio::Nome && variante > 0) codigo += ":ab";
    const std::size_t barra = texto.find('|');
    const std::string dado = texto.substr(0, barra), resposta = barra == std::string::npos ? "" : texto.substr(barra + 1);

    const TLeituraDeQuestao q = MontarExercicio(codigo, dado);
    if (!q.Exercicio) {
        Verificar(!q.Erro.empty(), "questão recusada sem mensagem: " + Mostrar(texto));
        return 0;
    }
    const TExercicio& e = *q.Exercicio;
    Verificar(!e.Resposta.empty() && !e.Pergunta.empty() && !e.Passos.empty(), "questão sem resposta, pergunta ou passos: " + Mostrar(texto));
    const TCorrecao c = Corrigir(e, resposta);
    Verificar(c.RespostaCerta == e.Resposta, "a correção mudou a resposta certa: " + Mostrar(texto));
    if (c.Veredito == TVeredito::Ilegivel) Verificar(!c.Diagnostico.empty(), "ilegível sem dizer o quê: " + Mostrar(texto));
    if (c.Veredito == TVeredito::Errado) Verificar(!c.Passos.empty(), "errada sem passos: " + Mostrar(texto));
    Verificar(Corrigir(e, e.Resposta).Veredito == TVeredito::Certo, "a própria resposta certa não é certa: " + Mostrar(texto));
    return 0;
}
