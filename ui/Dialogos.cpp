#include "ui/Dialogos.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

std::optional<QString> TDialogosQt::ArquivoParaAbrir(QWidget* pai) {
    const QString nome = QFileDialog::getOpenFileName(pai, QStringLiteral("Abrir"), QString(), QString::fromUtf8(FiltroArquivos));
    if (nome.isEmpty()) return std::nullopt;
    return nome;
}

std::optional<QString> TDialogosQt::ArquivoParaSalvar(QWidget* pai) {
    // No default suffix here: the ".txt" rule of the program applies after
    // the dialog, the same for every dialog the desktop may offer.
    const QString nome = QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar como"), QString(), QString::fromUtf8(FiltroArquivos));
    if (nome.isEmpty()) return std::nullopt;
    return nome;
}

std::optional<QString> TDialogosQt::ArquivoWavParaSalvar(QWidget* pai) {
    QString nome = QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar como áudio (WAV)"), QString(),
                                                QStringLiteral("Áudio WAV (*.wav)"));
    if (nome.isEmpty()) return std::nullopt;
    // A name typed without a suffix gets the one the filter shows.
    if (QFileInfo(nome).suffix().isEmpty()) nome += QStringLiteral(".wav");
    return nome;
}

std::optional<QString> TDialogosQt::PartituraParaAbrir(QWidget* pai) {
    // Scores are recognised by their content; the filter only helps to find them.
    const QString nome = QFileDialog::getOpenFileName(
        pai, QStringLiteral("Analisar partitura"), QString(),
        QStringLiteral("Partituras (*.musicxml *.xml *.mxl *.mid *.midi *.smf);;Todos os arquivos (*)"));
    if (nome.isEmpty()) return std::nullopt;
    return nome;
}

std::optional<QString> TDialogosQt::AnaliseParaSalvar(QWidget* pai, bool csv) {
    const QString sufixo = csv ? QStringLiteral("csv") : QStringLiteral("json");
    QString nome = QFileDialog::getSaveFileName(pai, csv ? QStringLiteral("Exportar CSV") : QStringLiteral("Exportar JSON"),
                                                QString(),
                                                csv ? QStringLiteral("Planilha CSV (*.csv)") : QStringLiteral("JSON (*.json)"));
    if (nome.isEmpty()) return std::nullopt;
    if (QFileInfo(nome).suffix().isEmpty()) nome += QLatin1Char('.') + sufixo;
    return nome;
}

bool TDialogosQt::PrepararImpressora(QWidget* pai, QPrinter& impressora) {
    QPrintDialog dialogo(&impressora, pai);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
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
    caixa.setInformativeText(QStringLiteral("Salvar antes de fechar?"));
    QPushButton* salvar = caixa.addButton(QStringLiteral("Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar = caixa.addButton(QStringLiteral("Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(salvar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == salvar) return TResposta::Salvar;
    if (caixa.clickedButton() == descartar) return TResposta::Descartar;
    return TResposta::Cancelar;
}
