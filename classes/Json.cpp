// JSON of the engine's results, written with nlohmann::json (ordered, so the
// fields come out in the order of the card).
#include "classes/Json.h"

#include <nlohmann/json.hpp>

#include "classes/Internos.h"

namespace {

using TJson = nlohmann::ordered_json;

// An absent measure becomes JSON null; a present one is rounded to `casas` decimals by Arredondar
// before it is stored.
TJson Opcional(const std::optional<double>& v, int casas) {
    return v ? TJson(Arredondar(*v, casas)) : TJson(nullptr);
}

// The text and boolean overloads map an absent value to null the same way, with no rounding.
TJson Opcional(const std::optional<std::string>& v) { return v ? TJson(*v) : TJson(nullptr); }

TJson Opcional(const std::optional<bool>& v) { return v ? TJson(*v) : TJson(nullptr); }

// ordered_json keeps insertion order, so the order of these assignments is the order of the fields
// in the output.
TJson Cartao(const TCartaoDeClasse& c) {
    TJson j;
    j["notas"] = c.Notas;
    j["nome"] = c.Nome;
    // An empty type is written as null rather than as an empty string.
    j["tipo"] = c.Tipo.empty() ? TJson(nullptr) : TJson(c.Tipo);
    j["forma_normal"] = c.FormaNormal;
    j["forma_prima"] = c.FormaPrima;
    j["forma_prima_forte"] = c.FormaPrimaForte;
    j["forma_prima_rahn"] = c.FormaPrimaRahn;
    j["vetor_intervalar"] = c.VetorIntervalar;
    j["parceiro_z"] = Opcional(c.ParceiroZ);
    j["complemento"] = c.Complemento;
    j["membros"] = c.Membros;
    j["simetria"] = {{"transposicional", c.Simetria.Transposicional}, {"inversional", c.Simetria.Inversional}};
    j["vetor_de_invariancia"] = c.VetorDeInvariancia;
    TJson dft = TJson::array();
    // Each value is rounded to 3 decimals, so this array is built element by element instead of
    // being assigned whole like the other vectors.
    for (const double f : c.Dft) dft.push_back(Arredondar(f, 3));
    j["dft"] = std::move(dft);
    j["nomes_comuns"] = c.NomesComuns;
    return j;
}

TJson Rotulos(const std::vector<TForma>& formas) {
    // Starting from an explicit array means an empty list is written as [] rather than null.
    TJson j = TJson::array();
    for (const TForma f : formas) j.push_back(RotuloDaForma(f));
    return j;
}

// The relation's own fields, without the sets, as the comparison nests them.
TJson Relacao(const TRelacao& r) {
    TJson j;
    j["operacoes"] = r.Operacoes;
    j["mesma_classe"] = r.MesmaClasse;
    j["forma"] = Opcional(r.Forma);
    return j;
}

// Indented like dump(recuo), except that an array or object of plain values
// stays on one line: a card has a dozen short lists of pitch classes and
// counts, and one number per line would bury them.  Keys, strings and
// numbers are still written by the library.
void EscreverIndentado(const TJson& j, int recuo, int nivel, std::string& texto) {
    // Scalars and empty containers are written as the library writes them, so an empty list or
    // object never gets a line break.
    if (!j.is_structured() || j.empty()) {
        texto += j.dump();
        return;
    }
    const auto margem = [&](int n) { return std::string(static_cast<std::size_t>(recuo * n), ' '); };
    // Plain values on one line, unless they are texts too long for one.
    bool simples = true;
    // Each string counts its length plus 4 for its quotes, comma and blank. For example, three
    // strings of 20 characters give 72 and still fit on one line, but a fourth would not.
    std::size_t comprimento = 0;
    for (const auto& e : j) {
        // A single nested array or object among the elements puts the whole container on several
        // lines.
        simples = simples && e.is_primitive();
        if (e.is_string()) comprimento += e.get_ref<const std::string&>().size() + 4;
    }
    simples = simples && comprimento <= 72;
    texto += j.is_object() ? "{" : "[";
    bool primeiro = true;
    // items() also walks arrays, giving index keys; these are ignored because keys are printed
    // only for objects.
    for (const auto& [chave, valor] : j.items()) {
        texto += primeiro ? "" : ",";
        // Inline elements are separated by ", "; otherwise each element starts a new line,
        // indented one level deeper than its container.
        texto += simples ? (primeiro ? "" : " ") : "\n" + margem(nivel + 1);
        primeiro = false;
        // The key goes through TJson(chave).dump() so it is quoted and escaped like any string.
        if (j.is_object()) texto += TJson(chave).dump() + ": ";
        EscreverIndentado(valor, recuo, nivel + 1, texto);
    }
    // The closing bracket of a broken container goes back to the container's own indentation.
    if (!simples) texto += "\n" + margem(nivel);
    texto += j.is_object() ? "}" : "]";
}

std::string Escrever(const TJson& j, int recuo) {
    // A negative recuo bypasses the custom writer and gives the library's compact dump.
    if (recuo < 0) return j.dump();
    std::string texto;
    EscreverIndentado(j, recuo, 0, texto);
    return texto;
}

}  // namespace

std::string CartaoEmJson(const TCartaoDeClasse& cartao, int recuo) { return Escrever(Cartao(cartao), recuo); }

std::string ComparacaoEmJson(const TComparacao& c, int recuo) {
    TJson j;
    j["x"] = c.X;
    j["y"] = c.Y;
    j["sim"] = c.Sim;
    j["asim"] = Opcional(c.Asim, 3);
    // Icvsim is always computed, so it is rounded directly and never null. Asim, Angulo, Rel and
    // Atmemb stay null when their denominators were zero, for example asim when neither set has
    // two notes.
    j["icvsim"] = Arredondar(c.Icvsim, 3);
    j["angulo"] = Opcional(c.Angulo, 2);
    j["rel"] = Opcional(c.Rel, 3);
    j["atmemb"] = Opcional(c.Atmemb, 3);
    j["relacao_z"] = c.RelacaoZ;
    j["r"] = Opcional(c.R);
    j["rp"] = c.Rp;
    j["k"] = Opcional(c.K);
    j["kh"] = Opcional(c.Kh);
    j["complementares"] = c.Complementares;
    j["inclusao_literal"] = Opcional(c.InclusaoLiteral);
    j["inclusao_abstrata"] = Opcional(c.InclusaoAbstrata);
    j["relacao"] = Relacao(c.Relacao);
    return Escrever(j, recuo);
}

std::string SerieEmJson(const TCartaoDeSerie& c, int recuo) {
    TJson j;
    j["serie"] = c.Serie;
    j["intervalos"] = c.Intervalos;
    j["todos_os_intervalos"] = c.TodosOsIntervalos;
    j["rotulo"] = RotuloDaForma(c.Forma);
    TJson formas = TJson::object();
    // Each index from 0 to kFormasDaSerie - 1 is turned into its form, and that form's label
    // becomes the key for the notes at that index.
    for (int i = 0; i < kFormasDaSerie; ++i) formas[RotuloDaForma(FormaDeIndice(i))] = c.Formas[static_cast<std::size_t>(i)];
    j["formas"] = std::move(formas);
    j["matriz"] = c.Matriz;
    j["hexacordes"] = c.Hexacordes;
    j["tetracordes"] = c.Tetracordes;
    j["tricordes"] = c.Tricordes;
    j["derivada"] = {{"tricorde", Opcional(c.DerivadaDeTricorde)}, {"tetracorde", Opcional(c.DerivadaDeTetracorde)}};
    TJson combinatoria = TJson::object();
    // Combinatorias is split by type into four label arrays keyed P, I, R and RI; a type with no
    // forms gives an empty array.
    for (const TTipoDeForma tipo : {TTipoDeForma::P, TTipoDeForma::I, TTipoDeForma::R, TTipoDeForma::RI}) {
        std::vector<TForma> doTipo;
        for (const TForma f : c.Combinatorias)
            if (f.Tipo == tipo) doTipo.push_back(f);
        combinatoria[std::string(NomeDoTipo(tipo))] = Rotulos(doTipo);
    }
    j["combinatoria"] = std::move(combinatoria);
    j["totalmente_combinatoria"] = c.TotalmenteCombinatoria;
    j["hexacorde_fonte"] = Opcional(c.HexacordeFonte);
    j["invariancia_hexacordal"] = Rotulos(c.InvariantesHexacordais);
    return Escrever(j, recuo);
}

std::string RelacaoEmJson(const TRelacao& r, int recuo) {
    TJson j;
    j["x"] = r.X;
    j["y"] = r.Y;
    const TJson relacao = Relacao(r);
    // The relation's fields are copied after x and y, so the flat object keeps x and y first and
    // then the nested order.
    for (const auto& [chave, valor] : relacao.items()) j[chave] = valor;
    return Escrever(j, recuo);
}

std::string CartoesEmJson(std::span<const TCartaoDeClasse> cartoes, int recuo) {
    TJson j = TJson::array();
    for (const auto& c : cartoes) j.push_back(Cartao(c));
    return Escrever(j, recuo);
}

std::string CatalogoEmJson(int cardinalidade, int recuo) {
    return CartoesEmJson(CartoesDoCatalogo(cardinalidade), recuo);
}

std::string PassosEmJson(std::span<const int> notasDadas, const std::vector<std::string>& passos, int recuo) {
    TJson j;
    // The span is copied into a vector so the library can write it as an array.
    j["notas"] = std::vector<int>(notasDadas.begin(), notasDadas.end());
    j["passos"] = passos;
    return Escrever(j, recuo);
}
