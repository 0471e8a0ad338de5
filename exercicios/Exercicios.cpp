// The exercises: each kind's question, right answer, worked steps and the
// diagnoses of wrong answers.  The right answers are the engine's own (the
// card, the rows), so practice can never disagree with what --classe shows.
#include "exercicios/Exercicios.h"

#include <algorithm>
#include <numeric>

#include "classes/Serie.h"
#include "classes/Texto.h"
#include "core/Citacao.h"
#include "exercicios/Gerador.h"
#include "exercicios/Respostas.h"
#include "idiomas/Idiomas.h"

namespace {

using T = TTipoExercicio;

// The exercise kinds, each with its enum value, the code that starts a question's code string and
// its translatable title. GerarExercicio cycles through this order when no kinds are requested.
// LerQuestao lists the codes in this order when a code is unknown. DefinicaoDe dereferences its
// search result without a check, so every kind it is given needs a row here.
constexpr TDefinicaoTipoExercicio kTipos[] = {
    {T::FormaNormal, "forma-normal", Traduzivel("Forma normal")},
    {T::FormaPrima, "forma-prima", Traduzivel("Forma prima")},
    {T::Nome, "nome", Traduzivel("Nome da classe")},
    {T::Vetor, "vetor", Traduzivel("Vetor intervalar")},
    {T::Relacao, "relacao", Traduzivel("Relação Tn/TnI")},
    {T::Serie, "serie", Traduzivel("Formas da série")},
    {T::Complemento, "complemento", Traduzivel("Complemento")},
    {T::Z, "z", Traduzivel("Parceira Z")},
};

// Levels are looked up by number through NivelDoNumero. When a requested number has no row,
// GerarExercicio falls back to kNivelPadrao.
constexpr TNivel kNiveis[] = {
    {1, 3, 4, false}, {2, 3, 4, true}, {3, 5, 6, false}, {4, 5, 6, true}, {5, 7, 9, false}, {6, 7, 9, true},
};

// ---------------------------------------------------------------------------
// Writing

std::string Notas(const std::vector<int>& notas) {
    // Joins decimal numbers with single spaces, for example {0, 4, 7} gives "0 4 7". An empty list
    // gives an empty string. The empty check puts a separator only between items, because
    // to_string never yields an empty text.
    std::string t;
    for (const int n : notas) t += (t.empty() ? "" : " ") + std::to_string(n);
    return t;
}
// A mask is written through NotasDaMascara, so the notes come out in the order that function lists
// them.
std::string Notas(TMascara m) { return Notas(NotasDaMascara(m)); }
// A row is copied into a vector so it shares the same writer and keeps its order.
std::string Notas(const TSerie& s) { return Notas(std::vector<int>(s.begin(), s.end())); }

// Writes the six counts back to back with no separator, for example {2, 5, 4, 3, 6, 1} gives
// "<254361>". This is the form Resposta uses and the form the vector diagnoses quote.
std::string Vetor(const std::array<int, 6>& v) {
    std::string t = "<";
    for (const int c : v) t += std::to_string(c);
    return t + ">";
}

// The display name used in questions and diagnoses. Any value other than Forte or Rahn reads as
// Quiral.
std::string NomeDaConvencao(TConvencao c) {
    return c == TConvencao::Forte ? "Forte" : c == TConvencao::Rahn ? "Rahn" : "Quiral";
}
// The lowercase codes match the variants LerQuestao accepts after "forma-prima:", so a code built
// with this function reads back to the same convention.
std::string_view CodigoDaConvencao(TConvencao c) {
    return c == TConvencao::Forte ? "forte" : c == TConvencao::Rahn ? "rahn" : "quiral";
}

// Joins with ", ", for example {"T5", "T7I"} gives "T5, T7I". No separator is added before the
// first item.
std::string Lista(const std::vector<std::string>& itens) {
    std::string t;
    for (const auto& i : itens) t += (t.empty() ? "" : ", ") + i;
    return t;
}

// An empty list gives the translated "nenhuma". That is the same text Montar stores as the
// relation answer when no operation works. Otherwise the names are joined in the order given, and
// OperacoesCertas supplies them already sorted.
std::string Operacoes(const std::vector<TOperacaoTn>& ops) {
    if (ops.empty()) return std::string(Traduzir("nenhuma"));
    std::vector<std::string> nomes;
    for (const auto& o : ops) nomes.push_back(EscreverOperacao(o));
    return Lista(nomes);
}

// The index is used as given. Callers pass IndiceDaClasse results or a class's ParceiroZ, and they
// test ParceiroZ >= 0 before calling.
const TClasse& Classe(int indice) { return Catalogo()[static_cast<std::size_t>(indice)]; }

// Note names for the questions written with them, sharps only.
std::string NomeDaNota(int n) {
    // Twelve names indexed by pitch class, so n must be 0 to 11. Traduzivel only marks the text;
    // Traduzir translates it on each call, in the current language.
    static constexpr std::string_view kNomes[] = {
        Traduzivel("Dó"),  Traduzivel("Dó♯"),  Traduzivel("Ré"),  Traduzivel("Ré♯"),  Traduzivel("Mi"),  Traduzivel("Fá"),
        Traduzivel("Fá♯"), Traduzivel("Sol"), Traduzivel("Sol♯"), Traduzivel("Lá"), Traduzivel("Lá♯"), Traduzivel("Si")};
    return std::string(Traduzir(kNomes[n]));
}

// ---------------------------------------------------------------------------
// The data of a question

std::string_view Aparar(std::string_view t) {
    // The result is a view into the caller's buffer. Text made only of spaces, tabs and line
    // breaks gives an empty view. For example "  0 4 7\n" gives "0 4 7".
    const auto i = t.find_first_not_of(" \t\r\n");
    if (i == std::string_view::npos) return {};
    return t.substr(i, t.find_last_not_of(" \t\r\n") - i + 1);
}

// The two parts of "X ; Y"; nothing when there are not exactly two.
std::optional<std::pair<std::string_view, std::string_view>> DuasPartes(std::string_view dado) {
    // For example "0 4 7 ; 5 9 0" gives ("0 4 7", "5 9 0"). "a;b;c" and text without ';' give
    // nothing. An empty side is kept as an empty view and left for the set or row reader to
    // reject.
    const auto p = dado.find(';');
    if (p == std::string_view::npos || dado.find(';', p + 1) != std::string_view::npos) return std::nullopt;
    return std::pair{Aparar(dado.substr(0, p)), Aparar(dado.substr(p + 1))};
}

// What a question is about, once its data is read.
struct TAssunto {
    // Relacao fills X and Y. Serie puts the row's notes and the full mask in X. Every other kind
    // fills only X.
    TLeituraDeConjunto X, Y;          // the set(s)
    TSerie Serie{};                   // serie: the row
    std::optional<TForma> Pedida;     // serie: the form to write
    std::optional<TSerie> Dada;       // serie: the form to name
};

// Every label of a form of the row, P and R first: a question without
// inversion names its forms by them, even where an I form has the same notes.
std::vector<TForma> RotulosDe(const TSerie& serie, const TSerie& forma) {
    // Tries all 48 labels in the order P, R, I, RI, with n from 0 to 11, and keeps every label
    // whose notes equal forma. front() is therefore a P or R label whenever one exists. The list
    // is empty when forma is no form of the row. Montar and CorrigirSerieNomeada take front() only
    // after LerQuestao has checked the form with ProcurarForma.
    std::vector<TForma> rotulos;
    for (const TTipoDeForma t : {TTipoDeForma::P, TTipoDeForma::R, TTipoDeForma::I, TTipoDeForma::RI})
        for (int n = 0; n < 12; ++n)
            if (FormaDaSerie(serie, {t, n}) == forma) rotulos.push_back({t, n});
    return rotulos;
}

// Tries all 24 operations, Tn and TnI for n from 0 to 11. For example x = {0, 4, 7} and y = {5, 9,
// 0} give only T5: 0→5, 4→9, 7→0. Every TnI sends x to {n, n-4, n-7}, and no n gives y. Sorting
// fixes the order of the printed answer and of the list CorrigirRelacao compares against.
std::vector<TOperacaoTn> OperacoesCertas(TMascara x, TMascara y) {
    std::vector<TOperacaoTn> ops;
    for (const bool inversao : {false, true})
        for (int n = 0; n < 12; ++n)
            if (AplicarOperacao({n, inversao}, x) == y) ops.push_back({n, inversao});
    std::sort(ops.begin(), ops.end());
    return ops;
}

std::vector<std::string> PassosDaFormaNormal(const TAssunto& a) {
    // The prime form's working up to the set's normal order.
    std::vector<std::string> todos = PassosDaFormaPrima(a.X.NotasDadas);
    std::vector<std::string> linhas;
    linhas.push_back(Formatar(Traduzir("Forma normal de {1}, passo a passo"), {Notas(a.X.NotasDadas)}));
    int brancas = 0;
    for (std::size_t i = 1; i < todos.size(); ++i) {
        if (todos[i].empty() && ++brancas == 3) break;
        linhas.push_back(todos[i]);
    }
    // The last line moves the order to 0, which is the prime form's business.
    if (brancas == 3 && linhas.size() > 2) linhas.pop_back();
    linhas.push_back(Formatar(Traduzir("Forma normal: [{1}]"), {Notas(FormaNormalDe(a.X.Conjunto))}));
    return linhas;
}

// The plain steps follow the Quiral rule, so they are returned unchanged for it. For Forte or Rahn
// a section is appended. It shows the set's normal order and its inversion's (InverterMascara at
// 0) under that rule, each moved to start at 0. For example [7, 11, 2] becomes 0 4 7, since (2 - 7
// + 12) % 12 = 7. An empty order stays empty.
std::vector<std::string> PassosDaFormaPrimaNaConvencao(const TAssunto& a, TConvencao c) {
    std::vector<std::string> linhas = PassosDaFormaPrima(a.X.NotasDadas);
    if (c == TConvencao::Quiral) return linhas;
    const TMascara m = a.X.Conjunto;
    std::vector<int> propria = OrdemNormalDe(m, c), inversa = OrdemNormalDe(InverterMascara(m, 0), c);
    for (auto* o : {&propria, &inversa}) {
        const int primeira = o->empty() ? 0 : o->front();
        for (int& n : *o) n = (n - primeira + 12) % 12;
    }
    linhas.emplace_back();
    linhas.push_back(Formatar(Traduzir("Pela regra de {1}, que a pergunta pede:"), {NomeDaConvencao(c)}));
    linhas.push_back(Formatar(Traduzir("   ordem normal do conjunto, transposta para 0: {1}"), {Notas(propria)}));
    linhas.push_back(Formatar(Traduzir("   ordem normal da inversão, transposta para 0: {1}"), {Notas(inversa)}));
    linhas.push_back(Formatar(Traduzir("   fica a mais compacta pela mesma regra: ({1})"), {Notas(FormaPrimaDe(m, c))}));
    return linhas;
}

// Expects NotasDaMascara to give distinct notes in ascending order, as step 1 states. Then d is 1
// to 11 and min(d, 12 - d) - 1 is 0 to 5. For example {0, 4, 7} has 3 pairs: 0-4 is class 4, 0-7
// is class 5 (7 folds to 5) and 4-7 is class 3, giving <001110>.
std::vector<std::string> PassosDoVetor(const TAssunto& a) {
    const std::vector<int> notas = NotasDaMascara(a.X.Conjunto);
    std::vector<std::string> linhas;
    linhas.push_back(Formatar(Traduzir("Vetor intervalar de {1}, passo a passo"), {Notas(a.X.NotasDadas)}));
    linhas.emplace_back();
    linhas.push_back(Formatar(Traduzir("1. Notas distintas, em ordem crescente: {1}"), {Notas(notas)}));
    linhas.push_back(Formatar(Traduzir("2. Cada par de notas e a sua classe de intervalo (a menor distância, 1 a 6); {1} pares:"),
                              {std::to_string(notas.size() * (notas.size() - 1) / 2)}));
    std::array<std::vector<std::string>, 6> pares;
    for (std::size_t i = 0; i < notas.size(); ++i)
        for (std::size_t j = i + 1; j < notas.size(); ++j) {
            const int d = notas[j] - notas[i];
            pares[static_cast<std::size_t>(std::min(d, 12 - d) - 1)].push_back(std::to_string(notas[i]) + "-" +
                                                                                std::to_string(notas[j]));
        }
    for (std::size_t k = 0; k < 6; ++k)
        linhas.push_back(Formatar(Traduzir("   classe {1}: {2} ({3})"),
                                  {std::to_string(k + 1), std::to_string(pares[k].size()),
                                   pares[k].empty() ? "-" : Lista(pares[k])}));
    linhas.push_back(Formatar(Traduzir("3. Vetor intervalar: {1}"), {Vetor(VetorIntervalarDe(a.X.Conjunto))}));
    return linhas;
}

// Shows each operation note by note. TnI sends x to n - x: T5I sends 0→5 and 4→1. Two or more
// operations mean X maps onto Y in more than one way, which the last line reports as symmetry.
std::vector<std::string> PassosDaRelacao(const TAssunto& a) {
    const TMascara x = a.X.Conjunto, y = a.Y.Conjunto;
    std::vector<std::string> linhas;
    linhas.push_back(Formatar(Traduzir("X = {1}: classe {2}; Y = {3}: classe {4}"),
                              {Notas(x), ClasseDe(x).Nome, Notas(y), ClasseDe(y).Nome}));
    linhas.push_back(std::string(Traduzir("Tn soma n a cada nota; TnI inverte e depois transpõe: cada nota x vira n - x (mod 12).")));
    const std::vector<TOperacaoTn> ops = OperacoesCertas(x, y);
    if (ops.empty()) {
        linhas.push_back(IndiceDaClasse(x) != IndiceDaClasse(y)
                             ? std::string(Traduzir("As classes são diferentes: nenhuma Tn nem TnI leva X a Y."))
                             : std::string(Traduzir("Nenhuma Tn nem TnI leva X a Y.")));
        return linhas;
    }
    for (const auto& o : ops) {
        std::vector<std::string> contas;
        for (const int n : NotasDaMascara(x)) {
            const int r = o.Inversao ? (o.N - n + 12) % 12 : (n + o.N) % 12;
            contas.push_back(std::to_string(n) + "→" + std::to_string(r));
        }
        linhas.push_back("   " + EscreverOperacao(o) + ": " + Lista(contas));
    }
    if (ops.size() > 1) linhas.push_back(std::string(Traduzir("Mais de uma operação: o conjunto é simétrico.")));
    return linhas;
}

// Both series questions show the same working: the form rules and the row's matrix from
// MontarCartaoDeSerie. Each matrix line is indented by three spaces.
std::vector<std::string> PassosDaSerie(const TAssunto& a) {
    const TCartaoDeSerie cartao = MontarCartaoDeSerie(a.Serie);
    std::vector<std::string> linhas;
    linhas.push_back(std::string(Traduzir("Pn começa em n; In é a inversão que começa em n; Rn é Pn de trás para frente (termina em n);")));
    linhas.push_back(std::string(Traduzir("RIn é In de trás para frente.  Na matriz, P se lê nas linhas, I nas colunas:")));
    for (auto& l : MatrizEmTexto(cartao)) linhas.push_back("   " + l);
    return linhas;
}

// For the full set the complement mask is 0. The step then prints "nenhuma" and adds no class
// line, since there is no set to classify.
std::vector<std::string> PassosDoComplemento(const TAssunto& a) {
    const TMascara c = ComplementarMascara(a.X.Conjunto);
    std::vector<std::string> linhas;
    linhas.push_back(Formatar(Traduzir("As 12 classes de notas, menos as do conjunto ({1}): {2}"),
                              {Notas(a.X.Conjunto), c ? Notas(c) : std::string(Traduzir("nenhuma"))}));
    if (c) linhas.push_back(Formatar(Traduzir("Classe do complemento: {1}"), {ClasseDe(c).Nome}));
    return linhas;
}

// A negative ParceiroZ means the class has no partner. Only a partner index of zero or more is
// looked up.
std::vector<std::string> PassosDeZ(const TAssunto& a) {
    const TClasse& classe = ClasseDe(a.X.Conjunto);
    std::vector<std::string> linhas;
    linhas.push_back(Formatar(Traduzir("O conjunto é da classe {1}, de vetor intervalar {2}."), {classe.Nome, Vetor(classe.VetorIntervalar)}));
    linhas.push_back(classe.ParceiroZ >= 0
                         ? Formatar(Traduzir("A outra classe com o mesmo vetor é {1}: é a parceira Z."), {Classe(classe.ParceiroZ).Nome})
                         : std::string(Traduzir("Nenhuma outra classe tem esse vetor: não há parceira Z.")));
    return linhas;
}

// ---------------------------------------------------------------------------
// Building a question

// A set as the question shows it: the notes as given, as numbers or names.
std::string ConjuntoNaPergunta(const TLeituraDeConjunto& l, bool comNomes) {
    // Uses NotasDadas, so the student sees the notes in the order and with the doublings given.
    // For example "{0, 4, 7, 0}" with numbers, or the translated names with comNomes.
    std::vector<std::string> v;
    for (const int n : l.NotasDadas) v.push_back(comNomes ? NomeDaNota(n) : std::to_string(n));
    return "{" + Lista(v) + "}";
}

// Builds the question, answer and steps from data already read. Codigo is rebuilt from the kind
// plus any variant, so Corrigir can read Codigo and Dado again through LerQuestao. Answers follow
// the engine's notation: a normal form in brackets, a prime form in parentheses, a vector in angle
// brackets, operations joined by commas.
TExercicio Montar(T tipo, TConvencao convencao, bool pedeTipo, std::string dado, const TAssunto& a, bool comNomes) {
    TExercicio e;
    e.Tipo = tipo;
    e.Convencao = convencao;
    e.Dado = std::move(dado);
    e.Codigo = std::string(DefinicaoDe(tipo).Codigo);
    const TMascara m = a.X.Conjunto;
    const std::string x = ConjuntoNaPergunta(a.X, comNomes);
    switch (tipo) {
        case T::FormaNormal:
            e.Pergunta = Formatar(Traduzir("Qual é a forma normal de {1}?"), {x});
            e.Resposta = "[" + Notas(FormaNormalDe(m)) + "]";
            e.Passos = PassosDaFormaNormal(a);
            break;
        case T::FormaPrima:
            // Quiral is the default when a code has no variant, so only Forte and Rahn add a
            // suffix. The stored code then reads back to the same convention.
            if (convencao != TConvencao::Quiral) e.Codigo += ":" + std::string(CodigoDaConvencao(convencao));
            e.Pergunta = Formatar(Traduzir("Qual é a forma prima de {1}, pela regra de {2}?"), {x, NomeDaConvencao(convencao)});
            e.Resposta = "(" + Notas(FormaPrimaDe(m, convencao)) + ")";
            e.Passos = PassosDaFormaPrimaNaConvencao(a, convencao);
            break;
        case T::Nome:
            // Inversionally symmetric classes have no A or B type. The request is dropped for
            // them, and ":ab" is added only when it holds, so the stored code matches the
            // question.
            e.PedeTipo = pedeTipo && !ClasseDe(m).Simetrica;
            if (e.PedeTipo) e.Codigo += ":ab";
            e.Pergunta = e.PedeTipo ? Formatar(Traduzir("Qual é o nome da classe de {1}, com A ou B?"), {x})
                                    : Formatar(Traduzir("Qual é o nome da classe de {1}?"), {x});
            // TipoDe supplies the letter appended to the name when the type is asked. CorrigirNome
            // compares it with "A", and an empty TipoDe marks a symmetric class.
            e.Resposta = ClasseDe(m).Nome + (e.PedeTipo ? TipoDe(m) : "");
            e.Passos = PassosDaFormaPrima(a.X.NotasDadas);
            break;
        case T::Vetor:
            e.Pergunta = Formatar(Traduzir("Qual é o vetor intervalar de {1}?"), {x});
            e.Resposta = Vetor(VetorIntervalarDe(m));
            e.Passos = PassosDoVetor(a);
            break;
        case T::Relacao:
            e.Pergunta = Formatar(Traduzir("Que operações Tn ou TnI levam {1} a {2}? Dê todas, ou \"nenhuma\"."),
                                  {x, ConjuntoNaPergunta(a.Y, comNomes)});
            e.Resposta = Operacoes(OperacoesCertas(m, a.Y.Conjunto));
            e.Passos = PassosDaRelacao(a);
            break;
        case T::Serie:
            if (a.Pedida) {
                e.Pergunta = Formatar(Traduzir("Na série {1}, escreva {2}."), {Notas(a.Serie), RotuloDaForma(*a.Pedida)});
                e.Resposta = Notas(FormaDaSerie(a.Serie, *a.Pedida));
            } else {
                e.Pergunta = Formatar(Traduzir("Na série {1}, que forma é {2}?"), {Notas(a.Serie), Notas(*a.Dada)});
                e.Resposta = RotuloDaForma(RotulosDe(a.Serie, *a.Dada).front());
            }
            e.Passos = PassosDaSerie(a);
            break;
        case T::Complemento: {
            const TMascara c = ComplementarMascara(m);
            e.Pergunta = Formatar(Traduzir("Qual é o complemento (literal) de {1}?"), {x});
            // For the full set the answer is "nenhuma". Corrigir accepts that word only in this
            // case, before reading notes.
            e.Resposta = c ? Notas(c) : std::string(Traduzir("nenhuma"));
            e.Passos = PassosDoComplemento(a);
            break;
        }
        case T::Z: {
            const TClasse& classe = ClasseDe(m);
            e.Pergunta = Formatar(Traduzir("Qual é a parceira Z da classe de {1}? Se não houver, \"nenhuma\"."), {x});
            e.Resposta = classe.ParceiroZ >= 0 ? Classe(classe.ParceiroZ).Nome : std::string(Traduzir("nenhuma"));
            e.Passos = PassosDeZ(a);
            break;
        }
    }
    return e;
}

// A reading with only Erro set and no Exercicio. Corrigir and MontarExercicio's callers tell
// failure by the empty Exercicio.
TLeituraDeQuestao ErroDeQuestao(std::string erro) {
    TLeituraDeQuestao l;
    l.Erro = std::move(erro);
    return l;
}

}  // namespace

// A view over the static table. It stays valid for the whole run.
std::span<const TDefinicaoTipoExercicio> TiposDeExercicio() { return kTipos; }

// Has no not-found branch, so tipo must be one of kTipos's rows.
const TDefinicaoTipoExercicio& DefinicaoDe(TTipoExercicio tipo) {
    return *std::find_if(std::begin(kTipos), std::end(kTipos), [tipo](const auto& d) { return d.Tipo == tipo; });
}

// Matches the whole code exactly, so "forma-prima:rahn" is not found here. LerQuestao strips the
// variant first.
std::optional<TTipoExercicio> TipoDoCodigo(std::string_view codigo) {
    for (const auto& d : kTipos)
        if (d.Codigo == codigo) return d.Tipo;
    return std::nullopt;
}

std::span<const TNivel> Niveis() { return kNiveis; }

// Returns a pointer into the static table, valid for the whole run, or nullptr for an unknown
// number.
const TNivel* NivelDoNumero(int numero) {
    for (const auto& n : kNiveis)
        if (n.Numero == numero) return &n;
    return nullptr;
}

namespace {

// The common reader of a question from its code and data. MontarExercicio uses it for typed
// questions, GerarUm for generated ones and Corrigir to read a stored exercise again. The code
// splits at its first ':', for example "forma-prima:rahn" into base "forma-prima" and variant
// "rahn". comNomes only changes how sets appear in the question text.
TLeituraDeQuestao LerQuestao(std::string_view codigo, std::string_view dado, bool comNomes) {
    const auto doisPontos = codigo.find(':');
    const std::string_view base = codigo.substr(0, doisPontos);
    // Without ':' the variant is empty. "nome:" also gives an empty variant and is accepted as
    // plain "nome".
    const std::string_view variante = doisPontos == std::string_view::npos ? "" : codigo.substr(doisPontos + 1);
    const auto tipo = TipoDoCodigo(base);
    if (!tipo) {
        std::vector<std::string> codigos;
        for (const auto& d : kTipos) codigos.emplace_back(d.Codigo);
        return ErroDeQuestao(Formatar(Traduzir("tipo de exercício desconhecido: {1} (os tipos são {2})"),
                                      {CitarValor(codigo), Lista(codigos)}));
    }
    TConvencao convencao = TConvencao::Quiral;
    bool pedeTipo = false;
    // Only forma-prima takes a convention and only nome takes "ab". "quiral" may be written but
    // equals the default.
    const bool varianteBoa =
        variante.empty() ||
        (*tipo == T::FormaPrima && (variante == "quiral" || variante == "forte" || variante == "rahn")) ||
        (*tipo == T::Nome && variante == "ab");
    if (!varianteBoa)
        return ErroDeQuestao(Formatar(Traduzir("variante desconhecida {1} do tipo {2} (forma-prima:forte, forma-prima:rahn, "
                                               "forma-prima:quiral, nome:ab)"),
                                      {CitarValor(variante), std::string(base)}));
    // Any accepted variant other than forte, rahn or ab leaves the Quiral default.
    if (variante == "forte") convencao = TConvencao::Forte;
    if (variante == "rahn") convencao = TConvencao::Rahn;
    pedeTipo = variante == "ab";

    TAssunto a;
    // Only this trimmed copy is stored as Dado. The readers below get the raw text, and DuasPartes
    // trims each side itself.
    const std::string dadoAparado(Aparar(dado));
    // The reading is stored even when invalid, so its Erro can be returned as the question's
    // error.
    auto lerConjunto = [](std::string_view t, TLeituraDeConjunto& destino) {
        destino = LerConjuntoDeClasse(t);
        return destino.Valida;
    };
    // Relation data is two sets. The first invalid one stops the reading with its own error.
    if (*tipo == T::Relacao) {
        const auto partes = DuasPartes(dado);
        if (!partes) return ErroDeQuestao(std::string(Traduzir("a questão de relação são dois conjuntos separados por \";\" ('0 4 7 ; 5 9 0')")));
        if (!lerConjunto(partes->first, a.X)) return ErroDeQuestao(a.X.Erro);
        if (!lerConjunto(partes->second, a.Y)) return ErroDeQuestao(a.Y.Erro);
    } else if (*tipo == T::Serie) {
        const auto partes = DuasPartes(dado);
        const auto modelo = [] {
            return std::string(Traduzir("a questão de série é a série e, depois de \";\", o rótulo de uma forma ou outra "
                                        "série ('5 4 0 9 7 2 8 1 3 6 10 11 ; RI7')"));
        };
        if (!partes) return ErroDeQuestao(modelo());
        // The first part must be a full row. The second part is first read as a form label, which
        // makes a writing question. Failing that, it must be a row that is one of the 48 forms,
        // which makes a naming question.
        const TLeituraDeSerie serie = LerSerie(partes->first);
        if (!serie.Valida) return ErroDeQuestao(serie.Erro);
        a.Serie = serie.Serie;
        if (const auto rotulo = LerRotuloDaResposta(partes->second)) {
            a.Pedida = *rotulo.Valor;
        } else {
            const TLeituraDeSerie outra = LerSerie(partes->second);
            if (!outra.Valida) return ErroDeQuestao(modelo());
            if (!ProcurarForma(a.Serie, outra.Serie))
                return ErroDeQuestao(std::string(Traduzir("a segunda série não é nenhuma das 48 formas da primeira")));
            a.Dada = outra.Serie;
        }
        // X gets the row's notes and the full mask because Montar reads a.X for every kind before
        // choosing by kind.
        a.X.NotasDadas.assign(a.Serie.begin(), a.Serie.end());
        a.X.Conjunto = kMascaraCheia;
    } else {
        if (!lerConjunto(dado, a.X)) return ErroDeQuestao(a.X.Erro);
    }
    TLeituraDeQuestao l;
    // The trimmed data becomes the exercise's Dado, which Corrigir later reads again.
    l.Exercicio = Montar(*tipo, convencao, pedeTipo, dadoAparado, a, comNomes);
    return l;
}

}  // namespace

// Typed questions always show notes as numbers.
TLeituraDeQuestao MontarExercicio(std::string_view codigo, std::string_view dado) { return LerQuestao(codigo, dado, false); }

// ---------------------------------------------------------------------------
// Generating

namespace {

// A partial Fisher–Yates shuffle. Slot i swaps with a slot from i to 11, then its note's bit is
// set, so the mask has tamanho distinct notes. This holds only when Sortear(k) returns 0 to k - 1
// and tamanho is at most 12. For example tamanho 3 gives the first three slots of a shuffled 0 to
// 11.
TMascara ConjuntoAleatorio(TGerador& g, int tamanho) {
    std::array<int, 12> notas{};
    std::iota(notas.begin(), notas.end(), 0);
    TMascara m = 0;
    for (int i = 0; i < tamanho; ++i) {
        std::swap(notas[static_cast<std::size_t>(i)], notas[static_cast<std::size_t>(i + g.Sortear(12 - i))]);
        m |= static_cast<TMascara>(1u << notas[static_cast<std::size_t>(i)]);
    }
    return m;
}

// Fisher–Yates from the back. Containers of size 0 or 1 are left as they are.
template <class C>
void Embaralhar(TGerador& g, C& c) {
    for (std::size_t i = c.size(); i > 1; --i) std::swap(c[i - 1], c[static_cast<std::size_t>(g.Sortear(static_cast<int>(i)))]);
}

// The set as a student meets it: its notes in a random order, some written twice.
std::string EscreverConjunto(TGerador& g, TMascara m, int dobradas) {
    // Each doubling copies a note drawn from the growing list, so a note may appear three times.
    // An empty mask takes no doublings and writes an empty string.
    std::vector<int> notas = NotasDaMascara(m);
    for (int k = 0; k < dobradas && !notas.empty(); ++k) notas.push_back(notas[static_cast<std::size_t>(g.Sortear(static_cast<int>(notas.size())))]);
    Embaralhar(g, notas);
    return Notas(notas);
}

// Both ends are inclusive. For MenorTamanho 3 and MaiorTamanho 4, 3 + Sortear(2) gives 3 or 4.
int SortearTamanho(TGerador& g, const TNivel& nivel) {
    return nivel.MenorTamanho + g.Sortear(nivel.MaiorTamanho - nivel.MenorTamanho + 1);
}

// Generated questions are written as code and data text and then pass through LerQuestao and
// Montar, like typed ones. The final dereference assumes the data written here always reads. Every
// draw comes from g in a fixed sequence. Reordering or adding a draw changes every question a seed
// produces.
TExercicio GerarUm(T tipo, const TNivel& nivel, TGerador& g) {
    const int tamanho = SortearTamanho(g, nivel);
    const int dobradas = g.Sortear(nivel.Numero <= 2 ? 2 : 3);
    const bool comNomes = nivel.Numero >= 3 && g.UmEm(3);
    std::string codigo(DefinicaoDe(tipo).Codigo);
    std::string dado;
    switch (tipo) {
        case T::FormaNormal:
        case T::Vetor:
        case T::Complemento:
            dado = EscreverConjunto(g, ConjuntoAleatorio(g, tamanho), dobradas);
            break;
        case T::FormaPrima: {
            // Casting the draw 0 to 2 requires TConvencao's three values to be 0, 1 and 2.
            const TConvencao c = static_cast<TConvencao>(g.Sortear(3));
            if (c != TConvencao::Quiral) codigo += ":" + std::string(CodigoDaConvencao(c));
            TMascara m = ConjuntoAleatorio(g, tamanho);
            // Without inversion, the set is a transposition of its prime form.
            if (!nivel.Inversao) m = TransporMascara(MascaraDaFormaPrima(m, c), g.Sortear(12));
            dado = EscreverConjunto(g, m, dobradas);
            break;
        }
        case T::Nome: {
            TMascara m = ConjuntoAleatorio(g, tamanho);
            // A transposition of FormaForte is always type A, so without inversion the name
            // question never asks for A or B.
            if (!nivel.Inversao) m = TransporMascara(ClasseDe(m).FormaForte, g.Sortear(12));
            if (nivel.Inversao && !ClasseDe(m).Simetrica && g.UmEm(2)) codigo += ":ab";
            dado = EscreverConjunto(g, m, dobradas);
            break;
        }
        case T::Relacao: {
            // A set with an inversional symmetry, a TnI mapping it to itself, would let some TnI
            // reach every transposition of it. The redraw is capped at 1000, after which the last
            // set is kept.
            TMascara x = ConjuntoAleatorio(g, tamanho);
            // Without inversion, no TnI may map X anywhere Tn does.
            for (int k = 0; k < 1000 && !nivel.Inversao && ContarInversoesInvariantes(x) > 0; ++k) x = ConjuntoAleatorio(g, tamanho);
            TMascara y;
            // One draw in six takes an unrelated set, redrawn until its class differs so the
            // answer is "nenhuma". Otherwise y is an operation applied to x, with inversion only
            // on inversion levels and then half the time.
            if (g.UmEm(6)) {
                y = ConjuntoAleatorio(g, tamanho);
                for (int k = 0; k < 1000 && IndiceDaClasse(y) == IndiceDaClasse(x); ++k) y = ConjuntoAleatorio(g, tamanho);
            } else {
                const TOperacaoTn o{g.Sortear(12), nivel.Inversao && g.UmEm(2)};
                y = AplicarOperacao(o, x);
            }
            // Two statements: the operands of + may be evaluated in either
            // order, and each draws from the generator.
            dado = EscreverConjunto(g, x, 0);
            dado += " ; " + EscreverConjunto(g, y, 0);
            break;
        }
        case T::Serie: {
            // A random row: 0 to 11 shuffled. Without inversion the form is only P or R, since
            // Sortear(2) reaches only the first two types. The data gives the label half the time,
            // asking for the notes, and otherwise the notes, asking for the label.
            TSerie serie{};
            std::iota(serie.begin(), serie.end(), 0);
            Embaralhar(g, serie);
            const TTipoDeForma tipos[] = {TTipoDeForma::P, TTipoDeForma::R, TTipoDeForma::I, TTipoDeForma::RI};
            const TForma forma{tipos[g.Sortear(nivel.Inversao ? 4 : 2)], g.Sortear(12)};
            dado = Notas(serie) + " ; " + (g.UmEm(2) ? RotuloDaForma(forma) : Notas(FormaDaSerie(serie, forma)));
            break;
        }
        case T::Z: {
            TMascara m = ConjuntoAleatorio(g, tamanho);
            // Two questions in three have a partner, where the sizes have any.
            if (!g.UmEm(3)) {
                // Candidate sizes are those from 4 to 8 within the level's range. For MenorTamanho
                // 3 and MaiorTamanho 4 that leaves {4}. If none remain, the first random set
                // stands.
                std::vector<int> comZ;
                for (int t = nivel.MenorTamanho; t <= nivel.MaiorTamanho; ++t)
                    if (t >= 4 && t <= 8) comZ.push_back(t);
                if (!comZ.empty()) {
                    const int t = comZ[static_cast<std::size_t>(g.Sortear(static_cast<int>(comZ.size())))];
                    m = ConjuntoAleatorio(g, t);
                    // Redrawn until the class has the Z flag, at most 1000 times. After that the
                    // last draw is kept, whatever its class.
                    for (int k = 0; k < 1000 && !ClasseDe(m).Z; ++k) m = ConjuntoAleatorio(g, t);
                }
            }
            dado = EscreverConjunto(g, m, dobradas);
            break;
        }
    }
    // The level's question shows names only from level 3, and only one time in three.
    return *LerQuestao(codigo, dado, comNomes).Exercicio;
}

}  // namespace

// Depends only on the request and indice, so question i can be made again alone, for example by
// Corrigir's callers, without generating the earlier ones. Kinds go round robin: with no kinds
// requested there are eight, and indice 9 gives kTipos[9 % 8], the prime form.
TExercicio GerarExercicio(const TPedidoDeExercicios& pedido, int indice) {
    const TNivel* nivel = NivelDoNumero(pedido.Nivel);
    if (nivel == nullptr) nivel = NivelDoNumero(kNivelPadrao);
    std::vector<TTipoExercicio> tipos = pedido.Tipos;
    if (tipos.empty())
        for (const auto& d : kTipos) tipos.push_back(d.Tipo);
    // Each question its own stream: SplitMix64 mixes neighbouring seeds apart.
    TGerador g(pedido.Semente ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(indice + 1)));
    return GerarUm(tipos[static_cast<std::size_t>(indice) % tipos.size()], *nivel, g);
}

// The count is clamped to 0 through kMaximoDeExercicios, so a negative count yields no exercises.
std::vector<TExercicio> GerarExercicios(const TPedidoDeExercicios& pedido) {
    std::vector<TExercicio> exercicios;
    const int quantos = std::clamp(pedido.Quantos, 0, kMaximoDeExercicios);
    for (int i = 0; i < quantos; ++i) exercicios.push_back(GerarExercicio(pedido, i));
    return exercicios;
}

// ---------------------------------------------------------------------------
// Checking

namespace {

// Holds the correction by reference, so it must not outlive it. Errado may be called many times,
// each time adding a reason. Certo leaves earlier notes in place, so a Nota before Certo becomes a
// remark on a right answer. Ilegivel replaces the whole diagnosis.
struct TJulgamento {
    TCorrecao& C;
    void Certo() { C.Veredito = TVeredito::Certo; }
    void Errado(std::string porque = {}) {
        C.Veredito = TVeredito::Errado;
        if (!porque.empty()) C.Diagnostico.push_back(std::move(porque));
    }
    void Nota(std::string nota) { C.Diagnostico.push_back(std::move(nota)); }
    void Ilegivel(std::string erro) {
        C.Veredito = TVeredito::Ilegivel;
        C.Diagnostico = {Formatar(Traduzir("Não foi possível ler a resposta: {1}"), {erro})};
    }
};

// The first note written twice, or -1.
int Repetida(const std::vector<int>& notas) {
    for (std::size_t i = 0; i < notas.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (notas[i] == notas[j]) return notas[i];
    return -1;
}

// Missing and extra notes of an answer against the notes it should hold.
void DiferencaDeNotas(TJulgamento& j, TMascara resposta, TMascara certa) {
    if (const TMascara faltam = certa & ~resposta)
        j.Errado(Formatar(Traduzir("faltam as notas {1}"), {Notas(faltam)}));
    if (const TMascara sobram = resposta & ~certa)
        j.Errado(Formatar(Traduzir("sobram as notas {1}, que não deviam estar"), {Notas(sobram)}));
}

// Moves an order to start at 0, for example [9, 0, 4] becomes [0, 3, 7]. An empty order is
// returned as it is.
std::vector<int> ParaZero(std::vector<int> ordem) {
    if (ordem.empty()) return ordem;
    const int primeira = ordem.front();
    for (int& n : ordem) n = (n - primeira + 12) % 12;
    return ordem;
}

// The span from first to last note going up. For example [9, 0, 4] gives (4 - 9 + 12) % 12 = 7.
int Ambito(const std::vector<int>& ordem) { return ordem.empty() ? 0 : (ordem.back() - ordem.front() + 12) % 12; }

// A rotation of the notes ascending: each step up, less than an octave in all.
bool ERotacao(const std::vector<int>& ordem) {
    int soma = 0;
    for (std::size_t i = 1; i < ordem.size(); ++i) soma += (ordem[i] - ordem[i - 1] + 12) % 12;
    return soma < 12;
}

// The checks run in a fixed order: doubled notes, then wrong notes with the most specific reason
// first, then order, then equivalence, span and tie-break. Comparing both orders moved to 0
// accepts every tying rotation of a set that maps to itself by transposition. For example [4, 8,
// 0] and [0, 4, 8] both give 0 4 8.
void CorrigirFormaNormal(TJulgamento& j, const TExercicio& e, TMascara m, const std::vector<int>& r) {
    const std::vector<int> fn = FormaNormalDe(m);
    const TMascara dada = MascaraDe(r);
    if (const int n = Repetida(r); n >= 0)
        return j.Errado(Formatar(Traduzir("a nota {1} está escrita mais de uma vez: a forma normal dá cada classe de notas uma só vez"),
                                 {std::to_string(n)}));
    if (dada != m) {
        if (r == ParaZero(fn))
            return j.Errado(std::string(Traduzir("isto é a forma normal transposta para começar em 0, como na forma prima; a "
                                                 "forma normal guarda as notas do próprio conjunto")));
        if (IndiceDaClasse(dada) == IndiceDaClasse(m))
            return j.Errado(std::string(Traduzir("isto é outro membro da mesma classe (transposto ou invertido), não as notas do conjunto")));
        return DiferencaDeNotas(j, dada, m);
    }
    if (!ERotacao(r))
        return j.Errado(std::string(Traduzir("as notas certas, mas fora de ordem: a forma normal é a ordem crescente começando de uma das notas")));
    if (ParaZero(r) == ParaZero(fn)) {
        if (r != fn)
            j.Nota(Formatar(Traduzir("o conjunto é simétrico por transposição: esta rotação empata com {1}, e qualquer uma serve"),
                            {"[" + Notas(fn) + "]"}));
        return j.Certo();
    }
    // Orders with the same notes and a larger span lose. With an equal span only the tie-break can
    // differ.
    if (Ambito(r) > Ambito(fn))
        return j.Errado(Formatar(Traduzir("esta rotação tem âmbito {1}; a mais compacta tem âmbito {2}"),
                                 {std::to_string(Ambito(r)), std::to_string(Ambito(fn))}));
    // Tells apart an answer that is right under Forte's tie-break, which OrdemNormalDe with Forte
    // gives, from any other rotation of the same span.
    if (r == OrdemNormalDe(m, TConvencao::Forte))
        return j.Errado(std::string(Traduzir("o âmbito está certo, e esta é a ordem normal pelo desempate de Forte (da primeira "
                                             "nota à segunda); aqui o desempate olha da primeira nota à penúltima")));
    (void)e;
    return j.Errado(std::string(Traduzir("o âmbito está certo, mas o desempate escolhe outra rotação: a menor distância da "
                                         "primeira nota à penúltima, depois à antepenúltima")));
}

// The answer is judged as a set of notes, so the right notes in another order are accepted with a
// note. Wrong answers are checked in this order: another convention's prime form, another class or
// size, not starting at 0, and the rule's choice between the set and its inversion.
void CorrigirFormaPrima(TJulgamento& j, const TExercicio& e, TMascara m, const std::vector<int>& r) {
    const std::vector<int> fp = FormaPrimaDe(m, e.Convencao);
    const TMascara dada = MascaraDe(r);
    if (const int n = Repetida(r); n >= 0)
        return j.Errado(Formatar(Traduzir("a nota {1} está escrita mais de uma vez: a forma prima dá cada classe de notas uma só vez"),
                                 {std::to_string(n)}));
    if (dada == MascaraDe(fp)) {
        if (r != fp) j.Nota(Formatar(Traduzir("as notas certas; escreve-se em ordem crescente: ({1})"), {Notas(fp)}));
        return j.Certo();
    }
    // Tries the other two conventions. Only one that differs from the asked one can explain the
    // answer.
    for (const TConvencao outra : {TConvencao::Quiral, TConvencao::Forte, TConvencao::Rahn})
        if (outra != e.Convencao && dada == MascaraDaFormaPrima(m, outra))
            return j.Errado(Formatar(Traduzir("esta é a forma prima pela regra de {1}; a pergunta pede a de {2}"),
                                     {NomeDaConvencao(outra), NomeDaConvencao(e.Convencao)}));
    if (IndiceDaClasse(dada) != IndiceDaClasse(m)) {
        if (NotasDaMascara(dada).size() != NotasDaMascara(m).size())
            return j.Errado(Formatar(Traduzir("a resposta tem {1} notas distintas; o conjunto tem {2}"),
                                     {std::to_string(NotasDaMascara(dada).size()), std::to_string(NotasDaMascara(m).size())}));
        return j.Errado(Formatar(Traduzir("não é a mesma classe: estas notas são da classe {1}, o conjunto é da {2}"),
                                 {ClasseDe(dada).Nome, ClasseDe(m).Nome}));
    }
    // Bit 0 of a mask is note 0. The answer must contain 0 and begin with it. Failing that, a
    // normal form, by either rule, gets its own reason.
    if (r.empty() || r.front() != 0 || !(dada & 1u)) {
        if (r == FormaNormalDe(m) || r == OrdemNormalDe(m, e.Convencao))
            return j.Errado(std::string(Traduzir("isto é a forma normal; a forma prima a transpõe para começar em 0 e a compara com a da inversão")));
        return j.Errado(std::string(Traduzir("a classe está certa, mas a forma prima começa em 0")));
    }
    // Both candidates of the rule are moved to 0. Since the answer is not the chosen one, matching
    // one candidate means the rule picked the other.
    const TMascara propria = MascaraDe(ParaZero(OrdemNormalDe(m, e.Convencao)));
    const TMascara inversa = MascaraDe(ParaZero(OrdemNormalDe(InverterMascara(m, 0), e.Convencao)));
    if (dada == inversa)
        return j.Errado(std::string(Traduzir("isto é a forma normal da inversão transposta para 0, mas a regra fica com a do próprio conjunto")));
    if (dada == propria)
        return j.Errado(std::string(Traduzir("isto é a forma normal do conjunto transposta para 0, mas a regra fica com a da inversão")));
    return j.Errado(std::string(Traduzir("a classe está certa, mas a rotação não: esta não é a rotação mais compacta transposta para 0")));
}

// A negative Indice means the name read is not in the catalog. The highest Numero among classes of
// that size is then shown as the valid range, and 0 means no class has that size. For the right
// class, the symmetric case is checked before the type comparison, so "A" on a class with no type
// is not judged as a wrong type.
void CorrigirNome(TJulgamento& j, const TExercicio& e, TMascara m, const TNomeLido& n) {
    const int certa = IndiceDaClasse(m);
    const TClasse& classe = Classe(certa);
    const std::string tipo = TipoDe(m);
    const std::string tamanho = std::to_string(classe.Cardinalidade);
    if (n.Indice < 0) {
        int ultimo = 0;
        for (const auto& c : Catalogo())
            if (c.Cardinalidade == n.Cardinalidade) ultimo = std::max(ultimo, c.Numero);
        return j.Errado(ultimo > 0 ? Formatar(Traduzir("não existe a classe {1}-{2}: as classes de {1} notas vão de {1}-1 a {1}-{3}"),
                                              {std::to_string(n.Cardinalidade), std::to_string(n.Numero), std::to_string(ultimo)})
                                   : Formatar(Traduzir("não há classes de {1} notas"), {std::to_string(n.Cardinalidade)}));
    }
    const std::string escrito = Classe(n.Indice).Nome + n.Tipo;
    if (n.Indice == certa) {
        const std::string explicacao =
            tipo == "A" ? std::string(Traduzir("o conjunto é uma transposição da forma prima de Forte: tipo A"))
                        : std::string(Traduzir("o conjunto é uma transposição da inversão da forma prima de Forte: tipo B"));
        // Only a question that asked for the type fails a bare name. Otherwise a wrong letter is
        // only noted.
        if (e.PedeTipo && n.Tipo.empty()) return j.Errado(Formatar(Traduzir("a classe está certa, mas a pergunta pede A ou B: {1}"), {explicacao}));
        if (!n.Tipo.empty() && tipo.empty()) {
            j.Nota(Formatar(Traduzir("{1} é simétrica por inversão: não tem tipos A e B"), {classe.Nome}));
            return j.Certo();
        }
        if (!n.Tipo.empty() && n.Tipo != tipo) {
            if (e.PedeTipo) return j.Errado(Formatar(Traduzir("a classe está certa, o tipo não: {1}"), {explicacao}));
            j.Nota(Formatar(Traduzir("a classe está certa; o tipo, que a pergunta não pedia, é {1}: {2}"), {tipo, explicacao}));
        }
        // A Z written on a class without the flag is only noted, and the answer stays right.
        if (n.Z && !classe.Z) j.Nota(Formatar(Traduzir("{1} não é uma classe Z: o nome não leva Z"), {classe.Nome}));
        return j.Certo();
    }
    const TClasse& outra = Classe(n.Indice);
    // Reasons for a wrong class, in order: the Z partner, the complement's class, a different
    // size, and finally the two prime forms side by side.
    if (classe.ParceiroZ == n.Indice)
        return j.Errado(Formatar(Traduzir("{1} é a parceira Z: o mesmo vetor intervalar, mas outra classe (forma prima {2})"),
                                 {outra.Nome, Notas(outra.FormaPrima)}));
    if (classe.Complemento == n.Indice && certa != n.Indice)
        return j.Errado(Formatar(Traduzir("{1} é a classe do complemento do conjunto, não a dele"), {outra.Nome}));
    if (outra.Cardinalidade != classe.Cardinalidade)
        return j.Errado(Formatar(Traduzir("{1} é uma classe de {2} notas; o conjunto tem {3} notas distintas"),
                                 {outra.Nome, std::to_string(outra.Cardinalidade), tamanho}));
    return j.Errado(Formatar(Traduzir("{1} tem forma prima ({2}); a do conjunto é ({3})"),
                             {outra.Nome, Notas(outra.FormaPrima), Notas(classe.FormaPrima)}));
}

// The reasons run from the most specific down: counts reversed, only neighbours counted, doublings
// counted. When none fits, the sum and each differing count are reported, all of them.
void CorrigirVetor(TJulgamento& j, const TAssunto& a, const std::array<int, 6>& r) {
    const TMascara m = a.X.Conjunto;
    const std::array<int, 6> certo = VetorIntervalarDe(m);
    if (r == certo) return j.Certo();
    std::array<int, 6> invertido = r;
    std::reverse(invertido.begin(), invertido.end());
    if (invertido == certo)
        return j.Errado(std::string(Traduzir("as contagens estão na ordem inversa: o vetor vai da classe de intervalo 1 à 6")));
    // Only neighbours, around the circle.
    const std::vector<int> notas = NotasDaMascara(m);
    // Each note is paired with the next, and the last with the first. For {0, 1, 2, 3} this gives
    // steps 1, 1, 1 and 9 (class 3), so <301000> against the full <321000>. For three notes the
    // neighbours are all the pairs, so the case never arises there.
    std::array<int, 6> vizinhas{};
    for (std::size_t i = 0; i < notas.size() && notas.size() > 1; ++i) {
        const int d = (notas[(i + 1) % notas.size()] - notas[i] + 12) % 12;
        if (d > 0) ++vizinhas[static_cast<std::size_t>(std::min(d, 12 - d) - 1)];
    }
    if (r == vizinhas)
        return j.Errado(std::string(Traduzir("estas são só as distâncias entre notas vizinhas; o vetor conta todos os pares de notas")));
    // The doublings counted as notes.
    std::array<int, 6> comDobradas{};
    const auto& d = a.X.NotasDadas;
    for (std::size_t i = 0; i < d.size(); ++i)
        for (std::size_t k = i + 1; k < d.size(); ++k) {
            const int dist = (d[k] - d[i] + 12) % 12;
            if (dist > 0) ++comDobradas[static_cast<std::size_t>(std::min(dist, 12 - dist) - 1)];
        }
    // Only when notes were doubled; otherwise this count equals the right vector, which was
    // already accepted.
    if (d.size() != notas.size() && r == comDobradas)
        return j.Errado(std::string(Traduzir("as notas escritas duas vezes foram contadas duas vezes; cada classe de notas conta uma vez")));
    const int soma = std::accumulate(r.begin(), r.end(), 0);
    // For example 4 distinct notes make 4 × 3 / 2 = 6 pairs.
    const int pares = static_cast<int>(notas.size() * (notas.size() - 1) / 2);
    if (soma != pares)
        j.Errado(Formatar(Traduzir("as contagens somam {1}; {2} notas formam {3} pares"),
                          {std::to_string(soma), std::to_string(notas.size()), std::to_string(pares)}));
    for (std::size_t k = 0; k < 6; ++k)
        if (r[k] != certo[k])
            j.Errado(Formatar(Traduzir("classe de intervalo {1}: {2} na resposta, {3} no conjunto"),
                              {std::to_string(k + 1), std::to_string(r[k]), std::to_string(certo[k])}));
}

// The answer is compared with the sorted list as a whole. Each operation not in it gets one
// reason, and every right operation it lacks is listed at the end.
void CorrigirRelacao(TJulgamento& j, const TAssunto& a, const std::vector<TOperacaoTn>& r) {
    const TMascara x = a.X.Conjunto, y = a.Y.Conjunto;
    const std::vector<TOperacaoTn> certas = OperacoesCertas(x, y);
    if (r == certas) return j.Certo();
    if (certas.empty())
        return j.Errado(IndiceDaClasse(x) != IndiceDaClasse(y)
                            ? Formatar(Traduzir("nenhuma operação leva X a Y: X é da classe {1}, Y da {2}"), {ClasseDe(x).Nome, ClasseDe(y).Nome})
                            : std::string(Traduzir("nenhuma operação leva X a Y")));
    if (r.empty()) return j.Errado(Formatar(Traduzir("há operações que levam X a Y: {1}"), {Operacoes(certas)}));
    auto certa = [&](TOperacaoTn o) { return std::find(certas.begin(), certas.end(), o) != certas.end(); };
    for (const TOperacaoTn o : r) {
        if (certa(o)) continue;
        const std::string nome = EscreverOperacao(o);
        if (!o.Inversao && certa({(12 - o.N) % 12, false}))
            j.Errado(Formatar(Traduzir("{1} leva Y a X: o sentido está trocado"), {nome}));
        else if (o.Inversao && certa({(12 - o.N) % 12, true}))
            j.Errado(Formatar(Traduzir("{1} seria transpor e depois inverter; TnI inverte primeiro e depois transpõe (x vira n - x)"), {nome}));
        else if (!o.Inversao && certa({o.N, true}))
            j.Errado(Formatar(Traduzir("{1}: falta o I; Y é uma inversão de X"), {nome}));
        else if (o.Inversao && certa({o.N, false}))
            j.Errado(Formatar(Traduzir("{1}: sobra o I; Y é uma transposição de X, sem inversão"), {nome}));
        else
            j.Errado(Formatar(Traduzir("{1} leva X a {2}, não a Y"), {nome, Notas(AplicarOperacao(o, x))}));
    }
    std::vector<TOperacaoTn> faltam;
    for (const TOperacaoTn o : certas)
        if (std::find(r.begin(), r.end(), o) == r.end()) faltam.push_back(o);
    if (!faltam.empty()) j.Errado(Formatar(Traduzir("falta: {1}"), {Operacoes(faltam)}));
}

// Retrograde forms are labelled by their last note and the others by their first.
std::string_view PrimeiraOuUltima(TTipoDeForma t) {
    return t == TTipoDeForma::R || t == TTipoDeForma::RI ? Traduzir("termina") : Traduzir("começa");
}

// The rows are compared note for note. A doubled note is reported with the notes it pushed out.
// Otherwise the written notes are labelled, preferring a label of the asked type, and the reasons
// go from the most specific (a retrograde started on its label note, right type but wrong
// transposition, retrograde or inversion missing or extra) to a plain comparison of labels.
void CorrigirSerieEscrita(TJulgamento& j, const TAssunto& a, const TSerie& r) {
    const TForma pedida = *a.Pedida;
    const TSerie certa = FormaDaSerie(a.Serie, pedida);
    if (r == certa) return j.Certo();
    std::vector<int> notas(r.begin(), r.end());
    if (const int n = Repetida(notas); n >= 0) {
        TMascara falta = kMascaraCheia & ~MascaraDe(notas);
        return j.Errado(Formatar(Traduzir("a nota {1} está duas vezes e falta {2}: cada forma tem as 12 notas, uma vez cada"),
                                 {std::to_string(n), Notas(falta)}));
    }
    const std::vector<TForma> rotulos = RotulosDe(a.Serie, r);
    // Of two labels of the same notes, the one nearer to what was asked.
    const auto parecida = std::find_if(rotulos.begin(), rotulos.end(), [&](const TForma& f) { return f.Tipo == pedida.Tipo; });
    const std::optional<TForma> forma = rotulos.empty() ? std::nullopt
                                        : parecida != rotulos.end() ? std::optional(*parecida)
                                                                    : std::optional(rotulos.front());
    if (!forma) {
        // Counts the notes matching from the start. Since the answer differs, i stops below 12 and
        // is shown counted from 1, with the rest of the right form.
        std::size_t i = 0;
        while (i < 12 && r[i] == certa[i]) ++i;
        return j.Errado(Formatar(Traduzir("esta não é nenhuma das 48 formas da série; a partir da nota {1} deveria ser {2}"),
                                 {std::to_string(i + 1), Notas(std::vector<int>(certa.begin() + static_cast<long>(i), certa.end()))}));
    }
    const std::string escrita = RotuloDaForma(*forma);
    const bool retrogradaPedida = pedida.Tipo == TTipoDeForma::R || pedida.Tipo == TTipoDeForma::RI;
    const bool retrogradaDada = forma->Tipo == TTipoDeForma::R || forma->Tipo == TTipoDeForma::RI;
    const bool inversaPedida = pedida.Tipo == TTipoDeForma::I || pedida.Tipo == TTipoDeForma::RI;
    const bool inversaDada = forma->Tipo == TTipoDeForma::I || forma->Tipo == TTipoDeForma::RI;
    if (forma->Tipo == pedida.Tipo && retrogradaPedida && r[0] == pedida.N)
        return j.Errado(Formatar(Traduzir("isto é {1}: começa em {2}, mas {3} termina em {2} (é {4} de trás para frente)"),
                                 {escrita, std::to_string(pedida.N), RotuloDaForma(pedida),
                                  RotuloDaForma({pedida.Tipo == TTipoDeForma::R ? TTipoDeForma::P : TTipoDeForma::I, pedida.N})}));
    if (forma->Tipo == pedida.Tipo)
        return j.Errado(Formatar(Traduzir("isto é {1}: o tipo de forma está certo, a transposição não ({2} {3} em {4})"),
                                 {escrita, RotuloDaForma(pedida), std::string(PrimeiraOuUltima(pedida.Tipo)), std::to_string(pedida.N)}));
    if (inversaPedida == inversaDada && retrogradaPedida != retrogradaDada)
        return j.Errado(Formatar(retrogradaPedida ? Traduzir("isto é {1}: faltou ler de trás para frente")
                                                  : Traduzir("isto é {1}: lida de trás para frente, e a pergunta não pede retrógrado"),
                                 {escrita}));
    if (retrogradaPedida == retrogradaDada && inversaPedida != inversaDada)
        return j.Errado(Formatar(inversaPedida ? Traduzir("isto é {1}: faltou inverter os intervalos")
                                               : Traduzir("isto é {1}: os intervalos foram invertidos, e a pergunta não pede inversão"),
                                 {escrita}));
    return j.Errado(Formatar(Traduzir("isto é {1}, não {2}"), {escrita, RotuloDaForma(pedida)}));
}

void CorrigirSerieNomeada(TJulgamento& j, const TAssunto& a, const TForma& r) {
    const TSerie dada = *a.Dada;
    if (FormaDaSerie(a.Serie, r) == dada) return j.Certo();
    const TForma certa = RotulosDe(a.Serie, dada).front();
    const std::string escrita = RotuloDaForma(r);
    if (r.Tipo == certa.Tipo && (r.Tipo == TTipoDeForma::R || r.Tipo == TTipoDeForma::RI) && r.N == dada[0])
        return j.Errado(Formatar(Traduzir("{1} termina em {2}; a forma dada começa em {2}: um retrógrado se nomeia pela nota em que termina"),
                                 {escrita, std::to_string(r.N)}));
    if (r.Tipo == certa.Tipo)
        return j.Errado(Formatar(Traduzir("o tipo de forma está certo, a transposição não: {1} é {2}"),
                                 {escrita, Notas(FormaDaSerie(a.Serie, r))}));
    return j.Errado(Formatar(Traduzir("{1} é {2}"), {escrita, Notas(FormaDaSerie(a.Serie, r))}));
}

// certo is tested before its class is looked up, because the full set leaves an empty complement.
// If the class is not right, extra and missing notes may both be reported.
void CorrigirComplemento(TJulgamento& j, TMascara m, const std::vector<int>& r) {
    const TMascara certo = ComplementarMascara(m);
    const TMascara dada = MascaraDe(r);
    if (dada == certo) return j.Certo();
    if (dada == m) return j.Errado(std::string(Traduzir("estas são as notas do próprio conjunto; o complemento são as que faltam a ele")));
    if (certo && IndiceDaClasse(dada) == IndiceDaClasse(certo))
        return j.Errado(Formatar(Traduzir("é da classe certa ({1}), mas não é o complemento literal: as notas que faltam ao conjunto são {2}"),
                                 {ClasseDe(certo).Nome, Notas(certo)}));
    if (const TMascara comuns = dada & m)
        j.Errado(Formatar(Traduzir("as notas {1} estão no conjunto; o complemento não as tem"), {Notas(comuns)}));
    if (const TMascara faltam = certo & ~dada) j.Errado(Formatar(Traduzir("faltam as notas {1}"), {Notas(faltam)}));
}

// An empty r means the answer was "nenhuma". The Indice < 0 check must come before the comparison
// with certa, which is -1 when there is no partner, or an unknown name would count as right.
void CorrigirZ(TJulgamento& j, TMascara m, std::optional<TNomeLido> r) {
    const TClasse& classe = ClasseDe(m);
    const int certa = classe.ParceiroZ;
    if (!r) {
        if (certa < 0) return j.Certo();
        return j.Errado(Formatar(Traduzir("há parceira Z: {1} tem o mesmo vetor {2}"), {Classe(certa).Nome, Vetor(classe.VetorIntervalar)}));
    }
    if (r->Indice < 0) return j.Errado(Formatar(Traduzir("não existe a classe {1}-{2}"), {std::to_string(r->Cardinalidade), std::to_string(r->Numero)}));
    if (r->Indice == certa) return j.Certo();
    if (r->Indice == IndiceDaClasse(m))
        return j.Errado(std::string(Traduzir("esta é a classe do próprio conjunto; a parceira Z é outra classe com o mesmo vetor")));
    if (certa < 0)
        return j.Errado(Formatar(Traduzir("{1} não tem parceira Z: nenhuma outra classe tem o vetor {2}"), {classe.Nome, Vetor(classe.VetorIntervalar)}));
    return j.Errado(Formatar(Traduzir("{1} tem o vetor {2}; o conjunto tem {3}"),
                             {Classe(r->Indice).Nome, Vetor(Classe(r->Indice).VetorIntervalar), Vetor(classe.VetorIntervalar)}));
}

}  // namespace

// The exercise is read again from Codigo and Dado and judged against that data. The stored
// Resposta and Passos are only copied into the result. A code or data that no longer reads makes
// the whole correction unreadable.
TCorrecao Corrigir(const TExercicio& e, std::string_view resposta) {
    TCorrecao c;
    c.RespostaCerta = e.Resposta;
    c.Passos = e.Passos;
    TJulgamento j{c};
    // The question's own data, read again: an exercise is its kind and data.
    const TLeituraDeQuestao q = LerQuestao(e.Codigo, e.Dado, false);
    if (!q.Exercicio) {
        j.Ilegivel(q.Erro);
        return c;
    }
    TAssunto a;
    // The parts and readings below are used without checks because LerQuestao just accepted the
    // same data.
    const auto partes = DuasPartes(e.Dado);
    if (e.Tipo == T::Relacao) {
        a.X = LerConjuntoDeClasse(partes->first);
        a.Y = LerConjuntoDeClasse(partes->second);
    } else if (e.Tipo == T::Serie) {
        a.Serie = LerSerie(partes->first).Serie;
        if (const auto rotulo = LerRotuloDaResposta(partes->second))
            a.Pedida = *rotulo.Valor;
        else
            a.Dada = LerSerie(partes->second).Serie;
    } else {
        a.X = LerConjuntoDeClasse(e.Dado);
    }
    const TMascara m = a.X.Conjunto;
    switch (e.Tipo) {
        case T::FormaNormal:
        case T::FormaPrima:
        case T::Complemento: {
            // "nenhuma" is accepted only for the complement of the full set. Any other answer goes
            // through the note reader.
            if (e.Tipo == T::Complemento && ComplementarMascara(m) == 0 && ENenhum(resposta)) {
                j.Certo();
                break;
            }
            const auto r = LerNotasDaResposta(resposta);
            if (!r) {
                j.Ilegivel(r.Erro);
                break;
            }
            if (e.Tipo == T::FormaNormal) CorrigirFormaNormal(j, e, m, *r.Valor);
            if (e.Tipo == T::FormaPrima) CorrigirFormaPrima(j, e, m, *r.Valor);
            if (e.Tipo == T::Complemento) CorrigirComplemento(j, m, *r.Valor);
            break;
        }
        case T::Nome: {
            const auto r = LerNomeDaResposta(resposta);
            if (!r) j.Ilegivel(r.Erro);
            else CorrigirNome(j, e, m, *r.Valor);
            break;
        }
        case T::Vetor: {
            const auto r = LerVetorDaResposta(resposta);
            if (!r) j.Ilegivel(r.Erro);
            else CorrigirVetor(j, a, *r.Valor);
            break;
        }
        case T::Relacao: {
            const auto r = LerOperacoesDaResposta(resposta);
            if (!r) j.Ilegivel(r.Erro);
            else CorrigirRelacao(j, a, *r.Valor);
            break;
        }
        case T::Serie: {
            if (a.Pedida) {
                const auto r = LerSerieDaResposta(resposta);
                if (!r) j.Ilegivel(r.Erro);
                else CorrigirSerieEscrita(j, a, *r.Valor);
            } else {
                const auto r = LerRotuloDaResposta(resposta);
                if (!r) j.Ilegivel(r.Erro);
                else CorrigirSerieNomeada(j, a, *r.Valor);
            }
            break;
        }
        case T::Z: {
            // "nenhuma" is checked before reading a class name, so it is never parsed as one.
            if (ENenhum(resposta)) {
                CorrigirZ(j, m, std::nullopt);
                break;
            }
            const auto r = LerNomeDaResposta(resposta);
            if (!r) j.Ilegivel(r.Erro);
            else CorrigirZ(j, m, *r.Valor);
            break;
        }
    }
    return c;
}
