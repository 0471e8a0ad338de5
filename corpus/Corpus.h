#pragma once
// A corpus of scores analysed file by file: each file read and cut into
// segments labelled by set class exactly as a single file is (partitura/),
// its result handed back in the walk's order, and the corpus's summary added
// up as the results come.
//
// The threads live here, never in the engine: a few workers read and analyse
// files while the calling thread walks the folders and takes the results in
// order.  At most a few results wait at any time, and only what a file adds
// to the summary (and the caller's own text for it) outlives the file's
// analysis, so the memory stays the same however many files there are.  The
// summary is added up on the calling thread in the walk's order: the same
// files give the same bytes with one worker or with many.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "corpus/Percurso.h"
#include "partitura/Analise.h"

// What one file adds to the summary of its corpus.
struct TClasseNoArquivo {
    int Indice = 0;          // in Catalogo()
    int Segmentos = 0;
    double Duracao = 0;      // in quarter notes
};

struct TResultadoDoArquivo {
    std::size_t Ordem = 0;   // from 0, in the walk's order
    std::string Arquivo;     // as TEntradaDoCorpus::Nome
    bool Lido = false;
    std::string Erro;        // the whole sentence naming the file, when !Lido
    TFormatoDePartitura Formato = TFormatoDePartitura::MusicXml;
    std::size_t Notas = 0;
    std::size_t Segmentos = 0;
    std::vector<TClasseNoArquivo> Classes;  // catalogue order
    std::string Saida;       // what TOpcoesDoCorpus::Formatar made of it
};

struct TFalhaDoCorpus {
    std::string Arquivo;
    std::string Erro;
};

struct TClasseNoCorpus {
    int Indice = 0;
    std::string Nome;                 // "4-Z29"
    std::int64_t Segmentos = 0;
    double Duracao = 0;               // in quarter notes
    std::int64_t Arquivos = 0;        // files it occurs in
    double Proporcao = 0;             // its share of the corpus's segments, 0..1
    double ProporcaoDaDuracao = 0;    // its share of the segments' summed duration, 0..1
};

// The summary of a corpus, added up one file at a time.
class TResumoDoCorpus {
public:
    TResumoDoCorpus();
    void Somar(const TResultadoDoArquivo& r);

    std::size_t Arquivos = 0;            // read and analysed
    std::vector<TFalhaDoCorpus> Falhas;  // in the walk's order
    std::int64_t Notas = 0;
    std::int64_t Segmentos = 0;
    double Duracao = 0;                  // of every segment, in quarter notes

    // The classes that occur: most segments first, then longest, then
    // catalogue order (as a single file's summary).
    std::vector<TClasseNoCorpus> Classes() const;
    // One class by its index in Catalogo() (zeros when it does not occur).
    TClasseNoCorpus Classe(int indice) const;

private:
    std::vector<TClasseNoCorpus> porIndice_;
};

struct TOpcoesDoCorpus {
    TSegmentacao Segmentacao;
    unsigned Tarefas = 1;  // workers; 1 analyses on the calling thread
    // The caller's text for each file read (its JSON line, its CSV rows),
    // made on the worker that analysed it, while the score and its analysis
    // are still there.  Must not touch shared state.  Empty: no text.
    std::function<std::string(const TPartitura&, const TAnalise&, std::string_view arquivo)> Formatar;
};

// Called on the calling thread for each file, in the walk's order, after the
// file was added to `resumo`.  Returning false stops the run (standard output
// was closed): the files still in flight are finished and dropped.
using TEntregarResultado = std::function<bool(const TResultadoDoArquivo& r, const TResumoDoCorpus& resumo)>;

// The number of workers to use when the user says nothing: one per core.
unsigned TarefasPadrao();

// Analyses every file the walk gives.  A file that cannot be read is a
// result with Lido false (and a failure in the summary); it never stops the run.
TResumoDoCorpus AnalisarCorpus(TPercursoDoCorpus& percurso, const TOpcoesDoCorpus& opcoes,
                               const TEntregarResultado& entregar);

// One file alone, as a worker does it.
TResultadoDoArquivo AnalisarArquivoDoCorpus(const TEntradaDoCorpus& entrada, const TOpcoesDoCorpus& opcoes);
