// The desktop program: builds the windows in their order, connects MIDI when
// it is there, and runs the event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string_view>

#include "gerado/Versao.h"
#include "ui/Arranque.h"
#include "ui/Icones.h"
#include "ui/JanelaPrincipal.h"
#include "ui/Traducao.h"
#include "midi/Midi.h"

namespace {

// Also the source of the manual page quiral(1), which adds the files, the
// environment and the examples.
const char* const Ajuda =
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
    "Aceita também as opções comuns dos programas Qt, como -platform e -style.\n";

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
    // Answered before Qt starts, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help") {
            std::fputs(Ajuda, stdout);
            return 0;
        }
        if (a == "--version") {
            std::puts("quiral (Quiral) " QUIRAL_VERSAO);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // Qt has taken out the options it knows; anything left is a mistake.
    if (argc > 1) {
        std::fprintf(stderr, "quiral: opção desconhecida \"%s\"\nUse 'quiral --help' para ver as opções.\n", argv[1]);
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("QRL"));
    QApplication::setOrganizationName(QStringLiteral("Quiral"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quiral"));
    QApplication::setWindowIcon(Icone(TIcone::Programa));
    // Without Qt's translations the program still runs, its dialogs in English.
    if (!CarregarTraducoesDoQt(app)) std::fprintf(stderr, "quiral: traduções do Qt para o português não encontradas\n");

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

    janela.show();
    janela.setFocus();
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
                   QStringLiteral("O MIDI não pôde ser iniciado: %1\nA calculadora funciona sem MIDI.")
                       .arg(QString::fromStdString(e.what())));
        }
    });
    return app.exec();
}
