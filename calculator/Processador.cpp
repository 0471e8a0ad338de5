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
    const auto numeros = NumerosNoEstado(botao.Seguimento);
    if (numeros && Estado == *numeros) MostrarNumeros();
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
        if (Estado == TEstado::EsperaNumero) {
            Linhas[Expressao] += "-";
            MudarEstado(TEstado::EsperaNumeroNegado);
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
    using enum TEstado;
    // The note is echoed where it is a pitch; elsewhere it is a count of
    // steps or a size, or it is ignored and makes no sound (a closed axis
    // ' I{5}' takes no note).
    if (Regras(Estado).EcoaNota && !EixoFechado()) Eco.Tocar(60 + v, Eco.Volume());

    switch (Estado) {
        case Vazio:
            Linhas[Entrada] = " " + t;
            Linhas[Expressao].clear();
            Linhas[Resultado].clear();
            MudarEstado(EntrandoX);
            break;
        case EntrandoX:
            Linhas[Entrada] += " " + t;
            MudarEstado(EntrandoX);
            break;
        case EsperaNota: AnexarArgumento(t, NotaDada); break;
        case EsperaNumero:
        case EsperaNumeroNegado: AnexarArgumento(t + ")", NumeroDado); break;
        case EsperaEixo: AnexarArgumento(t, Eixo); break;
        case Eixo:
            // ' I{5}' (closed and applied, reached again by backspace) takes no
            // second axis note: only the open ' I{5' does.
            if (!EixoFechado()) AnexarArgumento("/" + t + "}", EixoDado);
            break;
        case EsperaTamanho: AnexarArgumento(t + ")", TamanhoDado); break;
        case EsperaNotasB:
        case EntrandoB: AnexarArgumento((Estado == EntrandoB ? " " : "") + t, EntrandoB); break;
        default: break;  // the states that wait for no note
    }
}

bool TCalculadora::EixoFechado() const {
    return Estado == TEstado::Eixo && !Linhas[Expressao].empty() && Linhas[Expressao].back() == '}';
}

void TCalculadora::MudarEstado(TEstado estado) {
    Estado = estado;
    Linhas[Trilha] += Letra(estado);
}

void TCalculadora::AnexarArgumento(const std::string& texto, TEstado estado) {
    Linhas[Expressao] += texto;
    Estado = estado;
    // The open axis and the set b still wait for more notes.
    if (estado != TEstado::Eixo && estado != TEstado::EntrandoB) AvaliarUltimaOperacao();
    Linhas[Trilha] += Letra(estado);
    if (Visor.NumerosVisiveis()) EsconderNumeros();
}

bool TCalculadora::IniciarOperacao(const std::string& token) {
    using enum TEstado;
    const TRegrasDoEstado& regras = Regras(Estado);
    if (!regras.AceitaOperacao) return false;
    std::string& expressao = Linhas[Expressao];
    switch (Estado) {
        case EntrandoX:
            // A new chain on the entered set.
            EscreverOriginal(Linhas[Entrada]);
            Linhas[Operando] = Linhas[Entrada];
            break;
        // A parameter still owed takes its default, and is applied.
        case EsperaNota:
            expressao += "0";
            Linhas[Trilha] += Letra(NotaDada);
            AvaliarUltimaOperacao();
            break;
        case EsperaNumero:
            expressao += "0)";
            Linhas[Trilha] += Letra(NumeroDado);
            AvaliarUltimaOperacao();
            break;
        case EsperaEixo:
            expressao += "0}";
            Linhas[Trilha] += Letra(Eixo);
            AvaliarUltimaOperacao();
            break;
        case Eixo:
            if (!EixoFechado()) {
                expressao += "}";
                AvaliarUltimaOperacao();
            }
            break;
        default: break;
    }
    if (regras.NovaExpressao) {
        // A new expression on X.  The history of an earlier chain is dropped,
        // so that backspace can never bring one of its values back.  The
        // trail goes too: after ' s(5)' it still holds the "O" of the size,
        // and backspace over the new token would otherwise come back to state
        // O with an empty expression.
        expressao.clear();
        Linhas[Trilha].clear();
        EsvaziarHistorico();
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
    using enum TEstado;
    const TEstado e = Estado;
    if (!Regras(e).AceitaConclusao) return;
    std::string& expressao = Linhas[Expressao];
    bool avaliar = false;
    switch (e) {
        case EsperaNota: expressao += "0"; avaliar = true; break;
        case EsperaNumero: expressao += "0)"; avaliar = true; break;
        case EsperaEixo: expressao += "0}"; avaliar = true; break;
        case Eixo:
            // An axis already closed and applied is not applied a second time.
            if (!EixoFechado()) {
                expressao += "}";
                avaliar = true;
            }
            break;
        case EsperaTamanho: expressao += "u)"; avaliar = true; break;
        case EntrandoB: expressao += "}"; avaliar = true; break;
        default: break;
    }
    Linhas[Trilha].clear();
    if (avaliar) AvaliarUltimaOperacao();
    Linhas[Operando] = Linhas[Entrada];
    // The subset and superset listings have written their own lines.
    if (e != EsperaTamanho && e != EntrandoB) EscreverResultado(Linhas[Entrada], expressao, Linhas[Resultado]);
    Estado = Concluido;
    // Completed, with or without the number it waited for (Ti, Rp, Sn, sn,
    // dn): the piano keys stand for notes again.
    if (Visor.NumerosVisiveis()) EsconderNumeros();
}

void TCalculadora::TrocarXY() {
    if (!Regras(Estado).AceitaTroca) return;
    Linhas[Operando] = Linhas[Resultado];
    Linhas[Resultado] = Linhas[Entrada];
    Linhas[Entrada] = Linhas[Operando];
    Linhas[Expressao] += " XY";
    Estado = TEstado::Trocado;
    Linhas[Trilha].clear();
    EsvaziarHistorico();
    OriginalPendente = true;
    EscreverOriginal(Linhas[Entrada]);
}

void TCalculadora::EsvaziarHistorico() {
    Historico.Texto.clear();
    Historico.Contagem = 0;
}
