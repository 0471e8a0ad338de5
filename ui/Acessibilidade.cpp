/*
 * Installs one accessibility factory that Qt asks about each object: marked buttons become
 * buttons, marked widgets alerts, and top-level widgets of four window classes windows; anything
 * else gets nullptr and Qt's own description.
 */
#include "ui/Acessibilidade.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

class TBotaoAcessivel : public QAccessibleWidget {
public:
    explicit TBotaoAcessivel(QAbstractButton* b) : QAccessibleWidget(b, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The check is reported as pressed, so a chosen label reads as a pressed button.
        s.pressed = Botao()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        // Without an accessible name, the button's text serves as one.
        if (t == QAccessible::Name && Botao()->accessibleName().isEmpty()) return Botao()->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& acao) override {
        // Pressing through a screen reader clicks the button, emitting the same signals as the
        // mouse.
        if (acao == pressAction()) Botao()->click();
        else QAccessibleWidget::doAction(acao);
    }

private:
    QAbstractButton* Botao() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* DescreverJanela(const QString& classe, QObject* objeto) {
    static const QStringList janelas = {QStringLiteral("TJSaida"), QStringLiteral("TJanelaClasse"),
                                        QStringLiteral("TJanelaPartitura"), QStringLiteral("TJanelaAjuda")};
    if (!objeto || !objeto->isWidgetType()) return nullptr;
    if (auto* b = qobject_cast<QAbstractButton*>(objeto); b && b->property("papelDeBotao").toBool()) return new TBotaoAcessivel(b);
    if (objeto->property("papelDeAnuncio").toBool()) return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::AlertMessage);
    if (!janelas.contains(classe)) return nullptr;
    auto* w = static_cast<QWidget*>(objeto);
    // A widget of a listed class placed inside another window keeps Qt's default description.
    if (!w->isWindow()) return nullptr;
    return new QAccessibleWidget(w, QAccessible::Window);
}

}  // namespace

void ExporJanelasComoJanelas() {
    // The static's initializer runs once, so later calls install nothing more.
    static const bool instalada = [] {
        QAccessible::installFactory(DescreverJanela);
        return true;
    }();
    (void)instalada;
}
