/*
 * Turns a score and its analysis into three outputs: JSON, CSV and an aligned text table. Each
 * writer walks the analysis's segments and then its summary. Times go through MilesimosDeSeminima
 * or SeminimasEmTexto, so all three outputs show the same thousandths, and measure labels go
 * through CompassoImpresso. The JSON is assembled by hand around compact dumps so that each
 * segment stays on one line. The CSV and the table share ListaEmTexto and NomesEmTexto for their
 * lists, and the table's widths count UTF-8 characters.
 */
#include "partitura/Relatorio.h"

#include <nlohmann/json.hpp>

#include "idiomas/Idiomas.h"

namespace {

using TJson = nlohmann::ordered_json;

// The same thousandths as SeminimasEmTexto: the double nearest to them
// prints back as those digits.
double EmTresCasas(const TPartitura& p, std::int64_t t) { return double(MilesimosDeSeminima(p, t)) / 1000.0; }

// "1 compasso", "3 compassos": the three languages put the singular at one
// alone.  Both texts are marked with Traduzivel where they are written.
std::string Contar(std::size_t n, std::string_view um, std::string_view varios) {
    // Traduzir picks the pattern in the current language and Formatar fills {1}: Contar(3, "{1}
    // compasso", "{1} compassos") gives "3 compassos", and zero also takes the plural.
    return Formatar(Traduzir(n == 1 ? um : varios), {std::to_string(n)});
}

// Keys go in the order the header lists them; nlohmann's ordered_json keeps insertion order.
TJson SegmentoEmJson(const TPartitura& p, const TSegmento& s) {
    TJson j;
    j["inicio"] = EmTresCasas(p, s.Inicio);
    j["fim"] = EmTresCasas(p, s.Fim);
    j["compasso"] = s.Compasso;
    j["compasso_impresso"] = p.CompassoImpresso(s.Compasso);
    // A negative Parte, from segmentations other than windows, becomes null rather than an index
    // into Partes.
    j["parte"] = s.Parte >= 0 ? TJson(p.Partes[std::size_t(s.Parte)]) : TJson(nullptr);
    j["notas"] = s.Notas;
    j["classes"] = NotasDaMascara(s.Conjunto);
    j["nome"] = s.Nome;
    // An empty type is written as null, not as "".
    j["tipo"] = s.Tipo.empty() ? TJson(nullptr) : TJson(s.Tipo);
    j["forma_prima"] = s.FormaPrima;
    j["nomes_comuns"] = s.NomesComuns;
    return j;
}

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a
// line break, the quotes inside doubled.
std::string CampoCsv(const std::string& campo) {
    // A field with none of the four characters passes as it stands; otherwise `a"b` becomes
    // `"a""b"`.
    if (campo.find_first_of(",\"\r\n") == std::string::npos) return campo;
    std::string r = "\"";
    for (const char c : campo) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

// Columns measured in characters, not bytes: names have accents.
std::size_t Largura(std::string_view s) {
    std::size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "início" is 7 bytes but
    // 6 characters.
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string AEsquerda(const std::string& s, std::size_t largura) {
    // Pads on the right up to `largura` characters; a longer text is not cut, so its row just runs
    // wider.
    return s + std::string(largura > Largura(s) ? largura - Largura(s) : 0, ' ');
}
std::string ADireita(const std::string& s, std::size_t largura) {
    // The same padding, put on the left, for numbers.
    return std::string(largura > Largura(s) ? largura - Largura(s) : 0, ' ') + s;
}

}  // namespace

std::string ListaEmTexto(const std::vector<int>& v) {
    std::string r;
    // One blank between numbers and none at either end; an empty vector gives "".
    for (const int x : v) r += (r.empty() ? "" : " ") + std::to_string(x);
    return r;
}

std::string NomesEmTexto(const std::vector<std::string>& nomes) {
    std::string r;
    for (const auto& n : nomes) r += (r.empty() ? "" : "; ") + n;
    return r;
}

// A file name, or a part name from XML, may hold bytes that are not UTF-8:
// they come out as U+FFFD rather than stopping the report.
static std::string Json(const TJson& j) { return j.dump(-1, ' ', false, TJson::error_handler_t::replace); }

std::string AnaliseEmJson(const TPartitura& p, const TAnalise& a, std::string_view arquivo) {
    // Built line by line, so each top-level key sits on its own line and each segment or summary
    // entry on one line, while Json keeps the values compact.
    std::string texto = "{\n";
    texto += "  \"arquivo\": " + Json(TJson(std::string(arquivo))) + ",\n";
    texto += "  \"formato\": " + Json(TJson(std::string(NomeDoFormato(p.Formato)))) + ",\n";
    texto += "  \"partes\": " + Json(TJson(p.Partes)) + ",\n";
    const TFracaoDeSeminima& t = a.Segmentacao.Tolerancia;
    // The tolerance as a fraction of a quarter note (1/8 gives 0.125); a zero denominator writes
    // 0.0 instead of dividing.
    texto += "  \"tolerancia\": " + Json(TJson(t.Denominador > 0 ? double(t.Numerador) / double(t.Denominador) : 0.0)) + ",\n";
    texto += "  \"avisos\": " + std::to_string(p.AvisosContados) + ",\n";
    texto += "  \"segmentos\": [";
    for (std::size_t i = 0; i < a.Segmentos.size(); ++i)
        texto += (i ? ",\n    " : "\n    ") + Json(SegmentoEmJson(p, a.Segmentos[i]));
    // An empty list closes as "[]" on the same line; otherwise the bracket gets a line of its own.
    texto += a.Segmentos.empty() ? "],\n" : "\n  ],\n";
    texto += "  \"resumo\": [";
    for (std::size_t i = 0; i < a.Resumo.size(); ++i) {
        TJson r;
        r["nome"] = a.Resumo[i].Nome;
        r["segmentos"] = a.Resumo[i].Segmentos;
        r["duracao"] = EmTresCasas(p, a.Resumo[i].Duracao);
        texto += (i ? ",\n    " : "\n    ") + Json(r);
    }
    // The summary is the last key, so no comma follows it.
    texto += a.Resumo.empty() ? "]\n" : "\n  ]\n";
    return texto + "}\n";
}

std::string AnaliseEmCsv(const TPartitura& p, const TAnalise& a) {
    // The printed measure number came after the other columns: a reader
    // that counts columns still finds the others where they were.
    std::string texto = "inicio,fim,compasso,parte,notas,classes,nome,tipo,forma_prima,nomes_comuns,compasso_impresso\r\n";
    // Each row holds eleven fields in the header's order and ends in CR LF like the header.
    for (const auto& s : a.Segmentos) {
        const std::string campos[] = {
            SeminimasEmTexto(p, s.Inicio), SeminimasEmTexto(p, s.Fim), std::to_string(s.Compasso),
            s.Parte >= 0 ? p.Partes[std::size_t(s.Parte)] : "", ListaEmTexto(s.Notas),
            ListaEmTexto(NotasDaMascara(s.Conjunto)), s.Nome, s.Tipo, ListaEmTexto(s.FormaPrima),
            NomesEmTexto(s.NomesComuns), p.CompassoImpresso(s.Compasso)};
        // Every field passes through CampoCsv, so part names and common names with commas stay one
        // field.
        for (std::size_t i = 0; i < std::size(campos); ++i) texto += (i ? "," : "") + CampoCsv(campos[i]);
        texto += "\r\n";
    }
    return texto;
}

std::string AnaliseEmTexto(const TPartitura& p, const TAnalise& a, std::string_view arquivo) {
    // Names come from the file: one line each, whatever bytes they hold.
    std::vector<std::string> partes;
    // Part names are escaped and cut to 60 characters once, and these copies serve both the width
    // and the rows.
    for (const auto& n : p.Partes) partes.push_back(TextoParaLinha(n, 60));
    std::string texto = Formatar(Traduzir("Partitura: {1} ({2}, {3}, {4})"),
                                 {TextoParaLinha(arquivo, 200), p.Formato == TFormatoDePartitura::Midi ? "MIDI" : "MusicXML",
                                  Contar(p.Compassos.size(), Traduzivel("{1} compasso"), Traduzivel("{1} compassos")),
                                  Contar(p.Notas.size(), Traduzivel("{1} nota"), Traduzivel("{1} notas"))}) +
                        "\n";
    texto += Formatar(Traduzir("Partes: {1}"), {NomesEmTexto(partes)}) + "\n";
    texto += Formatar(Traduzir("Segmentação: {1}, {2}; tolerância: {3} semínima"),
                      {a.Segmentacao.Nome(), Contar(a.Segmentos.size(), Traduzivel("{1} segmento"), Traduzivel("{1} segmentos")),
                       a.Segmentacao.Tolerancia.EmTexto()}) +
             "\n\n";
    // Only window segmentation gives segments a part, so only then does the table have a part
    // column.
    const bool comParte = a.Segmentacao.Modo == TModoDeSegmentacao::Janela;
    const std::string cabecalhos[] = {std::string(Traduzir("início")), std::string(Traduzir("fim")),
                                      std::string(Traduzir("comp.")), std::string(Traduzir("parte")),
                                      std::string(Traduzir("notas")), std::string(Traduzir("classes")),
                                      std::string(Traduzir("classe")), std::string(Traduzir("forma prima")),
                                      std::string(Traduzir("nomes comuns"))};
    // Each width starts at 5 or at its translated header, whichever is wider, and then grows to
    // the longest value.
    std::size_t larguraParte = std::max<std::size_t>(5, Largura(cabecalhos[3]));
    std::size_t larguraNotas = std::max<std::size_t>(5, Largura(cabecalhos[4]));
    for (const auto& s : a.Segmentos) {
        if (comParte) larguraParte = std::max(larguraParte, Largura(partes[std::size_t(s.Parte)]));
        larguraNotas = std::max(larguraNotas, Largura(ListaEmTexto(s.Notas)));
    }
    auto linha = [&](const std::string& ini, const std::string& fim, const std::string& comp, const std::string& parte,
                     const std::string& notas, const std::string& classes, const std::string& nome,
                     const std::string& fp, const std::string& comuns) {
        // Times are right-aligned in 10 columns and the measure in 7. Parts and notes take the
        // measured widths, classes and prime form 24, and the name 7.
        std::string l = ADireita(ini, 10) + ADireita(fim, 10) + ADireita(comp, 7) + "  ";
        if (comParte) l += AEsquerda(parte, larguraParte) + "  ";
        l += AEsquerda(notas, larguraNotas) + "  " + AEsquerda(classes, 24) + "  " + AEsquerda(nome, 7) + "  " +
             AEsquerda(fp, 24) + "  " + comuns;
        while (!l.empty() && l.back() == ' ') l.pop_back();
        return l + "\n";
    };
    texto += linha(cabecalhos[0], cabecalhos[1], cabecalhos[2], cabecalhos[3], cabecalhos[4], cabecalhos[5],
                   cabecalhos[6], cabecalhos[7], cabecalhos[8]);
    for (const auto& s : a.Segmentos)
        texto += linha(SeminimasEmTexto(p, s.Inicio), SeminimasEmTexto(p, s.Fim), p.CompassoImpresso(s.Compasso),
                       s.Parte >= 0 ? partes[std::size_t(s.Parte)] : "", ListaEmTexto(s.Notas),
                       ListaEmTexto(NotasDaMascara(s.Conjunto)), s.Nome + s.Tipo, ListaEmTexto(s.FormaPrima),
                       NomesEmTexto(s.NomesComuns));
    texto += "\n" + Formatar(Traduzir("Resumo ({1})"), {Contar(a.Resumo.size(), Traduzivel("{1} classe"), Traduzivel("{1} classes"))}) + "\n";
    // The summary's first column reuses the "classe" header, indented by two like its rows.
    texto += AEsquerda("  " + cabecalhos[6], 10) + ADireita(std::string(Traduzir("segmentos")), 11) +
             ADireita(std::string(Traduzir("duração")), 12) + "\n";
    for (const auto& r : a.Resumo)
        texto += AEsquerda("  " + r.Nome, 10) + ADireita(std::to_string(r.Segmentos), 11) +
                 ADireita(SeminimasEmTexto(p, r.Duracao), 12) + "\n";
    return texto;
}
