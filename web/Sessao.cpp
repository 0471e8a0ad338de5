/*
 * Acts as the calculator's display, note echo and output log, and forwards each page action to the
 * one TCalculadora built over this object. The page sends keys through Pressionar,
 * PressionarBotao, Tecla or Comando. It then collects the results with the Tomar methods, each of
 * which hands over its buffer or flag and resets it, so every piece is delivered once. Retrato
 * writes the whole state as text for comparing builds.
 */
#include "web/Sessao.h"

#include "calculator/Teclas.h"
#include "classes/ConjuntosDoVisor.h"
#include "operations/Operacoes.h"
#include "som/Melodia.h"

TSessao::TSessao() {
    Calc = std::make_unique<TCalculadora>(static_cast<TVisor&>(*this), static_cast<TEcoNotas&>(*this),
                                          static_cast<TSaida&>(*this));
    // Draws the starting display through this object's own display overrides, before any key
    // arrives.
    Calc->AtualizarVisor();
}

bool TSessao::Pressionar(const std::string& nome) { return Calc->Pressionar(nome); }

bool TSessao::PressionarBotao(const std::string& controle) {
    const TDefinicaoTecla* botao = ProcurarBotao(controle);
    // An unknown control name leaves the calculator untouched.
    if (!botao) return false;
    Calc->PressionarBotao(*botao);
    return true;
}

void TSessao::Tecla(int codigo, bool estendida) {
    Calc->TeclaProc(CodigoTecla{static_cast<unsigned char>(codigo), estendida});
}

void TSessao::Comando(int comando) {
    // Only 0, 1 and 2 name a command; any other number is ignored.
    if (comando >= 0 && comando <= 2) Calc->Executar(static_cast<TComando>(comando));
}

std::string TSessao::TomarSaida() {
    std::string t;
    // Swapping leaves Novo empty, so the next call returns only text written after this one.
    t.swap(Novo);
    return t;
}

bool TSessao::TomarLimpeza() {
    // Read-and-reset, so a single clearing is reported once.
    const bool l = Limpou;
    Limpou = false;
    return l;
}

std::vector<int> TSessao::TomarNotas() {
    std::vector<int> n;
    n.swap(Notas);
    return n;
}

const std::string& TSessao::Linha(int linha) const {
    static const std::string nenhuma;
    return linha >= 1 && linha <= 3 ? Linhas[static_cast<std::size_t>(linha - 1)] : nenhuma;
}

void TSessao::DefinirLinha(int linha, const std::string& texto) {
    if (linha >= 1 && linha <= 3) Linhas[static_cast<std::size_t>(linha - 1)] = texto;
}

void TSessao::AtivarTocar(int linha, bool ativo) {
    if (linha >= 1 && linha <= 3) Tocaveis[static_cast<std::size_t>(linha - 1)] = ativo;
}

void TSessao::DefinirSom(bool ligado, int volume) {
    VolumeAtual = volume;
    // The volume always updates, but the play buttons are reworked only when the on/off state
    // actually changes.
    if (ligado == SomLigado) return;
    SomLigado = ligado;
    if (ligado) {
        // Play buttons follow each line's current content, with display lines numbered 1 to 3.
        Calc->AtivarBotoes(Calc->Linhas[Entrada], 1);
        Calc->AtivarBotoes(Calc->Linhas[Expressao], 2);
        Calc->AtivarBotoes(Calc->Linhas[Resultado], 3);
    } else {
        Calc->DesativarBotoes();
    }
}

void TSessao::Tocar(int nota, int velocidade) {
    // The calculator asks for every echo; only a sound that is on answers.
    if (!SomLigado) return;
    // Notes are stored as flat pairs: note 60 at velocity 64 adds 60 and 64 to Notas and "60/64 "
    // to Ecos.
    Notas.push_back(nota);
    Notas.push_back(velocidade);
    Ecos += std::to_string(nota) + '/' + std::to_string(velocidade) + ' ';
}

void TSessao::Limpar() {
    // Unfetched text is dropped, the page is told to clear its area, and the log counts as empty
    // again for the header.
    Novo.clear();
    Limpou = true;
    LogVazioFora = true;
}

std::vector<int> TSessao::NotasDaLinha(int linha) const {
    if (linha < 1 || linha > 3) return {};
    return LerMelodia(TextoParaTocar(linha, Calc->Linhas[static_cast<std::size_t>(linha)])).Notas;
}

const std::string& TSessao::LinhaInteira(int linha) const {
    static const std::string nenhuma;
    constexpr int Indices[] = {Entrada, Expressao, Resultado};
    return linha >= 1 && linha <= 3 ? Calc->Linhas[static_cast<std::size_t>(Indices[linha - 1])] : nenhuma;
}

TSessao::TConjuntos TSessao::Conjuntos() const {
    TConjuntos c;
    // DadasX keeps X as entered, while X holds its mask; both stay unset if the entry line does
    // not parse.
    if (const auto x = LerConjuntoDoVisor(Calc->Linhas[Entrada])) {
        c.DadasX = *x;
        c.X = MascaraDe(*x);
    }
    if (const auto y = LerResultadoDoVisor(Calc->Linhas[Expressao], Calc->Linhas[Resultado])) c.Y = MascaraDe(*y);
    return c;
}

bool TSessao::EscreverPassos() {
    const TConjuntos c = Conjuntos();
    // With no X, nothing is written.
    if (c.DadasX.empty()) return false;
    // One block at the insertion point, as the desktop's class window writes it.
    std::string bloco;
    // Each step line ends in CR LF, like the rest of the log text.
    for (const std::string& l : PassosDaFormaPrima(c.DadasX)) bloco += l + "\r\n";
    Inserir(bloco);
    return true;
}

std::string TSessao::Retrato(const std::string& log) const {
    // Plain concatenation: a string stream would pull the locale machinery
    // into the page's WebAssembly.
    const TCalculadora& c = *Calc;
    const auto& d = c.Deslocamentos;
    auto campo = [](const char* nome, const std::string& valor) { return std::string(nome) + "=[" + valor + "]\n"; };
    std::string s = campo("Estado", std::string(1, Letra(c.Estado))) + campo("Operando", c.Linhas[Operando]) + campo("Entrada", c.Linhas[Entrada]) +
                    campo("Expressao", c.Linhas[Expressao]) + campo("Resultado", c.Linhas[Resultado]) +
                    campo("Trilha", c.Linhas[Trilha]) +
                    campo("Deslocamentos", std::to_string(d[0]) + ' ' + std::to_string(d[1]) + ' ' + std::to_string(d[2])) +
                    campo("Historico", c.Historico.Texto) + campo("Contagem", std::to_string(c.Historico.Contagem));
    for (const auto& l : c.LinhasVisiveis()) s += '[' + l + "]\n";
    s += "Visor=";
    // Tocaveis {true, false, true} with numbers shown gives "Visor=T-TN".
    for (bool t : Tocaveis) s += t ? 'T' : '-';
    s += NumerosMostrados ? "N\n" : "-\n";
    return s + campo("Log", log) + campo("Eco", Ecos);
}
