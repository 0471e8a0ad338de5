// The prime form worked by hand, as a student writes it out: the notes in
// order, every rotation with its span, the tie-break, the same for the
// inversion, the choice between the two, and what Forte's and Rahn's rules
// would have chosen.  The results shown are the core's own (FN, FP); the
// working is there to explain them, and the tests hold the two together.
#include <algorithm>
#include <numeric>

#include "classes/Classes.h"
#include "classes/Internos.h"
#include "idiomas/Idiomas.h"

namespace {

// Pads on the right so the notes of each rotation line up before their span. The width is counted
// in bytes, and text already as wide or wider is returned unchanged.
std::string Preencher(std::string texto, std::size_t largura) {
    if (texto.size() < largura) texto.append(largura - texto.size(), ' ');
    return texto;
}

// Overloads so that note values (int) and counts (size_t) both turn into text without casts at the
// call sites.
std::string N(int n) { return std::to_string(n); }
std::string N(std::size_t n) { return std::to_string(n); }

int Soma(const std::vector<int>& notas) { return std::accumulate(notas.begin(), notas.end(), 0); }

// The working of a normal order under the calculator's rule: rotations and
// spans, then the tie-break among the shortest.  Returns the chosen ordering
// (the first of the winners, which are transpositions of each other when
// there are several).
std::vector<int> TrabalharOrdemNormal(TMascara m, std::vector<std::string>& linhas,
                                      const std::vector<int>* escolhaDoNucleo) {
    // The widest written rotation sets one column width for both the span listing and the
    // tie-break listing. Each rotation's span is the last of its distances.
    const std::vector<TRotacao> rotacoes = Rotacoes(m);
    std::size_t largura = 0;
    for (const auto& r : rotacoes) largura = std::max(largura, EscreverNotas(r.Notas).size());
    linhas.push_back(std::string(Traduzir("   Cada rotação e o seu âmbito (distância da primeira à última nota):")));
    // Starts at 12 and ends as the smallest span over all rotations.
    int menor = 12;
    for (const auto& r : rotacoes) {
        linhas.push_back("     " + Preencher(EscreverNotas(r.Notas), largura) +
                         Formatar(Traduzir("   âmbito {1}"), {N(r.Distancias.back())}));
        menor = std::min(menor, r.Distancias.back());
    }
    // Pointers into rotacoes, which outlives every use of them in this call.
    std::vector<const TRotacao*> candidatas;
    for (const auto& r : rotacoes)
        if (r.Distancias.back() == menor) candidatas.push_back(&r);
    // A single shortest rotation ends the working with no tie-break shown.
    if (candidatas.size() == 1) {
        linhas.push_back(Formatar(Traduzir("   O menor âmbito, {1}, está numa só rotação."), {N(menor)}));
        return candidatas.front()->Notas;
    }
    linhas.push_back(Formatar(Traduzir("   O menor âmbito, {1}, está em {2} rotações."), {N(menor), N(candidatas.size())}));
    const std::size_t n = rotacoes.front().Notas.size();
    std::vector<int> melhor;
    std::vector<const TRotacao*> vencedoras;
    // The tie-break rule and each rotation's distances are printed only for three or more notes.
    // With two notes, tied rotations (0 6 and 6 0, both of span 6) are compared without any
    // listing.
    if (n > 2) {
        linhas.push_back(std::string(Traduzir("   Desempate: vence a menor distância da primeira nota à penúltima; se empatar, à")));
        linhas.push_back(std::string(Traduzir("   antepenúltima, e assim por diante:")));
    }
    for (const TRotacao* r : candidatas) {
        // The key is always built under the Rahn convention, the rule this working explains; its
        // first element is dropped when shown.
        const std::vector<int> chave = ChaveDeEmpacotamento(r->Distancias, TConvencao::Rahn);
        if (n > 2)
            linhas.push_back("     " + Preencher(EscreverNotas(r->Notas), largura) +
                             Formatar(Traduzir("   distâncias {1}"),
                                      {EscreverNotas(std::vector<int>(chave.begin() + 1, chave.end()))}));
        // std::vector's operator< compares keys element by element. A strictly smaller key
        // restarts the winners, and an equal key joins them in rotation order, so
        // vencedoras.front() is the first winner.
        if (vencedoras.empty() || chave < melhor) {
            melhor = chave;
            vencedoras = {r};
        } else if (chave == melhor) {
            vencedoras.push_back(r);
        }
    }
    // With one winner the working ends after its distances line.
    if (vencedoras.size() == 1) return vencedoras.front()->Notas;
    // A full tie: the set maps onto itself under some transposition, and the
    // tied orderings are the same shape starting on different notes.
    const std::vector<int>& escolhida = escolhaDoNucleo ? *escolhaDoNucleo : vencedoras.front()->Notas;
    // For example, 11 2 5 8 has four rotations of span 9 with equal keys, so all four tie. The
    // core's own choice is used when it was passed, so the printed order matches FormaNormalDe.
    // For the inversion none is passed, and the first winner is taken.
    linhas.push_back(Formatar(Traduzir("   Empate completo: as {1} rotações têm os mesmos intervalos (simetria por transposição);"),
                              {N(vencedoras.size())}));
    linhas.push_back(Formatar(escolhaDoNucleo ? Traduzir("   qualquer uma serve, e o programa fica com {1}.")
                                              : Traduzir("   qualquer uma serve; tomamos {1}."),
                              {EscreverNotas(escolhida)}));
    return escolhida;
}

// Any convention other than TConvencao::Forte gets the Rahn description.
std::string DescreverRegra(TConvencao c) {
    return c == TConvencao::Forte ? std::string(Traduzir("Forte (da primeira à segunda nota, depois à terceira…)"))
                                  : std::string(Traduzir("Rahn (da primeira à penúltima nota, depois à antepenúltima…)"));
}

}  // namespace

// The notes go through a mask, so from step 1 on duplicates and order are gone; the heading still
// shows them as given. Every result printed (normal order, prime form, class) is the core's own,
// and the working only explains it.
std::vector<std::string> PassosDaFormaPrima(std::span<const int> notasDadas) {
    std::vector<std::string> linhas;
    std::vector<int> dadas(notasDadas.begin(), notasDadas.end());
    const TMascara m = MascaraDe(dadas);
    const std::vector<int> notas = NotasDaMascara(m);
    const TClasse& classe = ClasseDe(m);
    const std::vector<int> formaPrima = FormaPrimaDe(m);

    linhas.push_back(Formatar(Traduzir("Forma prima de {1}, passo a passo"),
                              {dadas.empty() ? std::string(Traduzir("um conjunto vazio")) : EscreverNotas(dadas)}));
    linhas.emplace_back();
    // An empty set or one note (5 5 counts as one) has no rotations to compare, so the working
    // stops at the class. This also guarantees the two notes that propria[1] and inversa[1] read
    // further down.
    if (notas.size() <= 1) {
        linhas.push_back(notas.empty() ? std::string(Traduzir("O conjunto vazio não tem notas: a forma prima é vazia."))
                                       : Formatar(Traduzir("Uma só nota ({1}): transposta para 0, a forma prima é 0."),
                                                  {EscreverNotas(notas)}));
        linhas.emplace_back();
        linhas.push_back(Formatar(Traduzir("Classe: {1}"), {classe.Nome}));
        return linhas;
    }

    linhas.push_back(Formatar(Traduzir("1. Notas distintas, em ordem crescente: {1}"), {EscreverNotas(notas)}));
    linhas.emplace_back();

    linhas.push_back(std::string(Traduzir("2. Ordem normal do conjunto.")));
    // The core's normal order is handed in so that a full tie ends on the ordering the core itself
    // chose.
    const std::vector<int> normalDoNucleo = FormaNormalDe(m);
    const std::vector<int> normal = TrabalharOrdemNormal(m, linhas, &normalDoNucleo);
    const std::vector<int> propria = TranspostaParaZero(normal);
    linhas.push_back(Formatar(Traduzir("   Ordem normal: {1}"), {EscreverNotas(normal)}));
    linhas.push_back(Formatar(Traduzir("   Transposta para começar em 0: {1}  (soma das notas {2})"),
                              {EscreverNotas(propria), N(Soma(propria))}));
    linhas.emplace_back();

    const TMascara inversao = InverterMascara(m, 0);
    std::vector<int> invertidas;
    // The inversion is written out by hand for display; % 12 keeps 0 as 0 rather than 12, so 0 4 7
    // becomes 0 8 5, in order 0 5 8.
    for (const int n : notas) invertidas.push_back((12 - n) % 12);
    linhas.push_back(Formatar(Traduzir("3. Inversão (cada nota x vira 12 - x, com 12 = 0): {1}; em ordem crescente: {2}"),
                              {EscreverNotas(invertidas), EscreverNotas(NotasDaMascara(inversao))}));
    // No core choice is passed for the inversion, so a full tie there takes the first winner.
    const std::vector<int> normalInv = TrabalharOrdemNormal(inversao, linhas, nullptr);
    const std::vector<int> inversa = TranspostaParaZero(normalInv);
    linhas.push_back(Formatar(Traduzir("   Ordem normal da inversão: {1}"), {EscreverNotas(normalInv)}));
    linhas.push_back(Formatar(Traduzir("   Transposta para começar em 0: {1}  (soma das notas {2})"),
                              {EscreverNotas(inversa), N(Soma(inversa))}));
    linhas.emplace_back();

    linhas.push_back(std::string(Traduzir("4. Escolha entre as duas pela regra do programa: a de menor soma das notas; se as somas")));
    linhas.push_back(std::string(Traduzir("   empatam, a de menor primeiro intervalo; se tudo empata, a da inversão.")));
    // Equal zero-based forms mean the set maps onto its own inversion, and there is nothing to
    // choose.
    if (propria == inversa) {
        linhas.push_back(std::string(Traduzir("   As duas são a mesma: o conjunto é simétrico por inversão.")));
    } else {
        const int sp = Soma(propria), si = Soma(inversa);
        std::string motivo;
        // motivo states the comparison that decided: the two sums when they differ, otherwise the
        // second notes, which are the first intervals because both forms start on 0.
        if (sp != si)
            motivo = Formatar(Traduzir("soma {1} contra {2}"), {N(std::min(sp, si)), N(std::max(sp, si))});
        else
            motivo = Formatar(Traduzir("as somas empatam em {1}; primeiro intervalo {2} contra {3}"),
                              {N(sp), N(std::min(propria[1], inversa[1])), N(std::max(propria[1], inversa[1]))});
        // Follows the rule stated in the text: the inversion wins with a smaller sum, or with an
        // equal sum and a first interval no larger. For 0 4 7 (sum 11) against 0 3 7 (sum 10), the
        // inversion wins.
        const bool ficaInversa = si < sp || (si == sp && inversa[1] <= propria[1]);
        linhas.push_back(Formatar(ficaInversa ? Traduzir("   {1} ou {2}: fica a da inversão ({3}).")
                                              : Traduzir("   {1} ou {2}: fica a do conjunto ({3})."),
                                  {EscreverNotas(propria), EscreverNotas(inversa), motivo}));
    }
    linhas.push_back(Formatar(Traduzir("   Forma prima: {1}"), {EscreverNotas(formaPrima)}));
    linhas.emplace_back();

    linhas.push_back(std::string(Traduzir("5. Outras convenções (o mesmo menor âmbito, outro desempate):")));
    // Each convention's prime form comes from the core and is compared with the program's form.
    for (const TConvencao c : {TConvencao::Forte, TConvencao::Rahn}) {
        const std::vector<int> outra = FormaPrimaDe(m, c);
        linhas.push_back(Formatar(outra == formaPrima ? Traduzir("   {1}: {2}, a mesma") : Traduzir("   {1}: {2}, outra forma"),
                                  {DescreverRegra(c), EscreverNotas(outra)}));
    }
    linhas.emplace_back();

    // Any value of TipoDe other than "A" or "B" is reported as a class that is symmetric under
    // inversion.
    const std::string tipo = TipoDe(m);
    linhas.push_back(Formatar(tipo == "A"   ? Traduzir("6. Classe: {1}, tipo A (o conjunto é uma transposição da forma prima de Forte)")
                              : tipo == "B" ? Traduzir("6. Classe: {1}, tipo B (o conjunto é uma transposição da inversão da forma prima de Forte)")
                                            : Traduzir("6. Classe: {1} (simétrica por inversão: sem tipos A e B)"),
                              {classe.Nome}));
    // Names in the current language, joined by commas; the line is left out when the set has none.
    const std::vector<std::string> comuns = NomesComunsDe(m);
    if (!comuns.empty()) {
        std::string nomes;
        for (const auto& n : comuns) nomes += (nomes.empty() ? "" : ", ") + n;
        linhas.push_back(Formatar(Traduzir("   Nome comum: {1}"), {nomes}));
    }
    return linhas;
}
