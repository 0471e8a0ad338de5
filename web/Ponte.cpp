// The page's door into the calculator: the session, the key table and the
// log's file and printed forms, bound to JavaScript.  Nothing here computes;
// every answer comes from the same C++ as the desktop program's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arquivos/Cp1252.h"
#include "arquivos/FormaDoLog.h"
#include "calculator/Processador.h"
#include "calculator/Teclas.h"
#include "classes/Classes.h"
#include "classes/ConjuntosDoVisor.h"
#include "classes/Serie.h"
#include "classes/Texto.h"
#include "exercicios/Exercicios.h"
#include "exercicios/Gerador.h"
#include "exercicios/Json.h"
#include "gerado/Versao.h"
#include "som/Melodia.h"
#include "idiomas/Idiomas.h"
#include "partitura/Analise.h"
#include "partitura/Relatorio.h"
#include "web/Sessao.h"

using emscripten::val;

namespace {

val ArrayJs(const std::vector<int>& v) {
    val r = val::array();
    for (int n : v) r.call<void>("push", n);
    return r;
}

val NotasTomadas(TSessao& s) { return ArrayJs(s.TomarNotas()); }
val NotasDaLinha(const TSessao& s, int linha) { return ArrayJs(s.NotasDaLinha(linha)); }

const char* NomeDoSeguimento(TSeguimento s) {
    switch (s) {
        case TSeguimento::NumerosSeD: return "numerosSeD";
        case TSeguimento::AbrirSaidaNumerosSeM: return "numerosSeM";
        default: return "";
    }
}

// The key table as plain objects: {nome, codigo, estendida, abreSaida,
// seguimento, controle, rotulo, dica}.  The page shows the caption and the
// hint from here, as the desktop window does.
val TabelaDeTeclasJs() {
    val r = val::array();
    for (const TDefinicaoTecla& d : TabelaDeTeclas()) {
        val t = val::object();
        t.set("nome", std::string(d.Nome));
        t.set("codigo", static_cast<int>(d.Tecla.Codigo));
        t.set("estendida", d.Tecla.Estendida);
        t.set("abreSaida", AbreSaida(d.Seguimento));
        t.set("seguimento", std::string(NomeDoSeguimento(d.Seguimento)));
        t.set("controle", std::string(d.Controle));
        t.set("rotulo", std::string(d.Rotulo));
        t.set("dica", std::string(Traduzir(d.Dica)));
        r.call<void>("push", t);
    }
    return r;
}

std::string EstadoDe(const TSessao& s) { return std::string(1, Letra(s.Calculadora().Estado)); }

val NotasOuNulo(const std::optional<TMascara>& m) { return m ? ArrayJs(NotasDaMascara(*m)) : val::null(); }

// X and Y of the calculator's own lines: {dadas, x, y, mascaraX, mascaraY}
// (x and y ascending, null when there is none; a mask of 0 for none).
val ConjuntosDe(const TSessao& s) {
    const TSessao::TConjuntos c = s.Conjuntos();
    val r = val::object();
    r.set("dadas", ArrayJs(c.DadasX));
    r.set("x", NotasOuNulo(c.X));
    r.set("y", NotasOuNulo(c.Y));
    r.set("mascaraX", static_cast<int>(c.X.value_or(0)));
    r.set("mascaraY", static_cast<int>(c.Y.value_or(0)));
    return r;
}

// Each field with its key and its hint, as the window shows them.
val CamposJs(const std::vector<TCampo>& campos) {
    val r = val::array();
    for (const TCampo& c : campos) {
        val campo = val::object();
        campo.set("chave", c.Chave);
        campo.set("rotulo", c.Rotulo);
        campo.set("valor", c.Valor);
        campo.set("dica", c.Dica);
        r.call<void>("push", campo);
    }
    return r;
}

std::string Linhas(const std::vector<std::string>& linhas) {
    std::string t;
    for (const std::string& l : linhas) t += l + '\n';
    return t;
}

// The card of a set given as a mask: its fields ({campos}) and the whole
// card as text ({texto}, the terminal's form, for "Copiar cartão").
val CartaoDaMascara(int mascara) {
    if (mascara <= 0 || mascara > static_cast<int>(kMascaraCheia)) return val::null();
    const TCartaoDeClasse cartao = MontarCartao(static_cast<TMascara>(mascara));
    val r = val::object();
    r.set("campos", CamposJs(CamposDoCartao(cartao)));
    r.set("texto", Linhas(TextoDoCartao(cartao)));
    return r;
}

// The comparison of two sets given as masks, field by field; null when
// either is empty.
val ComparacaoDe(int x, int y) {
    const int cheia = static_cast<int>(kMascaraCheia);
    if (x <= 0 || y <= 0 || x > cheia || y > cheia) return val::null();
    return CamposJs(CamposDaComparacao(CompararConjuntos(static_cast<TMascara>(x), static_cast<TMascara>(y))));
}

// The catalogue's rows, in catalogue order: {indice, cardinalidade, nome,
// formaPrima, notas, vetor, parceiroZ, complemento, membros, nomesComuns}.
val LinhasDoCatalogoJs() {
    val r = val::array();
    for (const TLinhaDoCatalogo& l : LinhasDoCatalogo()) {
        val linha = val::object();
        linha.set("indice", l.Indice);
        linha.set("cardinalidade", l.Cardinalidade);
        linha.set("nome", l.Nome);
        linha.set("formaPrima", l.FormaPrima);
        linha.set("notas", ArrayJs(NotasDaMascara(Catalogo()[static_cast<std::size_t>(l.Indice)].FormaPrima)));
        linha.set("vetor", l.Vetor);
        linha.set("parceiroZ", l.ParceiroZ);
        linha.set("complemento", l.Complemento);
        linha.set("membros", l.Membros);
        val nomes = val::array();
        for (const std::string& n : l.NomesComuns) nomes.call<void>("push", n);
        linha.set("nomesComuns", nomes);
        r.call<void>("push", linha);
    }
    return r;
}

val ProcurarNoCatalogoJs(const std::string& busca, int cardinalidade) {
    return ArrayJs(ProcurarNoCatalogo(busca, cardinalidade));
}

std::string TextoParaOLogJs(const std::string& escrito, bool noFimDeLinhaAberta) {
    return TextoParaOLog(escrito, noFimDeLinhaAberta);
}

// The card of the set-class engine for a set text (" 0 4 7"), as the
// engine's own label/value fields ({campos}); null when the text holds no set.
val CartaoDe(const std::string& texto) {
    const TLeituraDeConjunto lido = LerConjuntoDeClasse(texto);
    if (!lido.Valida || lido.Conjunto == 0) return val::null();
    val r = val::object();
    r.set("campos", CamposJs(CamposDoCartao(MontarCartao(lido.Conjunto))));
    return r;
}

// The row card of the display's first line when it is a twelve-tone row,
// else null: {rotulo, matriz (12 x 12), destaques (12 x 12, the cells on
// a combinatorial form), topo, esquerda, direita, base (the labels around
// the matrix), formas (label -> notes), sons (label -> the notes as played),
// serie, campos}.
val SerieDoVisor(const std::string& texto) {
    const auto notas = LerConjuntoDoVisor(texto);
    const auto serie = notas ? SerieDe(*notas) : std::nullopt;
    if (!serie) return val::null();
    const TCartaoDeSerie c = MontarCartaoDeSerie(*serie);
    val matriz = val::array(), destaques = val::array();
    val topo = val::array(), esquerda = val::array(), direita = val::array(), base = val::array();
    for (int r = 0; r < 12; ++r) {
        const auto k = static_cast<std::size_t>(r);
        val linha = val::array(), destaque = val::array();
        for (int col = 0; col < 12; ++col) {
            linha.call<void>("push", c.Matriz[k][static_cast<std::size_t>(col)]);
            destaque.call<void>("push", NaFormaCombinatoria(c, r, col));
        }
        matriz.call<void>("push", linha);
        destaques.call<void>("push", destaque);
        topo.call<void>("push", RotuloDaForma({TTipoDeForma::I, c.Matriz[0][k]}));
        base.call<void>("push", RotuloDaForma({TTipoDeForma::RI, c.Matriz[0][k]}));
        esquerda.call<void>("push", RotuloDaForma({TTipoDeForma::P, c.Matriz[k][0]}));
        direita.call<void>("push", RotuloDaForma({TTipoDeForma::R, c.Matriz[k][0]}));
    }
    // Each form's notes, and the notes a play button would sound for it.
    val formas = val::object(), sons = val::object();
    for (int i = 0; i < kFormasDaSerie; ++i) {
        const TSerie& f = c.Formas[static_cast<std::size_t>(i)];
        const std::vector<int> notas(f.begin(), f.end());
        formas.set(RotuloDaForma(FormaDeIndice(i)), ArrayJs(notas));
        std::string texto;
        for (const int n : notas) texto += std::to_string(n) + ' ';
        sons.set(RotuloDaForma(FormaDeIndice(i)), ArrayJs(LerMelodia(texto).Notas));
    }
    val r = val::object();
    r.set("rotulo", RotuloDaForma(c.Forma));
    r.set("serie", ArrayJs(std::vector<int>(c.Serie.begin(), c.Serie.end())));
    r.set("matriz", matriz);
    r.set("destaques", destaques);
    r.set("topo", topo);
    r.set("esquerda", esquerda);
    r.set("direita", direita);
    r.set("base", base);
    r.set("formas", formas);
    r.set("sons", sons);
    r.set("campos", CamposJs(CamposDaSerie(c)));
    return r;
}

// The comparison of X and Y, the display's first and third lines, with the
// operations relating them ({x, y, campos}); null when there is no Y.
val ComparacaoDoVisor(const std::string& entrada, const std::string& expressao, const std::string& resultado) {
    const auto x = LerConjuntoDoVisor(entrada);
    const auto y = LerResultadoDoVisor(expressao, resultado);
    if (!x || !y) return val::null();
    TLeituraDeConjunto lx, ly;
    lx.Valida = ly.Valida = true;
    lx.Conjunto = MascaraDe(*x);
    lx.NotasDadas = *x;
    ly.Conjunto = MascaraDe(*y);
    ly.NotasDadas = *y;
    const TComparacao c = CompararConjuntos(lx, ly);
    val r = val::object();
    r.set("x", c.X);
    r.set("y", c.Y);
    r.set("campos", CamposJs(CamposDaComparacao(c)));
    return r;
}

// The log's text (UTF-8) as the bytes of a saved file, by the desktop's own
// codec: {ok, bytes} or {ok: false, caractere, linha, coluna}.
val CodificarCp1252(const std::string& texto) {
    const TCodificacaoCp1252 r = Utf8ParaCp1252(texto);
    val v = val::object();
    v.set("ok", r.Ok);
    if (r.Ok) {
        v.set("bytes", val::global("Uint8Array").new_(emscripten::typed_memory_view(r.Bytes.size(),
                                                                                 reinterpret_cast<const unsigned char*>(r.Bytes.data()))));
    } else {
        v.set("caractere", r.Caractere);
        v.set("linha", r.Linha);
        v.set("coluna", r.Coluna);
    }
    return v;
}

// A file opened as a log, as text: the desktop's own rule (Windows-1252, or
// UTF-8 when the file plainly is UTF-8).
std::string TextoDoArquivo(const std::string& bytes) { return TextoDeArquivoAberto(bytes); }

// The log laid out for printing on a page `largura` units of 1/600 inch
// wide: an array of pages, each an array of printed lines.
val PaginasDeImpressaoJs(const std::string& texto, int largura) {
    val paginas = val::array();
    for (const auto& linhas : PaginasDeImpressao(texto, CaracteresPorLinha(largura))) {
        val pagina = val::array();
        for (const std::string& linha : linhas) pagina.call<void>("push", linha);
        paginas.call<void>("push", pagina);
    }
    return paginas;
}

std::string VersaoJs() { return QuiralVersao; }
std::string LicencaJs() { return std::string(Traduzir(QuiralLicenca)); }

std::string TextoParaArquivoJs(const std::string& texto) { return TextoParaArquivo(texto); }
std::string NomeComExtensaoJs(const std::string& nome) { return NomeComExtensao(nome); }

// The languages, each by its code and its own name (as a selector lists
// them whatever language the page is in).
val IdiomasJs() {
    val r = val::array();
    for (const TIdioma i : kIdiomas) {
        val v = val::object();
        v.set("codigo", std::string(CodigoDoIdioma(i)));
        v.set("nome", std::string(i == TIdioma::Ingles ? "English" : i == TIdioma::Espanhol ? "Español" : "Português"));
        r.call<void>("push", v);
    }
    return r;
}

// The first of the browser's languages ("es-AR,en") that the program
// speaks; Portuguese when none.
std::string IdiomaPreferido(const std::string& lista) {
    std::string_view resto = lista;
    while (!resto.empty()) {
        const std::size_t fim = resto.find(',');
        if (const auto i = IdiomaDoCodigo(resto.substr(0, fim))) return std::string(CodigoDoIdioma(*i));
        resto = fim == std::string_view::npos ? std::string_view() : resto.substr(fim + 1);
    }
    return "pt";
}

bool DefinirIdiomaJs(const std::string& codigo) {
    const auto i = IdiomaDoCodigo(codigo);
    if (i) DefinirIdioma(*i);
    return i.has_value();
}

// The page's own texts, written in Portuguese in index.html, from the same
// catalogue as everything else.
std::string TraduzirJs(const std::string& texto) { return std::string(Traduzir(texto)); }

// A score opened on the page: the file's bytes are read once, and every
// segmentation the visitor picks is computed from the same reading.  The
// report is quiral-cli --analisar --json's, word for word.
// Why a segmentation ("janela:0") is refused, in the engine's words, or ''
// when it is a good one: the page's field refuses what the engine would.
std::string ErroDaSegmentacao(const std::string& segmentacao) {
    std::string erro;
    return LerSegmentacao(segmentacao, erro) ? std::string() : erro;
}
int MaximoDaJanela() { return kMaximoDaJanela; }

class TPartituraDaPagina {
public:
    TPartituraDaPagina(const std::string& bytes, const std::string& nome) : nome_(nome) {
        TLeituraDePartitura lida = LerPartitura(bytes);
        if (lida.Valida) partitura_ = std::move(lida.Partitura);
        else mensagem_ = lida.Mensagem("“" + nome + "”");
    }
    bool Valida() const { return mensagem_.empty(); }
    // The whole sentence naming the file, when the file is no sound score.
    std::string Mensagem() const { return mensagem_; }

    // The report of one segmentation ("acorde", "compasso", "janela:4") as
    // {json, csv}, or null when the text names none.
    val Analisar(const std::string& segmentacao) const {
        std::string erro;
        const auto s = LerSegmentacao(segmentacao, erro);
        if (!Valida() || !s) return val::null();
        const TAnalise analise = AnalisarPartitura(partitura_, *s);
        val r = val::object();
        r.set("json", AnaliseEmJson(partitura_, analise, nome_));
        r.set("csv", AnaliseEmCsv(partitura_, analise));
        return r;
    }

    // What the time line draws: {notas: [início, fim, altura, parte, ...] in
    // quarter notes, flat; compassos: the start of each measure; fim}.
    val Desenho() const {
        std::vector<double> notas;
        notas.reserve(partitura_.Notas.size() * 4);
        for (const auto& n : partitura_.Notas)
            notas.insert(notas.end(), {partitura_.EmSeminimas(n.Inicio), partitura_.EmSeminimas(n.Fim),
                                       double(n.Altura), double(n.Parte)});
        std::vector<double> compassos;
        compassos.reserve(partitura_.Compassos.size());
        for (const auto c : partitura_.Compassos) compassos.push_back(partitura_.EmSeminimas(c));
        val r = val::object();
        r.set("notas", val::global("Float64Array").new_(emscripten::typed_memory_view(notas.size(), notas.data())).call<val>("slice"));
        r.set("compassos",
              val::global("Float64Array").new_(emscripten::typed_memory_view(compassos.size(), compassos.data())).call<val>("slice"));
        r.set("fim", partitura_.EmSeminimas(partitura_.Fim));
        return r;
    }

private:
    std::string nome_;
    std::string mensagem_;
    TPartitura partitura_;
};

// A text with parts ("Nenhum tópico contém “{1}”."), translated whole so
// that each language puts the parts where its sentence needs them.
std::string FormatarJs(const std::string& modelo, const val& partes) {
    const auto textos = emscripten::vecFromJSArray<std::string>(partes);
    const std::vector<std::string_view> vistas(textos.begin(), textos.end());
    return Formatar(Traduzir(modelo), vistas);
}

// Practice: the questions of quiral-cli --exercicios for the same kinds
// ("forma-normal,vetor"; empty for all), level and seed (as text: a
// script's numbers do not hold 64 bits), as its JSON.
TPedidoDeExercicios PedidoDaPagina(const std::string& tipos, int nivel, const std::string& semente) {
    TPedidoDeExercicios p;
    std::size_t i = 0;
    while (i <= tipos.size()) {
        const std::size_t virgula = std::min(tipos.find(',', i), tipos.size());
        if (const auto t = TipoDoCodigo(std::string_view(tipos).substr(i, virgula - i))) p.Tipos.push_back(*t);
        i = virgula + 1;
    }
    p.Nivel = NivelDoNumero(nivel) ? nivel : kNivelPadrao;
    p.Semente = LerSemente(semente).value_or(0);
    return p;
}

std::string ExerciciosJs(const std::string& tipos, int nivel, int quantos, const std::string& semente) {
    TPedidoDeExercicios p = PedidoDaPagina(tipos, nivel, semente);
    p.Quantos = std::clamp(quantos, 1, kMaximoDeExercicios);
    return ExerciciosEmJson(p.Semente, p.Nivel, GerarExercicios(p));
}

// Question `indice` of that request alone, as the drill asks them one by one.
std::string ExercicioJs(const std::string& tipos, int nivel, const std::string& semente, int indice) {
    const TPedidoDeExercicios p = PedidoDaPagina(tipos, nivel, semente);
    const TExercicio e = GerarExercicio(p, std::max(0, indice));
    return ExerciciosEmJson(p.Semente, p.Nivel, std::span<const TExercicio>(&e, 1));
}

// quiral-cli --corrigir --json; {"erro": ...} when the question is not one.
std::string CorrigirJs(const std::string& codigo, const std::string& dado, const std::string& resposta) {
    const TLeituraDeQuestao q = MontarExercicio(codigo, dado);
    if (!q.Exercicio) {
        val r = val::object();
        r.set("erro", q.Erro);
        return val::global("JSON").call<std::string>("stringify", r);
    }
    return CorrecaoEmJson(Corrigir(*q.Exercicio, resposta));
}

// The kinds ({codigo, nome}) and levels ({numero, menor, maior, inversao}).
val TiposDeExercicioJs() {
    val r = val::array();
    for (const auto& d : TiposDeExercicio()) {
        val t = val::object();
        t.set("codigo", std::string(d.Codigo));
        t.set("nome", std::string(Traduzir(d.Nome)));
        r.call<void>("push", t);
    }
    return r;
}

val NiveisJs() {
    val r = val::array();
    for (const TNivel& n : Niveis()) {
        val t = val::object();
        t.set("numero", n.Numero);
        t.set("menor", n.MenorTamanho);
        t.set("maior", n.MaiorTamanho);
        t.set("inversao", n.Inversao);
        r.call<void>("push", t);
    }
    return r;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quiral) {
    emscripten::class_<TSessao>("Sessao")
        .constructor<>()
        .function("pressionar", &TSessao::Pressionar)
        .function("pressionarBotao", &TSessao::PressionarBotao)
        .function("tecla", &TSessao::Tecla)
        .function("comando", &TSessao::Comando)
        .function("definirLogVazio", &TSessao::DefinirLogVazio)
        .function("tomarSaida", &TSessao::TomarSaida)
        .function("tomarLimpeza", &TSessao::TomarLimpeza)
        .function("definirSom", &TSessao::DefinirSom)
        .function("tomarNotas", &NotasTomadas)
        .function("linha", &TSessao::Linha)
        .function("linhaInteira", &TSessao::LinhaInteira)
        .function("tocavel", &TSessao::Tocavel)
        .function("numeros", &TSessao::Numeros)
        .function("espera", &TSessao::Espera)
        .function("notasDaLinha", &NotasDaLinha)
        .function("estado", &EstadoDe)
        .function("conjuntos", &ConjuntosDe)
        .function("escreverPassos", &TSessao::EscreverPassos)
        .function("retrato", &TSessao::Retrato);
    emscripten::function("exercicios", &ExerciciosJs);
    emscripten::function("exercicio", &ExercicioJs);
    emscripten::function("corrigir", &CorrigirJs);
    emscripten::function("tiposDeExercicio", &TiposDeExercicioJs);
    emscripten::function("niveis", &NiveisJs);
    emscripten::function("tabelaDeTeclas", &TabelaDeTeclasJs);
    emscripten::function("idiomas", &IdiomasJs);
    emscripten::function("idiomaPreferido", &IdiomaPreferido);
    emscripten::function("definirIdioma", &DefinirIdiomaJs);
    emscripten::function("traduzir", &TraduzirJs);
    emscripten::function("formatar", &FormatarJs);
    emscripten::function("versao", &VersaoJs);
    emscripten::function("licenca", &LicencaJs);
    emscripten::function("erroDaSegmentacao", &ErroDaSegmentacao);
    emscripten::function("maximoDaJanela", &MaximoDaJanela);
    emscripten::function("cartaoDe", &CartaoDe);
    emscripten::function("cartao", &CartaoDaMascara);
    emscripten::function("comparacao", &ComparacaoDe);
    emscripten::function("textoParaOLog", &TextoParaOLogJs);
    emscripten::function("linhasDoCatalogo", &LinhasDoCatalogoJs);
    emscripten::function("procurarNoCatalogo", &ProcurarNoCatalogoJs);

    emscripten::function("serieDe", &SerieDoVisor);
    emscripten::function("comparacaoDoVisor", &ComparacaoDoVisor);
    emscripten::function("codificarCp1252", &CodificarCp1252);
    emscripten::function("textoDoArquivo", &TextoDoArquivo);
    emscripten::function("textoParaArquivo", &TextoParaArquivoJs);
    emscripten::function("nomeComExtensao", &NomeComExtensaoJs);
    emscripten::function("paginasDeImpressao", &PaginasDeImpressaoJs);

    emscripten::class_<TPartituraDaPagina>("Partitura")
        .constructor<const std::string&, const std::string&>()
        .function("valida", &TPartituraDaPagina::Valida)
        .function("mensagem", &TPartituraDaPagina::Mensagem)
        .function("analisar", &TPartituraDaPagina::Analisar)
        .function("desenho", &TPartituraDaPagina::Desenho);
    // The page reads no more of a file than a score may have, plus one byte
    // for the reader to refuse it.
    emscripten::constant("tamanhoMaximoDePartitura", static_cast<double>(kTamanhoMaximoDePartitura));
}
