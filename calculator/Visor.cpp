// The display model: three working strings shown through a 58-character
// window, the play buttons beside them and the note-number labels.
#include "calculator/Processador.h"
#include "idiomas/Idiomas.h"
#include "operations/Operacoes.h"

std::string JanelaDoVisor(std::string s, std::uint8_t& deslocamento) {
    std::uint8_t n = deslocamento;
    // Hide one word at the end per offset step, as long as the text is too
    // long to be shown whole.
    while (s.size() > LarguraDoVisor && n > 0) {
        s.pop_back();
        while (!s.empty() && s.back() != ' ') s.pop_back();
        if (!s.empty()) s.pop_back();
        --n;
    }
    // Steps that found nothing more to hide are given back, so the offset
    // never exceeds what its line can really be moved.
    deslocamento = static_cast<std::uint8_t>(deslocamento - n);
    if (s.size() > LarguraDoVisor) s.erase(0, s.size() - LarguraDoVisor);
    return s;
}

void TCalculadora::AtualizarVisor() {
    for (int i = 0; i < 3; ++i) {
        const std::string& linha = Linhas[Entrada + i];
        // A line that fits is shown whole and cannot be moved: most lines,
        // refreshed after every key without building a new text.
        if (linha.size() <= LarguraDoVisor) {
            Visiveis[i] = linha;
            Deslocamentos[i] = 0;
        } else {
            Visiveis[i] = JanelaDoVisor(linha, Deslocamentos[i]);
        }
        Visor.DefinirLinha(i + 1, Visiveis[i]);
    }
    // With MIDI off the buttons stay as they are: they were disabled when it went off.
    if (Eco.MidiLigado())
        for (int i = 0; i < 3; ++i) AtivarBotoes(Visiveis[i], i + 1);
    Visor.MostrarEspera(Espera());
}

std::string TCalculadora::Espera() const {
    // A closed axis ' I{5}' waits for nothing more.
    const std::string_view espera = Regras(Estado).Espera;
    if (espera.empty() || EixoFechado()) return "";
    return std::string(Traduzir(espera));
}

void TCalculadora::AtivarBotoes(const std::string& texto, int botao) {
    // A line can be played when it holds at least two numbers: after the
    // leading blank there is another blank followed by a digit.
    bool ativo = false;
    if (!texto.empty()) {
        const std::string t = texto.substr(1);
        const auto p = t.find(' ');
        ativo = p != std::string::npos && p + 1 < t.size() && t[p + 1] >= '0' && t[p + 1] <= '9';
    }
    Visor.AtivarTocar(botao, ativo);
}

void TCalculadora::DesativarBotoes() {
    for (int i = 1; i <= 3; ++i) Visor.AtivarTocar(i, false);
}

void TCalculadora::EsconderNumeros() { Visor.MostrarNumeros(false); }
void TCalculadora::MostrarNumeros() { Visor.MostrarNumeros(true); }

void TCalculadora::LimparVisor() {
    Estado = TEstado::Vazio;
    for (int i = Operando; i <= Resultado; ++i) Linhas[i].clear();
    Linhas[Trilha] = std::string(1, Letra(TEstado::Vazio));
    for (int i = 0; i < 3; ++i) {
        Visiveis[i].clear();
        Visor.DefinirLinha(i + 1, "");
    }
    OriginalPendente = true;
    EsconderNumeros();
    DesativarBotoes();
    Visor.MostrarEspera("");
}

void TCalculadora::LimparSaida() {
    Log.Limpar();
    OriginalPendente = true;
    // The cleared log starts with the header of the calculation under way.
    // While no set has been entered, or the set is still being entered, the
    // header would be empty or incomplete; the first operation key writes it.
    if (Estado != TEstado::Vazio && Estado != TEstado::EntrandoX) EscreverOriginal(Linhas[Entrada]);
}

void TCalculadora::LimparTudo() {
    LimparVisor();
    LimparSaida();
}
