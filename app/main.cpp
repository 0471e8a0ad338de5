// The desktop program: builds the windows in their order, connects MIDI when
// it is there, and runs the event loop.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "ui/Icones.h"
#include "ui/JanelaPrincipal.h"
#include "ui/Traducao.h"
#ifdef QUIRAL_COM_MIDI
#include "midi/Midi.h"
#endif

namespace {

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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QRL"));
    QApplication::setOrganizationName(QStringLiteral("Quiral"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quiral"));
    QApplication::setWindowIcon(Icone(TIcone::Programa));
    // Without Qt's translations the program still runs, its dialogs in English.
    if (!CarregarTraducoesDoQt(app)) std::fprintf(stderr, "quiral: traduções do Qt para o português não encontradas\n");

    // The main window creates the About box and the output window after
    // itself, disables the file commands and hides the number labels.
    TForm1 janela;

#ifdef QUIRAL_COM_MIDI
    try {
        janela.DefinirMidi(CriarServicoMidi(janela.Calculadora(), &janela));
    } catch (const TErroConfiguracao& e) {
        // A damaged settings file is the user's to mend; starting anyway
        // would overwrite it with defaults.
        Avisar(QMessageBox::Critical, QString::fromStdString(e.what()));
        return 1;
    } catch (const std::exception& e) {
        Avisar(QMessageBox::Warning,
               QStringLiteral("O MIDI não pôde ser iniciado: %1\nA calculadora funciona sem MIDI.")
                   .arg(QString::fromStdString(e.what())));
    }
    // The devices are opened only while the program is the active one.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &janela, &TForm1::EstadoDaAplicacao);
#endif

    janela.show();
    janela.setFocus();
    return app.exec();
}
