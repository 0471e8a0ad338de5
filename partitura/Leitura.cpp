// Which reader a file goes to, by its first bytes, and the words of a failure.
#include <algorithm>
#include <cstdint>
#include <tuple>

#include "partitura/Internos.h"
#include "idiomas/Idiomas.h"

using namespace partitura_interno;

std::string_view NomeDoFormato(TFormatoDePartitura formato) {
    return formato == TFormatoDePartitura::Midi ? "midi" : "musicxml";
}

// upper_bound counts the measure starts at or before t, which is the measure number from 1: with
// Compassos {0, 480, 960}, t=480 gives 2. A t before the first start gives 0, clamped to 1.
int TPartitura::CompassoEm(std::int64_t t) const {
    const auto i = std::upper_bound(Compassos.begin(), Compassos.end(), t);
    return std::max<int>(1, int(i - Compassos.begin()));
}

// Out of range, or a measure with no printed number, falls back to the ordinal itself.
std::string TPartitura::CompassoImpresso(int compasso) const {
    if (compasso >= 1 && std::size_t(compasso) <= CompassosImpressos.size() &&
        !CompassosImpressos[std::size_t(compasso - 1)].empty())
        return CompassosImpressos[std::size_t(compasso - 1)];
    return std::to_string(compasso);
}

// Rounds t/Resolucao to thousandths, halves away from zero; a Resolucao of 0 or less counts as 1.
std::int64_t MilesimosDeSeminima(const TPartitura& p, std::int64_t t) {
    // The readers keep t under kDuracaoMaximaEmSeminimas quarters of at most
    // 2^31 units, so t times 2000 fits; a larger t (made by hand) is split.
    const std::int64_t r = p.Resolucao > 0 ? p.Resolucao : 1;
    const std::int64_t inteiras = t / r, resto = t % r;  // |resto| < r <= 2^62 / 2000
    // Only a remainder too large for the multiplication goes through double, and that path
    // truncates instead of rounding.
    if (resto > INT64_MAX / 2000 || resto < -(INT64_MAX / 2000)) return inteiras * 1000 + std::int64_t(double(resto) * 1000.0 / double(r));
    const std::int64_t x = resto * 2000;
    // x/(2r) is resto*1000/r; adding or subtracting r first adds half a unit toward the sign. With
    // r=480 and t=240: (480000+480)/960 = 500.
    return inteiras * 1000 + (x >= 0 ? x + r : x - r) / (2 * r);
}

// Always three decimals: m=-5 gives "-0.005" and m=1500 gives "1.500". The magnitude is taken
// unsigned so that negating the smallest int64 cannot overflow.
std::string SeminimasEmTexto(const TPartitura& p, std::int64_t t) {
    const std::int64_t m = MilesimosDeSeminima(p, t);
    const std::uint64_t a = m < 0 ? 0 - std::uint64_t(m) : std::uint64_t(m);
    std::string fracao = std::to_string(a % 1000);
    fracao.insert(0, 3 - fracao.size(), '0');
    return (m < 0 ? "-" : "") + std::to_string(a / 1000) + "." + fracao;
}

// `maximo` counts output characters, one per input byte or code point, not bytes; "…" is added
// only when input remains after the limit.
std::string TextoParaLinha(std::string_view texto, std::size_t maximo) {
    static const char* const h = "0123456789ABCDEF";
    std::string r;
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size();) {
        if (caracteres == maximo) return r + "…";
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        auto byteEscapado = [&](unsigned char b) { r += std::string("\\x") + h[b >> 4] + h[b & 15]; };
        if (c < 0x80) {
            if (c == '\n') r += "\\n";
            else if (c == '\t') r += "\\t";
            else if (c == '\r') r += "\\r";
            else if (c < 0x20 || c == 0x7F) byteEscapado(c);
            else r += char(c);
            ++i;
            ++caracteres;
            continue;
        }
        // The length of the sequence and its code point, shortest forms only.
        const std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? (c < 0xF0 ? 3 : 0) : c >= 0xC2 ? 2 : 0;
        std::uint32_t ponto = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        bool valida = n != 0 && i + n <= texto.size();
        for (std::size_t k = 1; valida && k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(texto[i + k]);
            valida = (d & 0xC0) == 0x80;
            ponto = (ponto << 6) | (d & 0x3F);
        }
        // Rejects overlong 3- and 4-byte forms, UTF-16 surrogates and points past U+10FFFF; 2-byte
        // overlongs were already excluded by the C2 minimum.
        valida = valida && !(n == 3 && (ponto < 0x800 || (ponto >= 0xD800 && ponto <= 0xDFFF))) &&
                 !(n == 4 && (ponto < 0x10000 || ponto > 0x10FFFF));
        // Only the first byte is escaped, so the bytes after a broken sequence are looked at again
        // as their own characters.
        if (!valida) {
            byteEscapado(c);
            ++i;
        } else if (ponto <= 0x9F || ponto == 0x2028 || ponto == 0x2029 || (ponto >= 0x202A && ponto <= 0x202E) ||
                   (ponto >= 0x2066 && ponto <= 0x2069)) {
            // C1 controls, line separators and the overrides that turn a line around.
            r += "\\u";
            for (int s = 12; s >= 0; s -= 4) r += h[(ponto >> s) & 15];
            i += n;
        } else {
            r.append(texto.substr(i, n));
            i += n;
        }
        ++caracteres;
    }
    return r;
}

std::string TLeituraDePartitura::Mensagem(std::string_view nomeDoArquivo) const {
    return Formatar(Traduzir("Não foi possível ler a partitura {1}: {2}."), {nomeDoArquivo, Causa});
}

namespace {

bool ComecaCom(std::string_view bytes, std::string_view prefixo) { return bytes.substr(0, prefixo.size()) == prefixo; }

// XML may begin with a byte-order mark (UTF-8 or UTF-16) and blanks.
bool PareceXml(std::string_view bytes) {
    // A UTF-16 mark is taken as XML at once, since its blanks and '<' would be two-byte units that
    // the test below does not match.
    if (ComecaCom(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    else if (ComecaCom(bytes, "\xFF\xFE") || ComecaCom(bytes, "\xFE\xFF")) return true;
    // Empty or all-blank input is not XML.
    const auto i = bytes.find_first_not_of(" \t\r\n");
    return i != std::string_view::npos && bytes[i] == '<';
}

}  // namespace

namespace partitura_interno {

std::string NotasDemais() {
    return Formatar(Traduzir("a partitura tem notas demais (mais de {1})"), {std::to_string(kMaximoDeNotas)});
}

std::string CompassosDemais() {
    return Formatar(Traduzir("a partitura tem compassos demais (mais de {1})"), {std::to_string(kMaximoDeCompassos)});
}

}  // namespace partitura_interno

std::string ArquivoGrandeDemais() {
    // The shift gives whole megabytes, rounded down.
    return Formatar(Traduzir("o arquivo é grande demais (mais de {1} MB)"), {std::to_string(kTamanhoMaximoDePartitura >> 20)});
}

namespace partitura_interno {

// Every call counts toward total_; kinds are matched by `tipo`, and the text given for a later
// occurrence is dropped.
void TAvisos::Avisar(std::string_view tipo, std::string texto) {
    ++total_;
    for (auto& t : tipos_)
        if (t.Tipo == tipo) {
            ++t.Vezes;
            return;
        }
    tipos_.push_back({std::string(tipo), std::move(texto), 1});
}

// AvisosContados is added to, not set, and the lists are cleared afterwards, so a second call adds
// nothing twice.
void TAvisos::Passar(TPartitura& p) {
    for (const auto& t : tipos_)
        p.Avisos.push_back(t.Vezes == 1 ? t.Texto
                                        : t.Texto + Formatar(Traduzir(" (a primeira de {1} vezes)"), {std::to_string(t.Vezes)}));
    p.AvisosContados += total_;
    tipos_.clear();
    total_ = 0;
}

void Concluir(TPartitura& p, TFalha& falha) {
    if (p.Notas.size() > kMaximoDeNotas)
        return falha.Falhar(NotasDemais());
    // The full key makes the order independent of the order the reader produced the notes in.
    std::sort(p.Notas.begin(), p.Notas.end(), [](const TNotaDaPartitura& a, const TNotaDaPartitura& b) {
        return std::tie(a.Inicio, a.Altura, a.Parte, a.Fim) < std::tie(b.Inicio, b.Altura, b.Parte, b.Fim);
    });
    if (p.Compassos.empty()) p.Compassos.push_back(0);
    if (p.Compassos.size() > kMaximoDeCompassos)
        return falha.Falhar(CompassosDemais());
    // Fim ends as the latest of its own value, every note's end and the last measure's start.
    for (const auto& n : p.Notas) p.Fim = std::max(p.Fim, n.Fim);
    p.Fim = std::max(p.Fim, p.Compassos.back());
    // The length is checked in whole quarters; on failure the score is left as it is and the
    // caller goes by `falha`.
    if (p.Fim / p.Resolucao > kDuracaoMaximaEmSeminimas) falha.Falhar(std::string(Traduzir("a partitura é longa demais (durações absurdas)")));
}

}  // namespace partitura_interno

// The reader is chosen by the first bytes: "MThd" for MIDI, the zip local-header signature for
// .mxl, else XML if PareceXml agrees.
TLeituraDePartitura LerPartitura(std::string_view bytes) {
    TLeituraDePartitura r;
    TFalha falha;
    if (bytes.empty()) falha.Falhar(std::string(Traduzir("o arquivo está vazio")));
    else if (bytes.size() > kTamanhoMaximoDePartitura)
        falha.Falhar(ArquivoGrandeDemais());
    else if (ComecaCom(bytes, "MThd")) r.Partitura = LerSmf(bytes, falha);
    else if (ComecaCom(bytes, "PK\x03\x04")) r.Partitura = LerMxl(bytes, falha);
    else if (PareceXml(bytes)) r.Partitura = LerMusicXml(bytes, falha);
    else falha.Falhar(std::string(Traduzir("o formato não é reconhecido (nem MusicXML nem MIDI)")));
    if (falha) {
        // Whatever a reader built before failing is discarded, so a failed reading carries only
        // its Causa.
        r = {};
        r.Causa = falha.Causa();
    } else {
        r.Valida = true;
    }
    return r;
}
