// MusicXML: score-partwise as it is, score-timewise turned into parts, and
// the compressed form (.mxl: a zip whose META-INF/container.xml names the
// score).  XML by pugixml, from memory; the zip by partitura/Zip.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>
#include <pugixml.hpp>

#include "core/Citacao.h"
#include "partitura/Internos.h"
#include "partitura/Zip.h"
#include "idiomas/Idiomas.h"

namespace partitura_interno {

namespace {

// Above this number of units per quarter note the common resolution of
// several <divisions> would no longer leave room for long scores in 64 bits.
constexpr std::int64_t kResolucaoMaxima = std::int64_t(1) << 31;

std::string_view Aparado(const char* texto) {
    std::string_view s(texto);
    const auto i = s.find_first_not_of(" \t\r\n");
    if (i == std::string_view::npos) return {};
    return s.substr(i, s.find_last_not_of(" \t\r\n") - i + 1);
}

bool LerInteiro(const char* texto, std::int64_t& valor) {
    const std::string_view s = Aparado(texto);
    const auto [fim, erro] = std::from_chars(s.data(), s.data() + s.size(), valor);
    return erro == std::errc() && fim == s.data() + s.size() && !s.empty();
}

// Decimal numbers as MusicXML writes them ("1", "-1", "0.5", no exponent),
// read by hand: the locale must not move the decimal point, and the
// browser build's library has no from_chars for doubles.  Up to 18
// significant digits the value is the correctly rounded one (an exact
// integer over an exact power of ten); digits past those are dropped.
bool LerDecimal(const char* texto, double& valor) {
    std::string_view s = Aparado(texto);
    bool negativo = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negativo = s[0] == '-';
        s.remove_prefix(1);
    }
    std::uint64_t mantissa = 0;
    int digitos = 0, casas = 0, expoente = 0;
    bool ponto = false;
    for (const char c : s) {
        if (c == '.' && !ponto) {
            ponto = true;
        } else if (c >= '0' && c <= '9') {
            ++digitos;
            if (mantissa < 100000000000000000u) {
                mantissa = mantissa * 10 + std::uint64_t(c - '0');
                casas += ponto;
            } else if (!ponto) {
                ++expoente;  // an integer part too long to keep: its order of magnitude stays
            }
        } else {
            return false;
        }
    }
    if (digitos == 0 || expoente > 300) return false;
    valor = double(mantissa) * std::pow(10.0, expoente);
    if (casas) valor /= std::pow(10.0, casas);
    if (negativo) valor = -valor;
    return std::isfinite(valor);
}

// A <duration> read exactly: `Mantissa` over 10^`Casas` divisions, trailing
// zeros of the decimals dropped ("0.3333": 3333 and 4; "2.50": 25 and 1).
struct TDecimalExato {
    std::int64_t Mantissa = 0;
    int Casas = 0;
};

constexpr int kMaximoDeCasas = 9;

bool LerDecimalExato(const char* texto, TDecimalExato& valor) {
    const std::string_view s = Aparado(texto);
    const auto ponto = s.find('.');
    std::string_view inteira = s.substr(0, ponto), fracao = ponto == s.npos ? std::string_view() : s.substr(ponto + 1);
    if (!inteira.empty() && inteira[0] == '+') inteira.remove_prefix(1);
    while (!fracao.empty() && fracao.back() == '0') fracao.remove_suffix(1);
    if (inteira.empty() && fracao.empty() && (ponto == s.npos || s.size() == 1)) return false;
    if (fracao.size() > kMaximoDeCasas) return false;
    std::int64_t m = 0;
    for (const char c : inteira) {
        if (c < '0' || c > '9' || m > 99999999999) return false;
        m = m * 10 + (c - '0');
    }
    for (const char c : fracao) {
        if (c < '0' || c > '9') return false;
        m = m * 10 + (c - '0');
    }
    valor = {m, int(fracao.size())};
    return true;
}

std::int64_t PotenciaDeDez(int n) {
    std::int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// The elements of the document counted on its bytes before pugixml makes a
// node for each (a '<' that opens a tag; in UTF-16 the zero byte beside it
// is passed over).  Cheap, and an overcount for comments and CDATA only.
std::size_t ContarElementos(std::string_view xml, std::size_t limite) {
    std::size_t n = 0;
    for (std::size_t i = xml.find('<'); i != std::string_view::npos; i = xml.find('<', i + 1)) {
        std::size_t j = i + 1;
        if (j < xml.size() && xml[j] == '\0') ++j;
        if (j < xml.size() && (xml[j] == '/' || xml[j] == '?' || xml[j] == '!')) continue;
        if (++n > limite) break;
    }
    return n;
}

// The parts of the score, each as its list of measures, in file order.
struct TParteXml {
    std::string Id;
    std::string Nome;
    std::vector<pugi::xml_node> Compassos;
};

std::vector<TParteXml> PartesDe(const pugi::xml_node raiz, TAvisos& avisos) {
    std::vector<TParteXml> partes;
    std::map<std::string, std::size_t, std::less<>> porId;
    auto parte = [&](const std::string& id) -> TParteXml& {
        const auto [i, nova] = porId.try_emplace(id, partes.size());
        if (nova) partes.push_back({id, {}, {}});
        return partes[i->second];
    };
    // The part list gives the order and the names.
    for (const auto sp : raiz.child("part-list").children("score-part")) {
        TParteXml& p = parte(sp.attribute("id").value());
        p.Nome = std::string(Aparado(sp.child_value("part-name")));
    }
    const std::string_view tipo = raiz.name();
    if (tipo == "score-partwise") {
        for (const auto pt : raiz.children("part"))
            for (const auto c : pt.children("measure")) parte(pt.attribute("id").value()).Compassos.push_back(c);
    } else {
        // Timewise: measure by measure, each holding a piece of every part.
        // A part missing from a measure gets an empty piece, so that the
        // measures stay aligned across parts.
        std::size_t k = 0;
        for (const auto c : raiz.children("measure")) {
            for (const auto pt : c.children("part")) {
                TParteXml& p = parte(pt.attribute("id").value());
                if (p.Compassos.size() > k) {
                    // The first piece stands; a second one would shift every later measure.
                    avisos.Avisar("parte repetida", Formatar(Traduzir("a parte {1} aparece duas vezes no compasso {2}; só a primeira foi lida"),
                                                             {CitarValor(pt.attribute("id").value(), 40), std::to_string(k + 1)}));
                    continue;
                }
                p.Compassos.resize(k, pugi::xml_node());
                p.Compassos.push_back(pt);
            }
            ++k;
        }
    }
    // Parts named in the list but without measures take no room.
    std::erase_if(partes, [](const TParteXml& p) { return p.Compassos.empty(); });
    for (std::size_t i = 0; i < partes.size(); ++i)
        if (partes[i].Nome.empty()) partes[i].Nome = partes[i].Id.empty() ? "Parte " + std::to_string(i + 1) : partes[i].Id;
    return partes;
}

// A resolution in which every <divisions> of the file, and every decimal
// <duration> (MusicXML allows them: a triplet of 0.3333), counts whole units,
// so that no time is rounded.
std::int64_t ResolucaoComum(const std::vector<TParteXml>& partes, TFalha& falha) {
    std::int64_t r = 1;
    int casas = 0;
    for (const auto& p : partes)
        for (const auto c : p.Compassos) {
            for (const auto a : c.children("attributes"))
                for (const auto d : a.children("divisions")) {
                    std::int64_t v = 0;
                    if (!LerInteiro(d.child_value(), v) || v <= 0 || v > kResolucaoMaxima) {
                        falha.Falhar(Formatar(Traduzir("o valor de <divisions> {1} é inválido"), {CitarValor(Aparado(d.child_value()))}));
                        return 1;
                    }
                    r = std::lcm(r, v);
                    if (r > kResolucaoMaxima) {
                        falha.Falhar(std::string(Traduzir("os valores de <divisions> não têm uma resolução comum razoável")));
                        return 1;
                    }
                }
            for (const auto e : c.children()) {
                TDecimalExato v;
                if (const auto d = e.child("duration"); d && LerDecimalExato(d.child_value(), v)) casas = std::max(casas, v.Casas);
            }
        }
    if (r > kResolucaoMaxima / PotenciaDeDez(casas)) {
        falha.Falhar(std::string(Traduzir("as durações decimais pedem uma resolução fina demais para serem representadas com exatidão")));
        return 1;
    }
    return r * PotenciaDeDez(casas);
}

// 0 on a fault, which stays in `falha`.
// Where a fault stands: " no compasso 3 da parte “Piano”".
std::string NoCompasso(std::size_t compasso, const std::string& parte) {
    return Formatar(Traduzir(" no compasso {1} da parte “{2}”"), {std::to_string(compasso + 1), TextoParaLinha(parte, 40)});
}

// The number printed over each measure: the "number" attribute of the
// first part that has the measure ("0" for a pickup, "12a"); the ordinal
// where none says it.
std::vector<std::string> NumerosImpressos(const std::vector<TParteXml>& partes, std::size_t total) {
    std::vector<std::string> numeros(total);
    for (std::size_t k = 0; k < total; ++k) {
        for (const auto& p : partes) {
            if (k >= p.Compassos.size() || !p.Compassos[k]) continue;
            pugi::xml_node c = p.Compassos[k];
            if (std::string_view(c.name()) != "measure") c = c.parent();  // timewise: the number is the measure's
            numeros[k] = TextoParaLinha(Aparado(c.attribute("number").value()), 16);
            break;
        }
        if (numeros[k].empty()) numeros[k] = std::to_string(k + 1);
    }
    return numeros;
}

// A tie's two ends, from <tie> (the sound) or <notations><tied> (the sign):
// files write one, the other or both.
struct TLigadura {
    bool Inicio = false, Fim = false;
};

TLigadura LigaduraDe(const pugi::xml_node nota) {
    TLigadura l;
    auto ler = [&](const pugi::xml_node e) {
        const std::string_view tipo = e.attribute("type").value();
        l.Inicio |= tipo == "start" || tipo == "continue";
        l.Fim |= tipo == "stop" || tipo == "continue";
    };
    for (const auto t : nota.children("tie")) ler(t);
    for (const auto n : nota.children("notations"))
        for (const auto t : n.children("tied")) ler(t);
    return l;
}

int AlturaDe(const pugi::xml_node pitch, int transposicao, std::size_t compasso, const std::string& parte,
             TFalha& falha) {
    const std::string_view passo = Aparado(pitch.child_value("step"));
    static constexpr std::string_view kPassos = "C D EF G A B";
    const auto classe = passo.size() == 1 ? kPassos.find(passo[0]) : std::string_view::npos;
    std::int64_t oitava = 0;
    double alteracao = 0;
    auto falhar = [&](const char* causa) {
        falha.Falhar(std::string(Traduzir(causa)) + NoCompasso(compasso, parte));
        return 0;
    };
    if (classe == std::string_view::npos || passo[0] == ' ') return falhar(Traduzivel("uma nota tem <step> inválido").data());
    if (!LerInteiro(pitch.child_value("octave"), oitava) || oitava < -1 || oitava > 10)
        return falhar(Traduzivel("uma nota tem <octave> inválida").data());
    if (pitch.child("alter") && (!LerDecimal(pitch.child_value("alter"), alteracao) || std::abs(alteracao) > 12))
        return falhar(Traduzivel("uma nota tem <alter> inválido").data());
    const std::int64_t altura =
        (oitava + 1) * 12 + std::int64_t(classe) + std::int64_t(std::lround(alteracao)) + transposicao;
    if (altura < 0 || altura > 127) return falhar(Traduzivel("uma nota soa fora da extensão MIDI (0 a 127)").data());
    return int(altura);
}

}  // namespace

TPartitura LerMusicXml(std::string_view xml, TFalha& falha) {
    auto falhar = [&](std::string causa) {
        falha.Falhar(std::move(causa));
        return TPartitura{};
    };
    if (ContarElementos(xml, kMaximoDeElementosXml) > kMaximoDeElementosXml)
        return falhar(Formatar(Traduzir("o XML tem elementos demais (mais de {1})"), {std::to_string(kMaximoDeElementosXml)}));
    pugi::xml_document doc;
    const pugi::xml_parse_result lido = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_auto);
    if (lido.status == pugi::status_out_of_memory)
        return falhar(std::string(Traduzir("não há memória bastante para ler o XML")));
    if (!lido)
        return falhar(Formatar(Traduzir("o XML está malformado ({1}, perto do byte {2})"),
                               {lido.description(), std::to_string(lido.offset)}));
    const pugi::xml_node raiz = doc.document_element();
    const std::string_view tipo = raiz.name();
    if (tipo != "score-partwise" && tipo != "score-timewise")
        return falhar(Formatar(Traduzir("o XML não é uma partitura MusicXML (o elemento principal é <{1}>)"), {TextoParaLinha(tipo, 40)}));
    TAvisos avisos;
    const std::vector<TParteXml> partes = PartesDe(raiz, avisos);
    if (partes.empty()) return falhar(std::string(Traduzir("a partitura MusicXML não tem nenhuma parte com compassos")));

    TPartitura p;
    p.Formato = TFormatoDePartitura::MusicXml;
    p.Resolucao = ResolucaoComum(partes, falha);
    if (falha) return {};
    const std::int64_t limite = kDuracaoMaximaEmSeminimas * p.Resolucao;

    // Times inside a measure first, measured from its start; a measure lasts
    // as long as its longest part reaches.
    struct TNotaNoCompasso {
        std::size_t Compasso;
        std::int64_t Inicio, Fim;
        int Altura, Parte;
        TLigadura Ligadura;
    };
    std::vector<TNotaNoCompasso> notas;
    std::vector<std::int64_t> duracoes;
    for (std::size_t ip = 0; ip < partes.size(); ++ip) {
        const TParteXml& parte = partes[ip];
        if (parte.Compassos.size() > kMaximoDeCompassos)
            return falhar(CompassosDemais());
        if (duracoes.size() < parte.Compassos.size()) duracoes.resize(parte.Compassos.size(), 0);
        std::int64_t fator = p.Resolucao;  // units per division: 1 division per quarter until told (a multiple of 10^casas)
        int transposicao = 0;
        for (std::size_t k = 0; k < parte.Compassos.size(); ++k) {
            const std::string local = NoCompasso(k, parte.Nome);
            auto duracao = [&](const pugi::xml_node e) -> std::int64_t {
                const pugi::xml_node d = e.child("duration");
                if (!d) return 0;
                TDecimalExato v;
                // The resolution has room for every decimal of the file: the
                // units are exact.
                const std::int64_t porUnidade = LerDecimalExato(d.child_value(), v) ? fator / PotenciaDeDez(v.Casas) : 0;
                if (porUnidade == 0 || v.Mantissa > limite / porUnidade) {
                    falha.Falhar(Formatar(Traduzir("uma duração é inválida ou absurda ({1})"), {CitarValor(Aparado(d.child_value()))}) +
                                 local);
                    return 0;
                }
                return v.Mantissa * porUnidade;
            };
            std::int64_t t = 0, alcance = 0, inicioAnterior = 0;
            for (const auto e : parte.Compassos[k].children()) {
                const std::string_view nome = e.name();
                if (nome == "attributes") {
                    if (const auto d = e.child("divisions")) {
                        std::int64_t v = 1;
                        LerInteiro(d.child_value(), v);  // already checked by ResolucaoComum
                        fator = p.Resolucao / v;
                    }
                    if (const auto tr = e.child("transpose")) {
                        std::int64_t cromatico = 0, oitavas = 0;
                        if (!LerInteiro(tr.child_value("chromatic"), cromatico) || std::abs(cromatico) > 48 ||
                            (tr.child("octave-change") &&
                             (!LerInteiro(tr.child_value("octave-change"), oitavas) || std::abs(oitavas) > 4)))
                            return falhar(std::string(Traduzir("a transposição (<transpose>) é inválida")) + local);
                        transposicao = int(cromatico + 12 * oitavas);
                    }
                } else if (nome == "note") {
                    // Grace notes take no time of their own and are not counted.
                    if (e.child("grace")) continue;
                    if (!e.child("duration") && e.child("pitch") && !e.child("cue"))
                        avisos.Avisar("sem duration", std::string(Traduzir("uma nota sem <duration> foi ignorada")) + local);
                    const std::int64_t d = duracao(e);
                    const bool acorde = bool(e.child("chord"));
                    const std::int64_t inicio = acorde ? inicioAnterior : t;
                    if (!acorde) {
                        inicioAnterior = t;
                        t += d;
                    }
                    alcance = std::max(alcance, inicio + d);
                    // Rests, cue notes and unpitched notes only take time.
                    const pugi::xml_node pitch = e.child("pitch");
                    if (pitch && !e.child("cue") && d > 0) {
                        notas.push_back({k, inicio, inicio + d, AlturaDe(pitch, transposicao, k, parte.Nome, falha), int(ip),
                                         LigaduraDe(e)});
                        if (notas.size() > kMaximoDeNotas)
                            return falhar(NotasDemais());
                    }
                } else if (nome == "backup") {
                    const std::int64_t d = duracao(e);
                    if (d > t)
                        avisos.Avisar("backup", std::string(Traduzir("um <backup> voltava para antes do início do compasso; parou no início")) +
                                                    local);
                    t = std::max<std::int64_t>(0, t - d);
                } else if (nome == "forward") {
                    t += duracao(e);
                    alcance = std::max(alcance, t);
                }
                if (t > limite) return falhar(std::string(Traduzir("a partitura é longa demais (durações absurdas)")) + local);
                if (falha) return {};
            }
            duracoes[k] = std::max(duracoes[k], alcance);
        }
    }
    p.Compassos.resize(duracoes.size());
    std::int64_t inicio = 0;
    for (std::size_t k = 0; k < duracoes.size(); ++k) {
        p.Compassos[k] = inicio;
        inicio += duracoes[k];
        if (inicio > limite) return falhar(std::string(Traduzir("a partitura é longa demais (durações absurdas)")));
    }
    p.Fim = inicio;
    p.CompassosImpressos = NumerosImpressos(partes, duracoes.size());
    for (const auto& n : partes) p.Partes.push_back(n.Nome);
    // A tied chain is one note, from its first start to its last end: a
    // window of N notes must not count the continuation as a second one.
    // Notes are taken by start; a stop joins the open chain of its part and
    // pitch, which the note itself keeps open when it starts a tie again.
    std::stable_sort(notas.begin(), notas.end(), [&](const TNotaNoCompasso& a, const TNotaNoCompasso& b) {
        return p.Compassos[a.Compasso] + a.Inicio < p.Compassos[b.Compasso] + b.Inicio;
    });
    std::map<std::pair<int, int>, std::size_t> abertas;  // part and pitch: index in p.Notas
    p.Notas.reserve(notas.size());
    for (const auto& n : notas) {
        const std::int64_t ini = p.Compassos[n.Compasso] + n.Inicio, fim = p.Compassos[n.Compasso] + n.Fim;
        const std::pair<int, int> chave{n.Parte, n.Altura};
        const auto aberta = n.Ligadura.Fim ? abertas.find(chave) : abertas.end();
        if (aberta != abertas.end() && p.Notas[aberta->second].Fim <= ini) {
            TNotaDaPartitura& primeira = p.Notas[aberta->second];
            primeira.Fim = std::max(primeira.Fim, fim);
            if (!n.Ligadura.Inicio) abertas.erase(aberta);
            continue;
        }
        if (n.Ligadura.Inicio) abertas[chave] = p.Notas.size();
        else abertas.erase(chave);
        p.Notas.push_back({ini, fim, n.Altura, n.Parte});
    }
    avisos.Passar(p);
    Concluir(p, falha);
    return p;
}

TPartitura LerMxl(std::string_view bytes, TFalha& falha) {
    auto falhar = [&](std::string causa) {
        falha.Falhar(std::move(causa));
        return TPartitura{};
    };
    const auto container = LerEntradaDoZip(bytes, "META-INF/container.xml", kTamanhoMaximoDescomprimido, falha);
    if (falha) return {};
    if (!container) return falhar(std::string(Traduzir("o arquivo zip não tem META-INF/container.xml: não é um MusicXML comprimido (.mxl)")));
    pugi::xml_document doc;
    if (!doc.load_buffer(container->data(), container->size()))
        return falhar(std::string(Traduzir("o META-INF/container.xml do arquivo zip está malformado")));
    std::string raiz;
    for (const auto r : doc.child("container").child("rootfiles").children("rootfile")) {
        const std::string_view tipo = r.attribute("media-type").value();
        if (tipo.empty() || tipo == "application/vnd.recordare.musicxml+xml") {
            raiz = r.attribute("full-path").value();
            break;
        }
    }
    if (raiz.empty()) return falhar(std::string(Traduzir("o META-INF/container.xml do arquivo zip não indica a partitura")));
    const auto partitura = LerEntradaDoZip(bytes, raiz, kTamanhoMaximoDescomprimido, falha);
    if (falha) return {};
    if (!partitura) return falhar(Formatar(Traduzir("o arquivo zip não tem a partitura “{1}” que o container.xml indica"), {TextoParaLinha(raiz, 80)}));
    return LerMusicXml(*partitura, falha);
}

}  // namespace partitura_interno
