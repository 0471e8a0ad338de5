// The file layer: the Windows-1252 codec and the safe writer, each against
// the kinds of target a user's path can name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "arquivos/Cp1252.h"
#include "arquivos/GravacaoSegura.h"
#include "tests/UsuarioComum.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file in binary, so CR LF and every byte value come back as they are; a file that
// cannot be opened gives an empty string, not an error.
std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the test goes on; failures are not checked.
void Escrever(const fs::path& p, const std::string& texto) { std::ofstream(p, std::ios::binary) << texto; }

// Sorted, so a test can compare the folder with a fixed list whatever order the directory gives,
// and see that no temporary file was left beside the target.
std::vector<std::string> Conteudo(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

class Gravacao : public ::testing::Test {
protected:
    fs::path Pasta;
    void SetUp() override {
        // The process id and the test name together keep two runs, or two tests, from sharing a
        // folder; whatever an earlier run left under the same name is removed first.
        Pasta = fs::temp_directory_path() / ("quiral-arquivos-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
    }
    void TearDown() override {
        // A test may take write permission from the folder itself; it is given back first so that
        // remove_all can delete what is inside.
        fs::permissions(Pasta, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(Pasta);
    }
};

}  // namespace

// Each of the 256 bytes, taken to UTF-8 and back, must return as the same byte, so no Windows-1252
// byte is lost on a read and a save.
TEST(Cp1252, CadaByteVoltaIgualDepoisDeLidoEGravado) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const std::string texto = Cp1252ParaUtf8(todos);
    EXPECT_NE(texto.find("\u20AC"), std::string::npos);  // 0x80
    EXPECT_NE(texto.find("\u2014"), std::string::npos);  // 0x97
    EXPECT_NE(texto.find("\u00E3"), std::string::npos);  // 0xE3
    const TCodificacaoCp1252 r = Utf8ParaCp1252(texto);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Bytes, todos);
}

TEST(Cp1252, CaractereQueFaltaEApontadoOndeEsta) {
    struct Caso {
        std::string texto;
        std::string caractere;
        int linha, coluna;
    };
    const Caso casos[] = {
        {"ok\nnota \u2192 sol", "\u2192", 2, 6},
        {"\u00E9\u00E9 \U0001D11E", "\U0001D11E", 1, 4},   // outside the BMP: one column
        {"a\r\nb\xFF", "\uFFFD", 2, 2},                     // not UTF-8
        {"abc\xE2\x82", "\uFFFD", 1, 4},                    // cut sequence
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const TCodificacaoCp1252 r = Utf8ParaCp1252(c.texto);
        EXPECT_FALSE(r.Ok);
        // On failure no partial bytes come back.
        EXPECT_EQ(r.Bytes, "");
        EXPECT_EQ(r.Caractere, c.caractere);
        EXPECT_EQ(r.Linha, c.linha);
        EXPECT_EQ(r.Coluna, c.coluna);
    }
}

TEST_F(Gravacao, ArquivoNovoESubstituidoSemDeixarTemporarios) {
    const fs::path p = Pasta / "log.txt";
    // A TErroArquivo that tests false means success; the first call creates the file, the second
    // replaces it after its permissions were changed.
    EXPECT_FALSE(GravarComSeguranca(p, "um\r\n"));
    EXPECT_EQ(Ler(p), "um\r\n");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_FALSE(GravarComSeguranca(p, "dois\r\n"));
    EXPECT_EQ(Ler(p), "dois\r\n");
    // The file keeps the permissions the user gave it.
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the target is left, with no temporary beside it.
    EXPECT_EQ(Conteudo(Pasta), std::vector<std::string>{"log.txt"});
}

TEST_F(Gravacao, LinkSimbolicoContinuaLink) {
    Escrever(Pasta / "real.ini", "velho");
    fs::create_symlink("real.ini", Pasta / "link.ini");
    // Writing through the link changes the file it points to, and the link stays a link instead of
    // becoming a regular file.
    EXPECT_FALSE(GravarComSeguranca(Pasta / "link.ini", "novo"));
    EXPECT_TRUE(fs::is_symlink(Pasta / "link.ini"));
    EXPECT_EQ(Ler(Pasta / "real.ini"), "novo");
    EXPECT_EQ(Conteudo(Pasta), (std::vector<std::string>{"link.ini", "real.ini"}));
}

TEST_F(Gravacao, DispositivoRecebeOsBytesEContinuaDispositivo) {
    EXPECT_FALSE(GravarComSeguranca("/dev/null", "texto"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A device gets the bytes itself; /dev/full fails with ENOSPC at the write step, and the
    // message quotes the path in curly quotes.
    const TErroArquivo cheio = GravarComSeguranca("/dev/full", "texto");
    EXPECT_EQ(cheio.Passo, TPassoArquivo::Gravar);
    EXPECT_EQ(cheio.Codigo, ENOSPC);
    EXPECT_NE(cheio.Mensagem().find("\u201C/dev/full\u201D"), std::string::npos) << cheio.Mensagem();
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(Gravacao, CanoComLeitorRecebeTudoSemLeitorFalhaSemEsperar) {
    const fs::path cano = Pasta / "cano";
    ASSERT_EQ(::mkfifo(cano.c_str(), 0600), 0);
    // Nobody reads: the write fails at once instead of hanging.
    const TErroArquivo semLeitor = GravarComSeguranca(cano, "x");
    // ENXIO at the open step is what POSIX gives a non-blocking open for writing when no reader
    // has the FIFO open.
    EXPECT_EQ(semLeitor.Passo, TPassoArquivo::Abrir);
    EXPECT_EQ(semLeitor.Codigo, ENXIO);

    // More than a pipe holds at once: the writer waits for the reader.
    const std::string grande(1 << 20, 'a');
    std::string lido;
    // Opened non-blocking so that this open does not wait for a writer; the thread clears the flag
    // before reading.
    const int leitor = ::open(cano.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leitor, 0);
    std::thread t([&] {
        ::fcntl(leitor, F_SETFL, ::fcntl(leitor, F_GETFL) & ~O_NONBLOCK);
        char b[65536];
        // Before the writer opens, a read finds no writer and returns 0 at once.
        while (lido.size() < grande.size()) {
            const ssize_t n = ::read(leitor, b, sizeof b);
            if (n > 0) lido.append(b, static_cast<std::size_t>(n));
            else std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    // The writer returns only once every byte went into the pipe; join then waits until the reader
    // holds all of them.
    EXPECT_FALSE(GravarComSeguranca(cano, grande));
    t.join();
    ::close(leitor);
    EXPECT_EQ(lido.size(), grande.size());
    // The FIFO stays a FIFO, not replaced by a regular file.
    EXPECT_TRUE(fs::is_fifo(cano));
}

TEST_F(Gravacao, FalhasDizemOPassoEOArquivo) {
    Escrever(Pasta / "arquivo", "x");
    fs::create_directories(Pasta / "pasta.txt");
    struct Caso {
        fs::path caminho;
        TPassoArquivo passo;
        int codigo;
        const char* verbo;
    };
    // A missing folder and a file used as a folder fail at the create step; an existing folder
    // named as the target fails at the open step with EISDIR.
    const Caso casos[] = {
        {Pasta / "sumiu" / "log.txt", TPassoArquivo::Criar, ENOENT, "criar"},
        {Pasta / "arquivo" / "log.txt", TPassoArquivo::Criar, ENOTDIR, "criar"},
        {Pasta / "pasta.txt", TPassoArquivo::Abrir, EISDIR, "abrir"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        const TErroArquivo e = GravarComSeguranca(c.caminho, "texto");
        EXPECT_EQ(e.Passo, c.passo);
        EXPECT_EQ(e.Codigo, c.codigo);
        // rfind from position 0 returns 0 only when the message starts with that prefix.
        EXPECT_EQ(e.Mensagem().rfind(std::string("Não foi possível ") + c.verbo + " o arquivo \u201C" + c.caminho.string() +
                                         "\u201D: ",
                                     0),
                  0u)
            << e.Mensagem();
    }
    // No failure left anything in the folder.
    EXPECT_EQ(Conteudo(Pasta), (std::vector<std::string>{"arquivo", "pasta.txt"}));
}

TEST_F(Gravacao, ArquivoSomenteLeituraFicaComoEstava) {
    // As root the permission would not stop the write, so the test runs again as an unprivileged
    // user and its result is reported here.
    if (RodadoComoUsuarioComum()) return;
    const fs::path p = Pasta / "qrl2k1.ini";
    Escrever(p, "velho");
    fs::permissions(p, fs::perms::owner_read);
    const TErroArquivo e = GravarComSeguranca(p, "novo");
    // The refusal comes at the write step with EACCES, and the old content stays whole.
    EXPECT_EQ(e.Passo, TPassoArquivo::Gravar);
    EXPECT_EQ(e.Codigo, EACCES);
    EXPECT_EQ(Ler(p), "velho");
    EXPECT_EQ(Conteudo(Pasta), std::vector<std::string>{"qrl2k1.ini"});
}

TEST_F(Gravacao, PastaSomenteLeituraComArquivoGravavelEscreveNoLugar) {
    if (RodadoComoUsuarioComum()) return;
    const fs::path p = Pasta / "log.txt";
    Escrever(p, "um texto mais longo que o novo");
    // Read and search only: no new file can be made in the folder, but the file itself is still
    // writable.
    fs::permissions(Pasta, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(GravarComSeguranca(p, "novo"));
    // The new text goes into the existing file, and nothing of the longer old text is left after
    // it.
    EXPECT_EQ(Ler(p), "novo");
    // A new file there cannot be made, and says so.
    EXPECT_EQ(GravarComSeguranca(Pasta / "outro.txt", "x").Passo, TPassoArquivo::Criar);
}

// The causes a user meets, in Portuguese, with the file named by its path.
TEST_F(Gravacao, CausasEmPortugues) {
    Escrever(Pasta / "arquivo", "x");
    fs::create_directories(Pasta / "pasta.txt");
    struct Caso {
        const char* nome;
        TErroArquivo erro;
        const char* causa;
    };
    std::string lidos;
    const Caso casos[] = {
        {"missing folder", GravarComSeguranca(Pasta / "sumiu" / "log.txt", "t"), "a pasta não existe"},
        {"a file in the path", GravarComSeguranca(Pasta / "arquivo" / "log.txt", "t"), "uma parte do caminho não é uma pasta"},
        {"a folder as the file", GravarComSeguranca(Pasta / "pasta.txt", "t"), "é uma pasta, não um arquivo"},
        {"disk full", GravarComSeguranca("/dev/full", "t"), "o disco está cheio"},
        {"missing file", LerArquivo(Pasta / "nao-existe.txt", lidos), "o arquivo não existe"},
        {"reading a folder", LerArquivo(Pasta / "pasta.txt", lidos), "é uma pasta, não um arquivo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // ASSERT stops at a case that did not fail, before its cause and message are read.
        ASSERT_TRUE(c.erro);
        EXPECT_EQ(c.erro.Causa(), c.causa);
        const std::string m = c.erro.Mensagem();
        // The message names the file as NomeParaMensagem writes it.
        EXPECT_NE(m.find(NomeParaMensagem(c.erro.Caminho)), std::string::npos) << m;
        EXPECT_NE(m.find(c.causa), std::string::npos) << m;
    }
    // A cause without words of its own still says what the system says.
    const TErroArquivo raro{TPassoArquivo::Gravar, EPROTO, Pasta / "x"};
    // EPROTO has no Portuguese text here, so its cause must still carry the number.
    EXPECT_NE(raro.Causa().find(std::to_string(EPROTO)), std::string::npos) << raro.Causa();
}

TEST_F(Gravacao, LerArquivoDevolveTudoOQueLeu) {
    std::string todos;
    for (int i = 0; i < 200000; ++i) todos += static_cast<char>(i % 256);
    Escrever(Pasta / "grande.bin", todos);
    // The old content must be replaced, not appended to, and all 200000 bytes, every byte value
    // among them, must come back.
    std::string lidos = "lixo";
    EXPECT_FALSE(LerArquivo(Pasta / "grande.bin", lidos));
    EXPECT_EQ(lidos, todos);
}

// A file being opened: UTF-8 when it plainly is, Windows-1252 otherwise.
TEST(Cp1252, ArquivoAbertoEmUtf8OuWindows1252) {
    struct Caso {
        const char* nome;
        std::string bytes;
        bool utf8;
        std::string texto;
    };
    // A UTF-8 mark is dropped only when the rest is UTF-8; an overlong form, a surrogate or a
    // sequence cut at the end make the whole file Windows-1252, mark included.
    const Caso casos[] = {
        {"UTF-8 with accents", "A\xC3\xA7\xC3\xA3o", true, "Ação"},
        {"UTF-8 mark, ASCII after it", "\xEF\xBB\xBF" "abc", true, "abc"},
        {"UTF-8 mark and accents", "\xEF\xBB\xBF" "n\xC3\xA3o", true, "não"},
        {"UTF-8 mark, then not UTF-8", "\xEF\xBB\xBF\xE9", false, "ï»¿é"},
        {"a replacement character written in the file", "\xEF\xBF\xBD", true, "\uFFFD"},
        {"ASCII only", "Original:  0 4 7\r\n", false, "Original:  0 4 7\r\n"},
        {"Windows-1252 accents", "A\xE7\xE3o", false, "Ação"},
        {"the matrix dash", "  |\x97\x97", false, "  |\u2014\u2014"},
        {"undefined bytes", "\x81\x8D\x8F\x90\x9D", false, "\u0081\u008D\u008F\u0090\u009D"},
        {"overlong form", "\xC0\xAF", false, "À¯"},
        {"surrogate", "\xED\xA0\x80", false, "í\u00A0€"},
        {"cut at the end", "ok \xC3", false, "ok Ã"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ArquivoEmUtf8(c.bytes), c.utf8);
        EXPECT_EQ(TextoDeArquivoAberto(c.bytes), c.texto);
        // Read as Windows-1252, every byte comes back when saved.
        if (!c.utf8) {
            // Only files read as Windows-1252 are checked byte for byte: a UTF-8 file saved in
            // Windows-1252 would not give its own bytes back.
            EXPECT_EQ(Utf8ParaCp1252(TextoDeArquivoAberto(c.bytes)).Bytes, c.bytes);
        }
    }
}
