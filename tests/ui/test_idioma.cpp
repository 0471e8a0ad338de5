// The desktop in each of its languages: the windows' texts follow the
// language installed at start, the log never does, and the choice of the
// menu "Idioma" is kept for the next start.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "calculator/Teclas.h"
#include "idiomas/Idiomas.h"
#include "midi/MidiConf.h"
#include "ui/Dialogos.h"
#include "ui/Geometria.h"
#include "ui/JanelaClasse.h"
#include "ui/JanelaPrincipal.h"
#include "ui/JanelaSaida.h"
#include "ui/Sobre.h"
#include "ui/Traducao.h"

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// Dialogs that only record what they were asked to show.
class TDialogosMudos : public TDialogos {
public:
    std::vector<QString> Erros, Avisos, Alteracoes;
    std::optional<QString> ArquivoParaAbrir(QWidget*) override { return std::nullopt; }
    std::optional<QString> ArquivoParaSalvar(QWidget*) override { return std::nullopt; }
    bool PrepararImpressora(QWidget*, QPrinter&) override { return false; }
    void Erro(QWidget*, const QString&, const QString& t) override { Erros.push_back(t); }
    void Aviso(QWidget*, const QString&, const QString& t) override { Avisos.push_back(t); }
    TResposta SalvarAlteracoes(QWidget*, const QString& t) override {
        Alteracoes.push_back(t);
        return TResposta::Cancelar;
    }
};

// Installs a language for one test and Portuguese again after it, whatever happens.
struct TIdiomaDoTeste {
    explicit TIdiomaDoTeste(TIdioma i) { InstalarIdioma(*QCoreApplication::instance(), i); }
    ~TIdiomaDoTeste() { InstalarIdioma(*QCoreApplication::instance(), TIdioma::Portugues); }
};

// A settings folder of the test's own, and the environment's language
// variables as the test sets them, both put back afterwards.
class TAmbiente {
public:
    TAmbiente() {
        for (const char* v : Variaveis) Antes.push_back({v, qEnvironmentVariableIsSet(v), qgetenv(v)});
        qputenv("QUIRAL_CONFIG_DIR", Pasta.path().toLocal8Bit());
        for (const char* v : Variaveis)
            if (std::string_view(v) != "QUIRAL_CONFIG_DIR") qunsetenv(v);
    }
    ~TAmbiente() {
        for (const auto& a : Antes) {
            if (a.Havia) qputenv(a.Nome, a.Valor);
            else qunsetenv(a.Nome);
        }
    }
    QTemporaryDir Pasta;

private:
    static constexpr const char* Variaveis[] = {"QUIRAL_CONFIG_DIR", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    struct TAntes {
        const char* Nome;
        bool Havia;
        QByteArray Valor;
    };
    std::vector<TAntes> Antes;
};

void Clicar(TForm1& janela, const char* teclas) {
    for (const QString& n : QString::fromLatin1(teclas).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const TDefinicaoTecla* t = ProcurarTecla(Str(n));
        ASSERT_NE(t, nullptr) << Str(n);
        auto* b = janela.findChild<QAbstractButton*>(QString::fromLatin1(t->Controle.data(), t->Controle.size()));
        ASSERT_NE(b, nullptr) << Str(n);
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

QString TituloDoMenu(TForm1& janela, const char* nome) {
    auto* m = janela.menuBar()->findChild<QMenu*>(QString::fromLatin1(nome));
    return m ? m->title() : QStringLiteral("(no menu %1)").arg(QString::fromLatin1(nome));
}

// Keys whose log holds every kind of line a language could touch: headers,
// results of transformations and analyses, the matrices, a class listing
// and a subset listing.
constexpr const char* Teclas = "0 4 7 Ti 5 R = FP Vi ST XS = MD MI CC 0 1 6 sn 3 = 0 2 4 Sb = ";

TEST(Idioma, WindowsFollowTheLanguageAndTheLogDoesNot) {
    struct TCaso {
        TIdioma Idioma;
        const char* MenuArquivo;   // a menu title
        const char* MenuIdioma;
        const char* DicaAbrir;     // a tooltip of the windows' own
        const char* DicaVi;        // a key's hint, from the catalogue below the windows
        const char* RotuloVetor;   // a label of the class window's card
        const char* Fechar;        // the question before closing with an unsaved log
        const char* TituloMidi;    // the MIDI dialog
        const char* NomeDoDo;      // the accessible name of the piano's first key
    };
    const TCaso casos[] = {
        {TIdioma::Portugues, "&Arquivo", "&Idioma", "abrir arquivo", "vetor intervalar", "Vetor intervalar:",
         "A saída tem linhas ou alterações que ainda não foram salvas.", "Configuração Midi", "Dó"},
        {TIdioma::Ingles, "&File", "&Language", "open file", "interval-class vector", "Interval-class vector:",
         "The output has lines or changes that have not been saved yet.", "MIDI Settings", "C"},
        {TIdioma::Espanhol, "&Archivo", "&Idioma", "abrir archivo", "vector interválico", "Vector interválico:",
         "La salida tiene líneas o cambios que aún no se han guardado.", "Configuración MIDI", "Do"},
    };
    TAmbiente ambiente;
    QString logEmPortugues;
    for (const TCaso& c : casos) {
        SCOPED_TRACE(std::string(CodigoDoIdioma(c.Idioma)));
        TIdiomaDoTeste idioma(c.Idioma);
        TDialogosMudos dialogos;
        TForm1 janela(&dialogos);
        EXPECT_EQ(Str(TituloDoMenu(janela, "Arquivo1")), c.MenuArquivo);
        EXPECT_EQ(Str(TituloDoMenu(janela, "Idioma1")), c.MenuIdioma);
        EXPECT_EQ(Str(janela.findChild<QAbstractButton*>(QStringLiteral("bt_Abrir"))->toolTip()), c.DicaAbrir);
        EXPECT_EQ(Str(janela.findChild<QAbstractButton*>(QStringLiteral("bt_Vi1"))->toolTip()), c.DicaVi);
        EXPECT_TRUE(janela.findChild<QWidget*>(QStringLiteral("tbt_Do"))->accessibleName().endsWith(QString::fromUtf8(c.NomeDoDo)));
        // The language items are named in their own language, in every language.
        for (const auto& [item, nome] : {std::pair{"IdiomaPortugues", "&Português"}, std::pair{"IdiomaIngles", "&English"},
                                         std::pair{"IdiomaEspanhol", "E&spañol"}})
            EXPECT_EQ(Str(janela.findChild<QAction*>(QString::fromLatin1(item))->text()), nome);
        TMidiConf midi;
        EXPECT_EQ(Str(midi.windowTitle()), c.TituloMidi);
        // Alt and a letter reach one thing only, in the menu bar and in each
        // menu: a translation easily gives two items the same letter.
        std::vector<QList<QAction*>> grupos{janela.menuBar()->actions()};
        for (QMenu* m : janela.findChildren<QMenu*>()) grupos.push_back(m->actions());
        for (const QList<QAction*>& grupo : grupos) {
            QStringList letras;
            for (QAction* a : grupo) {
                if (a->isSeparator()) continue;
                const qsizetype i = a->text().indexOf(QLatin1Char('&'));
                ASSERT_GE(i, 0) << Str(a->text());
                const QString letra = a->text().mid(i + 1, 1).toLower();
                EXPECT_FALSE(letras.contains(letra)) << Str(a->text()) << " after " << Str(letras.join(QLatin1Char(' ')));
                letras << letra;
            }
        }

        Clicar(janela, Teclas);
        janela.bt_ClasseClick();
        auto* rotulo = janela.Classe->findChild<QLabel*>(QStringLiteral("rotulo_txt_vetor_intervalar"));
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(Str(rotulo->text()), c.RotuloVetor);
        EXPECT_FALSE(janela.PodeFechar());
        ASSERT_EQ(dialogos.Alteracoes.size(), 1u);
        EXPECT_EQ(Str(dialogos.Alteracoes[0]), c.Fechar);

        // The log is a file format: the same bytes in every language.
        const QString log = janela.JSaida->Texto();
        ASSERT_TRUE(log.contains(QStringLiteral("Original:  0 4 7")));
        if (c.Idioma == TIdioma::Portugues) logEmPortugues = log;
        else EXPECT_EQ(Str(log), Str(logEmPortugues));
    }
}

TEST(Idioma, ChoiceIsKeptForTheNextStart) {
    TAmbiente ambiente;
    qputenv("LANG", "es_ES.UTF-8");
    // Nothing chosen yet: Automático, the environment's language.
    EXPECT_EQ(IdiomaEscolhido(), std::nullopt);
    EXPECT_EQ(IdiomaDoPrograma(), TIdioma::Espanhol);

    TIdiomaDoTeste portugues(TIdioma::Portugues);
    TDialogosMudos dialogos;
    auto janela = std::make_unique<TForm1>(&dialogos);
    EXPECT_TRUE(janela->findChild<QAction*>(QStringLiteral("IdiomaAutomatico"))->isChecked());
    janela->findChild<QAction*>(QStringLiteral("IdiomaIngles"))->trigger();
    EXPECT_EQ(IdiomaEscolhido(), TIdioma::Ingles);
    EXPECT_EQ(IdiomaDoPrograma(), TIdioma::Ingles) << "the choice wins over the environment";
    EXPECT_EQ(QSettings(ArquivoDasPreferencias(), QSettings::IniFormat).value(QStringLiteral("idioma")).toString(),
              QStringLiteral("en"));
    // Said plainly, in the language of the windows and in the one chosen.
    ASSERT_EQ(dialogos.Avisos.size(), 1u);
    EXPECT_TRUE(dialogos.Avisos[0].contains(QStringLiteral("próxima vez que o Quiral iniciar")));
    EXPECT_TRUE(dialogos.Avisos[0].contains(QStringLiteral("next time Quiral starts")));
    EXPECT_TRUE(dialogos.Erros.empty());

    // The next start marks what was chosen.
    janela = std::make_unique<TForm1>(&dialogos);
    EXPECT_TRUE(janela->findChild<QAction*>(QStringLiteral("IdiomaIngles"))->isChecked());
    EXPECT_FALSE(janela->findChild<QAction*>(QStringLiteral("IdiomaAutomatico"))->isChecked());

    // Choosing the language the windows already speak needs no message.
    janela->findChild<QAction*>(QStringLiteral("IdiomaPortugues"))->trigger();
    EXPECT_EQ(IdiomaEscolhido(), TIdioma::Portugues);
    EXPECT_EQ(dialogos.Avisos.size(), 1u);
    // Back to Automático: the environment again.
    janela->findChild<QAction*>(QStringLiteral("IdiomaAutomatico"))->trigger();
    EXPECT_EQ(IdiomaEscolhido(), std::nullopt);
    EXPECT_EQ(IdiomaDoPrograma(), TIdioma::Espanhol);
    ASSERT_EQ(dialogos.Avisos.size(), 2u);
    EXPECT_TRUE(dialogos.Avisos[1].contains(QStringLiteral("próxima vez que se inicie Quiral")));
}

TEST(Idioma, AValueTheProgramDoesNotKnowReadsAsAutomatico) {
    TAmbiente ambiente;
    qputenv("LANG", "en_GB.UTF-8");
    for (const char* valor : {"xx", "", "EN", "pt_BR;rm -rf"}) {
        QSettings(ArquivoDasPreferencias(), QSettings::IniFormat).setValue(QStringLiteral("idioma"), QString::fromLatin1(valor));
        EXPECT_EQ(IdiomaEscolhido(), std::nullopt) << valor;
        EXPECT_EQ(IdiomaDoPrograma(), TIdioma::Ingles) << valor;
    }
    // A file far larger than the program ever writes is not read.
    {
        QFile f(ArquivoDasPreferencias());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nidioma=es\n");
        f.write(QByteArray(2 << 20, '#'));
    }
    EXPECT_EQ(IdiomaEscolhido(), std::nullopt);
}

TEST(Idioma, AChoiceThatCannotBeWrittenIsSaid) {
    TAmbiente ambiente;
    // A folder that cannot exist: its parent is a file.
    QFile arquivo(ambiente.Pasta.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    qputenv("QUIRAL_CONFIG_DIR", arquivo.fileName().toLocal8Bit() + "/quiral");
    QString erro;
    EXPECT_FALSE(GuardarIdiomaEscolhido(TIdioma::Espanhol, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("quiral.conf"))) << Str(erro);

    TIdiomaDoTeste portugues(TIdioma::Portugues);
    TDialogosMudos dialogos;
    TForm1 janela(&dialogos);
    janela.findChild<QAction*>(QStringLiteral("IdiomaEspanhol"))->trigger();
    ASSERT_EQ(dialogos.Erros.size(), 1u);
    EXPECT_TRUE(dialogos.Avisos.empty()) << "no promise of a language that was not kept";
}

// Every text of the windows reaches the program from the one catalogue: a
// few from each window, looked up as the windows look them up.
TEST(Idioma, CataloguesAreBuiltIn) {
    struct TCaso {
        const char* Contexto;
        const char* Portugues;
        const char* Ingles;
        const char* Espanhol;
    };
    const TCaso casos[] = {
        {"TForm1", "Salvar &como ...", "Save &As…", "Guardar &como…"},
        {"TJanelaClasse", "Passo a passo", "Step by step", "Paso a paso"},
        {"TTabelaCatalogo", "Parceiro Z", "Z-correspondent", "Correspondiente Z"},
        {"TDialogosQt", "Pasta", "Folder", "Carpeta"},
        {"Notas", "Fá♯", "F♯", "Fa♯"},
        {"Midi", ": a execução da linha parou.", ": playing the line stopped.", ": la reproducción de la línea se detuvo."},
        {"main", "opção desconhecida \"%1\"", "unknown option \"%1\"", "opción desconocida \"%1\""},
    };
    for (const TCaso& c : casos) {
        EXPECT_EQ(Str(TraduzirNoIdioma(TIdioma::Ingles, c.Portugues)), c.Ingles);
        EXPECT_EQ(Str(TraduzirNoIdioma(TIdioma::Espanhol, c.Portugues)), c.Espanhol);
        EXPECT_EQ(Str(TraduzirNoIdioma(TIdioma::Portugues, c.Portugues)), c.Portugues);
    }
}

// The windows ask the catalogue through Qt's own call: tr()'s second
// argument tells apart one Portuguese text translated two ways, and a
// context of Qt's own classes is left to Qt's translation even when its
// text is a text of the program.
TEST(Idioma, TheWindowsAskTheOneCatalogue) {
    for (const auto& [idioma, janela, campo] : {std::tuple{TIdioma::Ingles, "Class", "Set class"},
                                                std::tuple{TIdioma::Espanhol, "Clase", "Clase"}}) {
        TIdiomaDoTeste instalado(idioma);
        EXPECT_EQ(Str(QCoreApplication::translate("TJanelaClasse", "Classe", "janela")), janela);
        EXPECT_EQ(Str(QCoreApplication::translate("TJanelaPartitura", "Classe")), campo);
        EXPECT_EQ(Str(QCoreApplication::translate("QFileDialog", "Classe")), "Classe");
        EXPECT_EQ(Str(QCoreApplication::translate("TForm1", "texto que o catálogo não tem")), "texto que o catálogo não tem");
    }
    EXPECT_EQ(Str(TraduzirNoIdioma(TIdioma::Ingles, "Classe", "janela")), "Class");
    EXPECT_EQ(Str(QCoreApplication::translate("TJanelaClasse", "Classe", "janela")), "Classe") << "Portuguese again";
}

// A message in the display, longer in English or Spanish (or a device's own
// words), goes on over the line below instead of being cut.
TEST(Idioma, LongMessagesInTheDisplayAreNotCut) {
    TAmbiente ambiente;
    TDialogosMudos dialogos;
    TForm1 janela(&dialogos);
    auto* espera = janela.findChild<QLabel*>(QStringLiteral("txt_Espera"));
    auto* meio = janela.findChild<QLabel*>(QStringLiteral("VisorMeio"));
    ASSERT_NE(espera, nullptr);
    for (const char* texto : {"MIDI off: no output device (MIDI ▸ Settings)",
                              "MIDI desactivado: Sintetizador interno indisponível: nenhum dispositivo de áudio respondeu "
                              "(tentados: pipewire, pulseaudio, alsa)."}) {
        SCOPED_TRACE(texto);
        janela.Avisar(QString::fromUtf8(texto));
        EXPECT_TRUE(espera->isVisibleTo(&janela));
        EXPECT_LE(espera->geometry().right(), meio->geometry().right()) << "inside the display";
        const int precisa = espera->wordWrap() ? espera->heightForWidth(espera->width())
                                               : espera->fontMetrics().horizontalAdvance(espera->text());
        const int tem = espera->wordWrap() ? espera->height() : espera->width();
        EXPECT_LE(precisa, tem) << "the whole text is shown";
    }
}

// Qt's own dialogs speak the language chosen too.
TEST(Idioma, QtsOwnDialogsFollow) {
    {
        TIdiomaDoTeste espanhol(TIdioma::Espanhol);
        EXPECT_EQ(QLocale().language(), QLocale::Spanish);
        EXPECT_EQ(IdiomaAtual(), TIdioma::Espanhol) << "the catalogue below the windows too";
        EXPECT_NE(Str(QCoreApplication::translate("QFileDialog", "Look in:")), "Look in:");
    }
    {
        TIdiomaDoTeste ingles(TIdioma::Ingles);
        EXPECT_EQ(QLocale().language(), QLocale::English);
        EXPECT_EQ(Str(QCoreApplication::translate("QFileDialog", "Look in:")), "Look in:");
        // The Portuguese correction of Qt's text is not asked in English.
        EXPECT_EQ(Str(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")),
                  "%1 already exists.\nDo you want to replace it?");
    }
    EXPECT_EQ(IdiomaAtual(), TIdioma::Portugues);
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?").contains(QStringLiteral("substituí-lo")));
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir configuracao;
    qputenv("QUIRAL_CONFIG_DIR", configuracao.path().toLocal8Bit());
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
