#pragma once
// The corpus window: every score of a folder (and, to compare, of a second
// one) analysed by the corpus driver (corpus/) on its worker threads, shown
// as a chart of the set classes (by share, segments or duration; the top N
// and the rest in one bar; two corpora side by side), the list of files with
// their own counts, and, for the class clicked in the chart, its card (in
// the main window) and every segment of it across the corpus.  A file or a
// segment clicked opens in the score window.  The window computes nothing:
// the driver does, here it is only drawn.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <atomic>
#include <memory>
#include <vector>

#include "corpus/Grafico.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QThread;
class QTimer;
class TDialogos;

// The bars of BarrasDoGrafico, drawn; a click on a class's bar selects it.
class TGraficoDoCorpus : public QWidget {
    Q_OBJECT
public:
    explicit TGraficoDoCorpus(QWidget* pai = nullptr);
    void Definir(std::vector<TBarraDoGrafico> barras, bool comparando, TMedidaDoGrafico medida);
    const std::vector<TBarraDoGrafico>& Barras() const { return Dados; }
    QRect RetanguloDaBarra(int i) const;
    QSize sizeHint() const override;

signals:
    void ClasseClicada(int indice);  // in Catalogo()

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    int AlturaDaLinha() const { return Comparando ? 30 : 18; }
    std::vector<TBarraDoGrafico> Dados;
    bool Comparando = false;
    TMedidaDoGrafico Medida = TMedidaDoGrafico::Proporcao;
};

class TJanelaCorpus : public QWidget {
    Q_OBJECT
public:
    explicit TJanelaCorpus(TDialogos& dialogos, QWidget* pai = nullptr);
    ~TJanelaCorpus() override;

    // Analyses the folder as corpus A (B, to compare; an empty name takes B
    // away), cut by `segmentacao`.
    void Abrir(const QString& pasta, bool segundo, TSegmentacao segmentacao);
    bool Carregando() const;
    // Lists the segments of a class across corpus A (on a thread).
    void MostrarClasse(int indice);

    bool ExportarPng();
    bool ExportarSvg();
    bool ExportarCsv();
    bool ExportarJson();

    const TResumoDoCorpus* Resumo(bool segundo = false) const { return (segundo ? B : A).Resumo.get(); }

    QLabel* txt_Corpus;
    QPushButton* bt_Pasta;
    QPushButton* bt_Comparar;
    QComboBox* cb_Medida;
    QSpinBox* sp_Topo;
    QProgressBar* pb_Progresso;
    QPushButton* bt_Png;
    QPushButton* bt_Svg;
    QPushButton* bt_Csv;
    QPushButton* bt_Json;
    TGraficoDoCorpus* Grafico;
    QTableWidget* tb_Arquivos;
    QTableWidget* tb_Segmentos;

signals:
    // A file to open in the score window, and the segment to select there (-1: none).
    void ArquivoPedido(const QString& arquivo, int segmento);
    // The prime form of the class clicked, for the main window's card.
    void ConjuntoPedido(const std::vector<int>& classes);
    // An analysis or a listing ended.
    void Concluida();

private:
    struct TArquivoListado {
        QString Nome;
        bool Lido = false;
        std::size_t Segmentos = 0, Notas = 0, Classes = 0;
        QString Erro;
    };
    struct TCorpusAberto {
        QString Pasta;
        std::shared_ptr<const TResumoDoCorpus> Resumo;
        std::vector<TArquivoListado> Arquivos;
    };
    struct TTrabalho;
    void Iniciar(const std::shared_ptr<TTrabalho>& t);
    void Redesenhar();
    void AtualizarBotoes();
    bool Gravar(const QString& titulo, const std::optional<QString>& nome, const std::string& bytes);

    TDialogos& Dialogos;
    TSegmentacao Segmentacao;
    TCorpusAberto A, B;
    unsigned Geracao = 0;
    std::vector<QPointer<QThread>> Trabalhos;
    std::shared_ptr<std::atomic<bool>> Cancelar;
    QTimer* Relogio;
    std::shared_ptr<std::atomic<std::size_t>> Feitos, Total;
};
