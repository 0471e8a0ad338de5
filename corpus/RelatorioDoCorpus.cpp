/*
 * Writes a corpus's per-file results, its summary and a two-corpus comparison as JSON, CSV and
 * aligned text. The per-file JSON line and CSV rows are derived from the single-file reports
 * (AnaliseEmJson, AnaliseEmCsv): the JSON is reparsed and dumped on one line, and the CSV is
 * prefixed with the file name. ResumoEmObjeto builds the summary object that both the summary JSON
 * and the comparison JSON reuse, and EmLinhas lays such objects out with one array element per
 * line. JSON numbers are rounded with Arredondar, CSV and text numbers are printed with fixed
 * decimals, and the text tables pad by character count.
 */
#include "corpus/RelatorioDoCorpus.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "idiomas/Idiomas.h"
#include "partitura/Relatorio.h"

namespace {

using TJson = nlohmann::ordered_json;

// Names may hold bytes that are not UTF-8: U+FFFD rather than no report.
std::string Json(const TJson& j) { return j.dump(-1, ' ', false, TJson::error_handler_t::replace); }

// casas is a scale factor, not a number of digits: Arredondar(0.1234567, 1e6) gives 0.123457.
double Arredondar(double x, double casas) { return std::round(x * casas) / casas; }

// A field with a comma, quote, CR or LF is wrapped in quotes with its inner quotes doubled: a"b,c
// becomes "a""b,c". Any other field is copied as it is.
std::string CampoCsv(std::string_view campo) {
    if (campo.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(campo);
    std::string r = "\"";
    for (const char c : campo) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

std::string Numero(const char* formato, double x) {
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, x);
    return texto;
}

// Columns measured in characters, not bytes: names have accents.
std::size_t Largura(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
// A string already wider than the column is kept whole, not cut, so it only pushes the rest of its
// row to the right.
std::string AEsquerda(std::string_view s, std::size_t largura) {
    return std::string(s) + std::string(largura > Largura(s) ? largura - Largura(s) : 0, ' ');
}
std::string ADireita(std::string_view s, std::size_t largura) {
    return std::string(largura > Largura(s) ? largura - Largura(s) : 0, ' ') + std::string(s);
}

// ordered_json keeps keys in insertion order, so the output follows the order written here.
// Classes come in Classes() order, with durations rounded to 3 decimals and proportions to 6.
TJson ResumoEmObjeto(const TResumoDoCorpus& r) {
    TJson j;
    j["arquivos"] = r.Arquivos;
    j["falhas"] = TJson::array();
    for (const auto& f : r.Falhas) j["falhas"].push_back({{"arquivo", f.Arquivo}, {"erro", f.Erro}});
    j["notas"] = r.Notas;
    j["segmentos"] = r.Segmentos;
    j["classes"] = TJson::array();
    for (const auto& c : r.Classes())
        j["classes"].push_back({{"nome", c.Nome},
                                {"segmentos", c.Segmentos},
                                {"duracao", Arredondar(c.Duracao, 1e3)},
                                {"arquivos", c.Arquivos},
                                {"proporcao", Arredondar(c.Proporcao, 1e6)}});
    return j;
}

// An object with its arrays one element a line, like a single file's JSON.
std::string EmLinhas(const TJson& j, int recuo) {
    const std::string margem(std::size_t(recuo), ' ');
    std::string texto = "{\n";
    std::size_t k = 0;
    // Non-empty arrays are written with each element dumped compactly on its own line. Empty
    // arrays and scalars stay inline. Nested objects recurse with two more spaces of indent.
    for (const auto& [chave, valor] : j.items()) {
        texto += margem + "  " + Json(TJson(chave)) + ": ";
        if (valor.is_array() && !valor.empty()) {
            texto += "[";
            for (std::size_t i = 0; i < valor.size(); ++i) texto += (i ? ",\n    " : "\n    ") + margem + Json(valor[i]);
            texto += "\n" + margem + "  ]";
        } else if (valor.is_object()) {
            texto += EmLinhas(valor, recuo + 2);
        } else {
            texto += Json(valor);
        }
        // k counts the keys written so far, so every key except the last is followed by a comma.
        texto += ++k < j.size() ? ",\n" : "\n";
    }
    return texto + margem + "}";
}

std::string Percentual(double x) { return Numero("%.2f %%", x * 100); }

std::string Opcional(const std::optional<double>& x, const char* formato) {
    return x ? Numero(formato, *x) : std::string("—");
}

}  // namespace

// Dumping the parsed report with no indentation turns the multi-line single-file JSON into one
// line, so the corpus output has one line per file.
std::string AnaliseEmLinhaJson(const TPartitura& p, const TAnalise& a, std::string_view arquivo) {
    // Made from the single file's own JSON, so the two never drift apart.
    const TJson j = TJson::parse(AnaliseEmJson(p, a, arquivo), nullptr, false);
    return Json(j) + "\n";
}

std::string FalhaEmLinhaJson(std::string_view arquivo, std::string_view erro) {
    return Json(TJson{{"arquivo", std::string(arquivo)}, {"erro", std::string(erro)}}) + "\n";
}

// The header comes from the single-file table of an empty score and analysis, prefixed with the
// arquivo column that AnaliseEmLinhasCsv adds to every row.
std::string CabecalhoCsvDoCorpus() { return "arquivo," + AnaliseEmCsv(TPartitura{}, TAnalise{}); }

// Drops the table's first record and puts the quoted file name before each record after it. A
// doubled quote toggles entreAspas twice and so leaves it unchanged, and a CR LF inside a quoted
// field does not end a record. The prefix is written at a record's first character, so the final
// CR LF adds no empty prefixed row.
std::string AnaliseEmLinhasCsv(const TPartitura& p, const TAnalise& a, std::string_view arquivo) {
    const std::string tabela = AnaliseEmCsv(p, a);
    const std::string prefixo = CampoCsv(arquivo) + ",";
    std::string texto;
    // The reserve assumes roughly one record per segment; it affects only allocation, not the
    // output.
    texto.reserve(tabela.size() + a.Segmentos.size() * prefixo.size());
    // Records end at a CR LF outside quotes; the first is the header.
    bool entreAspas = false, cabecalho = true, inicio = true;
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const char c = tabela[i];
        if (inicio && !cabecalho) texto += prefixo;
        inicio = false;
        if (!cabecalho) texto += c;
        if (c == '"') entreAspas = !entreAspas;
        if (c == '\n' && !entreAspas && i > 0 && tabela[i - 1] == '\r') {
            cabecalho = false;
            inicio = true;
        }
    }
    return texto;
}

std::string ResumoEmJson(const TResumoDoCorpus& r) { return EmLinhas(ResumoEmObjeto(r), 0) + "\n"; }

// Rows end in CR LF, like the per-file tables, and classes come in Classes() order.
std::string ResumoEmCsv(const TResumoDoCorpus& r) {
    std::string texto = "nome,segmentos,duracao,arquivos,proporcao\r\n";
    for (const auto& c : r.Classes())
        texto += CampoCsv(c.Nome) + "," + std::to_string(c.Segmentos) + "," + Numero("%.3f", c.Duracao) + "," +
                 std::to_string(c.Arquivos) + "," + Numero("%.6f", c.Proporcao) + "\r\n";
    return texto;
}

std::string ResumoEmTexto(const TResumoDoCorpus& r, const TSegmentacao& segmentacao) {
    std::string texto = Formatar(Traduzir("Corpus: {1} arquivos lidos, {2} com falha; {3} notas, {4} segmentos ({5})"),
                                 {std::to_string(r.Arquivos), std::to_string(r.Falhas.size()), std::to_string(r.Notas),
                                  std::to_string(r.Segmentos), segmentacao.Nome()}) +
                        "\n";
    if (!r.Falhas.empty()) {
        texto += std::string(Traduzir("Falhas:")) + "\n";
        for (const auto& f : r.Falhas) texto += "  " + f.Erro + "\n";
    }
    const auto classes = r.Classes();
    texto += "\n" + Formatar(Traduzir("Classes ({1})"), {std::to_string(classes.size())}) + "\n";
    // The column widths in characters must match those of the rows below. "  classe" is
    // left-aligned to 10 and the numbers are right-aligned.
    texto += AEsquerda(std::string("  ") + std::string(Traduzir("classe")), 10) + ADireita(Traduzir("segmentos"), 11) +
             ADireita(Traduzir("duração"), 12) + ADireita(Traduzir("arquivos"), 10) +
             ADireita(Traduzir("proporção"), 11) + "\n";
    for (const auto& c : classes)
        texto += AEsquerda("  " + c.Nome, 10) + ADireita(std::to_string(c.Segmentos), 11) +
                 ADireita(Numero("%.3f", c.Duracao), 12) + ADireita(std::to_string(c.Arquivos), 10) +
                 ADireita(Percentual(c.Proporcao), 11) + "\n";
    return texto;
}

std::string ComparacaoEmJson(const TResumoDoCorpus& a, std::string_view nomeA, const TResumoDoCorpus& b,
                             std::string_view nomeB, const TComparacaoDeCorpora& c) {
    // Each corpus object starts with its "corpus" name, then the summary's keys in their own
    // order.
    auto corpus = [](const TResumoDoCorpus& r, std::string_view nome) {
        TJson j;
        j["corpus"] = std::string(nome);
        const TJson resumo = ResumoEmObjeto(r);
        for (const auto& [chave, valor] : resumo.items()) j[chave] = valor;
        return j;
    };
    TJson j;
    j["a"] = corpus(a, nomeA);
    j["b"] = corpus(b, nomeB);
    // An undefined distance or chi-square is written as null. The degrees of freedom follow the
    // chi-square, so they are null whenever it is.
    j["distancia_jensen_shannon"] = c.DistanciaJensenShannon ? TJson(Arredondar(*c.DistanciaJensenShannon, 1e6)) : TJson();
    j["qui_quadrado"] = c.QuiQuadrado ? TJson(Arredondar(*c.QuiQuadrado, 1e3)) : TJson();
    j["graus_de_liberdade"] = c.QuiQuadrado ? TJson(c.GrausDeLiberdade) : TJson();
    j["classes"] = TJson::array();
    for (const auto& l : c.Linhas)
        j["classes"].push_back({{"nome", l.Nome},
                                {"segmentos_a", l.SegmentosA},
                                {"proporcao_a", Arredondar(l.ProporcaoA, 1e6)},
                                {"segmentos_b", l.SegmentosB},
                                {"proporcao_b", Arredondar(l.ProporcaoB, 1e6)},
                                {"diferenca", Arredondar(l.Diferenca, 1e6)}});
    return EmLinhas(j, 0) + "\n";
}

// Rows follow c.Linhas' order, with proportions and differences as fractions to 6 decimals, not as
// percentages.
std::string ComparacaoEmCsv(const TComparacaoDeCorpora& c) {
    std::string texto = "nome,segmentos_a,proporcao_a,segmentos_b,proporcao_b,diferenca\r\n";
    for (const auto& l : c.Linhas)
        texto += CampoCsv(l.Nome) + "," + std::to_string(l.SegmentosA) + "," + Numero("%.6f", l.ProporcaoA) + "," +
                 std::to_string(l.SegmentosB) + "," + Numero("%.6f", l.ProporcaoB) + "," +
                 Numero("%.6f", l.Diferenca) + "\r\n";
    return texto;
}

std::string ComparacaoEmTexto(const TResumoDoCorpus& a, std::string_view nomeA, const TResumoDoCorpus& b,
                              std::string_view nomeB, const TComparacaoDeCorpora& c) {
    auto corpus = [](std::string_view letra, const TResumoDoCorpus& r, std::string_view nome) {
        return Formatar(Traduzir("{1}: {2} ({3} arquivos lidos, {4} com falha; {5} segmentos)"),
                        {letra, nome, std::to_string(r.Arquivos), std::to_string(r.Falhas.size()),
                         std::to_string(r.Segmentos)}) +
               "\n";
    };
    std::string texto = corpus("A", a, nomeA) + corpus("B", b, nomeB);
    // Opcional writes a dash when the comparison left the distance or the chi-square undefined.
    texto += Formatar(Traduzir("Distância de Jensen–Shannon: {1} (0: as mesmas proporções; 1: nenhuma classe em comum)"),
                      {Opcional(c.DistanciaJensenShannon, "%.4f")}) +
             "\n";
    texto += Formatar(Traduzir("Qui-quadrado de homogeneidade: {1}, com {2} graus de liberdade"),
                      {Opcional(c.QuiQuadrado, "%.3f"), c.QuiQuadrado ? std::to_string(c.GrausDeLiberdade) : "—"}) +
             "\n\n";
    texto += AEsquerda(std::string("  ") + std::string(Traduzir("classe")), 10) + ADireita(Traduzir("segm. A"), 10) +
             ADireita(Traduzir("prop. A"), 10) + ADireita(Traduzir("segm. B"), 10) + ADireita(Traduzir("prop. B"), 10) +
             ADireita(Traduzir("diferença"), 12) + "\n";
    // The difference is shown in percentage points: 0.0123 prints as "+1.23 pp", and the sign is
    // always written.
    for (const auto& l : c.Linhas)
        texto += AEsquerda("  " + l.Nome, 10) + ADireita(std::to_string(l.SegmentosA), 10) +
                 ADireita(Percentual(l.ProporcaoA), 10) + ADireita(std::to_string(l.SegmentosB), 10) +
                 ADireita(Percentual(l.ProporcaoB), 10) + ADireita(Numero("%+.2f pp", l.Diferenca * 100), 12) + "\n";
    return texto;
}
