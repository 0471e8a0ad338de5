#include "ui/Traducao.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <string>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "ui/Geometria.h"

namespace {

// Texts Qt's own Portuguese translation gets wrong for this program: the
// overwrite question speaks of a file, "o arquivo".  (The file dialogs'
// sizes and kinds, which Qt does not translate, are TDialogosQt's.)
// Asked first, before Qt's translation.
class TCorrecoesDoQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* desambiguacao, int n) const override {
        (void)desambiguacao;
        (void)n;
        struct TCorrecao {
            const char* Contexto;
            const char* Texto;
            const char* Portugues;
        };
        static constexpr TCorrecao correcoes[] = {
            {"QFileDialog", "%1 already exists.\nDo you want to replace it?", "%1 já existe.\nDeseja substituí-lo?"},
        };
        if (!contexto || !texto) return {};
        for (const TCorrecao& c : correcoes)
            if (std::strcmp(c.Contexto, contexto) == 0 && std::strcmp(c.Texto, texto) == 0) return QString::fromUtf8(c.Portugues);
        return {};
    }
};

// The windows' texts, from the program's one catalogue (idiomas/po/*.po):
// Qt asks here for every tr() and translate().  Qt's class context is not
// the catalogue's; tr()'s disambiguation is (gettext's msgctxt).  Texts of
// Qt's own classes are left to Qt's translation: an English text of Qt's
// that happened to be a Portuguese text of the program would otherwise
// take the program's translation.
class TCatalogoDoPrograma : public QTranslator {
public:
    TCatalogoDoPrograma(TIdioma idioma, QObject* dono) : QTranslator(dono), Idioma(idioma) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* desambiguacao, int n) const override {
        (void)n;
        if (!texto || DoQt(contexto)) return {};
        const auto t = ProcurarTraducao(desambiguacao ? desambiguacao : "", texto, Idioma);
        return t ? QString::fromUtf8(t->data(), static_cast<qsizetype>(t->size())) : QString();
    }

private:
    static bool DoQt(const char* contexto) {
        return contexto && contexto[0] == 'Q' && contexto[1] >= 'A' && contexto[1] <= 'Z';
    }
    TIdioma Idioma;
};

// The translators installed by the last InstalarIdioma, removed by the next.
std::vector<QTranslator*>& Instalados() {
    static std::vector<QTranslator*> instalados;
    return instalados;
}

QLocale LocaleDo(TIdioma idioma) {
    switch (idioma) {
        case TIdioma::Ingles: return QLocale(QLocale::English, QLocale::UnitedStates);
        case TIdioma::Espanhol: return QLocale(QLocale::Spanish, QLocale::Spain);
        case TIdioma::Portugues: break;
    }
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// The preference's values in the file: words, so that a hand-edited file reads plainly.
constexpr const char* ChaveIdioma = "idioma";
constexpr const char* Automatico = "auto";
// Far more than the file ever holds (a few window places); a larger one is
// not the program's and is not read.
constexpr qint64 LimiteDasPreferencias = 1 << 20;

}  // namespace

bool InstalarIdioma(QCoreApplication& aplicacao, TIdioma idioma) {
    for (QTranslator* t : Instalados()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Instalados().clear();
    DefinirIdioma(idioma);
    const QLocale locale = LocaleDo(idioma);
    QLocale::setDefault(locale);
    auto instalar = [&aplicacao](std::unique_ptr<QTranslator> t) {
        QCoreApplication::installTranslator(t.get());
        Instalados().push_back(t.release());
        (void)aplicacao;
    };
    bool doQt = true;
    // Qt speaks English by itself.
    if (idioma != TIdioma::Ingles) {
        auto qt = std::make_unique<QTranslator>(&aplicacao);
        doQt = qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (doQt) instalar(std::move(qt));
    }
    if (idioma != TIdioma::Portugues) instalar(std::make_unique<TCatalogoDoPrograma>(idioma, &aplicacao));
    // Installed last, asked first.
    if (idioma == TIdioma::Portugues && doQt) instalar(std::make_unique<TCorrecoesDoQt>(&aplicacao));
    return doQt;
}

bool CarregarTraducoesDoQt(QCoreApplication& aplicacao) { return InstalarIdioma(aplicacao, TIdioma::Portugues); }

std::optional<TIdioma> IdiomaEscolhido() {
    const QFileInfo arquivo(ArquivoDasPreferencias());
    if (arquivo.size() > LimiteDasPreferencias) {
        // Said before the program's language is known: in the environment's.
        std::fprintf(stderr, "quiral: %s\n",
                     Formatar(Traduzir("{1}: arquivo grande demais (mais de {2} bytes), não lido; idioma automático",
                                       IdiomaDoAmbiente()),
                              {arquivo.filePath().toStdString(), std::to_string(LimiteDasPreferencias)})
                         .c_str());
        return std::nullopt;
    }
    const QString valor = Preferencias().value(QLatin1String(ChaveIdioma), QLatin1String(Automatico)).toString();
    if (valor == QLatin1String(Automatico)) return std::nullopt;
    for (const TIdioma i : kIdiomas)
        if (valor == QLatin1String(CodigoDoIdioma(i))) return i;
    std::fprintf(stderr, "quiral: %s\n",
                 Formatar(Traduzir("{1}: idioma desconhecido \u201C{2}\u201D (esperava auto, pt, en ou es); idioma automático",
                                   IdiomaDoAmbiente()),
                          {arquivo.filePath().toStdString(), valor.left(40).toStdString()})
                     .c_str());
    return std::nullopt;
}

bool GuardarIdiomaEscolhido(std::optional<TIdioma> idioma, QString* erro) {
    QSettings s = Preferencias();
    s.setValue(QLatin1String(ChaveIdioma),
               idioma ? QString::fromLatin1(CodigoDoIdioma(*idioma)) : QString::fromLatin1(Automatico));
    s.sync();
    if (s.status() == QSettings::NoError) return true;
    if (erro)
        *erro = QCoreApplication::translate("Traducao", "Não foi possível gravar a escolha do idioma em \u201C%1\u201D.")
                    .arg(s.fileName());
    return false;
}

TIdioma IdiomaDoPrograma() { return IdiomaEscolhido().value_or(IdiomaDoAmbiente()); }

QString TraduzirNoIdioma(TIdioma idioma, const char* texto, const char* desambiguacao) {
    const std::string_view t = ProcurarTraducao(desambiguacao ? desambiguacao : "", texto, idioma).value_or(texto);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
