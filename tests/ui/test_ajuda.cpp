// The help in its three languages: one page each, made at build time from
// one source each.  The pages must say the same things in the same places:
// the same topics in the same order, the same examples, and the examples'
// log and display lines byte for byte the Portuguese ones (they are the
// program's formats, never translated); the help window shows the page of
// the language the texts below the windows speak.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>

#include "idiomas/Idiomas.h"
#include "ui/Ajuda.h"

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

QString Pagina(TIdioma idioma) {
    const QString nome = idioma == TIdioma::Portugues
                             ? QStringLiteral(":/quiral/ajuda.html")
                             : QStringLiteral(":/quiral/ajuda.%1.html").arg(QString::fromUtf8(CodigoDoIdioma(idioma)));
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(arquivo.readAll());
}

QStringList Ids(const QString& html) {
    QStringList r;
    for (const TTopicoAjuda& t : TopicosDaAjuda(html)) r << t.Id;
    return r;
}

// Each example: its command and what the program printed.
std::vector<std::pair<QString, QString>> Exemplos(const QString& html) {
    static const QRegularExpression exemplo(QStringLiteral("<!--cli (.*?)--><pre class=\"exemplo\">(.*?)</pre>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    std::vector<std::pair<QString, QString>> r;
    for (auto it = exemplo.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        r.emplace_back(m.captured(1), m.captured(2));
    }
    return r;
}

struct TRestaurarIdioma {
    TIdioma Antes = IdiomaAtual();
    ~TRestaurarIdioma() { DefinirIdioma(Antes); }
};

}  // namespace

TEST(AjudaEmTresIdiomas, SameTopicsAndExamplesWithTheLogUntranslated) {
    const QString pt = Pagina(TIdioma::Portugues);
    ASSERT_FALSE(pt.isEmpty());
    const auto exemplosPt = Exemplos(pt);
    ASSERT_GT(exemplosPt.size(), 30u);
    // The one example that shows a card, in each language's words.
    const struct {
        TIdioma Idioma;
        const char* Titulo;
        const char* Rotulo;
    } casos[] = {
        {TIdioma::Portugues, "Conteúdo", "Forma prima (Forte):"},
        {TIdioma::Ingles, "Contents", "Prime form (Forte):"},
        {TIdioma::Espanhol, "Contenido", "Forma prima (Forte):"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(CodigoDoIdioma(c.Idioma)));
        const QString html = Pagina(c.Idioma);
        ASSERT_FALSE(html.isEmpty()) << "no help page in this language";
        EXPECT_EQ(Ids(html), Ids(pt));
        EXPECT_EQ(Str(TopicosDaAjuda(html).front().Titulo), c.Titulo);
        const auto exemplos = Exemplos(html);
        ASSERT_EQ(exemplos.size(), exemplosPt.size());
        for (std::size_t i = 0; i < exemplos.size(); ++i) {
            SCOPED_TRACE(Str(exemplos[i].first));
            EXPECT_EQ(Str(exemplos[i].first), Str(exemplosPt[i].first));
            if (exemplos[i].first.startsWith(QLatin1String("--classe")))
                EXPECT_TRUE(exemplos[i].second.contains(QString::fromUtf8(c.Rotulo)));
            else
                EXPECT_EQ(Str(exemplos[i].second), Str(exemplosPt[i].second));
        }
    }
}

TEST(AjudaEmTresIdiomas, TheWindowShowsThePageOfTheLanguageOfTheTexts) {
    TRestaurarIdioma restaurar;
    DefinirIdioma(TIdioma::Ingles);
    TJanelaAjuda janela;
    ASSERT_FALSE(janela.Topicos().empty());
    EXPECT_EQ(Str(janela.Topicos().front().Titulo), "Contents");
    // A language chosen while the window exists is the next opening's.
    for (const auto& [idioma, titulo] : {std::pair{TIdioma::Espanhol, "Contenido"}, std::pair{TIdioma::Portugues, "Conteúdo"}}) {
        DefinirIdioma(idioma);
        janela.MostrarConteudo();
        EXPECT_EQ(Str(janela.Topicos().front().Titulo), titulo);
    }
    janela.close();
}

// The contents list shows every title whole, in the longest language too:
// "Entrada de notas: piano, teclado del ordenador, MIDI" wraps instead of
// losing its last words, at the window's first size and at a narrow one.
TEST(AjudaEmTresIdiomas, ContentsTitlesAreShownWhole) {
    TRestaurarIdioma restaurar;
    for (const TIdioma idioma : kIdiomas) {
        DefinirIdioma(idioma);
        TJanelaAjuda janela;
        for (const int largura : {940, 620}) {
            janela.resize(largura, 620);
            janela.show();
            QApplication::processEvents();
            QListWidget* lista = janela.Lista;
            ASSERT_GT(lista->count(), 10);
            const int util = lista->viewport()->width() - 2 * lista->spacing() - 8;
            for (int i = 0; i < lista->count(); ++i) {
                QListWidgetItem* item = lista->item(i);
                if (item->isHidden()) continue;
                const QRect caixa = lista->visualItemRect(item);
                const QRect texto = lista->fontMetrics().boundingRect(QRect(0, 0, util, 10000), Qt::TextWordWrap, item->text());
                EXPECT_GE(caixa.height() + 1, texto.height())
                    << CodigoDoIdioma(idioma) << " at " << largura << ": " << Str(item->text());
                EXPECT_LE(caixa.right(), lista->viewport()->width()) << Str(item->text());
            }
        }
        janela.close();
    }
}

int main(int argc, char** argv) {
    // No display needed, also when the test runner lists the tests.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
