// Subsets and supersets grouped by set class.  Every listing enumerates
// candidate sets (as masks), keeps those its filter accepts, gathers their
// forms (normal forms) under their class keys (prime form and name), and
// writes one block per cardinality: one line per class, sorted by key, with
// the forms in the order they were first found.
#include <algorithm>
#include <array>
#include <bitset>
#include <functional>

#include "core/ColecaoNotas.h"
#include "operations/Avaliacao.h"
#include "operations/Operacoes.h"

namespace {

constexpr std::size_t kTamanhoDaChave = 30;
// Lines of a block are wrapped before they reach this many columns.
constexpr std::size_t kColunas = 78;

// The notes of a collection in their order.
std::vector<int> NotasDe(const TColecaoNumerica& conjunto) {
    const int n = conjunto.Tamanho();
    std::vector<int> notas;
    notas.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) notas.push_back(conjunto.Nota(i));
    return notas;
}

// Reads a text as the listings read a set: its distinct pitch classes, first
// occurrences in entry order.
std::vector<int> LerSemRepeticoes(const std::string& texto) {
    TColecaoNumerica conjunto = LerConjunto(texto);
    if (conjunto.Tamanho() != 0) conjunto.ExcluirRepeticoes(2);
    return NotasDe(conjunto);
}

// Reads a text keeping its notes in entry order (only adjacent equal tokens
// merged), as the segment listings need them.
std::vector<int> LerComRepeticoes(const std::string& texto) { return NotasDe(LerConjunto(texto)); }

// The pitch classes absent from the set, ascending.
std::vector<int> Ausentes(TMascara mascara) {
    std::vector<int> ausentes;
    for (int p = 0; p < 12; ++p)
        if (!(mascara & (1u << p))) ausentes.push_back(p);
    return ausentes;
}

// The sizes listed for a parameter n: the letter "u", 0, or an n outside the
// useful range all mean "every size from Primeiro to Ultimo".
struct TTamanhos {
    int Primeiro;
    int Ultimo;
};

// The sizes for Sn: every size from m + 1 to 11, or the single size asked.
TTamanhos TamanhosDeSuperconjuntos(const std::string& parametro, int m) {
    if (parametro == "u") return {m + 1, 11};
    const std::int32_t v = TextoParaInteiro(parametro);
    if (v == 0 || v <= m) return {m + 1, 11};
    return {v, v};
}

// The sizes for sn and dn: every size from 2 to m - 1, or the single size.
TTamanhos TamanhosDeSubconjuntos(const std::string& parametro, int m) {
    if (parametro == "u") return {2, m - 1};
    const std::int32_t v = TextoParaInteiro(parametro);
    if (v == 0 || v >= m) return {2, m - 1};
    return {v, v};
}

// The lines of one class: its key, then its forms, wrapped before kColunas.
// `forma(f)` gives the f-th of the `quantas` forms.
template <class Forma>
void EscreverClasse(std::string_view chave, std::size_t quantas, Forma&& forma, int k, TLinhasDeLog& linhas) {
    // k is a cardinality; beyond the aggregate it only widens the margins,
    // and a bound keeps a stray value from building lines of any length.
    k = std::clamp(k, 0, 127);
    const std::size_t passo = static_cast<std::size_t>(k) + 2;
    // Room for a whole line: a form is at most 12 notes.
    constexpr std::size_t kEspaco = kColunas + 24;
    std::string linha;
    linha.reserve(kEspaco);
    std::size_t largura;
    const std::size_t parentese = chave.find('(');
    if (!chave.empty() && chave.back() == ')' && parentese != std::string_view::npos) {
        linha.append("  [").append(chave.substr(0, parentese)).append("] ").append(chave.substr(parentese)).append(": ");
        largura = static_cast<std::size_t>(k) + 16;
    } else {
        linha.append("  [").append(chave).append("]: ");
        largura = static_cast<std::size_t>(k) + 8;
    }
    if (linha.size() < largura) linha.append(largura - linha.size(), ' ');

    for (std::size_t f = 0; f < quantas; ++f) {
        if (linha.size() + passo >= kColunas) {
            linhas.push_back(std::move(linha));
            linha.clear();
            linha.reserve(kEspaco);
            linha.append(largura, ' ');
        }
        linha += '[';
        linha += forma(f);
        linha += ']';
        if (f + 1 < quantas) linha += ' ';
    }
    linhas.push_back(std::move(linha));
}

// One block of a listing: the candidates the enumerator gives for size k,
// those the filter keeps, grouped by class and written for cardinality k,
// as InserirForma and EscreverClasses would write them.  The largest
// listings meet thousands of sets, so the classes are grouped and sorted by
// the place of their keys (OrdemDaChave) instead of by the key texts, and a
// form already listed is recognised by its set: the normal form holds the
// set's own pitch classes, so two sets have one form only if they are equal.
using TFiltro = std::function<bool(TMascara candidato)>;
void ListarBloco(const TEnumerador& enumerar, const TFiltro& filtro, int k, TLinhasDeLog& linhas) {
    std::bitset<4096> vistos;
    std::vector<TMascara> achados;
    std::array<std::uint16_t, 257> inicios{};
    enumerar([&](TMascara candidato) {
        candidato &= kMascaraCheia;
        if (vistos[candidato] || !filtro(candidato)) return;
        vistos[candidato] = true;
        achados.push_back(candidato);
        ++inicios[OrdemDaChave(candidato) + 1u];
    });
    // A counting sort, stable: the forms of a class stay in the order found.
    for (std::size_t o = 1; o < inicios.size(); ++o) inicios[o] = static_cast<std::uint16_t>(inicios[o] + inicios[o - 1]);
    std::vector<TMascara> ordenados(achados.size());
    std::array<std::uint16_t, 257> proximos = inicios;
    for (const TMascara m : achados) ordenados[proximos[OrdemDaChave(m)]++] = m;
    for (std::size_t o = 0; o + 1 < inicios.size(); ++o) {
        const std::size_t quantas = static_cast<std::size_t>(inicios[o + 1] - inicios[o]);
        if (quantas == 0) continue;
        const TMascara* formas = ordenados.data() + inicios[o];
        EscreverClasse(ChaveCompactaDe(formas[0]), quantas, [formas](std::size_t f) { return FormaCompactaDe(formas[f]); },
                       k, linhas);
    }
}

const TFiltro Todos = [](TMascara) { return true; };

}  // namespace

// ---------------------------------------------------------------------------

std::string CompactarTexto(const std::string& texto) {
    // 10 and 11 become A and B in the notes, but not in the set-class name
    // that follows the first "(" (5-10 stays 5-10).
    const std::size_t parentese = std::min(texto.find('('), texto.size());
    std::string notas = texto.substr(0, parentese);
    for (const char* numero : {"10", "11"}) {
        const char letra = numero[1] == '0' ? 'A' : 'B';
        std::string trocado;
        trocado.reserve(notas.size());
        for (std::size_t i = 0; i < notas.size(); ++i) {
            if (i + 1 < notas.size() && notas[i] == numero[0] && notas[i + 1] == numero[1]) {
                trocado += letra;
                ++i;
            } else {
                trocado += notas[i];
            }
        }
        notas = std::move(trocado);
    }
    std::string compacto;
    for (char c : notas)
        if (c != ' ') compacto += c;
    for (std::size_t i = parentese; i < texto.size() && compacto.size() < kTamanhoDaChave; ++i)
        if (texto[i] != ' ') compacto += texto[i];
    if (compacto.size() > kTamanhoDaChave) compacto.resize(kTamanhoDaChave);
    return compacto;
}

void InserirForma(TArvoreClasses& arvore, std::string_view chave, std::string_view forma) {
    std::vector<std::string>& formas = arvore[std::string(chave.substr(0, kTamanhoDaChave))];
    if (std::find(formas.begin(), formas.end(), forma) == formas.end()) formas.emplace_back(forma);
}

void EscreverClasses(const TArvoreClasses& arvore, int k, TLinhasDeLog& linhas) {
    for (const auto& classe : arvore) {
        const std::vector<std::string>& formas = classe.second;
        EscreverClasse(classe.first, formas.size(), [&formas](std::size_t f) -> const std::string& { return formas[f]; }, k,
                       linhas);
    }
}

TEnumerador Combinar(const std::vector<int>& fonte, int k, TMascara base) {
    return [fonte, k, base](const VisitanteMascara& visitar) {
        const int n = static_cast<int>(fonte.size());
        if (k <= 0 || k > n) return;
        // Positions i1 < ... < ik, advanced in lexicographic order.
        std::vector<int> posicoes(static_cast<std::size_t>(k));
        for (int d = 0; d < k; ++d) posicoes[static_cast<std::size_t>(d)] = d;
        std::vector<unsigned> bits(fonte.size());
        for (std::size_t i = 0; i < fonte.size(); ++i) bits[i] = 1u << (((fonte[i] % 12) + 12) % 12);
        while (true) {
            unsigned mascara = base;
            for (int p : posicoes) mascara |= bits[static_cast<std::size_t>(p)];
            visitar(static_cast<TMascara>(mascara));
            int d = k - 1;
            while (d >= 0 && posicoes[static_cast<std::size_t>(d)] == n - k + d) --d;
            if (d < 0) return;
            ++posicoes[static_cast<std::size_t>(d)];
            for (int e = d + 1; e < k; ++e)
                posicoes[static_cast<std::size_t>(e)] = posicoes[static_cast<std::size_t>(e - 1)] + 1;
        }
    };
}

TEnumerador Segmentar(const std::vector<int>& fonte, int k) {
    return [fonte, k](const VisitanteMascara& visitar) {
        const int n = static_cast<int>(fonte.size());
        if (k <= 0 || k > n) return;
        for (int i = 0; i + k <= n; ++i)
            visitar(MascaraDe(std::span<const int>(fonte).subspan(static_cast<std::size_t>(i), static_cast<std::size_t>(k))));
    };
}

// ---------------------------------------------------------------------------

TLinhasDeLog BComoSuperconjunto(const std::string& operando, const std::string& b) {
    const std::vector<int> notasB = LerSemRepeticoes(b);
    const int kb = static_cast<int>(notasB.size());
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    TLinhasDeLog linhas;
    if (kb == 0 || m >= kb) return linhas;
    const std::string_view chaveB = ChaveCompactaDe(MascaraDe(notasB));
    const TMascara mascaraA = MascaraDe(notasA);
    ListarBloco(Combinar(Ausentes(mascaraA), kb - m, mascaraA),
                [&](TMascara c) { return ChaveCompactaDe(c) == chaveB; }, kb, linhas);
    return linhas;
}

TLinhasDeLog BComoSubconjunto(const std::string& operando, const std::string& b) {
    const std::vector<int> notasB = LerSemRepeticoes(b);
    const int kb = static_cast<int>(notasB.size());
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    TLinhasDeLog linhas;
    if (kb == 0 || kb >= m) return linhas;
    const std::string_view chaveB = ChaveCompactaDe(MascaraDe(notasB));
    ListarBloco(Combinar(notasA, kb), [&](TMascara c) { return ChaveCompactaDe(c) == chaveB; }, kb, linhas);
    return linhas;
}

TLinhasDeLog BComoSubconjuntoDiscreto(const std::string& operando, const std::string& b) {
    // Repeated notes are kept here: a segment is a stretch of the entered
    // order, repetitions included.
    const std::vector<int> notasB = LerComRepeticoes(b);
    const int kb = static_cast<int>(notasB.size());
    const std::vector<int> notasA = LerComRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    TLinhasDeLog linhas;
    if (kb == 0 || m <= kb) return linhas;
    const std::string_view chaveB = ChaveCompactaDe(MascaraDe(notasB));
    ListarBloco(Segmentar(notasA, kb), [&](TMascara c) { return ChaveCompactaDe(c) == chaveB; }, kb, linhas);
    return linhas;
}

TLinhasDeLog SuperconjuntosDeN(const std::string& operando, const std::string& n) {
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    const TMascara mascaraA = MascaraDe(notasA);
    const std::vector<int> fonte = Ausentes(mascaraA);
    const TTamanhos tamanhos = TamanhosDeSuperconjuntos(n, m);
    TLinhasDeLog linhas;
    // No size above 12 has a candidate: stop there whatever was asked.
    for (int e = tamanhos.Primeiro; e <= tamanhos.Ultimo && e <= 12; ++e)
        ListarBloco(Combinar(fonte, e - m, mascaraA), Todos, e, linhas);
    return linhas;
}

TLinhasDeLog SubconjuntosDeN(const std::string& operando, const std::string& n) {
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    const TTamanhos tamanhos = TamanhosDeSubconjuntos(n, m);
    TLinhasDeLog linhas;
    for (int e = std::max(tamanhos.Primeiro, 1); e <= tamanhos.Ultimo && e <= m; ++e)
        ListarBloco(Combinar(notasA, e), Todos, e, linhas);
    return linhas;
}

TLinhasDeLog SubconjuntosDiscretosDeN(const std::string& operando, const std::string& n) {
    const std::vector<int> notasA = LerComRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    const TTamanhos tamanhos = TamanhosDeSubconjuntos(n, m);
    TLinhasDeLog linhas;
    // A segment is listed only when its e notes are e different pitch
    // classes, so no size above 12 can list anything.
    for (int e = std::max(tamanhos.Primeiro, 1); e <= tamanhos.Ultimo && e <= 12; ++e)
        ListarBloco(Segmentar(notasA, e), [e](TMascara c) { return Cardinalidade(c) == e; }, e, linhas);
    return linhas;
}
