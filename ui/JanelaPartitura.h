#pragma once
// The score window ("Partitura"): a score file read and cut into segments
// labelled by set class, shown as a time line (a piano roll with the
// segments as labelled bands above it and the measure numbers), a table of
// the segments and a bar chart of the classes found.  Clicking a segment
// hands its pitch classes to the main window, which enters them through the
// calculator's keys and shows the class card; "Tocar" sounds its notes on the
// built-in synthesizer.
//
// Reading and segmenting run on a thread of their own: a long file shows a
// busy bar and the window keeps answering.  The window computes nothing
// itself: the score layer (partitura/) does, here it is only drawn.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

#include "partitura/Analise.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;
class QThread;
class TDialogos;
class TJanelaCorpus;
class TSaidaSintetizador;
class TModeloDeSegmentos;

// The time line: measure numbers, the segments as bands, the piano roll.
class TLinhaDoTempo : public QWidget {
    Q_OBJECT
public:
    explicit TLinhaDoTempo(QWidget* pai = nullptr);
    void Definir(std::shared_ptr<const TPartitura> partitura, std::shared_ptr<const TAnalise> analise);
    void Selecionar(int segmento);
    // Where the segment's band is drawn (for the tests and for scrolling to it).
    QRect RetanguloDoSegmento(int segmento) const;
    double PixelsPorSeminima() const { return Escala; }
    // The note drawn at `p` (its index in the score's notes), or -1: what
    // the roll's tooltip tells about.
    int NotaEm(QPoint p) const;

signals:
    void SegmentoClicado(int segmento);

protected:
    bool event(QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    int X(std::int64_t t) const;
    int Y(int altura) const;
    int FaixasDeBandas() const;
    std::shared_ptr<const TPartitura> P;
    std::shared_ptr<const TAnalise> A;
    int Selecionado = -1;
    double Escala = 160;  // pixels per quarter note
    int AlturaMinima = 60, AlturaMaxima = 72;
};

// The summary as horizontal bars: one per class, as long as its segment count.
class TGraficoDeClasses : public QWidget {
    Q_OBJECT
public:
    explicit TGraficoDeClasses(QWidget* pai = nullptr);
    void Definir(std::shared_ptr<const TAnalise> analise);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::shared_ptr<const TAnalise> A;
};

class TJanelaPartitura : public QWidget {
    Q_OBJECT
public:
    explicit TJanelaPartitura(TDialogos& dialogos, QWidget* pai = nullptr);
    ~TJanelaPartitura() override;

    // Reads the file and segments it by the chosen segmentation, on a thread.
    void Abrir(const QString& arquivo);
    // The same score cut another way (also on a thread).
    void Segmentar(TSegmentacao segmentacao);
    TSegmentacao SegmentacaoEscolhida() const;
    bool Carregando() const;

    // Selects a segment (table, band), asks for its set and shows it.
    void SelecionarSegmento(int segmento);
    void TocarSegmento();
    // Shows why the synthesizer does not sound, or nothing when it does.
    void MostrarSilencio();
    // Through GravacaoSegura; false when cancelled or failed (failure shown).
    bool ExportarCsv();
    bool ExportarJson();
    // A folder of scores as a corpus, in a window of its own (made on first
    // use) whose files and segments open here.
    void AbrirPasta(const QString& pasta);
    TJanelaCorpus* Corpus() const { return JanelaDoCorpus.get(); }

    // What is shown (nullptr before the first file).
    const TPartitura* Partitura() const { return P.get(); }
    const TAnalise* Analise() const { return A.get(); }
    const QString& Arquivo() const { return NomeDoArquivo; }
    int Selecionado() const { return SegmentoAtual; }

    QLabel* txt_Arquivo;
    QComboBox* cb_Segmentacao;
    QSpinBox* sp_Janela;
    QPushButton* bt_Tocar;
    QLabel* txt_Silencio;  // why "Tocar" is not heard
    QPushButton* bt_Csv;
    QPushButton* bt_Json;
    QPushButton* bt_Pasta;
    QProgressBar* pb_Carga;
    QScrollArea* RolagemDoTempo;
    TLinhaDoTempo* LinhaDoTempo;
    QTableView* tb_Segmentos;
    TGraficoDeClasses* Grafico;

signals:
    // The pitch classes of the chosen segment, ascending.
    void ConjuntoPedido(const std::vector<int>& classes);
    // A reading or a segmentation ended (shown, or refused with a message).
    void Concluida();

private:
    struct TResultado;
    void Iniciar(const QString& arquivo, TSegmentacao segmentacao, std::shared_ptr<const TPartitura> partitura);
    void Receber(const std::shared_ptr<TResultado>& r, unsigned geracao);
    void SegmentacaoMudou();
    bool Exportar(bool csv);
    void AtualizarBotoes();

    TDialogos& Dialogos;
    TModeloDeSegmentos* Modelo;
    std::shared_ptr<const TPartitura> P;
    std::shared_ptr<const TAnalise> A;
    QString NomeDoArquivo;
    int SegmentoAtual = -1;
    unsigned Geracao = 0;  // only the latest work's result is shown
    std::vector<QPointer<QThread>> Trabalhos;
    std::vector<std::shared_ptr<std::atomic<bool>>> Cancelamentos;  // one per work still running
    std::unique_ptr<TSaidaSintetizador> Sintetizador;
    std::vector<int> Soando;
    std::unique_ptr<TJanelaCorpus> JanelaDoCorpus;
    int SegmentoPedido = -1;  // to select once the file asked for by the corpus is shown
};
