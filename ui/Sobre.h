#pragma once
// The About box: name, short name, version, licence and where to read more.  Created once at
// start-up, shown and hidden afterwards, never modal.
#include <QDialog>

class QLabel;

class TCred : public QDialog {
    Q_OBJECT
public:
    explicit TCred(QWidget* pai = nullptr);
    void Mostrar();  // centred on the desktop
    static QString LinhaDeVersao();
    // The README the box names: the installed one, else the source tree's
    // (a run from the build); empty when neither is there.
    static QString CaminhoDoLeiaMe();

    QLabel* NomeCompleto;
    QLabel* Produto;
    QLabel* Versao;
};
