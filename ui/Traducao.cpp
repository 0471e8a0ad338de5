#include "ui/Traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstring>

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

}  // namespace

bool CarregarTraducoesDoQt(QCoreApplication& aplicacao) {
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(portugues);
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(portugues, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    // Installed last, asked first.
    QCoreApplication::installTranslator(new TCorrecoesDoQt(&aplicacao));
    return true;
}
