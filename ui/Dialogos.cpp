/*
 * Wraps Qt's file, print and message dialogs for the windows, each answering with an optional
 * name, a boolean or a TResposta. The open and save dialogs of logs go through PerguntarArquivo,
 * which gives Qt's dialog a proxy model showing size and kind in Portuguese and widens its detail
 * view; the score, analysis, folder and picture dialogs use Qt's static helpers. Save dialogs add
 * the filter's suffix only when the typed name has none.
 */
#include "ui/Dialogos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QTreeView>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

QString TamanhoEmPortugues(qint64 bytes) {
    // Sizes below 1024 stay in bytes; larger ones are divided by 1024 per unit, with one decimal
    // below 10: 1536 gives 1.5 KB and 5,000,000 gives 4.8 MB (about 4.77), written with the
    // locale's decimal sign.
    if (bytes < 1024) return QStringLiteral("%1 B").arg(bytes);
    const char* unidades[] = {"KB", "MB", "GB", "TB"};
    double v = static_cast<double>(bytes) / 1024;
    int u = 0;
    // The unit stops at TB, so a larger size shows as thousands of TB.
    while (v >= 1024 && u < 3) {
        v /= 1024;
        ++u;
    }
    return QStringLiteral("%1 %2").arg(QLocale().toString(v, 'f', v < 10 ? 1 : 0), QLatin1String(unidades[u]));
}

// The file system model as the dialog shows it, with the size and kind
// columns in Portuguese.
class TModeloEmPortugues : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override {
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only the displayed text of column 1 (size) and column 2 (kind) is replaced; every other
        // role and column passes through.
        if (papel != Qt::DisplayRole || !arquivos || (indice.column() != 1 && indice.column() != 2))
            return QIdentityProxyModel::data(indice, papel);
        // fileInfo takes an index of the file system model, hence the mapping back.
        const QModelIndex fonte = mapToSource(indice);
        const QFileInfo info = arquivos->fileInfo(fonte);
        if (indice.column() == 1) return info.isDir() ? QString() : TamanhoEmPortugues(info.size());
        if (info.isDir()) return TDialogosQt::tr("Pasta");
        // A folder has no size; a file's kind names its suffix, as "Arquivo txt", or is just
        // "Arquivo" without one.
        return info.suffix().isEmpty() ? TDialogosQt::tr("Arquivo") : TDialogosQt::tr("Arquivo %1").arg(info.suffix());
    }
};

std::optional<QString> PerguntarArquivo(QWidget* pai, const QString& titulo, const QString& filtro, QFileDialog::AcceptMode modo) {
    QFileDialog dialogo(pai, titulo, QString(), filtro);
    dialogo.setAcceptMode(modo);
    // Saving allows a name that does not exist yet; opening accepts only an existing file.
    dialogo.setFileMode(modo == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    PrepararDialogoDeArquivo(dialogo);
    // Cancelling, an empty selection or an empty name all give nullopt.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
    const QString nome = dialogo.selectedFiles().constFirst();
    if (nome.isEmpty()) return std::nullopt;
    return nome;
}

}  // namespace

void PrepararDialogoDeArquivo(QFileDialog& dialogo) {
    // The dialog is the proxy's parent and so deletes it.
    dialogo.setProxyModel(new TModeloEmPortugues(&dialogo));
    // Qt's own dialog only (a native one has no such view).
    if (auto* detalhes = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* cabecalho = detalhes->header();
        cabecalho->setStretchLastSection(false);
        cabecalho->setMinimumSectionSize(60);
        // The name column takes the spare width while the others fit their contents, at least 60
        // pixels each.
        cabecalho->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int coluna = 1; coluna < cabecalho->count(); ++coluna)
            cabecalho->setSectionResizeMode(coluna, QHeaderView::ResizeToContents);
        // expandedTo only grows the dialog, to at least 760 by 460; a larger one keeps its size.
        dialogo.resize(dialogo.size().expandedTo(QSize(760, 460)));
    }
}

std::optional<QString> TDialogosQt::ArquivoParaAbrir(QWidget* pai) {
    return PerguntarArquivo(pai, tr("Abrir"), tr(FiltroArquivos), QFileDialog::AcceptOpen);
}

std::optional<QString> TDialogosQt::ArquivoParaSalvar(QWidget* pai) {
    // No default suffix here: the ".txt" rule of the program applies after
    // the dialog, the same for every dialog the desktop may offer.
    return PerguntarArquivo(pai, tr("Salvar como"), tr(FiltroArquivos), QFileDialog::AcceptSave);
}

std::optional<QString> TDialogosQt::ArquivoWavParaSalvar(QWidget* pai) {
    std::optional<QString> nome =
        PerguntarArquivo(pai, tr("Salvar como áudio (WAV)"), tr("Áudio WAV (*.wav)"), QFileDialog::AcceptSave);
    // A name typed without a suffix gets the one the filter shows.
    if (nome && QFileInfo(*nome).suffix().isEmpty()) *nome += QStringLiteral(".wav");
    return nome;
}

std::optional<QString> TDialogosQt::PartituraParaAbrir(QWidget* pai) {
    // Scores are recognised by their content; the filter only helps to find them.
    const QString nome = QFileDialog::getOpenFileName(
        pai, tr("Analisar partitura"), QString(),
        tr("Partituras (*.musicxml *.xml *.mxl *.mid *.midi *.smf);;Todos os arquivos (*)"));
    if (nome.isEmpty()) return std::nullopt;
    return nome;
}

std::optional<QString> TDialogosQt::AnaliseParaSalvar(QWidget* pai, bool csv, const QString& sugestao) {
    const QString sufixo = csv ? QStringLiteral("csv") : QStringLiteral("json");
    QString nome = QFileDialog::getSaveFileName(pai, csv ? tr("Exportar CSV") : tr("Exportar JSON"),
                                                sugestao,
                                                csv ? tr("Planilha CSV (*.csv)") : tr("JSON (*.json)"));
    if (nome.isEmpty()) return std::nullopt;
    // "notas" becomes "notas.csv"; a name with any suffix is kept as typed.
    if (QFileInfo(nome).suffix().isEmpty()) nome += QLatin1Char('.') + sufixo;
    return nome;
}

std::optional<QString> TDialogosQt::PastaParaAbrir(QWidget* pai) {
    const QString nome = QFileDialog::getExistingDirectory(pai, tr("Abrir pasta de partituras"));
    if (nome.isEmpty()) return std::nullopt;
    return nome;
}

std::optional<QString> TDialogosQt::GraficoParaSalvar(QWidget* pai, const QString& sufixo) {
    // Any suffix but "svg" gets the PNG title and filter, yet the suffix appended is the one
    // passed.
    const bool svg = sufixo == QLatin1String("svg");
    QString nome = QFileDialog::getSaveFileName(pai, svg ? tr("Exportar SVG") : tr("Exportar PNG"), QString(),
                                                svg ? tr("Imagem SVG (*.svg)") : tr("Imagem PNG (*.png)"));
    if (nome.isEmpty()) return std::nullopt;
    if (QFileInfo(nome).suffix().isEmpty()) nome += QLatin1Char('.') + sufixo;
    return nome;
}

bool TDialogosQt::PrepararImpressora(QWidget* pai, QPrinter& impressora) {
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setWindowTitle(tr("Imprimir"));
    // True only when accepted; the dialog writes the chosen options into the printer itself.
    return dialogo.exec() == QDialog::Accepted;
}

void TDialogosQt::Erro(QWidget* pai, const QString& titulo, const QString& texto) {
    QMessageBox::critical(pai, titulo, texto);
}

void TDialogosQt::Aviso(QWidget* pai, const QString& titulo, const QString& texto) {
    QMessageBox::warning(pai, titulo, texto);
}

TResposta TDialogosQt::SalvarAlteracoes(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Quiral (QRL)"), texto, QMessageBox::NoButton, pai);
    caixa.setInformativeText(tr("Salvar antes de fechar?"));
    QPushButton* salvar = caixa.addButton(tr("Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar = caixa.addButton(tr("Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(salvar);
    caixa.setEscapeButton(cancelar);
    // Escape or closing the box counts as the escape button, Cancelar; Enter takes the default,
    // Salvar.
    caixa.exec();
    if (caixa.clickedButton() == salvar) return TResposta::Salvar;
    if (caixa.clickedButton() == descartar) return TResposta::Descartar;
    // Any click other than Salvar or Descartar ends here.
    return TResposta::Cancelar;
}

bool TDialogosQt::SalvarEmUtf8(QWidget* pai, const QString& texto) {
    QMessageBox caixa(QMessageBox::Question, tr("Salvar"), texto, QMessageBox::NoButton, pai);
    caixa.setInformativeText(tr("Salvar o arquivo em UTF-8, que guarda todos os caracteres? O Quiral abre os "
                                "dois; um programa que só conheça Windows-1252 mostraria errado as letras "
                                "acentuadas."));
    QPushButton* utf8 = caixa.addButton(tr("Salvar em &UTF-8"), QMessageBox::AcceptRole);
    QPushButton* cancelar = caixa.addButton(tr("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(utf8);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    // Only the UTF-8 button gives true; Escape gives false.
    return caixa.clickedButton() == utf8;
}
