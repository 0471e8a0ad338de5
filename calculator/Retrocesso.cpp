// Backspace: take back the last entry (a note of X, an argument or a token of
// the expression) and, where that step had been applied, its effect on the
// chain's value, read back from the result history.
#include "calculator/Processador.h"

namespace {

// Where the entry recorded by a trail letter ends, looking back from the end
// of its line: the line and the one or two characters that stop the cut.
struct TCorte {
    char Letra;
    int Linha;
    char Parada1, Parada2;
};

constexpr TCorte Cortes[] = {
    {'A', Entrada, ' ', ' '},   {'B', Expressao, ' ', ' '}, {'C', Expressao, ' ', ' '},
    {'D', Expressao, ' ', ' '}, {'E', Expressao, ' ', ' '}, {'F', Expressao, 'T', 'I'},
    {'G', Expressao, '(', '('}, {'H', Expressao, '{', '{'}, {'I', Expressao, '-', '('},
    {'J', Expressao, '/', '/'}, {'M', Expressao, ' ', ' '}, {'N', Expressao, ' ', ' '},
    {'P', Expressao, ' ', '{'},
};

}  // namespace

void TCalculadora::Retroceder() {
    std::string& trilha = Linhas[Trilha];
    if (trilha.empty() || trilha == "R") return;
    const char letra = trilha.back();
    // The size of a subset listing by size is not taken back: the listing is
    // already in the log.
    if (letra == 'O') return;

    const TCorte* corte = nullptr;
    for (const auto& c : Cortes)
        if (c.Letra == letra) corte = &c;
    if (corte == nullptr) return;

    // The step had been applied: the chain goes back to the value before it.
    // For H only when the axis was closed; ' I{5' waiting for its second note
    // applied nothing yet.
    const bool aplicada = letra == 'B' || letra == 'F' || letra == 'I' || letra == 'J' ||
                          (letra == 'H' && !Linhas[Expressao].empty() && Linhas[Expressao].back() == '}');
    if (aplicada) {
        std::string& texto = Historico.Texto;
        const auto penultimo = texto.size() >= 2 ? texto.rfind('%', texto.size() - 2) : std::string::npos;
        if (Historico.Contagem <= 1 || penultimo == std::string::npos) {
            EsvaziarHistorico();
            Linhas[Operando] = Linhas[Entrada];
            Linhas[Resultado].clear();
        } else {
            texto.erase(penultimo + 1);
            --Historico.Contagem;
            // The entry now last: after the "%" before it, or from the start.
            const std::string semFim = texto.substr(0, texto.size() - 1);
            const auto anterior = semFim.rfind('%');
            Linhas[Operando] = semFim.substr(anterior == std::string::npos ? 0 : anterior + 1);
            Linhas[Resultado] = Linhas[Operando];
        }
    }

    ApagarUltimaEntrada(corte->Linha, corte->Parada1, corte->Parada2);

    if (!trilha.empty()) Estado = EstadoDaLetra(trilha.back());
    else Estado = Estado == TEstado::EntrandoX ? TEstado::Vazio : TEstado::Concluido;
}

void TCalculadora::ApagarUltimaEntrada(int linha, char parada1, char parada2) {
    std::string& s = Linhas[linha];
    // The last character always belongs to the entry being removed, so the
    // search starts one before it.
    char c = '\0';
    std::size_t manter = 0;
    for (std::size_t i = s.size() >= 2 ? s.size() - 1 : 0; i-- > 0;) {
        if (s[i] == parada1 || s[i] == parada2) {
            c = s[i];
            // A blank or a slash goes with the entry; a bracket, the minus and
            // the letter of " T"/" I" stay.
            manter = (c == ' ' || c == '/') ? i : i + 1;
            break;
        }
    }
    s.erase(manter);

    if (!Linhas[Trilha].empty()) Linhas[Trilha].pop_back();
    // Cut back to the bracket or the minus of " T(" or " R(": the piano keys
    // stand for a number again.
    if (linha == Expressao && (c == '(' || c == '-')) MostrarNumeros();
    else EsconderNumeros();
}
