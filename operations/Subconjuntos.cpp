// Subsets and supersets grouped by set class.  Every listing enumerates
// candidate sets, evaluates each one's class key (its prime form and name)
// and form (its normal form), gathers the forms under their keys, and writes
// one block per cardinality: one line per class, sorted by key, with the
// forms in the order they were first found.
#include <algorithm>

#include "Avaliacao.h"
#include "ColecaoNotas.h"
#include "Operacoes.h"

namespace {

constexpr std::size_t kTamanhoDaChave = 30;
// Lines of a block are wrapped before they reach this many columns.
constexpr std::size_t kColunas = 78;

// A candidate's class key and form.
struct TAvaliacao {
    const std::string& Chave;  // compact prime form with its name: 012(3-1)
    const std::string& Forma;  // compact normal form: A014
};

TAvaliacao Avaliar(TMascara mascara) { return {ChaveCompactaDe(mascara), FormaCompactaDe(mascara)}; }

// The notes of ConjuntoAtual in their order; releases them.
std::vector<int> NotasDoConjunto() {
    std::vector<int> notas;
    const int n = ConjuntoAtual.Tamanho();
    notas.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) notas.push_back(ConjuntoAtual.Nota(i));
    ConjuntoAtual.Liberar();
    return notas;
}

// Reads a text as the listings read a set: its distinct pitch classes, first
// occurrences in entry order.
std::vector<int> LerSemRepeticoes(const std::string& texto) {
    LerConjunto(texto);
    if (ConjuntoAtual.Tamanho() != 0) ConjuntoAtual.ExcluirRepeticoes(2);
    return NotasDoConjunto();
}

// Reads a text keeping its notes in entry order (only adjacent equal tokens
// merged), as the segment listings need them.
std::vector<int> LerComRepeticoes(const std::string& texto) {
    LerConjunto(texto);
    return NotasDoConjunto();
}

// The pitch classes absent from the set, ascending.
std::vector<int> Ausentes(TMascara mascara) {
    std::vector<int> ausentes;
    for (int p = 0; p < 12; ++p)
        if (!(mascara & (1u << p))) ausentes.push_back(p);
    return ausentes;
}

// The sizes listed for a parameter n: the letter "u", 0, or an n outside the
// useful range all mean "every size from primeiro to ultimo".
struct TTamanhos {
    int Primeiro;
    int Ultimo;
};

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

void InserirForma(TArvoreClasses& arvore, const std::string& chave, const std::string& forma) {
    auto [lugar, novo] = arvore.try_emplace(chave.substr(0, kTamanhoDaChave), forma);
    if (novo) return;
    // Every form of one class has the same length and none holds a "|", so
    // finding the form in the joined text means it is already listed.
    std::string& formas = lugar->second;
    if (formas.find(forma) == std::string::npos) {
        formas += '|';
        formas += forma;
    }
}

void EscreverClasses(TArvoreClasses& arvore, int k) {
    // k is a cardinality; beyond the aggregate it only widens the margins,
    // and a bound keeps a stray value from building lines of any length.
    k = std::clamp(k, 0, 127);
    const std::size_t passo = static_cast<std::size_t>(k) + 2;
    for (const auto& [chave, formas] : arvore) {
        std::string linha;
        std::size_t largura;
        const std::size_t parentese = chave.find('(');
        if (!chave.empty() && chave.back() == ')' && parentese != std::string::npos) {
            linha = "  [" + chave.substr(0, parentese) + "] " + chave.substr(parentese) + ": ";
            largura = static_cast<std::size_t>(k) + 16;
        } else {
            linha = "  [" + chave + "]: ";
            largura = static_cast<std::size_t>(k) + 8;
        }
        if (linha.size() < largura) linha.append(largura - linha.size(), ' ');

        std::size_t inicio = 0;
        while (true) {
            const std::size_t barra = formas.find('|', inicio);
            const bool ultima = barra == std::string::npos;
            const std::string forma = formas.substr(inicio, ultima ? std::string::npos : barra - inicio);
            if (linha.size() + passo >= kColunas) {
                EscreverLinha(linha, 0);
                linha.assign(largura, ' ');
            }
            linha += "[" + forma + "]";
            if (ultima) break;
            linha += ' ';
            inicio = barra + 1;
        }
        EscreverLinha(linha, 0);
    }
    arvore.clear();
}

void Combinar(const std::vector<int>& fonte, int k, const VisitanteNotas& visitar) {
    const int n = static_cast<int>(fonte.size());
    if (k <= 0 || k > n) return;
    // Positions i1 < ... < ik, advanced in lexicographic order.
    std::vector<int> posicoes(static_cast<std::size_t>(k));
    for (int d = 0; d < k; ++d) posicoes[static_cast<std::size_t>(d)] = d;
    std::vector<int> escolhidas(static_cast<std::size_t>(k));
    while (true) {
        for (int d = 0; d < k; ++d)
            escolhidas[static_cast<std::size_t>(d)] = fonte[static_cast<std::size_t>(posicoes[static_cast<std::size_t>(d)])];
        visitar(escolhidas);
        int d = k - 1;
        while (d >= 0 && posicoes[static_cast<std::size_t>(d)] == n - k + d) --d;
        if (d < 0) return;
        ++posicoes[static_cast<std::size_t>(d)];
        for (int e = d + 1; e < k; ++e)
            posicoes[static_cast<std::size_t>(e)] = posicoes[static_cast<std::size_t>(e - 1)] + 1;
    }
}

void Segmentar(const std::vector<int>& fonte, int k, const VisitanteNotas& visitar) {
    const int n = static_cast<int>(fonte.size());
    if (k <= 0 || k > n) return;
    std::vector<int> segmento(static_cast<std::size_t>(k));
    for (int i = 0; i + k <= n; ++i) {
        std::copy(fonte.begin() + i, fonte.begin() + i + k, segmento.begin());
        visitar(segmento);
    }
}

// ---------------------------------------------------------------------------

namespace {

// The class key of a set given as a note text, read as the listings read b.
std::string ChaveDe(const std::vector<int>& notas) { return ChaveCompactaDe(MascaraDe(notas)); }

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

}  // namespace

void BComoSuperconjunto(const std::string& operando, const std::string& b) {
    const std::vector<int> notasB = LerSemRepeticoes(b);
    const int kb = static_cast<int>(notasB.size());
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    if (kb == 0 || m >= kb) return;
    const std::string chaveB = ChaveDe(notasB);
    const TMascara mascaraA = MascaraDe(notasA);

    TArvoreClasses arvore;
    Combinar(Ausentes(mascaraA), kb - m, [&](const std::vector<int>& escolhidas) {
        const TAvaliacao a = Avaliar(static_cast<TMascara>(mascaraA | MascaraDe(escolhidas)));
        if (a.Chave == chaveB) InserirForma(arvore, a.Chave, a.Forma);
    });
    EscreverClasses(arvore, kb);
}

void BComoSubconjunto(const std::string& operando, const std::string& b) {
    const std::vector<int> notasB = LerSemRepeticoes(b);
    const int kb = static_cast<int>(notasB.size());
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    if (kb == 0 || kb >= m) return;
    const std::string chaveB = ChaveDe(notasB);

    TArvoreClasses arvore;
    Combinar(notasA, kb, [&](const std::vector<int>& escolhidas) {
        const TAvaliacao a = Avaliar(MascaraDe(escolhidas));
        if (a.Chave == chaveB) InserirForma(arvore, a.Chave, a.Forma);
    });
    EscreverClasses(arvore, kb);
}

void BComoSubconjuntoDiscreto(const std::string& operando, const std::string& b) {
    // Repeated notes are kept here: a segment is a stretch of the entered
    // order, repetitions included.
    const std::vector<int> notasB = LerComRepeticoes(b);
    const int kb = static_cast<int>(notasB.size());
    const std::vector<int> notasA = LerComRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    if (kb == 0 || m <= kb) return;
    const std::string chaveB = ChaveDe(notasB);

    TArvoreClasses arvore;
    Segmentar(notasA, kb, [&](const std::vector<int>& segmento) {
        const TAvaliacao a = Avaliar(MascaraDe(segmento));
        if (a.Chave == chaveB) InserirForma(arvore, a.Chave, a.Forma);
    });
    EscreverClasses(arvore, kb);
}

void SuperconjuntosDeN(const std::string& operando, const std::string& n) {
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    const TMascara mascaraA = MascaraDe(notasA);
    const std::vector<int> fonte = Ausentes(mascaraA);
    const TTamanhos tamanhos = TamanhosDeSuperconjuntos(n, m);
    // No size above 12 has a candidate: stop there whatever was asked.
    for (int e = tamanhos.Primeiro; e <= tamanhos.Ultimo && e <= 12; ++e) {
        TArvoreClasses arvore;
        Combinar(fonte, e - m, [&](const std::vector<int>& escolhidas) {
            const TAvaliacao a = Avaliar(static_cast<TMascara>(mascaraA | MascaraDe(escolhidas)));
            InserirForma(arvore, a.Chave, a.Forma);
        });
        EscreverClasses(arvore, e);
    }
}

void SubconjuntosDeN(const std::string& operando, const std::string& n) {
    const std::vector<int> notasA = LerSemRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    const TTamanhos tamanhos = TamanhosDeSubconjuntos(n, m);
    for (int e = std::max(tamanhos.Primeiro, 1); e <= tamanhos.Ultimo && e <= m; ++e) {
        TArvoreClasses arvore;
        Combinar(notasA, e, [&](const std::vector<int>& escolhidas) {
            const TAvaliacao a = Avaliar(MascaraDe(escolhidas));
            InserirForma(arvore, a.Chave, a.Forma);
        });
        EscreverClasses(arvore, e);
    }
}

void SubconjuntosDiscretosDeN(const std::string& operando, const std::string& n) {
    const std::vector<int> notasA = LerComRepeticoes(operando);
    const int m = static_cast<int>(notasA.size());
    const TTamanhos tamanhos = TamanhosDeSubconjuntos(n, m);
    // A segment is listed only when its e notes are e different pitch
    // classes, so no size above 12 can list anything.
    for (int e = std::max(tamanhos.Primeiro, 1); e <= tamanhos.Ultimo && e <= 12; ++e) {
        TArvoreClasses arvore;
        Segmentar(notasA, e, [&](const std::vector<int>& segmento) {
            const TAvaliacao a = Avaliar(MascaraDe(segmento));
            if (a.Forma.size() == static_cast<std::size_t>(e)) InserirForma(arvore, a.Chave, a.Forma);
        });
        EscreverClasses(arvore, e);
    }
}
