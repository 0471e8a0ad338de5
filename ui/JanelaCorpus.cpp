/*
 * Analyses every score under a folder on a worker thread and shows the result as a bar chart of
 * set classes, a table of files and, for a clicked class, a table of that class's segments across
 * the folder. Abrir and MostrarClasse both build a TTrabalho and hand it to Iniciar, which cancels
 * any earlier run, gives the new one fresh shared flag and counters and a new generation number,
 * and starts a QThread. A timer copies those counters into the progress bar while the thread runs.
 * When the thread finishes, its results are kept in corpus A or B, or in the segment table, but
 * only if no later request has started since. Redesenhar rebuilds the chart, the summary text and
 * the file table from A and B, and the export buttons write the chart, CSV or JSON through Gravar.
 */
#include "ui/JanelaCorpus.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "arquivos/GravacaoSegura.h"
#include "classes/Classes.h"
#include "corpus/Comparacao.h"
#include "corpus/RelatorioDoCorpus.h"
#include "partitura/Relatorio.h"
#include "ui/Dialogos.h"

namespace {

// Turns the driver's std::string values into QString, reading them as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The bar colours of the first corpus (A) and of the compared one (B).
const QColor kCorA(0x1f, 0x77, 0xb4), kCorB(0xd6, 0x27, 0x28);
// Pixels kept at the left for the class names: each name is drawn right-aligned in the first
// kMargemDosNomes - 10 pixels, and every bar starts at this x.
constexpr int kMargemDosNomes = 96;

}  // namespace

// ---------------------------------------------------------------------------
// The chart.

TGraficoDoCorpus::TGraficoDoCorpus(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("GraficoDoCorpus"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
}

// The minimum height grows with the number of rows so the enclosing scroll area scrolls instead of
// squeezing rows; the extra 8 is the 4-pixel top offset used by RetanguloDaBarra plus 4 below.
// updateGeometry makes the scroll area ask for the new size.
void TGraficoDoCorpus::Definir(std::vector<TBarraDoGrafico> barras, bool comparando, TMedidaDoGrafico medida) {
    Dados = std::move(barras);
    Comparando = comparando;
    Medida = medida;
    setMinimumHeight(int(Dados.size()) * AlturaDaLinha() + 8);
    updateGeometry();
    update();
}

// Even with no bars the hint stays at least 40 pixels high.
QSize TGraficoDoCorpus::sizeHint() const { return {420, std::max(40, int(Dados.size()) * AlturaDaLinha() + 8)}; }

// Row i begins 4 pixels down; mousePressEvent inverts this same formula, so the two must change
// together.
QRect TGraficoDoCorpus::RetanguloDaBarra(int i) const {
    return {0, 4 + i * AlturaDaLinha(), width(), AlturaDaLinha()};
}

void TGraficoDoCorpus::paintEvent(QPaintEvent*) {
    QPainter g(this);
    double maximo = 0;
    // Both corpora are scaled against the single largest A or B value, so their bars can be
    // compared by length.
    for (const auto& b : Dados) maximo = std::max({maximo, b.A, b.B});
    // With no bars or all-zero values nothing is drawn beyond the filled background, which also
    // keeps the division below from using a zero maximum.
    if (maximo <= 0) return;
    // The 80 pixels after the bars hold the value text (4 pixels of gap plus a 76-pixel box).
    // Example: a 600-pixel-wide chart gives 600 - 96 - 80 = 424, so a value at half the maximum
    // draws a 212-pixel bar.
    const int largura = std::max(20, width() - kMargemDosNomes - 80);
    auto barra = [&](int y, double v, const QColor& cor) {
        // A nonzero value never vanishes: even the smallest bar is one pixel long.
        const int l = std::max(1, int(largura * v / maximo));
        g.fillRect(QRect(kMargemDosNomes, y + 2, l, 11), cor);
        g.setPen(palette().color(QPalette::Text));
        g.drawText(QRect(kMargemDosNomes + l + 4, y, 76, 15), Qt::AlignLeft | Qt::AlignVCenter,
                   Q(ValorDoGrafico(v, Medida)));
    };
    for (std::size_t i = 0; i < Dados.size(); ++i) {
        const QRect r = RetanguloDaBarra(int(i));
        g.setPen(palette().color(QPalette::Text));
        g.drawText(QRect(4, r.y(), kMargemDosNomes - 10, 15), Qt::AlignRight | Qt::AlignVCenter, Q(Dados[i].Nome));
        barra(r.y(), Dados[i].A, kCorA);
        // In comparison the B bar sits 13 pixels under the A bar of the same row, inside that
        // row's height.
        if (Comparando) barra(r.y() + 13, Dados[i].B, kCorB);
    }
}

void TGraficoDoCorpus::mousePressEvent(QMouseEvent* evento) {
    // Row from the click height, the inverse of RetanguloDaBarra; rows whose Indice is negative do
    // not emit anything.
    const int i = (int(evento->position().y()) - 4) / AlturaDaLinha();
    if (i >= 0 && i < int(Dados.size()) && Dados[std::size_t(i)].Indice >= 0) emit ClasseClicada(Dados[std::size_t(i)].Indice);
}

// ---------------------------------------------------------------------------
// The window.

// One request to the driver, run on a thread: a corpus, or the segments of
// one class across it.
struct TJanelaCorpus::TTrabalho {
    // True when the result is to become corpus B, the one compared with A.
    bool Segundo = false;
    int Classe = -1;  // >= 0: list this class's segments
    QString Pasta;
    TSegmentacao Segmentacao;
    // Shared with the window so that Iniciar can still stop this run after it has moved on to a
    // new flag.
    std::shared_ptr<std::atomic<bool>> Cancelar;
    // Advanced by the thread and read by the window's timer for the progress bar; Total stays 0
    // until the first walk has counted the files.
    std::shared_ptr<std::atomic<std::size_t>> Feitos, Total;
    // The request's number; the finished handler drops results whose number is no longer the
    // window's current one.
    unsigned Geracao = 0;
    // Results.
    TCorpusAberto Corpus;
    // One segment of the listed class, parsed back from the per-file text the driver returns.
    struct TSegmentoListado {
        QString Arquivo;
        int Indice = 0, Compasso = 0;
        QString Inicio, Notas;
    };
    std::vector<TSegmentoListado> Segmentos;
};

// The shared flag and counters are created here so the progress timer can read them before any run
// has started.
TJanelaCorpus::TJanelaCorpus(TDialogos& dialogos, QWidget* pai)
    : QWidget(pai), Dialogos(dialogos), Cancelar(std::make_shared<std::atomic<bool>>(false)),
      Feitos(std::make_shared<std::atomic<std::size_t>>(0)), Total(std::make_shared<std::atomic<std::size_t>>(0)) {
    setObjectName(QStringLiteral("JanelaCorpus"));
    setWindowTitle(tr("Corpus"));
    resize(980, 680);

    txt_Corpus = new QLabel(tr("Nenhuma pasta"), this);
    txt_Corpus->setObjectName(QStringLiteral("txt_Corpus"));
    txt_Corpus->setWordWrap(true);
    bt_Pasta = new QPushButton(tr("Abrir &pasta ..."), this);
    bt_Pasta->setObjectName(QStringLiteral("bt_Pasta"));
    bt_Pasta->setToolTip(tr("analisar todas as partituras de uma pasta e das suas subpastas"));
    bt_Comparar = new QPushButton(tr("Co&mparar com ..."), this);
    bt_Comparar->setObjectName(QStringLiteral("bt_Comparar"));
    bt_Comparar->setToolTip(tr("uma segunda pasta, lado a lado com a primeira"));
    cb_Medida = new QComboBox(this);
    cb_Medida->setObjectName(QStringLiteral("cb_Medida"));
    cb_Medida->addItem(tr("Proporção dos segmentos"));
    cb_Medida->addItem(tr("Segmentos"));
    cb_Medida->addItem(tr("Duração (semínimas)"));
    sp_Topo = new QSpinBox(this);
    sp_Topo->setObjectName(QStringLiteral("sp_Topo"));
    sp_Topo->setRange(1, 224);
    sp_Topo->setValue(20);
    sp_Topo->setPrefix(tr("as primeiras "));
    sp_Topo->setToolTip(tr("quantas classes mostrar; as outras ficam numa barra só"));
    pb_Progresso = new QProgressBar(this);
    pb_Progresso->setObjectName(QStringLiteral("pb_Progresso"));
    pb_Progresso->setMaximumWidth(160);
    // Shows files done over files found.
    pb_Progresso->setFormat(QStringLiteral("%v/%m"));
    // Hidden when idle; its visibility is what Carregando reports as a run in progress.
    pb_Progresso->setVisible(false);
    bt_Png = new QPushButton(QStringLiteral("PNG ..."), this);
    bt_Png->setObjectName(QStringLiteral("bt_Png"));
    bt_Png->setToolTip(tr("exportar o gráfico como imagem PNG"));
    bt_Svg = new QPushButton(QStringLiteral("SVG ..."), this);
    bt_Svg->setObjectName(QStringLiteral("bt_Svg"));
    bt_Svg->setToolTip(tr("exportar o gráfico como imagem SVG"));
    bt_Csv = new QPushButton(QStringLiteral("CSV ..."), this);
    bt_Csv->setObjectName(QStringLiteral("bt_Csv"));
    bt_Csv->setToolTip(tr("exportar a tabela das classes em CSV"));
    bt_Json = new QPushButton(QStringLiteral("JSON ..."), this);
    bt_Json->setObjectName(QStringLiteral("bt_Json"));
    bt_Json->setToolTip(tr("exportar o resumo em JSON"));

    auto* barra = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{bt_Pasta, bt_Comparar, cb_Medida, sp_Topo}) barra->addWidget(w);
    barra->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{pb_Progresso, bt_Png, bt_Svg, bt_Csv, bt_Json}) barra->addWidget(w);

    Grafico = new TGraficoDoCorpus;
    auto* rolagem = new QScrollArea;
    rolagem->setWidget(Grafico);
    // The chart takes the viewport's width while its minimum height sets the scroll range.
    rolagem->setWidgetResizable(true);

    // Builds a read-only table that selects one whole row at a time.
    auto tabela = [](const char* nome, const QStringList& colunas) {
        auto* t = new QTableWidget(0, int(colunas.size()));
        t->setObjectName(QString::fromLatin1(nome));
        t->setHorizontalHeaderLabels(colunas);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->horizontalHeader()->setStretchLastSection(true);
        t->verticalHeader()->setDefaultSectionSize(20);
        return t;
    };
    tb_Arquivos = tabela("tb_Arquivos", {tr("Arquivo"), tr("Segmentos"), tr("Notas"), tr("Classes"), tr("Erro")});
    tb_Segmentos = tabela("tb_Segmentos", {tr("Arquivo"), tr("Compasso"), tr("Início"), tr("Notas")});

    auto* direita = new QSplitter(Qt::Vertical);
    direita->addWidget(tb_Arquivos);
    direita->addWidget(tb_Segmentos);
    auto* divisao = new QSplitter(Qt::Horizontal);
    divisao->addWidget(rolagem);
    divisao->addWidget(direita);
    divisao->setStretchFactor(0, 1);
    divisao->setStretchFactor(1, 1);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(txt_Corpus);
    leiaute->addLayout(barra);
    leiaute->addWidget(divisao, 1);

    Relogio = new QTimer(this);
    Relogio->setInterval(100);
    connect(Relogio, &QTimer::timeout, this, [this] {
        // Both counters are clamped to 1 << 30 so they fit the bar's int range; while Total is
        // still 0 the range stays 0..0 and the bar shows as busy.
        pb_Progresso->setMaximum(int(std::min<std::size_t>(*Total, 1u << 30)));
        pb_Progresso->setValue(int(std::min<std::size_t>(*Feitos, 1u << 30)));
    });
    connect(bt_Pasta, &QPushButton::clicked, this, [this] {
        if (const auto pasta = Dialogos.PastaParaAbrir(this)) Abrir(*pasta, false, Segmentacao);
    });
    connect(bt_Comparar, &QPushButton::clicked, this, [this] {
        if (const auto pasta = Dialogos.PastaParaAbrir(this)) Abrir(*pasta, true, Segmentacao);
    });
    // A new measure or top count redraws from the summaries already held, without analysing again.
    connect(cb_Medida, &QComboBox::currentIndexChanged, this, &TJanelaCorpus::Redesenhar);
    connect(sp_Topo, &QSpinBox::valueChanged, this, &TJanelaCorpus::Redesenhar);
    connect(Grafico, &TGraficoDoCorpus::ClasseClicada, this, &TJanelaCorpus::MostrarClasse);
    connect(tb_Arquivos, &QTableWidget::cellActivated, this, [this](int linha, int) {
        const auto* item = tb_Arquivos->item(linha, 0);
        // Activating a file row asks for that file with -1, meaning no particular segment.
        if (item) emit ArquivoPedido(item->data(Qt::UserRole).toString(), -1);
    });
    // A single click is forwarded as an activation, so one click is enough to open the file.
    connect(tb_Arquivos, &QTableWidget::cellClicked, tb_Arquivos, &QTableWidget::cellActivated);
    connect(tb_Segmentos, &QTableWidget::cellActivated, this, [this](int linha, int) {
        const auto* item = tb_Segmentos->item(linha, 0);
        // A segment row asks for its file and the segment index stored under UserRole + 1.
        if (item) emit ArquivoPedido(item->data(Qt::UserRole).toString(), item->data(Qt::UserRole + 1).toInt());
    });
    connect(tb_Segmentos, &QTableWidget::cellClicked, tb_Segmentos, &QTableWidget::cellActivated);
    connect(bt_Png, &QPushButton::clicked, this, &TJanelaCorpus::ExportarPng);
    connect(bt_Svg, &QPushButton::clicked, this, &TJanelaCorpus::ExportarSvg);
    connect(bt_Csv, &QPushButton::clicked, this, &TJanelaCorpus::ExportarCsv);
    connect(bt_Json, &QPushButton::clicked, this, &TJanelaCorpus::ExportarJson);
    // With no corpus yet, this leaves the exports and "compare" disabled.
    AtualizarBotoes();
}

TJanelaCorpus::~TJanelaCorpus() {
    // A run still going stops at its next file; its thread must not outlive
    // the window it reports to.
    *Cancelar = true;
    // Threads that already finished have deleted themselves, so their QPointer is null and is
    // skipped.
    for (auto& t : Trabalhos)
        if (t) t->wait();
}

bool TJanelaCorpus::Carregando() const { return pb_Progresso->isVisible(); }

// The segmentation is kept so later class listings split segments the same way. A second folder
// given as an empty path removes the comparison at once, without starting a thread.
void TJanelaCorpus::Abrir(const QString& pasta, bool segundo, TSegmentacao segmentacao) {
    Segmentacao = segmentacao;
    if (segundo && pasta.isEmpty()) {
        B = {};
        Redesenhar();
        return;
    }
    auto t = std::make_shared<TTrabalho>();
    t->Segundo = segundo;
    t->Pasta = pasta;
    Iniciar(t);
}

// Needs a loaded corpus A and an index inside the catalogue. It first sends the class's prime form
// to the calculator, then lists that class's segments across A's folder.
void TJanelaCorpus::MostrarClasse(int indice) {
    if (!A.Resumo || indice < 0 || indice >= int(Catalogo().size())) return;
    emit ConjuntoPedido(NotasDaMascara(Catalogo()[std::size_t(indice)].FormaPrima));
    auto t = std::make_shared<TTrabalho>();
    t->Classe = indice;
    t->Pasta = A.Pasta;
    Iniciar(t);
}

void TJanelaCorpus::Iniciar(const std::shared_ptr<TTrabalho>& t) {
    // Only the latest request is shown; an earlier one stops where it is.
    *Cancelar = true;
    Cancelar = std::make_shared<std::atomic<bool>>(false);
    Feitos = std::make_shared<std::atomic<std::size_t>>(0);
    Total = std::make_shared<std::atomic<std::size_t>>(0);
    t->Cancelar = Cancelar;
    t->Feitos = Feitos;
    t->Total = Total;
    t->Segmentacao = Segmentacao;
    t->Geracao = ++Geracao;
    // The folder is passed to the filesystem in the platform's file-name encoding.
    const std::filesystem::path raiz(QFile::encodeName(t->Pasta).toStdString());
    QThread* fio = QThread::create([t, raiz] {
        {
            TPercursoDoCorpus contagem({raiz});
            std::size_t n = 0;
            // A first walk only counts the files, so the progress bar can show a total; it stops
            // early on cancellation.
            for (TEntradaDoCorpus e; contagem.Proximo(e) && !*t->Cancelar;) ++n;
            *t->Total = n;
        }
        TOpcoesDoCorpus opcoes;
        opcoes.Segmentacao = t->Segmentacao;
        opcoes.Tarefas = TarefasPadrao();
        // For a class listing, each file's output is one line per segment of that class, holding
        // the segment's index, measure, start and notes separated by tabs. For example, segment 3
        // in measure 2 becomes "3\t2\t<start>\t<notes>\n".
        if (t->Classe >= 0) {
            // Each file's segments of the class, as "index measure start notes" lines.
            const int classe = t->Classe;
            opcoes.Formatar = [classe](const TPartitura& p, const TAnalise& a, std::string_view) {
                std::string linhas;
                for (std::size_t i = 0; i < a.Segmentos.size(); ++i) {
                    const TSegmento& s = a.Segmentos[i];
                    // Segments of any other class are skipped, so a file without the class yields
                    // empty text.
                    if (IndiceDaClasse(s.Conjunto) != classe) continue;
                    linhas += std::to_string(i) + '\t' + std::to_string(s.Compasso) + '\t' + SeminimasEmTexto(p, s.Inicio) +
                              '\t' + ListaEmTexto(s.Notas) + '\n';
                }
                return linhas;
            };
        }
        TPercursoDoCorpus percurso({raiz});
        auto resumo = std::make_shared<TResumoDoCorpus>(
            AnalisarCorpus(percurso, opcoes, [t](const TResultadoDoArquivo& r, const TResumoDoCorpus&) {
                ++*t->Feitos;
                const QString nome = QString::fromStdString(r.Arquivo);
                if (t->Classe >= 0) {
                    for (std::size_t de = 0; de < r.Saida.size();) {
                        const std::size_t fim = r.Saida.find('\n', de);
                        const QStringList campos = QString::fromStdString(r.Saida.substr(de, fim - de)).split(QLatin1Char('\t'));
                        de = fim + 1;
                        // Lines that do not split into exactly four fields are dropped.
                        if (campos.size() == 4)
                            t->Segmentos.push_back({nome, campos[0].toInt(), campos[1].toInt(), campos[2], campos[3]});
                    }
                } else {
                    t->Corpus.Arquivos.push_back(
                        {nome, r.Lido, r.Segmentos, r.Notas, r.Classes.size(), QString::fromStdString(r.Erro)});
                }
                return !*t->Cancelar;
            }));
        t->Corpus.Resumo = std::move(resumo);
        // The folder is filled in on the window's thread, only for a result that is kept.
        t->Corpus.Pasta = QString();
    });
    connect(fio, &QThread::finished, this, [this, t] {
        // Stale runs leave the progress bar, the tables and the corpora as the newest request has
        // them.
        if (t->Geracao != Geracao) return;  // a later request is on its way
        Relogio->stop();
        pb_Progresso->setVisible(false);
        if (t->Classe >= 0) {
            tb_Segmentos->setRowCount(0);
            // Clearing to zero rows first discards the previous listing's items before the new
            // rows are filled.
            tb_Segmentos->setRowCount(int(t->Segmentos.size()));
            for (int i = 0; i < int(t->Segmentos.size()); ++i) {
                const auto& s = t->Segmentos[std::size_t(i)];
                auto* arquivo = new QTableWidgetItem(QFileInfo(s.Arquivo).fileName());
                arquivo->setData(Qt::UserRole, s.Arquivo);
                arquivo->setData(Qt::UserRole + 1, s.Indice);
                arquivo->setToolTip(s.Arquivo);
                tb_Segmentos->setItem(i, 0, arquivo);
                tb_Segmentos->setItem(i, 1, new QTableWidgetItem(QString::number(s.Compasso)));
                tb_Segmentos->setItem(i, 2, new QTableWidgetItem(s.Inicio));
                tb_Segmentos->setItem(i, 3, new QTableWidgetItem(s.Notas));
            }
        } else {
            t->Corpus.Pasta = t->Pasta;
            (t->Segundo ? B : A) = std::move(t->Corpus);
            if (!t->Segundo) tb_Segmentos->setRowCount(0);
            Redesenhar();
        }
        AtualizarBotoes();
        emit Concluida();
    });
    // The thread deletes itself once done, which nulls its QPointer in Trabalhos; the next line
    // prunes those null entries.
    connect(fio, &QThread::finished, fio, &QObject::deleteLater);
    std::erase_if(Trabalhos, [](const QPointer<QThread>& q) { return q.isNull(); });
    Trabalhos.emplace_back(fio);
    // A 0..0 range shows the bar as busy until the timer receives a total.
    pb_Progresso->setRange(0, 0);
    pb_Progresso->setVisible(true);
    Relogio->start();
    AtualizarBotoes();
    fio->start();
}

void TJanelaCorpus::Redesenhar() {
    // The combo box's item order must match the order of the TMedidaDoGrafico values, since its
    // index is cast straight to that type.
    const auto medida = static_cast<TMedidaDoGrafico>(cb_Medida->currentIndex());
    const bool comparando = A.Resumo && B.Resumo;
    if (A.Resumo)
        Grafico->Definir(BarrasDoGrafico(*A.Resumo, comparando ? B.Resumo.get() : nullptr, medida, sp_Topo->value()),
                         comparando, medida);
    else
        Grafico->Definir({}, false, medida);
    // Only called with a corpus whose Resumo is set: A when it exists, and B only while comparing.
    auto linha = [](const TCorpusAberto& c) {
        return tr("%1: %2 arquivos lidos, %3 com falha; %4 segmentos, %5 classes")
            .arg(c.Pasta)
            .arg(c.Resumo->Arquivos)
            .arg(c.Resumo->Falhas.size())
            .arg(c.Resumo->Segmentos)
            .arg(c.Resumo->Classes().size());
    };
    QString texto = A.Resumo ? linha(A) : tr("Nenhuma pasta");
    if (comparando) {
        const TComparacaoDeCorpora c = CompararCorpora(*A.Resumo, *B.Resumo);
        texto = tr("A — %1\nB — %2").arg(texto, linha(B));
        // The distance line appears only when the comparison produced a value.
        if (c.DistanciaJensenShannon)
            texto += QLatin1Char('\n') + tr("Distância de Jensen–Shannon: %1").arg(*c.DistanciaJensenShannon, 0, 'f', 4);
    }
    txt_Corpus->setText(texto);
    // The window title follows corpus A's folder name; without A it keeps its last title.
    if (A.Resumo) setWindowTitle(tr("Corpus [%1]").arg(QFileInfo(A.Pasta).fileName()));

    // Only corpus A's files are listed. Files that could not be read keep their count cells empty
    // but still show their error.
    tb_Arquivos->setRowCount(0);
    tb_Arquivos->setRowCount(int(A.Arquivos.size()));
    for (int i = 0; i < int(A.Arquivos.size()); ++i) {
        const auto& f = A.Arquivos[std::size_t(i)];
        auto* nome = new QTableWidgetItem(QFileInfo(f.Nome).fileName());
        nome->setData(Qt::UserRole, f.Nome);
        nome->setToolTip(f.Nome);
        tb_Arquivos->setItem(i, 0, nome);
        if (f.Lido) {
            tb_Arquivos->setItem(i, 1, new QTableWidgetItem(QString::number(f.Segmentos)));
            tb_Arquivos->setItem(i, 2, new QTableWidgetItem(QString::number(f.Notas)));
            tb_Arquivos->setItem(i, 3, new QTableWidgetItem(QString::number(f.Classes)));
        }
        tb_Arquivos->setItem(i, 4, new QTableWidgetItem(f.Erro));
    }
}

void TJanelaCorpus::AtualizarBotoes() {
    // Exports need corpus A and no run in progress, while comparing needs only corpus A.
    const bool tem = A.Resumo && !Carregando();
    for (QPushButton* b : {bt_Png, bt_Svg, bt_Csv, bt_Json}) b->setEnabled(tem);
    bt_Comparar->setEnabled(bool(A.Resumo));
}

bool TJanelaCorpus::Gravar(const QString& titulo, const std::optional<QString>& nome, const std::string& bytes) {
    // No file name means the dialog was cancelled: false, with no message.
    if (!nome) return false;
    // On a write failure the error is shown in a dialog and false is returned.
    if (const TErroArquivo e = GravarComSeguranca(QFile::encodeName(*nome).toStdString(), bytes)) {
        Dialogos.Erro(this, titulo, Q(e.Mensagem()));
        return false;
    }
    return true;
}

bool TJanelaCorpus::ExportarPng() {
    if (!A.Resumo) return false;
    const auto nome = Dialogos.GraficoParaSalvar(this, QStringLiteral("png"));
    if (!nome) return false;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The PNG is the chart as it is currently drawn on screen, at its present size, encoded in
        // memory; the buffer closes at the end of the block before the bytes are written.
        Grafico->grab().save(&buffer, "PNG");
    }
    return Gravar(tr("Exportar PNG"), nome, bytes.toStdString());
}

bool TJanelaCorpus::ExportarSvg() {
    if (!A.Resumo) return false;
    const auto medida = static_cast<TMedidaDoGrafico>(cb_Medida->currentIndex());
    const bool comparando = bool(B.Resumo);
    return Gravar(tr("Exportar SVG"), Dialogos.GraficoParaSalvar(this, QStringLiteral("svg")),
                  GraficoEmSvg(Grafico->Barras(), comparando, medida, A.Pasta.toStdString(), B.Pasta.toStdString()));
}

bool TJanelaCorpus::ExportarCsv() {
    if (!A.Resumo) return false;
    const std::string texto =
        B.Resumo ? ComparacaoEmCsv(CompararCorpora(*A.Resumo, *B.Resumo)) : ResumoEmCsv(*A.Resumo);
    return Gravar(tr("Exportar CSV"), Dialogos.AnaliseParaSalvar(this, true, QString()), texto);
}

bool TJanelaCorpus::ExportarJson() {
    if (!A.Resumo) return false;
    // Same choice as the CSV: the comparison, with both folders, when B is loaded, otherwise A's
    // summary.
    const std::string texto = B.Resumo ? ComparacaoEmJson(*A.Resumo, A.Pasta.toStdString(), *B.Resumo, B.Pasta.toStdString(),
                                                          CompararCorpora(*A.Resumo, *B.Resumo))
                                       : ResumoEmJson(*A.Resumo);
    return Gravar(tr("Exportar JSON"), Dialogos.AnaliseParaSalvar(this, false, QString()), texto);
}
