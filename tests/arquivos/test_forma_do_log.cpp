// The log's forms outside the window, as both front ends use them: the file
// text, the ".txt" rule of the file name and the printed pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arquivos/FormaDoLog.h"

namespace {

// UTF-16 units of UTF-8 text: what a line's length is in the window and in
// the page.
std::size_t Unidades(const std::string& t) {
    std::size_t n = 0;
    for (unsigned char b : t) {
        if ((b & 0xC0) == 0x80) continue;
        n += b >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::string Linhas(int n, const char* prefixo = "linha") {
    std::string t;
    for (int i = 1; i <= n; ++i) t += std::string(prefixo) + " " + std::to_string(i) + "\r\n";
    return t;
}

std::string Repetir(const std::string& s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

}  // namespace

TEST(FormaDoLog, TextoDaJanelaNoArquivo) {
    const std::pair<std::string, std::string> casos[] = {
        {"", "\r\n"},
        {"Original:  0 4 7", "Original:  0 4 7\r\n"},
        {"a\nb\n", "a\r\nb\r\n\r\n"},
        {"\n\n", "\r\n\r\n\r\n"},
        {"a\u00E7\u00E3o \u2014 \u20AC\nfim", "a\u00E7\u00E3o \u2014 \u20AC\r\nfim\r\n"},
    };
    for (const auto& [janela, arquivo] : casos) EXPECT_EQ(TextoParaArquivo(janela), arquivo) << janela;
}

// A result written after a file that ends without an empty line (the last
// line of "minhas notas\r\n" is open once the file is in the log) starts a
// line of its own; anywhere else it goes in as written.
TEST(FormaDoLog, TextoEscritoNoLog) {
    const struct {
        const char* escrito;
        bool noFimDeLinhaAberta;
        const char* noLog;
    } casos[] = {
        {"Original:  0 4 7\r\n", true, "\nOriginal:  0 4 7\n"},
        {"Original:  0 4 7\r\n", false, "Original:  0 4 7\n"},
        {"  T(5):  5 9 0\r\n  R:  0 9 5\r\n", false, "  T(5):  5 9 0\n  R:  0 9 5\n"},
        {"a\rb\r\n", false, "a\rb\n"},  // a lone CR is the writer's, kept
        {"", true, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoParaOLog(c.escrito, c.noFimDeLinhaAberta), c.noLog) << c.escrito;
}

// A log is Windows-1252; UTF-8 only when asked, and then every character,
// readable again as the UTF-8 it is.
TEST(FormaDoLog, BytesDoArquivoEmWindows1252OuUtf8) {
    const std::string cp = "a\u00E7\u00E3o \u2014\r\n";
    const TCodificacaoCp1252 w = BytesDoLog(cp, TCodificacaoDoLog::Windows1252);
    ASSERT_TRUE(w.Ok);
    EXPECT_EQ(w.Bytes, "a\xE7\xE3o \x97\r\n");
    const std::string seta = "ok\r\nnota \u2192 sol\r\n";
    const TCodificacaoCp1252 falha = BytesDoLog(seta, TCodificacaoDoLog::Windows1252);
    EXPECT_FALSE(falha.Ok);
    EXPECT_EQ(falha.Caractere, "\u2192");
    EXPECT_EQ(falha.Linha, 2);
    const TCodificacaoCp1252 u = BytesDoLog(seta, TCodificacaoDoLog::Utf8);
    ASSERT_TRUE(u.Ok);
    EXPECT_EQ(u.Bytes, seta);
    EXPECT_TRUE(ArquivoEmUtf8(u.Bytes));
    EXPECT_EQ(TextoDeArquivoAberto(u.Bytes), seta);
}

TEST(FormaDoLog, NomeGanhaTxtSemExtensaoDeTresLetras) {
    const std::pair<const char*, const char*> casos[] = {
        {"notas", "notas.txt"},     {"notas.doc", "notas.doc"},     {"notas.md", "notas.md.txt"},
        {"abc", "abc.txt"},         {"a.b", "a.b.txt"},             {"/tmp/x.txt", "/tmp/x.txt"},
        {"notas.TXT", "notas.TXT"}, {"", ".txt"},                   {".txt", ".txt"},
        // Accented letters are one character each, not their two bytes.
        {"can\u00E7\u00E3o.m\u00FAs", "can\u00E7\u00E3o.m\u00FAs"},  {"n\u00E3o.\u00E9", "n\u00E3o.\u00E9.txt"},
        // A character beyond the 16-bit range counts two, as in the window.
        {"x.\U0001D11Ea", "x.\U0001D11Ea"}, {".a\U0001D11E", ".a\U0001D11E"}, {"a.\U0001D11E", "a.\U0001D11E.txt"},
    };
    for (const auto& [nome, esperado] : casos) EXPECT_EQ(NomeComExtensao(nome), esperado) << nome;
}

TEST(FormaDoLog, CaracteresPorLinhaDaPagina) {
    EXPECT_EQ(CaracteresPorLinha(4960), 106);  // A4
    EXPECT_EQ(CaracteresPorLinha(2 * 572 + 36 * 10 + 35), 10);
    EXPECT_EQ(CaracteresPorLinha(100), 3) << "a page too small for the margins still prints";
}

TEST(FormaDoLog, PaginasDeImpressao) {
    struct Caso {
        const char* Nome;
        std::string Texto;
        std::vector<std::vector<std::size_t>> Tamanhos;  // characters per printed line, page by page
    };
    const std::string longa(250, 'x');
    std::vector<std::size_t> cinquentaENove(59, 7);
    for (std::size_t i = 9; i < 59; ++i) cinquentaENove[i] = 8;
    std::vector<std::size_t> paginaComQuebra(58, 7);
    for (std::size_t i = 9; i < 58; ++i) paginaComQuebra[i] = 8;
    paginaComQuebra.insert(paginaComQuebra.end(), {104, 104, 42});
    const Caso casos[] = {
        {"empty log", "", {}},
        {"a 250-character line in three pieces", longa + "\r\n", {{104, 104, 42}}},
        {"last line without its end", "ab\r\ncd", {{2, 2}}},
        {"empty lines take their place", "a\r\n\r\nb\r\n", {{1, 0, 1}}},
        {"lines ended by LF alone", "a\n\nb\n", {{1, 0, 1}}},
        {"exactly 59 lines: one page, no blank one after", Linhas(59), {cinquentaENove}},
        {"60 lines: the 60th on a new page", Linhas(60), {cinquentaENove, {8}}},
        {"a wrapped line is kept together past line 59", Linhas(58) + longa + "\r\nfim\r\n", {paginaComQuebra, {3}}},
        {"106 characters wrap, 105 do not", std::string(106, 'y') + "\r\n" + std::string(105, 'z') + "\r\n", {{104, 2, 105}}},
        {"accented letters count one each", Repetir("\u00E9", 106) + "\n" + Repetir("\u00E3", 105) + "\n", {{104, 2, 105}}},
        {"a pair a cut would halve goes whole to the next piece", std::string(103, 'x') + "\U0001D11E" + std::string(10, 'y'),
         {{103, 12}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const auto paginas = PaginasDeImpressao(c.Texto, CaracteresPorLinha(4960));
        ASSERT_EQ(paginas.size(), c.Tamanhos.size());
        for (std::size_t p = 0; p < paginas.size(); ++p) {
            ASSERT_EQ(paginas[p].size(), c.Tamanhos[p].size()) << "page " << p + 1;
            for (std::size_t i = 0; i < paginas[p].size(); ++i)
                EXPECT_EQ(Unidades(paginas[p][i]), c.Tamanhos[p][i]) << "page " << p + 1 << " line " << i + 1;
        }
    }
}

TEST(FormaDoLog, PedacosGuardamOTextoInteiro) {
    // Whatever the cut, the pieces of a line put together are the line: a
    // carriage return inside a line stays in it, a character is never split.
    const std::string linhas[] = {
        "a\rb",
        std::string(300, 'q'),
        Repetir("\u00E7\u20AC\U0001D11E", 90),
        Repetir("\U0001D11E", 3),
    };
    for (const std::string& linha : linhas) {
        for (int c : {3, 4, 106}) {
            SCOPED_TRACE(linha.substr(0, 12) + " c=" + std::to_string(c));
            const auto paginas = PaginasDeImpressao(linha + "\r\n", c);
            std::vector<std::string> pedacos;
            for (const auto& pagina : paginas) pedacos.insert(pedacos.end(), pagina.begin(), pagina.end());
            std::string junto;
            for (std::size_t i = 0; i < pedacos.size(); ++i) {
                const std::string& p = pedacos[i];
                junto += p;
                // A cut piece holds at most c - 2 units, or one character;
                // what is left is shorter than c.
                if (i + 1 < pedacos.size()) {
                    EXPECT_TRUE(Unidades(p) <= static_cast<std::size_t>(c - 2) || p == "\U0001D11E") << p;
                } else {
                    EXPECT_LT(Unidades(p), static_cast<std::size_t>(c)) << p;
                }
            }
            EXPECT_EQ(junto, linha);
        }
    }
}
