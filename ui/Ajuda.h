#pragma once
// The program's own help: a contents list, a search field and the pages, all
// in the program (no outside help viewer).  The pages come from one HTML
// resource per language (the language of the texts below the windows), cut
// into topics at its <h2> headings.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "idiomas/Idiomas.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QTextBrowser;

struct TTopicoAjuda {
    QString Id;
    QString Titulo;
    QString Html;
    QString TextoSimples;  // for the search: lower case, accents removed
};

// The topics of the help text, in order.
std::vector<TTopicoAjuda> TopicosDaAjuda(const QString& html);
// The topics whose title or text hold every word of the search (case and
// accents ignored); all of them for an empty search.
std::vector<int> ProcurarNaAjuda(const std::vector<TTopicoAjuda>& topicos, const QString& busca);
// Lower case without accents.
QString SemAcentos(const QString& texto);

class TJanelaAjuda : public QWidget {
    Q_OBJECT
public:
    explicit TJanelaAjuda(QWidget* pai = nullptr);
    // Opens at the contents and the search field.
    void MostrarConteudo();
    void MostrarTopico(int indice);

    QLineEdit* Busca;
    QListWidget* Lista;
    QTextBrowser* Pagina;
    const std::vector<TTopicoAjuda>& Topicos() const { return Todos; }

protected:
    // Esc closes the help, as it would a dialog.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Filtrar();
    void CarregarPaginas();
    std::vector<TTopicoAjuda> Todos;
    TIdioma IdiomaDasPaginas = TIdioma::Portugues;
};
