// The desktop program: builds the windows in their order, connects MIDI when
// it is there, and runs the event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <thread>

#include "gerado/Versao.h"
#include "ui/Arranque.h"
#include "ui/Icones.h"
#include "ui/JanelaPrincipal.h"
#include "ui/Traducao.h"
#include "midi/Midi.h"

namespace {

// The manual page quiral(1) (pacote/man/) says the same, in each language,
// and more.
const char* const Ajuda = QT_TRANSLATE_NOOP(
    "main",
    "Uso: quiral [OPÇÃO]...\n"
    "\n"
    "Calculadora de conjuntos de classes de alturas.  Introduza as notas no piano\n"
    "da tela, no teclado do computador (Z S X D C V G B H N J M) ou num teclado\n"
    "MIDI; encadeie transformações, peça análises e escreva matrizes e listas de\n"
    "subconjuntos numa janela de saída que pode ser gravada, reaberta e impressa.\n"
    "A ajuda de cada tecla está no próprio programa (F1).\n"
    "\n"
    "Opções:\n"
    "  -h, --help   mostra esta ajuda\n"
    "  --version    mostra a versão do programa\n"
    "Aceita também as opções comuns dos programas Qt, como -platform e -style.\n"
    "\n"
    "O idioma é o do menu Idioma; em Automático, o que LC_ALL nomeia, senão o\n"
    "primeiro de LANGUAGE (também sob o locale C), senão o de LC_MESSAGES ou LANG.\n");
const char* const VejaAAjuda = QT_TRANSLATE_NOOP("main", "Use 'quiral --help' para ver as opções.");

// The options Qt takes for itself (QGuiApplication and QApplication; Qt
// also accepts them with two dashes), those of the first list followed by a
// value.  Known here so that a wrong option is refused before the window
// system is touched: without a display Qt would abort before we could say
// anything.
constexpr std::string_view OpcoesDoQtComValor[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "style", "stylesheet", "session", "display", "geometry", "title", "name"};
constexpr std::string_view OpcoesDoQtSemValor[] = {"reverse", "nograb", "dograb", "widgetcount", "sync",
                                                   "testability"};

const char* const OpcaoDesconhecida = QT_TRANSLATE_NOOP("main", "opção desconhecida \"%1\"");
const char* const SemTela = QT_TRANSLATE_NOOP(
    "main", "não há tela gráfica (DISPLAY e WAYLAND_DISPLAY não definidos); a versão de terminal é quiral-cli");

// Whether Qt will find a window system.  Without one, Qt's default platform
// aborts the program in QApplication's constructor with a core dump and a
// message telling the user to reinstall; a platform the user names (the
// -platform option, QT_QPA_PLATFORM) is left for Qt to judge.
bool HaTela(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-platform" || a == "--platform") return true;
    }
    for (const char* variavel : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* valor = std::getenv(variavel);
        if (valor && *valor) return true;
    }
    return false;
}

// The catalogue is in the program and is read without Qt running:
// the messages of the options are in the program's language too.
QByteArray Texto(TIdioma idioma, const char* portugues) { return TraduzirNoIdioma(idioma, portugues).toUtf8(); }

// A mistake in the options: what is wrong (a model with %1) and the option.
struct TErroDeOpcao {
    const char* Modelo = nullptr;
    std::string Opcao;
};

// The first mistake in the options; no model if there is none.
TErroDeOpcao ErroNasOpcoes(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::string_view nome = a;
        if (nome.starts_with("--")) nome.remove_prefix(2);
        else if (nome.starts_with("-")) nome.remove_prefix(1);
        else return {QT_TRANSLATE_NOOP("main", "argumento inesperado \"%1\""), std::string(a)};
        auto em = [nome](const auto& lista) {
            for (std::string_view o : lista)
                if (o == nome) return true;
            return false;
        };
        if (em(OpcoesDoQtSemValor)) continue;
        if (nome.starts_with("style=") || nome.starts_with("stylesheet=")) continue;
        if (!em(OpcoesDoQtComValor)) return {OpcaoDesconhecida, std::string(a)};
        if (++i == argc) return {QT_TRANSLATE_NOOP("main", "falta o valor da opção \"%1\""), std::string(a)};
    }
    return {};
}

// A start-up message goes to standard error always, and to a dialog only where
// someone can answer it: on the offscreen platform a modal box would wait
// forever.
void Avisar(QMessageBox::Icon tipo, const QString& texto) {
    std::fprintf(stderr, "quiral: %s\n", texto.toLocal8Bit().constData());
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    QMessageBox caixa(tipo, QStringLiteral("Quiral (QRL)"), texto);
    caixa.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // The language chosen in the menu "Idioma", else the environment's, for
    // the windows and everything below them.
    const TIdioma idioma = IdiomaDoPrograma();
    // Answered before Qt starts, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help") {
            std::fputs(Texto(idioma, Ajuda).constData(), stdout);
            return 0;
        }
        if (a == "--version") {
            DefinirIdioma(idioma);
            std::fputs(TextoDeVersao("quiral", [](std::string_view t) { return Traduzir(t); }).c_str(), stdout);
            return 0;
        }
    }
    auto recusar = [idioma](const char* modelo, const std::string& opcao) {
        std::fprintf(stderr, "quiral: %s\n%s\n",
                     TraduzirNoIdioma(idioma, modelo).arg(QString::fromLocal8Bit(opcao.c_str())).toUtf8().constData(),
                     Texto(idioma, VejaAAjuda).constData());
        return 2;
    };
    if (const TErroDeOpcao erro = ErroNasOpcoes(argc, argv); erro.Modelo) return recusar(erro.Modelo, erro.Opcao);
    if (!HaTela(argc, argv)) {
        std::fprintf(stderr, "quiral: %s\n", Texto(idioma, SemTela).constData());
        return 2;
    }
    std::jthread fontconfig = AdiantarFontconfig();
    QApplication app(argc, argv);
    const std::jthread fontes = AdiantarBancoDeFontes(std::move(fontconfig));
    // Qt has taken out the options it knows; anything left is a mistake that
    // the list above missed.
    if (argc > 1) return recusar(OpcaoDesconhecida, argv[1]);
    // What the desktop and screen readers call the program (no settings
    // path depends on it: they are named in Geometria.cpp).
    QApplication::setApplicationName(QStringLiteral("Quiral"));
    QApplication::setOrganizationName(QStringLiteral("Quiral"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quiral"));
    QApplication::setStyle(CriarEstilo());
    QApplication::setWindowIcon(Icone(TIcone::Programa));
    // Without Qt's translations the program still runs, Qt's dialogs in English.
    if (!InstalarIdioma(app, idioma))
        std::fprintf(stderr, "quiral: %s\n",
                     Formatar(Traduzir("as traduções do Qt para \u201C{1}\u201D não foram encontradas: as caixas de diálogo do Qt ficam em inglês"),
                              {CodigoDoIdioma(idioma)})
                         .c_str());

    // The main window creates the About box and the output window after
    // itself, disables the file commands and hides the number labels.
    TForm1 janela;

    // A damaged settings file is the user's to mend; starting anyway would
    // overwrite it with defaults.
    try {
        VerificarConfiguracaoMidi();
    } catch (const TErroConfiguracao& e) {
        Avisar(QMessageBox::Critical, QString::fromStdString(e.what()));
        return 1;
    }
    // The devices are opened only while the program is the active one.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &janela, &TForm1::EstadoDaAplicacao);

    // The window puts the keys on its display as it is shown (a focus set
    // here, on the window itself, would leave no control with the focus).
    janela.show();
    // MIDI once the window is on the screen: opening the sequencer's clients
    // is no part of what the user waits for.
    DepoisDoPrimeiroQuadro(janela, [&janela] {
        try {
            janela.DefinirMidi(CriarServicoMidi(janela.Calculadora(), &janela));
        } catch (const TErroConfiguracao& e) {  // changed since it was checked
            Avisar(QMessageBox::Critical, QString::fromStdString(e.what()));
            QCoreApplication::exit(1);
        } catch (const std::exception& e) {
            Avisar(QMessageBox::Warning,
                   QCoreApplication::translate("main", "O MIDI não pôde ser iniciado: %1\nA calculadora funciona sem MIDI.")
                       .arg(QString::fromStdString(e.what())));
        }
    });
    return app.exec();
}
