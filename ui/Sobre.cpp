/*
 * Builds the non-modal About dialog: icon, full and short names, a version line, credit and
 * licence lines, and the README's path when one is found. LinhaDeVersao and CaminhoDoLeiaMe are
 * static, so they can be called without a dialog. The constructor lays the labels out in a
 * fixed-size grid, and OK only hides the dialog, so the same object is shown again. Mostrar fits
 * the dialog to its contents, centres it on the primary screen and brings it forward.
 */
#include "ui/Sobre.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>
#include <QtGlobal>

#include "ui/Icones.h"
#include "gerado/Versao.h"

#include <string_view>

namespace {

// The license line of --version, here where the catalogue's extractor sees it; the build
// stops if the two ever differ.
constexpr const char* Licenca = QT_TRANSLATE_NOOP("TCred", "Licença GPLv3+: GNU GPL versão 3 ou posterior <https://gnu.org/licenses/gpl.html>.");
// Checked at compile time: if this literal and QuiralLicenca differ in any character, the build
// fails.
static_assert(std::string_view(Licenca) == std::string_view(QuiralLicenca));

}  // namespace

QString TCred::CaminhoDoLeiaMe() {
    // Installed, the user's README is beside the help (QUIRAL_PASTA_DOC, from
    // the install prefix); run from the build, it is the source tree's
    // (pacote/LEIAME.md, which the install renames).  Only a
    // file that is there is named.
    for (const QString& c : {QStringLiteral(QUIRAL_PASTA_DOC "/README.md"), QStringLiteral(QUIRAL_LEIAME_DA_FONTE)})
        if (QFileInfo(c).isFile()) return c;
    // An empty string means neither file exists, and the constructor then leaves the README line
    // out.
    return {};
}

QString TCred::LinhaDeVersao() {
    // The platform this build was made for, not a guess at the user's.
#if defined(Q_OS_LINUX)
    const QString sistema = QStringLiteral("Linux");
#elif defined(Q_OS_FREEBSD)
    const QString sistema = QStringLiteral("FreeBSD");
#elif defined(Q_OS_MACOS)
    const QString sistema = QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    const QString sistema = QStringLiteral("Windows");
#else
    // The fallback asks the running kernel for its type, since no compile-time platform matched.
    const QString sistema = QSysInfo::kernelType();
#endif
    // The result is the translated template filled with the version, the system, the build's CPU
    // architecture (for example x86_64) and the Qt version the code was compiled against.
    return tr("Versão %1 - %2 %3, Qt %4")
        .arg(QString::fromUtf8(QuiralVersao), sistema, QSysInfo::buildCpuArchitecture(), QStringLiteral(QT_VERSION_STR));
}

TCred::TCred(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TCred"));
    setWindowTitle(QStringLiteral("Quiral"));
    setModal(false);

    auto* painel = new QFrame(this);
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(14, 14, 14, 14);
    grade->setHorizontalSpacing(14);

    auto* figura = new QLabel(painel);
    // The 48-pixel icon takes column 0 of rows 0 to 2, beside the name, the short name and the
    // version.
    figura->setPixmap(Icone(TIcone::Programa).pixmap(48, 48));
    figura->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grade->addWidget(figura, 0, 0, 3, 1);

    NomeCompleto = new QLabel(QStringLiteral("Quiral"), painel);
    QFont grande = NomeCompleto->font();
    grande.setPixelSize(22);
    grande.setBold(true);
    NomeCompleto->setFont(grande);
    Produto = new QLabel(QStringLiteral("QRL"), painel);
    Versao = new QLabel(LinhaDeVersao(), painel);
    grade->addWidget(NomeCompleto, 0, 1);
    grade->addWidget(Produto, 1, 1);
    grade->addWidget(Versao, 2, 1);
    // Row 3 stays empty as a 16-pixel gap, so the credit lines start at row 4.
    grade->setRowMinimumHeight(3, 16);

    QStringList autoria = {
        tr("Calculadora de conjuntos de classes de alturas, da equipe do Quiral"),
        tr(Licenca),
    };
    // The README line is added only when a path was found.
    if (const QString leiaMe = CaminhoDoLeiaMe(); !leiaMe.isEmpty()) autoria << tr("Leia-me: %1").arg(leiaMe);
    for (int i = 0; i < autoria.size(); ++i) {
        auto* l = new QLabel(autoria[i], painel);
        // Object names run Autoria1, Autoria2, … in the order the lines were added.
        l->setObjectName(QStringLiteral("Autoria%1").arg(i + 1));
        grade->addWidget(l, 4 + i, 1);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    // OK hides the dialog instead of closing it, so the dialog is not deleted and can be shown
    // again.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(painel);
    leiaute->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog takes the layout's size hint and cannot be resized by the user.
    leiaute->setSizeConstraint(QLayout::SetFixedSize);
}

void TCred::Mostrar() {
    // The size is settled before frameGeometry is read, so the centring uses the final size.
    adjustSize();
    // Without a primary screen the dialog is shown where it already is.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
    show();
    // raise and activateWindow bring forward a dialog that is already open behind other windows.
    raise();
    activateWindow();
}
