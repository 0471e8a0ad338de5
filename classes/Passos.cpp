// The prime form worked by hand, as a student writes it out: the notes in
// order, every rotation with its span, the tie-break, the same for the
// inversion, the choice between the two, and what Forte's and Rahn's rules
// would have chosen.  The results shown are the core's own (FN, FP); the
// working is there to explain them, and the tests hold the two together.
#include <algorithm>
#include <numeric>

#include "classes/Classes.h"
#include "classes/Internos.h"

namespace {

std::string Preencher(std::string texto, std::size_t largura) {
    if (texto.size() < largura) texto.append(largura - texto.size(), ' ');
    return texto;
}

int Soma(const std::vector<int>& notas) { return std::accumulate(notas.begin(), notas.end(), 0); }

// The working of a normal order under the calculator's rule: rotations and
// spans, then the tie-break among the shortest.  Returns the chosen ordering
// (the first of the winners, which are transpositions of each other when
// there are several).
std::vector<int> TrabalharOrdemNormal(TMascara m, std::vector<std::string>& linhas,
                                      const std::vector<int>* escolhaDoNucleo) {
    const std::vector<TRotacao> rotacoes = Rotacoes(m);
    std::size_t largura = 0;
    for (const auto& r : rotacoes) largura = std::max(largura, EscreverNotas(r.Notas).size());
    linhas.push_back("   Cada rotação e o seu âmbito (distância da primeira à última nota):");
    int menor = 12;
    for (const auto& r : rotacoes) {
        linhas.push_back("     " + Preencher(EscreverNotas(r.Notas), largura) + "   âmbito " +
                         std::to_string(r.Distancias.back()));
        menor = std::min(menor, r.Distancias.back());
    }
    std::vector<const TRotacao*> candidatas;
    for (const auto& r : rotacoes)
        if (r.Distancias.back() == menor) candidatas.push_back(&r);
    if (candidatas.size() == 1) {
        linhas.push_back("   O menor âmbito, " + std::to_string(menor) + ", está numa só rotação.");
        return candidatas.front()->Notas;
    }
    linhas.push_back("   O menor âmbito, " + std::to_string(menor) + ", está em " + std::to_string(candidatas.size()) +
                     " rotações.");
    const std::size_t n = rotacoes.front().Notas.size();
    std::vector<int> melhor;
    std::vector<const TRotacao*> vencedoras;
    if (n > 2) {
        linhas.push_back("   Desempate: vence a menor distância da primeira nota à penúltima; se empatar, à");
        linhas.push_back("   antepenúltima, e assim por diante:");
    }
    for (const TRotacao* r : candidatas) {
        const std::vector<int> chave = ChaveDeEmpacotamento(r->Distancias, TConvencao::Rahn);
        if (n > 2)
            linhas.push_back("     " + Preencher(EscreverNotas(r->Notas), largura) + "   distâncias " +
                             EscreverNotas(std::vector<int>(chave.begin() + 1, chave.end())));
        if (vencedoras.empty() || chave < melhor) {
            melhor = chave;
            vencedoras = {r};
        } else if (chave == melhor) {
            vencedoras.push_back(r);
        }
    }
    if (vencedoras.size() == 1) return vencedoras.front()->Notas;
    // A full tie: the set maps onto itself under some transposition, and the
    // tied orderings are the same shape starting on different notes.
    const std::vector<int>& escolhida = escolhaDoNucleo ? *escolhaDoNucleo : vencedoras.front()->Notas;
    linhas.push_back("   Empate completo: as " + std::to_string(vencedoras.size()) +
                     " rotações têm os mesmos intervalos (simetria por transposição);");
    linhas.push_back("   qualquer uma serve" +
                     std::string(escolhaDoNucleo ? ", e o programa fica com " : "; tomamos ") + EscreverNotas(escolhida) +
                     ".");
    return escolhida;
}

std::string DescreverRegra(TConvencao c) {
    return c == TConvencao::Forte ? "Forte (da primeira à segunda nota, depois à terceira…)"
                                  : "Rahn (da primeira à penúltima nota, depois à antepenúltima…)";
}

}  // namespace

std::vector<std::string> PassosDaFormaPrima(std::span<const int> notasDadas) {
    std::vector<std::string> linhas;
    std::vector<int> dadas(notasDadas.begin(), notasDadas.end());
    const TMascara m = MascaraDe(dadas);
    const std::vector<int> notas = NotasDaMascara(m);
    const TClasse& classe = ClasseDe(m);
    const std::vector<int> formaPrima = FormaPrimaDe(m);

    linhas.push_back("Forma prima de " + (dadas.empty() ? std::string("um conjunto vazio") : EscreverNotas(dadas)) +
                     ", passo a passo");
    linhas.emplace_back();
    if (notas.size() <= 1) {
        linhas.push_back(notas.empty() ? "O conjunto vazio não tem notas: a forma prima é vazia."
                                       : "Uma só nota (" + EscreverNotas(notas) +
                                             "): transposta para 0, a forma prima é 0.");
        linhas.emplace_back();
        linhas.push_back("Classe: " + classe.Nome);
        return linhas;
    }

    linhas.push_back("1. Notas distintas, em ordem crescente: " + EscreverNotas(notas));
    linhas.emplace_back();

    linhas.push_back("2. Ordem normal do conjunto.");
    const std::vector<int> normalDoNucleo = FormaNormalDe(m);
    const std::vector<int> normal = TrabalharOrdemNormal(m, linhas, &normalDoNucleo);
    const std::vector<int> propria = TranspostaParaZero(normal);
    linhas.push_back("   Ordem normal: " + EscreverNotas(normal));
    linhas.push_back("   Transposta para começar em 0: " + EscreverNotas(propria) + "  (soma das notas " +
                     std::to_string(Soma(propria)) + ")");
    linhas.emplace_back();

    const TMascara inversao = InverterMascara(m, 0);
    std::vector<int> invertidas;
    for (const int n : notas) invertidas.push_back((12 - n) % 12);
    linhas.push_back("3. Inversão (cada nota x vira 12 - x, com 12 = 0): " + EscreverNotas(invertidas) +
                     "; em ordem crescente: " + EscreverNotas(NotasDaMascara(inversao)));
    const std::vector<int> normalInv = TrabalharOrdemNormal(inversao, linhas, nullptr);
    const std::vector<int> inversa = TranspostaParaZero(normalInv);
    linhas.push_back("   Ordem normal da inversão: " + EscreverNotas(normalInv));
    linhas.push_back("   Transposta para começar em 0: " + EscreverNotas(inversa) + "  (soma das notas " +
                     std::to_string(Soma(inversa)) + ")");
    linhas.emplace_back();

    linhas.push_back("4. Escolha entre as duas pela regra do programa: a de menor soma das notas; se as somas");
    linhas.push_back("   empatam, a de menor primeiro intervalo; se tudo empata, a da inversão.");
    if (propria == inversa) {
        linhas.push_back("   As duas são a mesma: o conjunto é simétrico por inversão.");
    } else {
        const int sp = Soma(propria), si = Soma(inversa);
        std::string motivo;
        if (sp != si)
            motivo = "soma " + std::to_string(std::min(sp, si)) + " contra " + std::to_string(std::max(sp, si));
        else
            motivo = "as somas empatam em " + std::to_string(sp) + "; primeiro intervalo " +
                     std::to_string(std::min(propria[1], inversa[1])) + " contra " +
                     std::to_string(std::max(propria[1], inversa[1]));
        const bool ficaInversa = si < sp || (si == sp && inversa[1] <= propria[1]);
        linhas.push_back("   " + EscreverNotas(propria) + " ou " + EscreverNotas(inversa) + ": fica " +
                         (ficaInversa ? "a da inversão" : "a do conjunto") + " (" + motivo + ").");
    }
    linhas.push_back("   Forma prima: " + EscreverNotas(formaPrima));
    linhas.emplace_back();

    linhas.push_back("5. Outras convenções (o mesmo menor âmbito, outro desempate):");
    for (const TConvencao c : {TConvencao::Forte, TConvencao::Rahn}) {
        const std::vector<int> outra = FormaPrimaDe(m, c);
        linhas.push_back("   " + DescreverRegra(c) + ": " + EscreverNotas(outra) +
                         (outra == formaPrima ? ", a mesma" : ", outra forma"));
    }
    linhas.emplace_back();

    std::string fim = "6. Classe: " + classe.Nome;
    const std::string tipo = TipoDe(m);
    if (tipo == "A")
        fim += ", tipo A (o conjunto é uma transposição da forma prima de Forte)";
    else if (tipo == "B")
        fim += ", tipo B (o conjunto é uma transposição da inversão da forma prima de Forte)";
    else
        fim += " (simétrica por inversão: sem tipos A e B)";
    linhas.push_back(fim);
    const std::vector<std::string> comuns = NomesComunsDe(m);
    if (!comuns.empty()) {
        std::string nomes;
        for (const auto& n : comuns) nomes += (nomes.empty() ? "" : ", ") + n;
        linhas.push_back("   Nome comum: " + nomes);
    }
    return linhas;
}
