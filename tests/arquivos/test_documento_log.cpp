// The log as a document, without a window: which file it belongs to and
// whether it holds unsaved work, through opening, saving and clearing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "arquivos/DocumentoLog.h"

namespace fs = std::filesystem;

namespace {

// The text as the output window holds it: it tells the document when it
// goes from saved to changed and back, as the window's text widget does.
class TTextoFalso : public TTextoDoLog {
public:
    std::string Texto;
    TDocumentoLog* Documento = nullptr;

    std::string TextoDoLog() const override { return Texto; }
    bool LogVazio() const override { return Texto.empty(); }
    void AcrescentarLinhas(const std::vector<std::string>& linhas) override {
        if (!Texto.empty() && Texto.back() != '\n') Texto += '\n';
        for (std::size_t i = 0; i < linhas.size(); ++i) Texto += (i ? "\n" : "") + linhas[i];
        Mudou();
    }
    void MarcarComoSalvo() override {
        if (!Alterado) return;
        Alterado = false;
        Documento->RegistrarAlteracao(false);
    }
    // A result line written by the calculator, or the user's typing.
    void Escrever(const std::string& linha) {
        Texto += linha + "\n";
        Mudou();
    }

private:
    void Mudou() {
        if (Alterado) return;
        Alterado = true;
        Documento->RegistrarAlteracao(true);
    }
    bool Alterado = false;
};

class DocumentoLogTest : public ::testing::Test {
public:
    void SetUp() override {
        Pasta = fs::temp_directory_path() / ("quiral_documento_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
        Texto.Documento = &Documento;
    }
    void TearDown() override { fs::remove_all(Pasta); }

    std::string Caminho(const char* nome) const { return (Pasta / nome).string(); }
    void Gravar(const char* nome, const std::string& bytes) const { std::ofstream(Pasta / nome, std::ios::binary) << bytes; }
    std::string Ler(const std::string& caminho) const {
        std::ifstream f(caminho, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }

    fs::path Pasta;
    TTextoFalso Texto;
    TDocumentoLog Documento{Texto};
};

// Opening appends; the log takes the file's name only when it had nothing of
// its own, and work not yet saved stays unsaved (the program asks before
// ending, and "Salvar" never writes it into the opened file).
TEST_F(DocumentoLogTest, OpeningAppendsAndTakesTheNameOnlyOfAnEmptySavedLog) {
    struct Caso {
        const char* Nome;
        std::function<void(DocumentoLogTest&)> Antes;
        std::string LogDepois;
        const char* ArquivoDepois;  // relative to the test's folder; "" for none
        bool Alterado;
    };
    const Caso casos[] = {
        {"empty log", [](DocumentoLogTest&) {}, "x\ny", "aberto.txt", false},
        {"unsaved lines",
         [](DocumentoLogTest& t) {
             t.Texto.Escrever("Original:  0 1 6");
             t.Texto.Escrever("  FP:  0 1 6 (3-5)");
         },
         "Original:  0 1 6\n  FP:  0 1 6 (3-5)\nx\ny", "", true},
        {"saved lines",
         [](DocumentoLogTest& t) {
             t.Texto.Escrever("Original:  0 4 7");
             ASSERT_TRUE(t.Documento.SalvarComo(t.Caminho("antes")).Ok);
         },
         "Original:  0 4 7\nx\ny", "antes.txt", true},
        {"emptied by Limpar saída after a save",
         [](DocumentoLogTest& t) {
             t.Texto.Escrever("Original:  0 4 7");
             ASSERT_TRUE(t.Documento.SalvarComo(t.Caminho("antes")).Ok);
             t.Texto.Texto.clear();
             t.Documento.RegistrarLimpeza();
         },
         "x\ny", "aberto.txt", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Texto.Texto.clear();
        Documento.Recomecar();
        Gravar("aberto.txt", "x\r\ny\r\n");
        c.Antes(*this);
        const TLeituraDoLog r = Documento.Abrir(Caminho("aberto.txt"));
        EXPECT_TRUE(r.Ok()) << r.Erro;
        EXPECT_EQ(Texto.Texto, c.LogDepois);
        EXPECT_EQ(Documento.Arquivo(), *c.ArquivoDepois ? Caminho(c.ArquivoDepois) : "");
        EXPECT_EQ(Documento.Alterado(), c.Alterado);
        EXPECT_EQ(Documento.PodeFechar(), !c.Alterado);
        EXPECT_EQ(Ler(Caminho("aberto.txt")), "x\r\ny\r\n") << "opening never writes";
    }
}

// A file that cannot be read whole leaves the log tied to no new file; what
// was read is appended and counts as unsaved.
TEST_F(DocumentoLogTest, AFileThatCannotBeReadIsNeverTheLogsFile) {
    Texto.Escrever("Original:  0 4 7");
    ASSERT_TRUE(Documento.SalvarComo(Caminho("atual.txt")).Ok);
    const std::string antes = Texto.Texto;

    TLeituraDoLog r = Documento.Abrir(Caminho("nao-existe.txt"));
    EXPECT_NE(r.Erro.find("nao-existe.txt\u201D: o arquivo não existe."), std::string::npos) << r.Erro;
    fs::create_directory(Pasta / "pasta.txt");
    r = Documento.Abrir(Caminho("pasta.txt"));
    EXPECT_NE(r.Erro.find("é uma pasta, não um arquivo"), std::string::npos) << r.Erro;
    r = Documento.Abrir("/dev/null");
    EXPECT_NE(r.Erro.find("dispositivo ou um pipe"), std::string::npos) << r.Erro;

    EXPECT_EQ(Texto.Texto, antes);
    EXPECT_EQ(Documento.Arquivo(), Caminho("atual.txt"));
    EXPECT_FALSE(Documento.Alterado()) << "nothing was added";

    // Into an empty log: still no name, so a later "Salvar" asks for one.
    Documento.Recomecar();
    Texto.Texto.clear();
    Documento.Abrir(Caminho("nao-existe.txt"));
    EXPECT_FALSE(Documento.TemArquivo());
}

// "Salvar como" adds ".txt" by its rule and ties the log to what it wrote;
// "Salvar" writes there again; a failed write changes neither the name nor
// the unsaved state.
TEST_F(DocumentoLogTest, SavingTiesTheLogToTheFileWritten) {
    Texto.Escrever("Original:  0 4 7");
    Texto.Escrever("  FN:  0 4 7");
    TGravacaoDoLog r = Documento.SalvarComo(Caminho("notas"));
    ASSERT_TRUE(r.Ok) << r.Erro;
    EXPECT_EQ(Documento.Arquivo(), Caminho("notas.txt"));
    EXPECT_FALSE(Documento.Alterado());
    EXPECT_EQ(Ler(Caminho("notas.txt")), "Original:  0 4 7\r\n  FN:  0 4 7\r\n\r\n");

    Texto.Escrever("  Vi:  <1,1,1,0,0,0>");
    EXPECT_TRUE(Documento.Alterado());
    EXPECT_FALSE(Documento.PodeFechar());
    ASSERT_TRUE(Documento.Salvar().Ok);
    EXPECT_FALSE(Documento.Alterado());
    EXPECT_NE(Ler(Caminho("notas.txt")).find("Vi:"), std::string::npos);

    Texto.Escrever("mais");
    r = Documento.SalvarComo(Caminho("sem-pasta/outro"));
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Erro.find("a pasta não existe"), std::string::npos) << r.Erro;
    EXPECT_EQ(Documento.Arquivo(), Caminho("notas.txt"));
    EXPECT_TRUE(Documento.Alterado());

    // A character Windows-1252 lacks: nothing written, said where; in UTF-8
    // when the user agrees.
    Texto.Escrever("\u2192");
    r = Documento.Salvar();
    EXPECT_TRUE(r.ForaDoCp1252);
    EXPECT_NE(r.Erro.find("U+2192, linha 5, coluna 1"), std::string::npos) << r.Erro;
    EXPECT_TRUE(Documento.Alterado());
    r = Documento.Salvar(TCodificacaoDoLog::Utf8);
    ASSERT_TRUE(r.Ok) << r.Erro;
    EXPECT_NE(Ler(Caminho("notas.txt")).find("\u2192\r\n"), std::string::npos);
    EXPECT_FALSE(Documento.Alterado());
}

TEST_F(DocumentoLogTest, ClearingKeepsTheFileAndANewStartForgetsIt) {
    Texto.Escrever("Original:  0 4 7");
    ASSERT_TRUE(Documento.SalvarComo(Caminho("a.txt")).Ok);
    Texto.Escrever("  FN:  0 4 7");
    Texto.Texto.clear();
    Documento.RegistrarLimpeza();
    EXPECT_FALSE(Documento.Alterado()) << "an emptied log has nothing to lose";
    EXPECT_EQ(Documento.Arquivo(), Caminho("a.txt"));
    Texto.Escrever("x");
    EXPECT_TRUE(Documento.Alterado());
    Documento.Recomecar();
    EXPECT_FALSE(Documento.Alterado());
    EXPECT_FALSE(Documento.TemArquivo());
}

// Lines end at CR LF, LF or a lone CR; a last line without an end counts;
// a file in UTF-8 is read as such, any other as Windows-1252.
TEST_F(DocumentoLogTest, ReadsTheLinesOfAnyLineEndAndEncoding) {
    const std::pair<std::string, std::vector<std::string>> casos[] = {
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\nb\rc\n", {"a", "b", "c"}},
        {"terceira \x97 fim\r\n", {"terceira \u2014 fim"}},
        {"\xEF\xBB\xBFpr\xC3\xA9\r\n", {"pr\u00E9"}},
        {"", {}},
    };
    for (const auto& [bytes, linhas] : casos) {
        Gravar("l.txt", bytes);
        const TLeituraDoLog r = LerLinhasDoLog(Caminho("l.txt"));
        EXPECT_TRUE(r.Ok()) << r.Erro;
        EXPECT_EQ(r.Linhas, linhas) << bytes;
    }
}

}  // namespace
