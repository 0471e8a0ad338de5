// Segmentation of a score and the labels of its segments.
#include "partitura/Analise.h"
#include "core/Citacao.h"
#include "idiomas/Idiomas.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <map>
#include <tuple>

namespace {

using TAlturas = std::bitset<128>;
using TNotas = std::vector<TNotaDaPartitura>;

// Looked at every few thousand steps: often enough to stop at once, seldom
// enough to cost nothing.
class TCancelamento {
public:
    // A null signal is allowed: the counter is then never advanced and both checks keep answering
    // false.
    explicit TCancelamento(const std::atomic<bool>* sinal) : sinal_(sinal) {}
    bool operator()() {
        // The counter is bumped before the mask test, so the atomic is first read on the 4096th
        // call and then once every 4096 calls; in between, the value seen at the last read is
        // returned.
        if (!sinal_ || (++passos_ & 4095) != 0) return cancelado_;
        return cancelado_ = sinal_->load(std::memory_order_relaxed);
    }
    // Reads the signal directly, ignoring the counter, so a request made after the last periodic
    // read is still seen once segmentation has returned.
    bool Cancelado() const { return cancelado_ || (sinal_ && sinal_->load(std::memory_order_relaxed)); }

private:
    const std::atomic<bool>* sinal_;
    unsigned passos_ = 0;
    bool cancelado_ = false;
};

// A note that ends less than `tolerancia` before the next onset in its part
// (or the next bar line) is taken to last until it.
TNotas FecharFolgas(const TPartitura& p, std::int64_t tolerancia) {
    // The notes are copied, so the score itself is never changed; with no tolerance the copy comes
    // back as it is.
    TNotas notas = p.Notas;
    if (tolerancia <= 0) return notas;
    // Each part's onsets stay in ascending order because the notes arrive sorted by start;
    // lower_bound below relies on that. Notes whose part index is out of range are left untouched.
    std::vector<std::vector<std::int64_t>> inicios(p.Partes.size());
    for (const auto& n : notas)  // by start already
        if (n.Parte >= 0 && std::size_t(n.Parte) < inicios.size()) inicios[std::size_t(n.Parte)].push_back(n.Inicio);
    for (auto& n : notas) {
        if (n.Parte < 0 || std::size_t(n.Parte) >= inicios.size()) continue;
        // The next onset of the part, or the next bar line (the score's end
        // after the last): a note released just before the bar is held to it.
        const auto& v = inicios[std::size_t(n.Parte)];
        const auto i = std::lower_bound(v.begin(), v.end(), n.Fim);
        const auto b = std::lower_bound(p.Compassos.begin(), p.Compassos.end(), n.Fim);
        // When no bar line lies at or after the end, the target is the score's end, or the note's
        // own end if it runs past the score, which leaves it unchanged.
        std::int64_t alvo = b != p.Compassos.end() ? *b : std::max(p.Fim, n.Fim);
        if (i != v.end()) alvo = std::min(alvo, *i);
        // Example with tolerance 10: a note ending at 95 with the next onset at 100 is held to
        // 100, since the gap of 5 is under 10. A gap of exactly 10 is kept, and an onset equal to
        // the end changes nothing.
        if (alvo > n.Fim && alvo - n.Fim < tolerancia) n.Fim = alvo;
    }
    return notas;
}

std::vector<int> NotasDe(const TAlturas& a) {
    std::vector<int> notas;
    for (int i = 0; i < 128; ++i)
        if (a[std::size_t(i)]) notas.push_back(i);
    return notas;
}

// Labels are asked for once per set: a score repeats its sets over and over.
class TRotulos {
public:
    // Notes are folded into a 12-bit pitch-class mask, so 60, 64 and 67 set bits 0, 4 and 7;
    // octave doublings give the same mask and share one cached label.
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
    // One slot for each of the 4096 possible 12-bit masks, filled on a mask's first use.
    std::array<std::optional<TSegmento>, 4096> feitos_;
};

// Every span between two consecutive starts or ends; equal neighbours join.
std::vector<TSegmento> PorAcorde(const TPartitura& p, const TNotas& notas, std::int64_t tolerancia,
                                 TCancelamento& cancelado) {
    // The pitch is stored as pitch + 1 so that pitch 0 still carries the sign that tells a start
    // from an end.
    std::vector<std::pair<std::int64_t, int>> eventos;  // time, +1 start / -1 end, by pitch
    eventos.reserve(notas.size() * 2);
    std::vector<std::int64_t> instantes;
    instantes.reserve(notas.size() * 2);
    for (const auto& n : notas) {
        instantes.push_back(n.Inicio);
        instantes.push_back(n.Fim);
        eventos.push_back({n.Inicio, n.Altura + 1});
        eventos.push_back({n.Fim, -(n.Altura + 1)});
    }
    std::sort(instantes.begin(), instantes.end());
    // Sorted distinct times; each pair of neighbours bounds one span, so n distinct times give n -
    // 1 spans.
    instantes.erase(std::unique(instantes.begin(), instantes.end()), instantes.end());
    std::sort(eventos.begin(), eventos.end());
    std::array<int, 128> soando{};
    TAlturas atuais;
    std::vector<TSegmento> segmentos;
    TAlturas anteriores;
    std::size_t e = 0;
    for (std::size_t i = 0; i + 1 < instantes.size(); ++i) {
        if (cancelado()) return {};
        // All events up to the span's start are applied before it is judged. Counts rather than
        // flags are kept because the same pitch can sound in two notes at once; it stays on until
        // the last of them ends.
        for (; e < eventos.size() && eventos[e].first <= instantes[i]; ++e) {
            const int a = std::abs(eventos[e].second) - 1;
            soando[std::size_t(a)] += eventos[e].second > 0 ? 1 : -1;
            atuais[std::size_t(a)] = soando[std::size_t(a)] > 0;
        }
        // Silent spans give no segment, and the gap they leave stops the join below, so the same
        // chord after a rest starts a new segment.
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
    if (tolerancia <= 0) return segmentos;
    // A segment shorter than the tolerance goes into the one before it when
    // they touch, else into the one after; a silence shorter than it is no
    // gap.  Equal neighbours then join as above.
    std::vector<TSegmento> juntos;
    juntos.reserve(segmentos.size());
    for (auto& s : segmentos) {
        // A gap under the tolerance, including none at all, brings the two segments together: the
        // current one is absorbed, it absorbs the previous one, or the silence between them is
        // closed.
        if (!juntos.empty() && s.Inicio - juntos.back().Fim < tolerancia) {
            TSegmento& antes = juntos.back();
            // Example with tolerance 10: A [0,100) {60}, B [100,105) {62}, C [105,200) {60}. B is
            // short, so A grows to [0,105); C then touches A with equal notes, so A becomes
            // [0,200).
            if (s.Fim - s.Inicio < tolerancia || antes.Notas == s.Notas) {
                antes.Fim = s.Fim;
                continue;
            }
            // A short previous segment here was not absorbed when it was added, so it followed a
            // long gap or came first; the current segment takes over its start and bar.
            if (antes.Fim - antes.Inicio < tolerancia) {
                // Short, after a silence: it had nothing before it to go into.
                s.Inicio = antes.Inicio;
                s.Compasso = antes.Compasso;
                juntos.pop_back();
                if (!juntos.empty() && juntos.back().Fim == s.Inicio && juntos.back().Notas == s.Notas) {
                    juntos.back().Fim = s.Fim;
                    continue;
                }
            } else {
                // Both segments are long and differ, so only the short silence between them is
                // closed.
                antes.Fim = s.Inicio;
            }
        }
        juntos.push_back(std::move(s));
    }
    return juntos;
}

// A note belongs to every measure it sounds in; the pitches of each measure
// are filled from merged runs of measures, so a note held over many bars
// costs one run, not one step per note and bar.
std::vector<TSegmento> PorCompasso(const TPartitura& p, const TNotas& notas, TCancelamento& cancelado) {
    const std::size_t total = p.Compassos.size();
    // The end of measure k is the next bar line, or the score's end for the last measure.
    auto fimDo = [&](std::size_t k) { return k + 1 < total ? p.Compassos[k + 1] : p.Fim; };
    std::array<std::vector<std::pair<std::size_t, std::size_t>>, 128> trechos;  // first and last measure index
    for (const auto& n : notas) {
        // The bar number is taken as 1-based, matching Compasso = k + 1 below.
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
        // Runs are sorted by first measure and `seguinte` skips measures already set, so
        // overlapping runs never refill a measure for the same pitch.
        std::sort(t.begin(), t.end());
        std::size_t seguinte = 0;  // measures before it are already filled for this pitch
        for (const auto& [de, ate] : t) {
            for (std::size_t k = std::max(de, seguinte); k <= ate && k < total; ++k) porCompasso[k].set(a);
            seguinte = std::max(seguinte, ate + 1);
        }
    }
    std::vector<TSegmento> segmentos;
    for (std::size_t k = 0; k < total; ++k) {
        if (cancelado()) return {};
        // Measures without sound and measures of zero length are skipped.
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

std::vector<TSegmento> PorJanela(const TPartitura& p, const TNotas& todas, int tamanho, TCancelamento& cancelado) {
    std::vector<TSegmento> segmentos;
    // Sizes below 1 are treated as 1.
    const std::size_t n = std::size_t(std::max(1, tamanho));
    // Each part's notes in one pass over the score (they are already by
    // onset, then from low to high): many parts cost no more than one.
    std::vector<std::vector<const TNotaDaPartitura*>> porParte(p.Partes.size());
    for (const auto& nota : todas)
        if (nota.Parte >= 0 && std::size_t(nota.Parte) < porParte.size()) porParte[std::size_t(nota.Parte)].push_back(&nota);
    for (int parte = 0; parte < int(p.Partes.size()); ++parte) {
        const auto& notas = porParte[std::size_t(parte)];
        // Windows overlap, one for each starting note: 5 notes with size 3 give windows starting
        // at 0, 1 and 2, and a part with fewer notes than the size gives none.
        for (std::size_t i = 0; i + n <= notas.size(); ++i) {
            if (cancelado()) return {};
            TSegmento s;
            s.Inicio = notas[i]->Inicio;
            s.Fim = notas[i]->Fim;
            s.Compasso = p.CompassoEm(s.Inicio);
            s.Parte = parte;
            TAlturas a;
            for (std::size_t j = i; j < i + n; ++j) {
                a.set(std::size_t(notas[j]->Altura));
                // A window runs from its first note's onset to the latest end among its notes,
                // which need not be the last note's end.
                s.Fim = std::max(s.Fim, notas[j]->Fim);
            }
            s.Notas = NotasDe(a);
            segmentos.push_back(std::move(s));
        }
    }
    return segmentos;
}

}  // namespace

std::int64_t TFracaoDeSeminima::EmUnidades(std::int64_t resolucao) const {
    // A missing or nonpositive fraction means no tolerance at all.
    if (Denominador <= 0 || Numerador <= 0) return 0;
    // Numerador is at most 4 Denominador, both under 10^9: no product overflows.
    return resolucao / Denominador * Numerador + resolucao % Denominador * Numerador / Denominador;
}

std::string TFracaoDeSeminima::EmTexto() const {
    if (Denominador <= 0 || Numerador <= 0) return "0";
    // Six decimals at most ("1/3" is 0.333333), trailing zeros dropped.
    const std::int64_t milionesimos = (Numerador * 2000000 + Denominador) / (2 * Denominador);
    std::string fracao = std::to_string(std::int64_t(milionesimos % 1000000));
    // The fraction is padded back to six digits before trailing zeros are trimmed: 62500 becomes
    // "062500", then "0625", giving "0.0625".
    fracao.insert(0, 6 - fracao.size(), '0');
    while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
    return std::to_string(std::int64_t(milionesimos / 1000000)) + (fracao.empty() ? "" : "." + fracao);
}

std::optional<TFracaoDeSeminima> LerTolerancia(std::string_view texto, std::string& erro) {
    // Accepts only a non-empty run of digits below 10^9. The explicit '-' test rejects "-0", which
    // from_chars would otherwise read as zero.
    auto inteiro = [](std::string_view t, std::int64_t& v) {
        const auto [fim, e] = std::from_chars(t.data(), t.data() + t.size(), v);
        return e == std::errc() && fim == t.data() + t.size() && !t.empty() && t[0] != '-' && v < 1000000000;
    };
    TFracaoDeSeminima f{0, 1};
    bool valida = false;
    if (const auto barra = texto.find('/'); barra != std::string_view::npos) {
        // The "N/D" form, such as "1/16"; a zero denominator is rejected.
        valida = inteiro(texto.substr(0, barra), f.Numerador) && inteiro(texto.substr(barra + 1), f.Denominador) &&
                 f.Denominador > 0;
    } else {
        // A decimal with a point, at most six places.
        const auto ponto = texto.find('.');
        const std::string_view inteira = texto.substr(0, ponto);
        const std::string_view casas = ponto == std::string_view::npos ? std::string_view() : texto.substr(ponto + 1);
        std::int64_t a = 0, b = 0;
        // "0.0625" gives a = 0, b = 625 and Denominador 10^4; ".5" and "3." are accepted, "."
        // alone is not, and text without a point is read as a whole number over 1.
        valida = (inteira.empty() || inteiro(inteira, a)) && casas.size() <= 6 && (casas.empty() || inteiro(casas, b)) &&
                 !(inteira.empty() && casas.empty());
        if (valida) {
            f.Denominador = 1;
            for (std::size_t i = 0; i < casas.size(); ++i) f.Denominador *= 10;
            f.Numerador = a * f.Denominador + b;
        }
    }
    // Cross-multiplying compares against the maximum without dividing; zero is a valid tolerance.
    if (valida && f.Numerador <= kToleranciaMaximaEmSeminimas * f.Denominador) return f;
    erro = Formatar(Traduzir("tolerância inválida: {1} (semínimas de 0 a {2}, como 0.0625 ou 1/16)"),
                    {CitarValor(texto), std::to_string(kToleranciaMaximaEmSeminimas)});
    return std::nullopt;
}

std::optional<TPartitura> RecortarPartitura(const TPartitura& p, const TRecorte& recorte, std::string& erro) {
    const std::size_t total = p.Compassos.size();
    // Matches the printed measure number as text, returning the first match, or the last one when
    // `ultimo` is set.
    auto procurar = [&](const std::string& numero, std::size_t desde, bool ultimo) -> std::optional<std::size_t> {
        std::optional<std::size_t> achado;
        for (std::size_t k = desde; k < total; ++k)
            if (p.CompassoImpresso(int(k + 1)) == numero) {
                achado = k;
                if (!ultimo) break;
            }
        return achado;
    };
    std::size_t primeiro = 0, ultimo = total - 1;
    if (!recorte.De.empty()) {
        const auto k = procurar(recorte.De, 0, false);
        if (!k) {
            erro = Formatar(Traduzir("a partitura não tem o compasso {1}"), {CitarValor(recorte.De)});
            return std::nullopt;
        }
        primeiro = *k;
    }
    if (!recorte.Ate.empty()) {
        // A number printed twice (a measure split by a repeat) ends at its last piece.
        const auto k = procurar(recorte.Ate, 0, true);
        if (!k) {
            erro = Formatar(Traduzir("a partitura não tem o compasso {1}"), {CitarValor(recorte.Ate)});
            return std::nullopt;
        }
        if (*k < primeiro) {
            erro = Formatar(Traduzir("o compasso {1} vem antes do compasso {2}"), {CitarValor(recorte.Ate), CitarValor(recorte.De)});
            return std::nullopt;
        }
        ultimo = *k;
    }
    // With no parts requested every part is kept; otherwise only the listed ones are.
    std::vector<bool> escolhida(p.Partes.size(), recorte.Partes.empty());
    for (const auto& parte : recorte.Partes) {
        std::size_t indice = 0;
        const auto [fim, e] = std::from_chars(parte.data(), parte.data() + parte.size(), indice);
        std::optional<std::size_t> achada;
        // A part is first read as a 1-based index and only then matched by name, so "2" picks the
        // second part even when another part is named "2".
        if (e == std::errc() && fim == parte.data() + parte.size() && indice >= 1 && indice <= p.Partes.size())
            achada = indice - 1;
        for (std::size_t i = 0; !achada && i < p.Partes.size(); ++i)
            if (p.Partes[i] == parte) achada = i;
        if (!achada) {
            erro = Formatar(Traduzir("a partitura não tem a parte {1} (as partes vão de 1 a {2}, ou pelos seus nomes)"),
                            {CitarValor(parte), std::to_string(p.Partes.size())});
            return std::nullopt;
        }
        escolhida[*achada] = true;
    }
    const std::int64_t de = p.Compassos[primeiro];
    // The kept span is half-open: from the first chosen bar line to the bar line after the last
    // chosen measure, or to the score's end.
    const std::int64_t ate = ultimo + 1 < total ? p.Compassos[ultimo + 1] : p.Fim;
    TPartitura r = p;
    r.Notas.clear();
    for (const auto& n : p.Notas) {
        if (!escolhida[std::size_t(n.Parte)] || n.Fim <= de || n.Inicio >= ate) continue;
        // Notes overlapping the span are clipped to it and keep their pitch and part.
        r.Notas.push_back({std::max(n.Inicio, de), std::min(n.Fim, ate), n.Altura, n.Parte});
    }
    // Cut notes may now start together with others: the order is by start again.
    std::stable_sort(r.Notas.begin(), r.Notas.end(), [](const TNotaDaPartitura& a, const TNotaDaPartitura& b) {
        // Ties on start are broken by pitch, part and end, restoring the order the segmenters
        // expect.
        return std::tie(a.Inicio, a.Altura, a.Parte, a.Fim) < std::tie(b.Inicio, b.Altura, b.Parte, b.Fim);
    });
    return r;
}

std::string TSegmentacao::Nome() const {
    switch (Modo) {
        case TModoDeSegmentacao::Acorde: return "acorde";
        case TModoDeSegmentacao::Compasso: return "compasso";
        // Produces the same text LerSegmentacao accepts, such as "janela:4".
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
        // from_chars skips no spaces and takes no sign, so "janela: 3" and "janela:+3" are
        // rejected, as is any size outside 1 to kMaximoDaJanela.
        if (e == std::errc() && fim == n.data() + n.size() && v >= 1 && v <= kMaximoDaJanela)
            return TSegmentacao{TModoDeSegmentacao::Janela, v};
        erro = Formatar(Traduzir("tamanho de janela inválido: {1} (de 1 a {2} notas)"),
                        {CitarValor(n), std::to_string(kMaximoDaJanela)});
        return std::nullopt;
    }
    erro = Formatar(Traduzir("segmentação desconhecida {1} (acorde, compasso ou janela:N)"), {CitarValor(texto)});
    return std::nullopt;
}

TAnalise AnalisarPartitura(const TPartitura& p, TSegmentacao segmentacao, const std::atomic<bool>* cancelar) {
    TAnalise a;
    a.Segmentacao = segmentacao;
    TCancelamento cancelado(cancelar);
    const std::int64_t tolerancia = segmentacao.Tolerancia.EmUnidades(p.Resolucao);
    // The tolerance closes gaps in every mode, but only the chord mode also uses it to merge
    // segments.
    const TNotas notas = FecharFolgas(p, tolerancia);
    switch (segmentacao.Modo) {
        case TModoDeSegmentacao::Acorde: a.Segmentos = PorAcorde(p, notas, tolerancia, cancelado); break;
        case TModoDeSegmentacao::Compasso: a.Segmentos = PorCompasso(p, notas, cancelado); break;
        case TModoDeSegmentacao::Janela: a.Segmentos = PorJanela(p, notas, segmentacao.Tamanho, cancelado); break;
    }
    // A cancelled result keeps only its segmentation and the flag; any segments already made are
    // dropped.
    auto cancelada = [&] {
        TAnalise c;
        c.Segmentacao = segmentacao;
        c.Cancelada = true;
        return c;
    };
    if (cancelado.Cancelado()) return cancelada();
    TRotulos rotulos;
    std::map<int, TResumoDeClasse> porClasse;  // by catalogue index
    for (auto& s : a.Segmentos) {
        if (cancelado()) return cancelada();
        rotulos.Rotular(s);
        // The map groups segments by catalogue index and is walked in that order, so the stable
        // sort below keeps catalogue order for ties.
        auto& r = porClasse[IndiceDaClasse(s.Conjunto)];
        r.Nome = s.Nome;
        ++r.Segmentos;
        r.Duracao += s.Fim - s.Inicio;
    }
    for (auto& [indice, r] : porClasse) a.Resumo.push_back(std::move(r));
    std::stable_sort(a.Resumo.begin(), a.Resumo.end(), [](const TResumoDeClasse& x, const TResumoDeClasse& y) {
        // Classes with more segments come first, then those with the longer total duration.
        return x.Segmentos != y.Segmentos ? x.Segmentos > y.Segmentos : x.Duracao > y.Duracao;
    });
    return a;
}
