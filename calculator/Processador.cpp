// The keystroke processor: what each key means in each state, how the
// expression text grows, and when an operation is applied.
#include "calculator/Processador.h"

#include <algorithm>

#include "operations/Operacoes.h"

namespace {

int ValorDaNota(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == 'A') return 10;
    if (c == 'B') return 11;
    return -1;
}

bool Em(char c, const char* letras) { return c != '\0' && std::string_view(letras).find(c) != std::string_view::npos; }

}  // namespace

TCalculadora::TCalculadora(TVisor& visor, TEcoNotas& eco, TSaida& saida) : Visor(visor), Eco(eco), Log(saida) {}

void TCalculadora::InserirLinha(std::uint8_t recuo, std::initializer_list<std::string_view> partes) {
    // One buffer for every line this calculator writes: a calculation writes
    // many short lines, and the log copies each one anyway.
    std::string& linha = LinhaDoLog;
    linha.assign(recuo, ' ');
    for (const std::string_view parte : partes) linha += parte;
    linha += "\r\n";
    Log.Inserir(linha);
}

void TCalculadora::EscreverLinha(const std::string& texto, std::uint8_t recuo) {
    // An empty display line never becomes a line of blanks in the log.
    if (!texto.empty()) InserirLinha(recuo, {texto});
}

void TCalculadora::EscreverLinhas(const TLinhasDeLog& linhas) {
    for (const std::string& l : linhas) EscreverLinha(l, 0);
}

void TCalculadora::EscreverOriginal(const std::string& entrada) {
    if (!OriginalPendente) return;
    InserirLinha(0, {"Original: ", entrada});
    OriginalPendente = false;
}

void TCalculadora::EscreverResultado(const std::string& entrada, const std::string& expressao,
                                     const std::string& resultado) {
    if (Log.Vazia()) EscreverOriginal(entrada);
    InserirLinha(1, {expressao, ": ", resultado});  // never empty
}

bool TCalculadora::Pressionar(std::string_view nome) {
    if (const TDefinicaoTecla* botao = ProcurarTecla(nome)) {
        PressionarBotao(*botao);
        return true;
    }
    if (const auto comando = ProcurarComando(nome)) {
        Executar(*comando);
        return true;
    }
    return false;
}

void TCalculadora::PressionarBotao(const TDefinicaoTecla& botao) {
    TeclaProc(botao.Tecla);
    // The labels tell the user that the piano keys now stand for numbers.
    const char numeros = NumerosNoEstado(botao.Seguimento);
    if (numeros != '\0' && Estado == std::string(1, numeros)) MostrarNumeros();
}

void TCalculadora::Executar(TComando comando) {
    switch (comando) {
        case TComando::LimparVisor: LimparVisor(); break;
        case TComando::LimparSaida: LimparSaida(); break;
        case TComando::LimparTudo: LimparTudo(); break;
    }
}

void TCalculadora::TeclaProc(CodigoTecla tecla) {
    const bool rolagem = tecla == Teclas::Esquerda || tecla == Teclas::Direita;
    if (!rolagem) Deslocamentos = {0, 0, 0};

    if (!tecla.Estendida && ValorDaNota(tecla.Codigo) >= 0) {
        TeclaDeNota(ValorDaNota(tecla.Codigo));
    } else if (rolagem) {
        for (auto& d : Deslocamentos) {
            if (tecla == Teclas::Esquerda) {
                if (d > 0) --d;
            } else if (d < 255) {
                // Held at 255 rather than wrapping to 0, which would jump a
                // very long line back to its end.
                ++d;
            }
        }
    } else if (tecla == Teclas::Retrocesso) {
        Retroceder();
    } else if (tecla == Teclas::Completar) {
        Completar();
    } else if (tecla == Teclas::Menos) {
        if (EstadoAtual() == 'D') {
            Linhas[Expressao] += "-";
            MudarEstado('G');
        }
    } else if (tecla == Teclas::TrocarXY) {
        TrocarXY();
    } else {
        TeclaDeOperacao(tecla);
    }

    AtualizarVisor();
}

void TCalculadora::TeclaDeNota(int v) {
    const std::string t = std::to_string(v);
    const char e = EstadoAtual();
    // The note is echoed where it is a pitch; elsewhere it is a count of
    // steps or a size, or it is ignored and makes no sound (a closed axis
    // ' I{5}' takes no note).
    if (Em(e, "ACEHNPR") && !EixoFechado()) Eco.Tocar(60 + v, Eco.Volume());

    switch (e) {
        case 'R':
            Linhas[Entrada] = " " + t;
            Linhas[Expressao].clear();
            Linhas[Resultado].clear();
            MudarEstado('A');
            break;
        case 'A':
            Linhas[Entrada] += " " + t;
            MudarEstado('A');
            break;
        case 'C': AnexarArgumento(t, 'F'); break;
        case 'D':
        case 'G': AnexarArgumento(t + ")", 'I'); break;
        case 'E': AnexarArgumento(t, 'H'); break;
        case 'H':
            // ' I{5}' (closed and applied, reached again by backspace) takes no
            // second axis note: only the open ' I{5' does.
            if (!EixoFechado()) AnexarArgumento("/" + t + "}", 'J');
            break;
        case 'M': AnexarArgumento(t + ")", 'O'); break;
        case 'N': AnexarArgumento(t, 'P'); break;
        case 'P': AnexarArgumento(" " + t, 'P'); break;
        default: break;  // B, F, I, J, K, L, O, Q
    }
}

bool TCalculadora::EixoFechado() const {
    return EstadoAtual() == 'H' && !Linhas[Expressao].empty() && Linhas[Expressao].back() == '}';
}

void TCalculadora::MudarEstado(char estado) {
    Estado = std::string(1, estado);
    Linhas[Trilha] += estado;
}

void TCalculadora::AnexarArgumento(const std::string& texto, char estado) {
    Linhas[Expressao] += texto;
    Estado = std::string(1, estado);
    if (estado != 'H' && estado != 'P') AvaliarUltimaOperacao();
    Linhas[Trilha] += estado;
    if (Visor.NumerosVisiveis()) EsconderNumeros();
}

bool TCalculadora::IniciarOperacao(const std::string& token) {
    std::string& expressao = Linhas[Expressao];
    switch (EstadoAtual()) {
        case 'A':
            // A new chain on the entered set.  The history of an earlier chain
            // is dropped, so that backspace can never bring one of its values back.
            EscreverOriginal(Linhas[Entrada]);
            Linhas[Operando] = Linhas[Entrada];
            expressao.clear();
            Linhas[Trilha].clear();
            EsvaziarHistorico();
            break;
        case 'B':
        case 'F':
        case 'I':
        case 'J': break;
        case 'C':
            expressao += "0";
            Linhas[Trilha] += 'F';
            AvaliarUltimaOperacao();
            break;
        case 'D':
            expressao += "0)";
            Linhas[Trilha] += 'I';
            AvaliarUltimaOperacao();
            break;
        case 'E':
            expressao += "0}";
            Linhas[Trilha] += 'H';
            AvaliarUltimaOperacao();
            break;
        case 'H':
            if (!EixoFechado()) {
                expressao += "}";
                AvaliarUltimaOperacao();
            }
            break;
        case 'K':
        case 'L':
        case 'O':
        case 'Q':
            // A new expression on X.  The trail goes too: after ' s(5)' it
            // still holds the "O" of the size, and backspace over the new
            // token would otherwise come back to state O with an empty expression.
            expressao.clear();
            Linhas[Trilha].clear();
            EsvaziarHistorico();
            break;
        default: return false;  // G, M, N, P, R
    }
    expressao += token;
    return true;
}

void TCalculadora::TeclaDeOperacao(CodigoTecla tecla) {
    const TDefinicaoTecla* op = ProcurarOperacao(tecla);
    if (op == nullptr || !IniciarOperacao(std::string(op->Token))) return;
    switch (op->Tipo) {
        case TTipoTecla::Transformacao: AplicarTransformacao(op->Simples); break;
        case TTipoTecla::Analise: AplicarAnalise(op->Simples); break;
        case TTipoTecla::Relatorio: AplicarRelatorio(op->DeSaida); break;
        case TTipoTecla::Parametro: MudarEstado(op->Estado); break;
        case TTipoTecla::Nota:
        case TTipoTecla::Controle: break;
    }
}

void TCalculadora::Completar() {
    const char e = EstadoAtual();
    if (!Em(e, "BCDEFHIJMP")) return;
    std::string& expressao = Linhas[Expressao];
    bool avaliar = Em(e, "CDEMP");
    switch (e) {
        case 'C': expressao += "0"; break;
        case 'D': expressao += "0)"; break;
        case 'E': expressao += "0}"; break;
        case 'H':
            // An axis already closed and applied is not applied a second time.
            if (!EixoFechado()) {
                expressao += "}";
                avaliar = true;
            }
            break;
        case 'M': expressao += "u)"; break;
        case 'P': expressao += "}"; break;
        default: break;
    }
    Linhas[Trilha].clear();
    if (avaliar) AvaliarUltimaOperacao();
    Linhas[Operando] = Linhas[Entrada];
    // The subset and superset listings have written their own lines.
    if (e != 'M' && e != 'P') EscreverResultado(Linhas[Entrada], expressao, Linhas[Resultado]);
    Estado = "Q";
    // Completed, with or without the number it waited for (Ti, Rp, Sn, sn,
    // dn): the piano keys stand for notes again.
    if (Visor.NumerosVisiveis()) EsconderNumeros();
}

void TCalculadora::TrocarXY() {
    if (!Em(EstadoAtual(), "BCDEFHIJKQ")) return;
    Linhas[Operando] = Linhas[Resultado];
    Linhas[Resultado] = Linhas[Entrada];
    Linhas[Entrada] = Linhas[Operando];
    Linhas[Expressao] += " XY";
    Estado = "K";
    Linhas[Trilha].clear();
    EsvaziarHistorico();
    OriginalPendente = true;
    EscreverOriginal(Linhas[Entrada]);
}

void TCalculadora::EsvaziarHistorico() {
    Historico.Texto.clear();
    Historico.Contagem = 0;
}
