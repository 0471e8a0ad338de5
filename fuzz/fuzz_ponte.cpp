// Fuzz target: the web page's calls into the calculator, as the bridge
// (web/Ponte.cpp) makes them, with any arguments the page's script could pass.
//
// The input is a script, one call a line: the first byte names the call, the
// rest of the line is its argument.
//   p NAME      a key by name          b NAME    a button by control name
//   t CE        raw key C, extended when E is odd
//   c N         a clear command (any number)
//   v B         the page's log is empty when B is odd
//   s BV        sound on when B is odd, volume V (any byte, signed)
//   l N         display line N (any number) and its play button
//   n N         the notes a play button sounds for line N
//   x           X and Y, the card, the comparison, "Passo a passo"
//   a BYTES     a file opened as a log: its text, saved again, printed
//   k TEXT      a set typed by the user, and its card
//   r           the run's portrait
// After each call: what the session wrote goes into the log as the page puts
// it there (never glued to an open last line, no CR LF); the display's lines
// fit the display, and a line number out of range reads as nothing; notes
// are MIDI notes; X is the set the input line holds, and "Passo a passo"
// writes exactly when there is an X.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "arquivos/Cp1252.h"
#include "arquivos/FormaDoLog.h"
#include "classes/Classes.h"
#include "classes/Texto.h"
#include "fuzz/Verificar.h"
#include "web/Sessao.h"

namespace {

int Numero(std::string_view arg, std::size_t i) {
    return i < arg.size() ? static_cast<signed char>(arg[i]) : 0;
}

// The log as the page keeps it: what the session wrote, by the page's rule.
void Acrescentar(std::string& log, const std::string& escrito) {
    const bool aberta = !log.empty() && log.back() != '\n';
    const std::string t = TextoParaOLog(escrito, aberta);
    Verificar(escrito.empty() == t.empty(), "texto escrito sumiu ou apareceu do nada");
    Verificar(t.find("\r\n") == std::string::npos, "CR LF no texto da saida: " + Mostrar(t));
    Verificar(!aberta || t.empty() || t.front() == '\n', "resultado colado na ultima linha aberta: " + Mostrar(t));
    log += t;
}

void Chamar(TSessao& s, std::string& log, char chamada, std::string_view arg) {
    switch (chamada) {
        case 'p': s.Pressionar(std::string(arg)); break;
        case 'b': s.PressionarBotao(std::string(arg)); break;
        case 't': s.Tecla(Numero(arg, 0) & 0xFF, Numero(arg, 1) & 1); break;
        case 'c': s.Comando(Numero(arg, 0)); break;
        case 'v': s.DefinirLogVazio(Numero(arg, 0) & 1); break;
        case 's': s.DefinirSom(Numero(arg, 0) & 1, Numero(arg, 1)); break;
        case 'l': {
            const int n = Numero(arg, 0);
            const std::string& linha = s.Linha(n);
            Verificar(linha.size() <= LarguraDoVisor, "linha do visor maior que a janela: " + Mostrar(linha));
            const std::string& inteira = s.LinhaInteira(n);
            if (n < 1 || n > 3)
                Verificar(linha.empty() && inteira.empty() && !s.Tocavel(n), "linha inexistente com texto: " + std::to_string(n));
            break;
        }
        case 'n':
            for (int nota : s.NotasDaLinha(Numero(arg, 0)))
                Verificar(nota >= 0 && nota <= 127, "nota MIDI fora de 0..127: " + std::to_string(nota));
            break;
        case 'x': {
            const TSessao::TConjuntos c = s.Conjuntos();
            Verificar(c.X.has_value() != c.DadasX.empty(), "X sem notas dadas, ou notas sem X");
            if (c.X) {
                Verificar(*c.X == MascaraDe(c.DadasX), "X nao e o conjunto das notas dadas");
                CamposDoCartao(MontarCartao(*c.X));
                TextoDoCartao(MontarCartao(*c.X));
                if (c.Y) CamposDaComparacao(CompararConjuntos(*c.X, *c.Y));
            }
            Verificar(s.EscreverPassos() == c.X.has_value(), "Passo a passo sem X, ou X sem Passo a passo");
            break;
        }
        case 'a': {
            const std::string texto = TextoDeArquivoAberto(arg);
            // Opened as the page opens a file: its lines after the log's, the
            // last one without a line end of its own, then a clear display.
            std::string linhas;
            for (std::size_t i = 0; i < texto.size(); ++i) {
                if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
                linhas += texto[i] == '\r' ? '\n' : texto[i];
            }
            if (!linhas.empty() && linhas.back() == '\n') linhas.pop_back();
            if (!texto.empty()) {
                if (!log.empty() && log.back() != '\n') log += '\n';
                log += linhas;
            }
            s.Comando(0);
            const TCodificacaoCp1252 bytes = Utf8ParaCp1252(TextoParaArquivo(texto));
            if (bytes.Ok) Verificar(Cp1252ParaUtf8(bytes.Bytes) == TextoParaArquivo(texto), "gravar e ler de novo mudou o texto");
            PaginasDeImpressao(texto, CaracteresPorLinha(Numero(arg, 0) * 64));
            NomeComExtensao(texto.substr(0, 300));
            break;
        }
        case 'k': {
            const TLeituraDeConjunto l = LerConjuntoDeClasse(arg);
            if (l.Valida && l.Conjunto) CamposDoCartao(MontarCartao(l.Conjunto));
            break;
        }
        case 'r': s.Retrato(log); break;
        default: break;
    }
    if (s.TomarLimpeza()) log.clear();
    Acrescentar(log, s.TomarSaida());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho > 4096) return 0;
    const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
    TSessao s;
    std::string log;
    std::size_t inicio = 0;
    while (inicio < entrada.size()) {
        const std::size_t fim = std::min(entrada.find('\n', inicio), entrada.size());
        const std::string_view linha = entrada.substr(inicio, fim - inicio);
        if (!linha.empty()) Chamar(s, log, linha[0], linha.substr(1));
        inicio = fim + 1;
    }
    return 0;
}
