#pragma once
// The keystroke processor: the calculator's one entry for every input (piano,
// buttons, computer keyboard, MIDI keyboard, quiral-cli).  It keeps the state,
// the five working strings, the scroll offsets and the result history,
// turns keys into expression text, applies the operations through the routines
// of operations/, and redraws the display through the TVisor interface.
//
// No window here: the desktop program and quiral-cli plug in their own TVisor,
// TEcoNotas and TSaida.  The calculator owns everything it works with (its
// lines, its state, its pending log header) and writes its own log, so any
// number of calculators can live in one process without seeing each other.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calculator/Estados.h"
#include "calculator/Interfaces.h"
#include "calculator/Teclas.h"
#include "operations/Operacoes.h"
#include "operations/Saida.h"

// The result history: the chain's value after each applied transformation,
// oldest first, each followed by "%".  Read by backspace.
struct TStringArray {
    std::string Texto;
    std::int32_t Contagem = 0;
};

// ---------------------------------------------------------------------------
// A display line as the 58-character window shows it: the text with `offset`
// words hidden at its end, then cut to its last 58 characters.  The offset is
// given back (lowered) by the steps that found nothing more to hide.
constexpr std::size_t LarguraDoVisor = 58;
std::string JanelaDoVisor(std::string texto, std::uint8_t& deslocamento);

class TCalculadora {
public:
    TCalculadora(TVisor& visor, TEcoNotas& eco, TSaida& saida);

    // Every input source calls this: scroll reset, the key's action, display refresh.
    void TeclaProc(CodigoTecla tecla);

    // A button or key of the key table: TeclaProc plus the button's follow-up
    // (number labels after Ti/Rp and sn/Sn/dn).  Opening the output window is
    // the front end's (see AbreSaida(TDefinicaoTecla::Seguimento)).
    void PressionarBotao(const TDefinicaoTecla& botao);
    // A key name or a command name; false (and nothing done) if unknown.
    bool Pressionar(std::string_view nome);
    void Executar(TComando comando);

    TLinhas Linhas;                           // Operando, Entrada, Expressao, Resultado, Trilha
    TEstado Estado = TEstado::Vazio;
    std::array<std::uint8_t, 3> Deslocamentos{};  // words hidden at the end of each display line
    TStringArray Historico;
    // True while the current calculation still owes its "Original: " log line.
    bool OriginalPendente = true;

    // The log this calculator writes to.  Lines end with CR LF.
    TSaida& Saida() const { return Log; }
    void EscreverLinha(const std::string& texto, std::uint8_t recuo);
    void EscreverLinhas(const TLinhasDeLog& linhas);
    void EscreverOriginal(const std::string& entrada);
    void EscreverResultado(const std::string& entrada, const std::string& expressao, const std::string& resultado);

    // The three lines as last shown (after AtualizarVisor).
    const std::array<std::string, 3>& LinhasVisiveis() const { return Visiveis; }

    // Display and control panel.
    void AtualizarVisor();
    void LimparVisor();                                        // reset of processor and display
    void AtivarBotoes(const std::string& texto, int botao);    // botao 1..3
    void DesativarBotoes();
    void EsconderNumeros();
    void MostrarNumeros();
    // What the state waits for, in words: "número?" after Ti, Rp, sn, Sn and
    // dn, "notas b?" after Sb, sb and db, "nota n?" after Tn and In, "eixo x?"
    // after Ix; "" otherwise.  Shown by every refresh of the display.
    std::string Espera() const;

    // Clearing the output log (TSaida::Limpar of the current log).  The
    // cleared log starts at once with the "Original: " header of the set
    // under way; while no set is entered or it is still being entered (state
    // R or A) the header is left pending for the first operation key.
    // LimparTudo = LimparVisor + LimparSaida: an empty log, and the next set
    // entered writes its own header.
    void LimparSaida();
    void LimparTudo();

private:
    // The processor's own steps; every caller reaches them through TeclaProc.
    bool IniciarOperacao(const std::string& token);
    void AnexarArgumento(const std::string& texto, TEstado estado);
    void MudarEstado(TEstado estado);
    void AvaliarUltimaOperacao();
    void Retroceder();  // the backspace step
    void ApagarUltimaEntrada(int linha, char parada1, char parada2);

    using TRotinaSimples = std::string (*)(const std::string&);
    using TRotinaComParametro = std::string (*)(const std::string&, const std::string&);
    using TRotinaDeSaida = OperacaoDeSaida;
    using TRotinaDeLista = OperacaoDeLista;

    void AplicarTransformacao(TRotinaSimples rotina);
    void AplicarAnalise(TRotinaSimples rotina);
    void AplicarRelatorio(TRotinaDeSaida rotina);
    void ReaplicarTransformacao(const std::string& parametro, TRotinaComParametro rotina);
    void ReaplicarRelatorio(const std::string& parametro, TRotinaDeLista rotina);

    void TeclaDeNota(int valor);
    void TeclaDeOperacao(CodigoTecla tecla);
    void Completar();
    void TrocarXY();
    void EsvaziarHistorico();
    // State H with ' I{a}' closed and applied (reached back by backspace),
    // as opposed to ' I{a' still waiting for its second axis note.
    bool EixoFechado() const;
    // One log line: the indentation, the parts, CR LF.  Every writer above ends here.
    void InserirLinha(std::uint8_t recuo, std::initializer_list<std::string_view> partes);

    TVisor& Visor;
    TEcoNotas& Eco;
    TSaida& Log;
    std::array<std::string, 3> Visiveis;
    std::string LinhaDoLog;  // the buffer InserirLinha builds each line in
};
