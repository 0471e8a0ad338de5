// Standard MIDI Files, formats 0 and 1, read by hand: the format is small,
// and the reader must keep the ticks exact (notes that start together stay
// together), refuse what it cannot read with a reason, and walk any bytes
// without reading past them.
#include <algorithm>
#include <deque>
#include <map>

#include "arquivos/Cp1252.h"
#include "core/Citacao.h"
#include "partitura/Internos.h"
#include "idiomas/Idiomas.h"

namespace partitura_interno {

namespace {

// Units per tick: a time signature down to x/64 then ends its measures on
// whole units.
constexpr std::int64_t kUnidadesPorTick = 16;
constexpr int kCanalDeBateria = 9;  // channel 10 as musicians count

std::string Hex(unsigned v) {
    static const char* const h = "0123456789ABCDEF";
    return std::string("0x") + h[(v >> 4) & 15] + h[v & 15];
}

class TLeitor {
public:
    // After a fault every reading gives 0 or nothing and stays where it is;
    // the track's loop stops on the fault.
    TLeitor(std::string_view b, std::size_t inicio, std::size_t fim, std::string onde, TFalha& falha)
        : b_(b), pos_(inicio), fim_(fim), onde_(std::move(onde)), falha_(falha) {}

    bool Acabou() const { return pos_ >= fim_ || falha_; }
    unsigned Espiar() const { return Exigir(1) ? static_cast<unsigned char>(b_[pos_]) : 0; }
    unsigned Byte() {
        if (!Exigir(1)) return 0;
        return static_cast<unsigned char>(b_[pos_++]);
    }
    // A variable-length quantity: at most four bytes of seven bits.
    std::uint32_t Variavel() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned c = Byte();
            v = (v << 7) | (c & 0x7F);
            if (!(c & 0x80)) return v;
        }
        falha_.Falhar(Formatar(Traduzir("um número de tamanho variável tem mais de 4 bytes na {1}"), {onde_}));
        return 0;
    }
    void Pular(std::uint32_t n) {
        if (Exigir(n)) pos_ += n;
    }
    std::string_view Bytes(std::uint32_t n) {
        if (!Exigir(n)) return {};
        const auto s = b_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    const std::string& Onde() const { return onde_; }

private:
    bool Exigir(std::size_t n) const {
        if (falha_) return false;
        if (n <= fim_ - pos_) return true;
        falha_.Falhar(Formatar(Traduzir("o arquivo MIDI está truncado: um evento passa do fim da {1}"), {onde_}));
        return false;
    }
    std::string_view b_;
    std::size_t pos_, fim_;
    std::string onde_;
    TFalha& falha_;
};

std::uint32_t Numero(std::string_view b, std::size_t pos, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[pos + std::size_t(i)]);
    return v;
}

struct TFormula {
    std::int64_t Tick;
    int Numerador, Expoente;  // nn / 2^dd
};

struct TNotaLida {
    std::int64_t Inicio, Fim;
    int Altura, Canal;
};

struct TTrilha {
    std::string Nome;
    std::vector<TNotaLida> Notas;
    std::int64_t Fim = 0;
};

// `antes`: the notes of the tracks already read, which count against the
// limit with this track's ended and still open notes: a file of note-ons
// that never end must stop at the limit, not fill the memory.
TTrilha LerTrilha(TLeitor& l, std::int64_t limite, std::vector<TFormula>& formulas, std::size_t antes, TFalha& falha) {
    TTrilha trilha;
    // Open notes per channel and key, earliest first.
    std::map<int, std::deque<std::int64_t>> abertas;
    std::size_t quantasAbertas = 0;
    std::int64_t t = 0;
    unsigned status = 0;
    while (!l.Acabou()) {
        t += l.Variavel();
        if (t > limite) {
            falha.Falhar(Formatar(Traduzir("a partitura é longa demais (durações absurdas na {1})"), {l.Onde()}));
            break;
        }
        const unsigned c = l.Espiar();
        if (c == 0xFF) {
            l.Byte();
            const unsigned tipo = l.Byte();
            const std::string_view dados = l.Bytes(l.Variavel());
            status = 0;  // meta events end running status
            // Names are bytes in the file; old sequencers wrote them in Windows-1252.
            if (tipo == 0x03 && trilha.Nome.empty())
                trilha.Nome = EUtf8Valido(dados) ? std::string(dados) : Cp1252ParaUtf8(dados);
            // Time signatures beyond x/64 or of no beats are skipped.
            if (tipo == 0x58 && dados.size() >= 2 && dados[0] != 0 && static_cast<unsigned char>(dados[1]) <= 6)
                formulas.push_back({t, static_cast<unsigned char>(dados[0]), static_cast<unsigned char>(dados[1])});
            if (tipo == 0x2F) break;
            continue;
        }
        if (c == 0xF0 || c == 0xF7) {
            l.Byte();
            l.Pular(l.Variavel());
            status = 0;
            continue;
        }
        if (c >= 0xF1) {
            falha.Falhar(Formatar(Traduzir("evento desconhecido ({1}) na {2}"), {Hex(c), l.Onde()}));
            break;
        }
        if (c & 0x80) status = l.Byte();
        else if (status == 0) {
            falha.Falhar(Formatar(Traduzir("um evento sem status ({1}) na {2}"), {Hex(c), l.Onde()}));
            break;
        }
        const unsigned tipo = status >> 4;
        const int canal = int(status & 15);
        unsigned d[2] = {0, 0};
        const int n = (tipo == 0xC || tipo == 0xD) ? 1 : 2;
        for (int i = 0; i < n; ++i) {
            d[i] = l.Byte();
            if (d[i] & 0x80) falha.Falhar(Formatar(Traduzir("um byte de dados inválido ({1}) na {2}"), {Hex(d[i]), l.Onde()}));
        }
        if (falha) break;
        if (canal == kCanalDeBateria || (tipo != 8 && tipo != 9)) continue;
        auto& fila = abertas[canal * 128 + int(d[0])];
        if (tipo == 9 && d[1] > 0) {
            fila.push_back(t);
            ++quantasAbertas;
        } else if (!fila.empty()) {
            if (t > fila.front()) trilha.Notas.push_back({fila.front(), t, int(d[0]), canal});
            fila.pop_front();
            --quantasAbertas;
        }
        if (antes + trilha.Notas.size() + quantasAbertas > kMaximoDeNotas) {
            falha.Falhar(NotasDemais());
            break;
        }
    }
    if (falha) return {};
    trilha.Fim = t;
    for (const auto& [chave, fila] : abertas)
        for (const std::int64_t inicio : fila)
            if (t > inicio) trilha.Notas.push_back({inicio, t, chave % 128, chave / 128});
    return trilha;
}

}  // namespace

TPartitura LerSmf(std::string_view b, TFalha& falha) {
    auto falhar = [&](std::string causa) {
        falha.Falhar(std::move(causa));
        return TPartitura{};
    };
    if (b.size() < 14) return falhar(std::string(Traduzir("o arquivo MIDI está truncado (o cabeçalho está incompleto)")));
    const std::uint32_t tamanhoCabecalho = Numero(b, 4, 4);
    if (tamanhoCabecalho < 6 || tamanhoCabecalho > b.size() - 8) return falhar(std::string(Traduzir("o cabeçalho MIDI (MThd) é inválido")));
    const std::uint32_t formato = Numero(b, 8, 2), trilhas = Numero(b, 10, 2), divisao = Numero(b, 12, 2);
    if (formato == 2) return falhar(std::string(Traduzir("arquivos MIDI de formato 2 (sequências independentes) não são lidos; só os formatos 0 e 1")));
    if (formato > 2) return falhar(Formatar(Traduzir("o formato MIDI {1} é desconhecido"), {std::to_string(formato)}));
    if (divisao & 0x8000)
        return falhar(std::string(Traduzir("o arquivo MIDI conta o tempo em quadros SMPTE, não em semínimas; essa base de tempo não é lida")));
    if (divisao == 0) return falhar(std::string(Traduzir("o arquivo MIDI tem 0 tiques por semínima")));
    if (trilhas == 0) return falhar(std::string(Traduzir("o arquivo MIDI não tem trilhas")));

    const std::int64_t tpq = divisao;
    const std::int64_t limite = kDuracaoMaximaEmSeminimas * tpq;
    std::vector<TFormula> formulas;
    std::vector<TTrilha> lidas;
    std::size_t notasLidas = 0;
    std::size_t pos = 8 + tamanhoCabecalho;
    while (lidas.size() < trilhas) {
        const std::string qual = Formatar(Traduzir("trilha {1}"), {std::to_string(lidas.size() + 1)});
        if (b.size() - pos < 8)
            return falhar(Formatar(Traduzir("o arquivo MIDI está truncado: faltam trilhas ({1} de {2})"),
                                   {std::to_string(lidas.size()), std::to_string(trilhas)}));
        const std::uint32_t tamanho = Numero(b, pos + 4, 4);
        if (tamanho > b.size() - pos - 8) return falhar(Formatar(Traduzir("o arquivo MIDI está truncado: o bloco da {1} passa do fim do arquivo"), {qual}));
        if (b.substr(pos, 4) == "MTrk") {
            TLeitor l(b, pos + 8, pos + 8 + tamanho, qual, falha);
            lidas.push_back(LerTrilha(l, limite, formulas, notasLidas, falha));
            notasLidas += lidas.back().Notas.size();
            if (falha) return {};
        }  // blocks of other kinds are skipped, as the format asks
        pos += 8 + tamanho;
    }

    TPartitura p;
    p.Formato = TFormatoDePartitura::Midi;
    p.Resolucao = tpq * kUnidadesPorTick;
    // A part per track and channel that has notes, named after the track.
    std::int64_t fim = 0;
    for (std::size_t it = 0; it < lidas.size(); ++it) {
        const TTrilha& trilha = lidas[it];
        fim = std::max(fim, trilha.Fim);
        std::map<int, int> parteDoCanal;
        for (const auto& n : trilha.Notas) parteDoCanal.emplace(n.Canal, 0);
        const std::string nome = trilha.Nome.empty() ? Formatar(Traduzir("Trilha {1}"), {std::to_string(it + 1)}) : trilha.Nome;
        for (auto& [canal, parte] : parteDoCanal) {
            parte = int(p.Partes.size());
            p.Partes.push_back(parteDoCanal.size() == 1 ? nome
                                                        : nome + Formatar(Traduzir(" (canal {1})"), {std::to_string(canal + 1)}));
        }
        for (const auto& n : trilha.Notas)
            p.Notas.push_back({n.Inicio * kUnidadesPorTick, n.Fim * kUnidadesPorTick, n.Altura, parteDoCanal[n.Canal]});
    }
    fim *= kUnidadesPorTick;

    // Measures: 4/4 until the first time signature; each signature starts a
    // measure where it stands (the later one in the file when two meet).
    std::stable_sort(formulas.begin(), formulas.end(),
                     [](const TFormula& a, const TFormula& b) { return a.Tick < b.Tick; });
    std::int64_t comprimento = 4 * p.Resolucao, inicio = 0, primeiroCompleto = 0;
    std::size_t f = 0;
    do {
        while (f < formulas.size() && formulas[f].Tick * kUnidadesPorTick <= inicio) {
            comprimento = formulas[f].Numerador * tpq * 64 >> formulas[f].Expoente;
            ++f;
        }
        if (p.Compassos.empty()) primeiroCompleto = comprimento;
        p.Compassos.push_back(inicio);
        if (p.Compassos.size() > kMaximoDeCompassos)
            return falhar(CompassosDemais());
        std::int64_t proximo = inicio + comprimento;
        if (f < formulas.size()) proximo = std::min(proximo, formulas[f].Tick * kUnidadesPorTick);
        inicio = proximo;
    } while (inicio < fim);
    p.Fim = std::max(fim, inicio);
    // A first measure cut short by the next time signature is a pickup: the
    // score counts the measure after it as 1.
    const bool anacruse = p.Compassos.size() > 1 && p.Compassos[1] < primeiroCompleto;
    for (std::size_t k = 0; k < p.Compassos.size(); ++k) p.CompassosImpressos.push_back(std::to_string(k + !anacruse));
    Concluir(p, falha);
    return p;
}

}  // namespace partitura_interno
