#include "corpus/Corpus.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "classes/Classes.h"
#include "idiomas/Idiomas.h"
#include "partitura/ArquivoDePartitura.h"

TResumoDoCorpus::TResumoDoCorpus() {
    const auto catalogo = Catalogo();
    porIndice_.resize(catalogo.size());
    for (std::size_t i = 0; i < catalogo.size(); ++i) {
        porIndice_[i].Indice = int(i);
        porIndice_[i].Nome = catalogo[i].Nome;
    }
}

void TResumoDoCorpus::Somar(const TResultadoDoArquivo& r) {
    if (!r.Lido) {
        Falhas.push_back({r.Arquivo, r.Erro});
        return;
    }
    ++Arquivos;
    Notas += std::int64_t(r.Notas);
    Segmentos += std::int64_t(r.Segmentos);
    for (const auto& c : r.Classes) {
        auto& t = porIndice_[std::size_t(c.Indice)];
        t.Segmentos += c.Segmentos;
        t.Duracao += c.Duracao;
        ++t.Arquivos;
        Duracao += c.Duracao;
    }
}

TClasseNoCorpus TResumoDoCorpus::Classe(int indice) const {
    TClasseNoCorpus c = porIndice_.at(std::size_t(indice));
    c.Proporcao = Segmentos > 0 ? double(c.Segmentos) / double(Segmentos) : 0.0;
    c.ProporcaoDaDuracao = Duracao > 0 ? c.Duracao / Duracao : 0.0;
    return c;
}

std::vector<TClasseNoCorpus> TResumoDoCorpus::Classes() const {
    std::vector<TClasseNoCorpus> r;
    for (const auto& c : porIndice_)
        if (c.Segmentos > 0) r.push_back(Classe(c.Indice));
    std::stable_sort(r.begin(), r.end(), [](const TClasseNoCorpus& x, const TClasseNoCorpus& y) {
        return x.Segmentos != y.Segmentos ? x.Segmentos > y.Segmentos : x.Duracao > y.Duracao;
    });
    return r;
}

unsigned TarefasPadrao() { return std::max(1u, std::thread::hardware_concurrency()); }

TResultadoDoArquivo AnalisarArquivoDoCorpus(const TEntradaDoCorpus& entrada, const TOpcoesDoCorpus& opcoes) {
    TResultadoDoArquivo r;
    r.Arquivo = entrada.Nome;
    if (!entrada.Erro.empty()) {
        r.Erro = entrada.Erro;
        return r;
    }
    try {
        const TPartituraAberta aberta = AbrirPartitura(entrada.Caminho);
        if (!aberta.Valida) {
            r.Erro = aberta.Mensagem;
            return r;
        }
        const TPartitura& p = aberta.Partitura;
        const TAnalise analise = AnalisarPartitura(p, opcoes.Segmentacao);
        r.Lido = true;
        r.Formato = p.Formato;
        r.Notas = p.Notas.size();
        r.Segmentos = analise.Segmentos.size();
        std::vector<std::pair<int, std::int64_t>> porIndice(Catalogo().size());  // segments, summed length
        for (const auto& s : analise.Segmentos) {
            auto& c = porIndice[std::size_t(IndiceDaClasse(s.Conjunto))];
            ++c.first;
            c.second += s.Fim - s.Inicio;
        }
        for (std::size_t i = 0; i < porIndice.size(); ++i)
            if (porIndice[i].first > 0)
                r.Classes.push_back({int(i), porIndice[i].first, p.EmSeminimas(porIndice[i].second)});
        if (opcoes.Formatar) r.Saida = opcoes.Formatar(p, analise, r.Arquivo);
    } catch (const std::bad_alloc&) {
        // One huge file must not end the run of a whole corpus.
        r = {};
        r.Arquivo = entrada.Nome;
        r.Erro = Formatar(Traduzir("Não foi possível analisar a partitura {1}: não há memória suficiente."),
                          {entrada.Nome});
    }
    return r;
}

namespace {

// The workers' shared state: files to do in walk order, results done, by order.
class TOficina {
public:
    explicit TOficina(const TOpcoesDoCorpus& opcoes) : opcoes_(opcoes) {}

    void Trabalhar() {
        for (;;) {
            std::pair<std::size_t, TEntradaDoCorpus> tarefa;
            {
                std::unique_lock trava(m_);
                haTarefa_.wait(trava, [&] { return fechada_ || !fila_.empty(); });
                if (fila_.empty()) return;
                tarefa = std::move(fila_.front());
                fila_.pop_front();
            }
            TResultadoDoArquivo r = AnalisarArquivoDoCorpus(tarefa.second, opcoes_);
            r.Ordem = tarefa.first;
            {
                std::lock_guard trava(m_);
                prontos_.push_back(std::move(r));
            }
            haResultado_.notify_one();
        }
    }

    void Dar(std::size_t ordem, TEntradaDoCorpus entrada) {
        {
            std::lock_guard trava(m_);
            fila_.emplace_back(ordem, std::move(entrada));
        }
        haTarefa_.notify_one();
    }

    // Waits for the result of `ordem`.
    TResultadoDoArquivo Esperar(std::size_t ordem) {
        std::unique_lock trava(m_);
        for (;;) {
            const auto it = std::find_if(prontos_.begin(), prontos_.end(),
                                         [&](const TResultadoDoArquivo& r) { return r.Ordem == ordem; });
            if (it != prontos_.end()) {
                TResultadoDoArquivo r = std::move(*it);
                prontos_.erase(it);
                return r;
            }
            haResultado_.wait(trava);
        }
    }

    void Fechar() {
        {
            std::lock_guard trava(m_);
            fechada_ = true;
            fila_.clear();
        }
        haTarefa_.notify_all();
    }

private:
    const TOpcoesDoCorpus& opcoes_;
    std::mutex m_;
    std::condition_variable haTarefa_, haResultado_;
    std::deque<std::pair<std::size_t, TEntradaDoCorpus>> fila_;
    std::vector<TResultadoDoArquivo> prontos_;  // a few: the window below bounds them
    bool fechada_ = false;
};

}  // namespace

// Each file's analysis takes a few hundred kilobytes and gives them back.
// By default glibc returns them to the system at every file and asks for them
// again at the next, a page fault every 4 KB: two thirds of a corpus run's
// time went there.  Keeping up to 32 MB of freed memory for the next file
// keeps the peak the same (the largest file's, not the sum of the files).
static void GuardarMemoriaEntreArquivos() {
#if defined(__GLIBC__)
    static std::once_flag feito;
    std::call_once(feito, [] {
        mallopt(M_MMAP_THRESHOLD, 4 << 20);
        mallopt(M_TRIM_THRESHOLD, 32 << 20);
        mallopt(M_TOP_PAD, 1 << 20);
    });
#endif
}

TResumoDoCorpus AnalisarCorpus(TPercursoDoCorpus& percurso, const TOpcoesDoCorpus& opcoes,
                               const TEntregarResultado& entregar) {
    GuardarMemoriaEntreArquivos();
    TResumoDoCorpus resumo;
    TEntradaDoCorpus entrada;
    if (opcoes.Tarefas <= 1) {
        for (std::size_t ordem = 0; percurso.Proximo(entrada); ++ordem) {
            TResultadoDoArquivo r = AnalisarArquivoDoCorpus(entrada, opcoes);
            r.Ordem = ordem;
            resumo.Somar(r);
            if (entregar && !entregar(r, resumo)) break;
        }
        return resumo;
    }
    // Enough files in flight to keep every worker busy while the next one in
    // order is still being analysed, and few enough that their results
    // (a whole file's JSON, at most) stay small.
    const std::size_t janela = std::size_t(opcoes.Tarefas) * 4;
    TOficina oficina(opcoes);
    std::vector<std::jthread> trabalhadores;
    for (unsigned i = 0; i < opcoes.Tarefas; ++i) trabalhadores.emplace_back([&] { oficina.Trabalhar(); });
    std::size_t dadas = 0, entregues = 0;
    bool fimDoPercurso = false;
    for (;;) {
        while (!fimDoPercurso && dadas - entregues < janela) {
            if (percurso.Proximo(entrada)) oficina.Dar(dadas++, std::move(entrada));
            else fimDoPercurso = true;
        }
        if (entregues == dadas) break;
        TResultadoDoArquivo r = oficina.Esperar(entregues++);
        resumo.Somar(r);
        if (entregar && !entregar(r, resumo)) break;
    }
    oficina.Fechar();
    return resumo;  // the workers finish what they hold and are joined here
}
