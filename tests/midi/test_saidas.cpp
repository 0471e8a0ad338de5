// The output list of the program: its own devices first, then the system's
// ports, as one device component.
#include <gtest/gtest.h>

#include "tests/midi/Apoio.h"
#include "midi/SaidaCombinada.h"

namespace {

// Wraps a combined output built from a fake internal device with one name and a fake port with two
// names, both writing to one shared diary.
struct TDuasSaidas {
    std::shared_ptr<std::vector<std::string>> Diario = std::make_shared<std::vector<std::string>>();
    falso::TSaidaFalsa* Interna = nullptr;
    falso::TSaidaFalsa* Porta = nullptr;
    std::unique_ptr<TSaidaCombinada> Saida;
    TDuasSaidas() {
        auto i = std::make_unique<falso::TSaidaFalsa>("interna", std::vector<std::string>{"Sintetizador interno"}, Diario);
        auto p = std::make_unique<falso::TSaidaFalsa>("porta", std::vector<std::string>{"Midi Through", "USB"}, Diario);
        // The raw pointers are taken before the std::move below, so the tests can still inspect
        // each fake after TSaidaCombinada owns it.
        Interna = i.get();
        Porta = p.get();
        // The internal device comes first, so combined index 0 is "Sintetizador interno" and
        // indices 1 and 2 are the port's two names.
        Saida = std::make_unique<TSaidaCombinada>(std::move(i), std::move(p));
    }
};

TEST(SaidaCombinada, IndicesENomesDasDuasListasEmSequencia) {
    TDuasSaidas s;
    // The count is 3, the sum of both lists (1 + 2), while Internos counts only the first list's
    // 1.
    EXPECT_EQ(s.Saida->Quantidade(), 3);
    EXPECT_EQ(s.Saida->Internos(), 1);
    const char* nomes[] = {"Sintetizador interno", "Midi Through", "USB"};
    for (int i = 0; i < 3; ++i) {
        s.Saida->SelecionarIndice(i);
        EXPECT_EQ(s.Saida->ProdutoNome(), nomes[i]);
    }
    // Index 3 is one past the end: it gives an empty name and does not throw.
    s.Saida->SelecionarIndice(3);
    EXPECT_EQ(s.Saida->ProdutoNome(), "");
    s.Saida->SelecionarNome("USB");
    EXPECT_EQ(s.Saida->ProdutoNome(), "USB");
    s.Saida->SelecionarNome("Sintetizador interno");
    EXPECT_EQ(s.Saida->ProdutoNome(), "Sintetizador interno");
    // A name found in neither list throws TErroMidi.
    EXPECT_THROW(s.Saida->SelecionarNome("Desconectado"), TErroMidi);
}

// Only the chosen device is open; switching gives the other one's device back.
TEST(SaidaCombinada, SoAEscolhidaAbreERecebeAsNotas) {
    TDuasSaidas s;
    s.Saida->SelecionarNome("Midi Through");
    s.Saida->Abrir();
    EXPECT_TRUE(s.Porta->Aberto());
    EXPECT_FALSE(s.Interna->Aberto());
    s.Saida->EnviarCurta(0x90, 60, 64);
    EXPECT_EQ(Hex(s.Porta->Enviadas), std::vector<std::string>{"90 3C 40"});
    EXPECT_TRUE(s.Interna->Enviadas.empty());

    // Moving back to index 0 and opening again closes the port, so only one side is ever open.
    s.Saida->SelecionarIndice(0);
    s.Saida->Abrir();
    EXPECT_TRUE(s.Interna->Aberto());
    EXPECT_FALSE(s.Porta->Aberto());
    s.Saida->EnviarCurta(0x90, 62, 64);
    EXPECT_EQ(Hex(s.Interna->Enviadas), std::vector<std::string>{"90 3E 40"});

    s.Saida->Fechar();
    EXPECT_FALSE(s.Saida->Aberto());
    EXPECT_THROW(s.Saida->EnviarCurta(0x90, 60, 0), TErroMidi);
    // With no device chosen (-1), sending throws as it does when the device is closed.
    s.Saida->SelecionarIndice(-1);
    EXPECT_THROW(s.Saida->EnviarCurta(0x90, 60, 0), TErroMidi);
}

TEST(SaidaCombinada, AvisosDasDuasListas) {
    TDuasSaidas s;
    EXPECT_EQ(s.Saida->Aviso(), "");
    s.Interna->AvisoFalso = "sem som";
    // Only the internal warning is set, so it comes back alone with no separating newline.
    EXPECT_EQ(s.Saida->Aviso(), "sem som");
    s.Porta->AvisoFalso = "sem portas";
    // Both warnings are joined by one newline, the internal list's warning first.
    EXPECT_EQ(s.Saida->Aviso(), "sem som\nsem portas");
}

}  // namespace
