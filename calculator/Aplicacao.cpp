// Applying operations: where each kind of result goes (chain value, bottom
// line, log), the result history, and reading a parametrised operation back
// out of the expression text.
#include "calculator/Processador.h"
#include "operations/Operacoes.h"

void TCalculadora::AplicarTransformacao(TRotinaSimples rotina) {
    Estado = TEstado::Transformado;
    Linhas[Operando] = rotina(Linhas[Operando]);
    Linhas[Resultado] = Linhas[Operando];
    Linhas[Trilha] += Letra(TEstado::Transformado);
    Historico.Texto += Linhas[Operando] + "%";
    ++Historico.Contagem;
}

void TCalculadora::AplicarAnalise(TRotinaSimples rotina) {
    Estado = TEstado::Analisado;
    Linhas[Resultado] = rotina(Linhas[Operando]);
    Linhas[Operando] = Linhas[Entrada];
    Linhas[Trilha].clear();
    EscreverResultado(Linhas[Entrada], Linhas[Expressao], Linhas[Resultado]);
    EsvaziarHistorico();
}

void TCalculadora::AplicarRelatorio(TRotinaDeSaida rotina) {
    Estado = TEstado::Analisado;
    EscreverLinha(Linhas[Expressao], 1);
    EscreverLinhas(rotina(Linhas[Operando]));
    Linhas[Operando] = Linhas[Entrada];
    Linhas[Resultado].clear();
    Linhas[Trilha].clear();
    EsvaziarHistorico();
}

void TCalculadora::ReaplicarTransformacao(const std::string& parametro, TRotinaComParametro rotina) {
    Linhas[Operando] = rotina(Linhas[Operando], parametro);
    Linhas[Resultado] = Linhas[Operando];
    Historico.Texto += Linhas[Operando] + "%";
    ++Historico.Contagem;
}

void TCalculadora::ReaplicarRelatorio(const std::string& parametro, TRotinaDeLista rotina) {
    EscreverLinha(Linhas[Expressao], 1);
    EscreverLinhas(rotina(Linhas[Operando], parametro));
    Linhas[Operando] = Linhas[Entrada];
    Linhas[Resultado].clear();
    Linhas[Trilha].clear();
    EsvaziarHistorico();
}

namespace {

// The last token of an expression without its leading blank.  Blanks inside
// the braces of a final ' s{3 4}' are kept; a closed ' I{5/3}' followed by
// later tokens is passed over.
std::string UltimoToken(std::string t) {
    for (;;) {
        const auto branco = t.find(' ');
        if (branco == std::string::npos) break;
        const auto chave = t.find('{');
        const auto eixo = t.find("I{");
        const bool cortar = chave == std::string::npos || branco < chave ||
                            (eixo != std::string::npos && eixo < branco);
        if (!cortar) break;
        t.erase(0, branco + 1);
    }
    return t;
}

// Characters de..k-1 (1-based, k the length): the text between the bracket
// and the closer.
std::string EntreParenteses(const std::string& t) { return t.size() >= 3 ? t.substr(2, t.size() - 3) : std::string(); }

}  // namespace

void TCalculadora::AvaliarUltimaOperacao() {
    const std::string t = UltimoToken(Linhas[Expressao]);
    if (t.empty()) return;
    const char a = t[0];
    const char b = t.size() > 1 ? t[1] : '\0';

    switch (a) {
        case 'T':
            if (b == '(') ReaplicarTransformacao(EntreParenteses(t), TransporIntervalo);
            else ReaplicarTransformacao(t.substr(1), TransporNota);
            return;
        case 'I':
            if (b == '{') ReaplicarTransformacao(EntreParenteses(t), InverterEixo);
            else ReaplicarTransformacao(t.substr(1), InverterNota);
            return;
        case 'R':
            if (b == '(') ReaplicarTransformacao(EntreParenteses(t), RodarConjunto);
            return;  // " R" alone has no parameter
        default: break;
    }

    // The subset and superset listings.  Only their bracketed forms are
    // parametrised: " ST" and " SI" are analyses and never come here.
    TRotinaDeLista rotina = nullptr;
    if (a == 'S') rotina = b == '(' ? SuperconjuntosDeN : b == '{' ? BComoSuperconjunto : nullptr;
    if (a == 's') rotina = b == '(' ? SubconjuntosDeN : b == '{' ? BComoSubconjunto : nullptr;
    if (a == 'd') rotina = b == '(' ? SubconjuntosDiscretosDeN : b == '{' ? BComoSubconjuntoDiscreto : nullptr;
    if (rotina == nullptr) return;
    EscreverOriginal(Linhas[Entrada]);
    ReaplicarRelatorio(EntreParenteses(t), rotina);
}
