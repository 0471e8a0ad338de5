// Fuzz target: operations writing into the output window while the user
// moves the insertion point and selects text.
//
// Each input byte is one step: write an operation's line (or two), select a
// range, put the insertion point somewhere, or clear the log.  Writing never
// loses or replaces text: the log grows by exactly what was written, a
// selection the user made is still selected afterwards with the same text,
// and lines written one after the other stay together in their order.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/JanelaOffscreen.h"
#include "fuzz/Verificar.h"
#include "ui/JanelaSaida.h"

namespace {

TJSaida* Janela = nullptr;

std::string Mostrar(const QString& s) { return ::Mostrar(s.toStdString()); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Janela = &JanelaDeSaidaOffscreen("fuzz_saida");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (Janela == nullptr) LLVMFuzzerInitialize(nullptr, nullptr);
    if (tamanho > 512) return 0;
    Janela->Limpar();
    QPlainTextEdit* memo = Janela->Memo1;
    qsizetype escrito = 0;   // characters written since the log was last cleared
    QString anterior;        // the text of the previous step when it was a write
    int linha = 0;
    for (std::size_t i = 0; i < tamanho; ++i) {
        const int passo = dados[i] % 5;
        const int tamanhoDoDoc = static_cast<int>(Janela->Texto().size());
        auto posicao = [&](std::size_t k) { return k < tamanho ? dados[k] % (tamanhoDoDoc + 1) : tamanhoDoDoc; };
        if (passo <= 1) {
            ++linha;
            std::string t = "L" + std::to_string(linha) + "\r\n";
            if (passo == 1) t = "  M" + std::to_string(linha) + "a\r\n  M" + std::to_string(linha) + "b\r\n";
            const QString semCr = QString::fromStdString(t).replace(QLatin1String("\r\n"), QLatin1String("\n"));
            const QString selecionado = memo->textCursor().selectedText();
            Janela->Inserir(t);
            escrito += semCr.size();
            const QString texto = Janela->Texto();
            Verificar(texto.size() == escrito, "o log nao cresceu so pelo que foi escrito: [" + Mostrar(texto) + "]");
            Verificar(memo->textCursor().selectedText() == selecionado,
                      "a selecao mudou: [" + Mostrar(selecionado) + "] virou [" +
                          Mostrar(memo->textCursor().selectedText()) + "] em [" + Mostrar(texto) + "]");
            Verificar(texto.contains(anterior + semCr), "linhas escritas em seguida ficaram separadas: [" +
                                                            Mostrar(anterior + semCr) + "] em [" + Mostrar(texto) + "]");
            anterior += semCr;
            continue;
        }
        anterior.clear();
        if (passo == 2) {
            QTextCursor c(memo->document());
            c.setPosition(posicao(i + 1));
            c.setPosition(posicao(i + 2), QTextCursor::KeepAnchor);
            memo->setTextCursor(c);
            i += 2;
        } else if (passo == 3) {
            QTextCursor c(memo->document());
            c.setPosition(posicao(i + 1));
            memo->setTextCursor(c);
            i += 1;
        } else {
            Janela->Limpar();
            escrito = 0;
        }
    }
    return 0;
}
