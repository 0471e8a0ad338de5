/*
 * Builds the MIDI dialog's controls in one grid and connects each control to a std::function hook
 * that TMidi fills in later. Each hook is checked before it is called, so a dialog with no hooks
 * set just ignores its events. TMidi pushes state in through MostrarDispositivos, MostrarVolume
 * and DefinirAviso. The dialog reports back through the AoMostrar hooks on every change, whether
 * the user or the code made it. Only a choice the user makes in a list goes to AoMudarDispositivo.
 */
#include "midi/MidiConf.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

TMidiConf::TMidiConf(QWidget* pai) : QDialog(pai) {
    setWindowTitle(tr("Configuração Midi"));
    setObjectName(QStringLiteral("MidiConf"));
    setModal(false);

    Label1 = new QLabel(tr("Entrada midi"), this);
    EntradaMidi = new QComboBox(this);
    EntradaMidi->setObjectName(QStringLiteral("EntradaMidi"));
    Label1->setBuddy(EntradaMidi);
    Label2 = new QLabel(tr("Saída midi"), this);
    SaidaMidi = new QComboBox(this);
    SaidaMidi->setObjectName(QStringLiteral("SaidaMidi"));
    Label2->setBuddy(SaidaMidi);
    StaticText1 = new QLabel(tr("Volume"), this);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 127);
    // The default is set before valueChanged is connected below, so building the dialog reports no
    // volume to TMidi.
    TrackBar1->setValue(64);
    TrackBar1->setSingleStep(4);
    TrackBar1->setPageStep(4);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(4);
    StaticText1->setBuddy(TrackBar1);

    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);

    Aviso = new QLabel(this);
    Aviso->setObjectName(QStringLiteral("Aviso"));
    Aviso->setTextFormat(Qt::PlainText);
    Aviso->setWordWrap(true);
    // It stays hidden until DefinirAviso gets a non-empty text.
    Aviso->setVisible(false);

    auto* grade = new QGridLayout(this);
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(EntradaMidi, 0, 1);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(SaidaMidi, 1, 1);
    grade->addWidget(StaticText1, 2, 0);
    grade->addWidget(TrackBar1, 2, 1);
    grade->addWidget(Aviso, 3, 0, 1, 2);
    grade->addWidget(BitBtn1, 4, 1, Qt::AlignRight);
    EntradaMidi->setMinimumContentsLength(24);
    SaidaMidi->setMinimumContentsLength(24);
    // An empty list says why it is empty instead of showing nothing.
    for (QComboBox* lista : {EntradaMidi, SaidaMidi}) {
        auto dizer = [lista] {
            // Refilling a list sends these model signals: clear() removes its rows and each
            // addItem inserts one. So the placeholder appears only while the list has no entries.
            lista->setPlaceholderText(lista->count() == 0 ? tr("Nenhum dispositivo MIDI encontrado") : QString());
        };
        connect(lista->model(), &QAbstractItemModel::rowsInserted, lista, dizer);
        connect(lista->model(), &QAbstractItemModel::rowsRemoved, lista, dizer);
        connect(lista->model(), &QAbstractItemModel::modelReset, lista, dizer);
        // The lists start empty and no model signal fires for that, so the text is set once here.
        dizer();
    }

    // Only a choice the user makes counts as a change, not the lists being
    // refilled on activation.
    auto mudou = [this](int) {
        if (AoMudarDispositivo) AoMudarDispositivo();
    };
    connect(EntradaMidi, &QComboBox::activated, this, mudou);
    connect(SaidaMidi, &QComboBox::activated, this, mudou);
    // currentIndexChanged also fires when the code changes the index. A refill through
    // MostrarDispositivos may therefore report passing indexes before the one it finally selects.
    connect(EntradaMidi, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (AoMostrarEntrada) AoMostrarEntrada(i);
    });
    connect(SaidaMidi, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (AoMostrarSaida) AoMostrarSaida(i);
    });
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int v) {
        if (AoMostrarVolume) AoMostrarVolume(v);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        if (AoClicarOk) AoClicarOk();
    });
}

void TMidiConf::MostrarNoCentro() {
    // The dialog is resized first, so frameGeometry holds its final size before it is centred.
    adjustSize();
    // If there is no primary screen, the dialog is shown where it already is.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
    show();
    raise();
    activateWindow();
}

void TMidiConf::MostrarDispositivos(const std::vector<std::string>& entradas, int entrada,
                                    const std::vector<std::string>& saidas, int saida) {
    auto mostrar = [](QComboBox* lista, const std::vector<std::string>& nomes, int escolhido) {
        lista->clear();
        for (const std::string& n : nomes) lista->addItem(QString::fromStdString(n));
        // An index outside the list becomes -1, which leaves no entry selected. For example, index
        // 5 with three names selects none.
        lista->setCurrentIndex(escolhido >= 0 && escolhido < lista->count() ? escolhido : -1);
    };
    mostrar(EntradaMidi, entradas, entrada);
    mostrar(SaidaMidi, saidas, saida);
}

// Out-of-range values are pulled into the slider's range, for example 200 becomes 127 and -3
// becomes 0.
void TMidiConf::MostrarVolume(int volume) { TrackBar1->setValue(std::clamp(volume, 0, 127)); }

void TMidiConf::DefinirAviso(const QString& texto) {
    Aviso->setText(texto);
    Aviso->setVisible(!texto.isEmpty());
    // Only a visible dialog is resized here; a hidden one is sized by MostrarNoCentro before it
    // shows.
    if (isVisible()) adjustSize();
}
