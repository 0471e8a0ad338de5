#include "web/Sessao.h"

#include <algorithm>

#include "operations/Operacoes.h"

TSessao::TSessao() {
    // The log writer and the header flag are still shared by the whole
    // program: a new session starts them afresh, as a new desktop run would.
    DefinirSaida(this);
    OriginalPendente = true;
    Calc = std::make_unique<TCalculadora>(static_cast<TVisor&>(*this), static_cast<TEcoNotas&>(*this));
    Calc->AtualizarVisor();
}

TSessao::~TSessao() {
    Calc.reset();
    if (SaidaAtual() == static_cast<TSaida*>(this)) DefinirSaida(nullptr);
}

bool TSessao::Pressionar(const std::string& nome) { return Calc->Pressionar(nome); }

void TSessao::Tecla(int codigo, bool estendida) {
    Calc->TeclaProc(CodigoTecla{static_cast<unsigned char>(codigo), estendida});
}

void TSessao::Comando(int comando) {
    if (comando >= 0 && comando <= 2) Calc->Executar(static_cast<TComando>(comando));
}

std::string TSessao::TomarSaida() {
    std::string t;
    t.swap(Novo);
    return t;
}

bool TSessao::TomarLimpeza() {
    const bool l = Limpou;
    Limpou = false;
    return l;
}

std::vector<int> TSessao::TomarNotas() {
    std::vector<int> n;
    n.swap(Notas);
    return n;
}

void TSessao::DefinirLinha(int linha, const std::string& texto) {
    if (linha >= 1 && linha <= 3) Linhas[static_cast<std::size_t>(linha - 1)] = texto;
}

void TSessao::AtivarTocar(int linha, bool ativo) {
    if (linha >= 1 && linha <= 3) Tocaveis[static_cast<std::size_t>(linha - 1)] = ativo;
}

void TSessao::DefinirSom(bool ligado, int volume) {
    VolumeAtual = volume;
    if (ligado == SomLigado) return;
    SomLigado = ligado;
    if (ligado) {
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
    Notas.push_back(nota);
    Notas.push_back(velocidade);
    Ecos += std::to_string(nota) + '/' + std::to_string(velocidade) + ' ';
}

void TSessao::Limpar() {
    Novo.clear();
    Limpou = true;
    LogVazioFora = true;
}

std::vector<int> TSessao::NotasDaLinha(int linha) const {
    const TLinhas& l = Calc->Linhas;
    std::string t;
    if (linha == 1) {
        t = (l[Entrada] + " ").substr(1);
    } else if (linha == 2) {
        t = l[Expressao];
        const std::size_t d = t.find_first_of("0123456789");
        if (d == std::string::npos) return {};
        t.erase(0, d);
        t.back() = ' ';  // the closing bracket
    } else if (linha == 3) {
        t = (l[Resultado] + " ").substr(1);
        if (const std::size_t p = t.find('('); p != std::string::npos) t.erase(p);
    }
    std::vector<int> notas;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t fim = t.find(' ', i);
        if (fim == std::string::npos) fim = t.size();
        std::string token = t.substr(i, std::min<std::size_t>(fim - i, 3));
        i = fim + 1;
        if (token.empty()) continue;
        const bool sinal = token[0] == '-' || token[0] == '+';
        if (token.size() == (sinal ? 1u : 0u)) break;
        int v = 0;
        bool ok = true;
        for (std::size_t k = sinal ? 1 : 0; k < token.size(); ++k) {
            if (token[k] < '0' || token[k] > '9') ok = false;
            else v = v * 10 + (token[k] - '0');
        }
        if (!ok) break;
        notas.push_back((60 + (token[0] == '-' ? -v : v)) & 0xFF);
    }
    return notas;
}

std::string TSessao::Retrato(const std::string& log) const {
    // Plain concatenation: a string stream would pull the locale machinery
    // into the page's WebAssembly.
    const TCalculadora& c = *Calc;
    const auto& d = c.Deslocamentos;
    auto campo = [](const char* nome, const std::string& valor) { return std::string(nome) + "=[" + valor + "]\n"; };
    std::string s = campo("Estado", c.Estado) + campo("Operando", c.Linhas[Operando]) + campo("Entrada", c.Linhas[Entrada]) +
                    campo("Expressao", c.Linhas[Expressao]) + campo("Resultado", c.Linhas[Resultado]) +
                    campo("Trilha", c.Linhas[Trilha]) +
                    campo("Deslocamentos", std::to_string(d[0]) + ' ' + std::to_string(d[1]) + ' ' + std::to_string(d[2])) +
                    campo("Historico", c.Historico.Texto) + campo("Contagem", std::to_string(c.Historico.Contagem));
    for (const auto& l : c.LinhasVisiveis()) s += '[' + l + "]\n";
    s += "Visor=";
    for (bool t : Tocaveis) s += t ? 'T' : '-';
    s += NumerosMostrados ? "N\n" : "-\n";
    return s + campo("Log", log) + campo("Eco", Ecos);
}
