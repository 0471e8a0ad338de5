#pragma once
// The modal dialogs the windows need, behind one interface so that tests can
// answer them without a user (and without blocking on a modal loop).
#include <QCoreApplication>
#include <QString>
#include <optional>

class QFileDialog;
class QPrinter;
class QWidget;

// The answer to "save the changes first?".
enum class TResposta { Salvar, Descartar, Cancelar };

class TDialogos {
public:
    virtual ~TDialogos() = default;
    // A chosen file name, or nothing when the user cancels.
    virtual std::optional<QString> ArquivoParaAbrir(QWidget* pai) = 0;
    virtual std::optional<QString> ArquivoParaSalvar(QWidget* pai) = 0;
    // Lets the user choose and set up the printer; false when cancelled.
    virtual bool PrepararImpressora(QWidget* pai, QPrinter& impressora) = 0;
    // A file or device error.
    virtual void Erro(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    // A warning that does not stop the program (start-up problems).
    virtual void Aviso(QWidget* pai, const QString& titulo, const QString& texto) = 0;
    // The program is about to close with unsaved changes in the log:
    // "Salvar", "Descartar" or "Cancelar" (also the answer when the user just
    // closes the question).
    virtual TResposta SalvarAlteracoes(QWidget* pai, const QString& texto) = 0;
    // A name for a WAV file ("Salvar como áudio"), or nothing when cancelled.
    virtual std::optional<QString> ArquivoWavParaSalvar(QWidget*) { return std::nullopt; }
    // A score to analyse (MusicXML or MIDI), or nothing when cancelled.
    virtual std::optional<QString> PartituraParaAbrir(QWidget*) { return std::nullopt; }
    // A name for an analysis exported as CSV (or else JSON), or nothing when cancelled.
    // `sugestao`: the folder and name offered (beside the score, NAME-analise.csv).
    virtual std::optional<QString> AnaliseParaSalvar(QWidget*, bool /*csv*/, const QString& /*sugestao*/) { return std::nullopt; }
    // A folder of scores to analyse as a corpus, or nothing when cancelled.
    virtual std::optional<QString> PastaParaAbrir(QWidget*) { return std::nullopt; }
    // A name for a corpus's chart as an image, `sufixo` "png" or "svg", or
    // nothing when cancelled.
    virtual std::optional<QString> GraficoParaSalvar(QWidget*, const QString& /*sufixo*/) { return std::nullopt; }
    // The log holds a character Windows-1252 lacks (texto says which and
    // where): true to save the file in UTF-8 instead, false to save nothing.
    virtual bool SalvarEmUtf8(QWidget*, const QString&) { return false; }
};

// The desktop's own dialogs.
class TDialogosQt : public TDialogos {
    Q_DECLARE_TR_FUNCTIONS(TDialogosQt)
public:
    std::optional<QString> ArquivoParaAbrir(QWidget* pai) override;
    std::optional<QString> ArquivoParaSalvar(QWidget* pai) override;
    bool PrepararImpressora(QWidget* pai, QPrinter& impressora) override;
    void Erro(QWidget* pai, const QString& titulo, const QString& texto) override;
    void Aviso(QWidget* pai, const QString& titulo, const QString& texto) override;
    TResposta SalvarAlteracoes(QWidget* pai, const QString& texto) override;
    std::optional<QString> ArquivoWavParaSalvar(QWidget* pai) override;
    std::optional<QString> PartituraParaAbrir(QWidget* pai) override;
    std::optional<QString> AnaliseParaSalvar(QWidget* pai, bool csv, const QString& sugestao) override;
    std::optional<QString> PastaParaAbrir(QWidget* pai) override;
    std::optional<QString> GraficoParaSalvar(QWidget* pai, const QString& sufixo) override;
    bool SalvarEmUtf8(QWidget* pai, const QString& texto) override;
};

// The one filter of the open and save dialogs (shown through tr).
inline const char* const FiltroArquivos = QT_TRANSLATE_NOOP("TDialogosQt", "Arquivos QRL (*.txt)");

// The desktop's file dialogs, all in the program's language: Qt's own
// dialog shows the kind and size of each file as Qt leaves them in English
// ("Folder", "txt File", "KiB"); here "Pasta", "Arquivo txt", "4,9 KB" (and
// so in each language), with columns wide enough for them.  A desktop's native dialog is left as it is.
void PrepararDialogoDeArquivo(QFileDialog& dialogo);
