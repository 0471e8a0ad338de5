// Segmentation of a score and the labels of its segments.
#include "partitura/Analise.h"
#include "idiomas/Idiomas.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <map>

namespace {

using TAlturas = std::bitset<128>;

std::vector<int> NotasDe(const TAlturas& a) {
    std::vector<int> notas;
    for (int i = 0; i < 128; ++i)
        if (a[std::size_t(i)]) notas.push_back(i);
    return notas;
}

// Labels are asked for once per set: a score repeats its sets over and over.
class TRotulos {
public:
    void Rotular(TSegmento& s) {
        s.Conjunto = 0;
        for (const int n : s.Notas) s.Conjunto |= TMascara(1u << (n % 12));
        auto& r = feitos_[s.Conjunto];
        if (!r) {
            r.emplace();
            r->Nome = ClasseDe(s.Conjunto).Nome;
            r->Tipo = TipoDe(s.Conjunto);
            r->FormaPrima = FormaPrimaDe(s.Conjunto);
            r->NomesComuns = NomesComunsDe(s.Conjunto);
        }
        s.Nome = r->Nome;
        s.Tipo = r->Tipo;
        s.FormaPrima = r->FormaPrima;
        s.NomesComuns = r->NomesComuns;
    }

private:
    std::array<std::optional<TSegmento>, 4096> feitos_;
};

// Every span between two consecutive starts or ends; equal neighbours join.
std::vector<TSegmento> PorAcorde(const TPartitura& p) {
    std::vector<std::pair<std::int64_t, int>> eventos;  // time, +1 start / -1 end, by pitch
    eventos.reserve(p.Notas.size() * 2);
    std::vector<std::int64_t> instantes;
    instantes.reserve(p.Notas.size() * 2);
    for (const auto& n : p.Notas) {
        instantes.push_back(n.Inicio);
        instantes.push_back(n.Fim);
        eventos.push_back({n.Inicio, n.Altura + 1});
        eventos.push_back({n.Fim, -(n.Altura + 1)});
    }
    std::sort(instantes.begin(), instantes.end());
    instantes.erase(std::unique(instantes.begin(), instantes.end()), instantes.end());
    std::sort(eventos.begin(), eventos.end());
    std::array<int, 128> soando{};
    TAlturas atuais;
    std::vector<TSegmento> segmentos;
    TAlturas anteriores;
    std::size_t e = 0;
    for (std::size_t i = 0; i + 1 < instantes.size(); ++i) {
        for (; e < eventos.size() && eventos[e].first <= instantes[i]; ++e) {
            const int a = std::abs(eventos[e].second) - 1;
            soando[std::size_t(a)] += eventos[e].second > 0 ? 1 : -1;
            atuais[std::size_t(a)] = soando[std::size_t(a)] > 0;
        }
        if (atuais.none()) continue;
        if (!segmentos.empty() && segmentos.back().Fim == instantes[i] && atuais == anteriores) {
            segmentos.back().Fim = instantes[i + 1];
            continue;
        }
        TSegmento s;
        s.Inicio = instantes[i];
        s.Fim = instantes[i + 1];
        s.Compasso = p.CompassoEm(s.Inicio);
        s.Notas = NotasDe(atuais);
        segmentos.push_back(std::move(s));
        anteriores = atuais;
    }
    return segmentos;
}

// A note belongs to every measure it sounds in; the pitches of each measure
// are filled from merged runs of measures, so a note held over many bars
// costs one run, not one step per note and bar.
std::vector<TSegmento> PorCompasso(const TPartitura& p) {
    const std::size_t total = p.Compassos.size();
    auto fimDo = [&](std::size_t k) { return k + 1 < total ? p.Compassos[k + 1] : p.Fim; };
    std::array<std::vector<std::pair<std::size_t, std::size_t>>, 128> trechos;  // first and last measure index
    for (const auto& n : p.Notas) {
        const std::size_t primeiro = std::size_t(p.CompassoEm(n.Inicio) - 1);
        // The last measure whose start lies before the note's end.
        std::size_t ultimo = std::size_t(std::lower_bound(p.Compassos.begin(), p.Compassos.end(), n.Fim) -
                                         p.Compassos.begin());
        ultimo = ultimo == 0 ? 0 : ultimo - 1;
        trechos[std::size_t(n.Altura)].push_back({primeiro, std::max(primeiro, ultimo)});
    }
    std::vector<TAlturas> porCompasso(total);
    for (std::size_t a = 0; a < 128; ++a) {
        auto& t = trechos[a];
        std::sort(t.begin(), t.end());
        std::size_t seguinte = 0;  // measures before it are already filled for this pitch
        for (const auto& [de, ate] : t) {
            for (std::size_t k = std::max(de, seguinte); k <= ate && k < total; ++k) porCompasso[k].set(a);
            seguinte = std::max(seguinte, ate + 1);
        }
    }
    std::vector<TSegmento> segmentos;
    for (std::size_t k = 0; k < total; ++k) {
        if (porCompasso[k].none() || fimDo(k) <= p.Compassos[k]) continue;
        TSegmento s;
        s.Inicio = p.Compassos[k];
        s.Fim = fimDo(k);
        s.Compasso = int(k + 1);
        s.Notas = NotasDe(porCompasso[k]);
        segmentos.push_back(std::move(s));
    }
    return segmentos;
}

std::vector<TSegmento> PorJanela(const TPartitura& p, int tamanho) {
    std::vector<TSegmento> segmentos;
    const std::size_t n = std::size_t(std::max(1, tamanho));
    for (int parte = 0; parte < int(p.Partes.size()); ++parte) {
        // The notes are already by onset, then from low to high.
        std::vector<const TNotaDaPartitura*> notas;
        for (const auto& nota : p.Notas)
            if (nota.Parte == parte) notas.push_back(&nota);
        for (std::size_t i = 0; i + n <= notas.size(); ++i) {
            TSegmento s;
            s.Inicio = notas[i]->Inicio;
            s.Fim = notas[i]->Fim;
            s.Compasso = p.CompassoEm(s.Inicio);
            s.Parte = parte;
            TAlturas a;
            for (std::size_t j = i; j < i + n; ++j) {
                a.set(std::size_t(notas[j]->Altura));
                s.Fim = std::max(s.Fim, notas[j]->Fim);
            }
            s.Notas = NotasDe(a);
            segmentos.push_back(std::move(s));
        }
    }
    return segmentos;
}

}  // namespace

std::string TSegmentacao::Nome() const {
    switch (Modo) {
        case TModoDeSegmentacao::Acorde: return "acorde";
        case TModoDeSegmentacao::Compasso: return "compasso";
        case TModoDeSegmentacao::Janela: return "janela:" + std::to_string(Tamanho);
    }
    return {};
}

std::optional<TSegmentacao> LerSegmentacao(std::string_view texto, std::string& erro) {
    if (texto == "acorde") return TSegmentacao{TModoDeSegmentacao::Acorde, 0};
    if (texto == "compasso") return TSegmentacao{TModoDeSegmentacao::Compasso, 0};
    if (texto.starts_with("janela:")) {
        const std::string_view n = texto.substr(7);
        int v = 0;
        const auto [fim, e] = std::from_chars(n.data(), n.data() + n.size(), v);
        if (e == std::errc() && fim == n.data() + n.size() && v >= 1 && v <= kMaximoDaJanela)
            return TSegmentacao{TModoDeSegmentacao::Janela, v};
        erro = Formatar(Traduzir("tamanho de janela inválido: \"{1}\" (de 1 a {2} notas)"),
                        {n, std::to_string(kMaximoDaJanela)});
        return std::nullopt;
    }
    erro = Formatar(Traduzir("segmentação desconhecida \"{1}\" (acorde, compasso ou janela:N)"), {texto});
    return std::nullopt;
}

TAnalise AnalisarPartitura(const TPartitura& p, TSegmentacao segmentacao) {
    TAnalise a;
    a.Segmentacao = segmentacao;
    switch (segmentacao.Modo) {
        case TModoDeSegmentacao::Acorde: a.Segmentos = PorAcorde(p); break;
        case TModoDeSegmentacao::Compasso: a.Segmentos = PorCompasso(p); break;
        case TModoDeSegmentacao::Janela: a.Segmentos = PorJanela(p, segmentacao.Tamanho); break;
    }
    TRotulos rotulos;
    std::map<int, TResumoDeClasse> porClasse;  // by catalogue index
    for (auto& s : a.Segmentos) {
        rotulos.Rotular(s);
        auto& r = porClasse[IndiceDaClasse(s.Conjunto)];
        r.Nome = s.Nome;
        ++r.Segmentos;
        r.Duracao += s.Fim - s.Inicio;
    }
    for (auto& [indice, r] : porClasse) a.Resumo.push_back(std::move(r));
    std::stable_sort(a.Resumo.begin(), a.Resumo.end(), [](const TResumoDeClasse& x, const TResumoDeClasse& y) {
        return x.Segmentos != y.Segmentos ? x.Segmentos > y.Segmentos : x.Duracao > y.Duracao;
    });
    return a;
}
