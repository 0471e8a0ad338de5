// Which reader a file goes to, by its first bytes, and the words of a failure.
#include <algorithm>
#include <tuple>

#include "partitura/Internos.h"
#include "idiomas/Idiomas.h"

using namespace partitura_interno;

std::string_view NomeDoFormato(TFormatoDePartitura formato) {
    return formato == TFormatoDePartitura::Midi ? "midi" : "musicxml";
}

int TPartitura::CompassoEm(std::int64_t t) const {
    const auto i = std::upper_bound(Compassos.begin(), Compassos.end(), t);
    return std::max<int>(1, int(i - Compassos.begin()));
}

std::string TLeituraDePartitura::Mensagem(std::string_view nomeDoArquivo) const {
    return Formatar(Traduzir("Não foi possível ler a partitura {1}: {2}."), {nomeDoArquivo, Causa});
}

namespace {

bool ComecaCom(std::string_view bytes, std::string_view prefixo) { return bytes.substr(0, prefixo.size()) == prefixo; }

// XML may begin with a byte-order mark (UTF-8 or UTF-16) and blanks.
bool PareceXml(std::string_view bytes) {
    if (ComecaCom(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    else if (ComecaCom(bytes, "\xFF\xFE") || ComecaCom(bytes, "\xFE\xFF")) return true;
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
    return Formatar(Traduzir("o arquivo é grande demais (mais de {1} MB)"), {std::to_string(kTamanhoMaximoDePartitura >> 20)});
}

namespace partitura_interno {

void Concluir(TPartitura& p, TFalha& falha) {
    if (p.Notas.size() > kMaximoDeNotas)
        return falha.Falhar(NotasDemais());
    std::sort(p.Notas.begin(), p.Notas.end(), [](const TNotaDaPartitura& a, const TNotaDaPartitura& b) {
        return std::tie(a.Inicio, a.Altura, a.Parte, a.Fim) < std::tie(b.Inicio, b.Altura, b.Parte, b.Fim);
    });
    if (p.Compassos.empty()) p.Compassos.push_back(0);
    if (p.Compassos.size() > kMaximoDeCompassos)
        return falha.Falhar(CompassosDemais());
    for (const auto& n : p.Notas) p.Fim = std::max(p.Fim, n.Fim);
    p.Fim = std::max(p.Fim, p.Compassos.back());
    if (p.Fim / p.Resolucao > kDuracaoMaximaEmSeminimas) falha.Falhar(std::string(Traduzir("a partitura é longa demais (durações absurdas)")));
}

}  // namespace partitura_interno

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
        r = {};
        r.Causa = falha.Causa();
    } else {
        r.Valida = true;
    }
    return r;
}
