// quiral-cli driven as a process: arguments, keys from -e, a file or
// standard input, the three kinds of output, and its errors.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"
#include "cli/Cli.h"
#include "gerado/Versao.h"

namespace {

struct Execucao {
    int estado = -1;
    std::string saida, erro;
};

std::string Ler(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs quiral-cli without a shell; standard input from a file, standard
// output into a file or into `destino` (a device such as /dev/full).
Execucao Rodar(const std::vector<std::string>& argumentos, const std::string& entrada = "",
               const std::string& destino = "") {
    const auto dir = std::filesystem::temp_directory_path() / ("quiral-cli-teste-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in", std::ios::binary) << entrada;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open((dir / "in").c_str(), O_RDONLY);
        const int out = destino.empty() ? open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)
                                        : open(destino.c_str(), O_WRONLY);
        const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        std::string programa = QUIRAL_CLI;
        argv.push_back(programa.data());
        std::vector<std::string> copia = argumentos;
        for (auto& a : copia) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(programa.c_str(), argv.data());
        _exit(127);
    }
    Execucao r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.estado = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (destino.empty()) r.saida = Ler(dir / "out");
    r.erro = Ler(dir / "err");
    std::filesystem::remove_all(dir);
    return r;
}

const std::string Exemplo = "Original:  0 4 7\n  T(5) R:  0 9 5\n";

}  // namespace

TEST(Cli, TeclasDeCadaOrigemDaoAMesmaSaida) {
    const auto arquivo = std::filesystem::temp_directory_path() / ("quiral-teclas-" + std::to_string(getpid()));
    std::ofstream(arquivo) << "0 4 7\nTi 5\n  R\t=\n";
    struct Caso {
        std::vector<std::string> argumentos;
        std::string entrada;
    };
    const Caso casos[] = {
        {{"-e", "0 4 7 Ti 5 R ="}, ""},
        {{"-e", "0 4 7", "-e", "Ti 5", "-e", "R ="}, ""},
        {{"-e0 4 7 Ti 5 R ="}, ""},
        {{arquivo.string()}, ""},
        {{}, "0 4 7 Ti\n5 R =\n"},
        {{"-"}, "0 4 7 Ti 5 R =\r\n"},
        // -e comes before the file and before standard input
        {{"-e", "0 4 7 Ti 5 R =", "--", arquivo.string() + "-inexistente"}, "CLRALL"},
    };
    for (const auto& c : casos) {
        std::string args;
        for (const auto& a : c.argumentos) args += "[" + a + "] ";
        SCOPED_TRACE(args);
        const Execucao r = Rodar(c.argumentos, c.entrada);
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.saida, Exemplo);
    }
    std::filesystem::remove(arquivo);
}

TEST(Cli, EstadoEVisor) {
    Execucao r = Rodar({"--state", "-e", "0 4 7 Ti 5 R ="});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.saida,
              "Estado=[Q]\nOperando=[ 0 4 7]\nEntrada=[ 0 4 7]\nExpressao=[ T(5) R]\nResultado=[ 0 9 5]\n"
              "Trilha=[]\nDeslocamentos=[0 0 0]\nHistorico=[ 5 9 0% 0 9 5%]\nContagem=[2]\n");
    EXPECT_EQ(r.erro, "");

    r = Rodar({"--display", "-e", "0 4 7 Ti 5 R"});
    EXPECT_EQ(r.saida, "[ 0 4 7]\n[ T(5) R]\n[ 0 9 5]\n");

    // The display window: 36 notes make 78 characters; one move right hides " 11".
    std::string notas;
    for (int i = 0; i < 3; ++i) notas += "0 1 2 3 4 5 6 7 8 9 10 11 ";
    r = Rodar({"--display", "-e", notas + ">"});
    const std::string entrada = " 0 1 2 3 4 5 6 7 8 9 10 11 0 1 2 3 4 5 6 7 8 9 10 11 0 1 2 3 4 5 6 7 8 9 10 11";
    EXPECT_EQ(r.saida, "[" + entrada.substr(17, 58) + "]\n[]\n[]\n");
    r = Rodar({"--state", "-e", notas + "> > <"});
    EXPECT_NE(r.saida.find("Deslocamentos=[1 0 0]\n"), std::string::npos) << r.saida;

    // Clearing the display leaves the scroll offsets where the keys put
    // them; printing the state or the display does not refresh it first.
    const std::string doze = "0 1 2 3 4 5 6 7 8 9 A B ";
    r = Rodar({"--state", "-e", "CLR " + doze + doze + doze + "> > CLR"});
    EXPECT_NE(r.saida.find("Deslocamentos=[2 0 0]\n"), std::string::npos) << r.saida;
    r = Rodar({"--display", "-e", "CLR " + doze + doze + doze + "> > CLR"});
    EXPECT_EQ(r.saida, "[]\n[]\n[]\n");

    // Nothing typed: the start-up state.
    r = Rodar({"--state"}, "");
    EXPECT_EQ(r.saida,
              "Estado=[R]\nOperando=[]\nEntrada=[]\nExpressao=[]\nResultado=[]\nTrilha=[]\n"
              "Deslocamentos=[0 0 0]\nHistorico=[]\nContagem=[0]\n");
}

TEST(Cli, LogSemCR) {
    const Execucao r = Rodar({"-e", "0 4 7 MD 1 FP sn = CLR 2 3 Vi"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.saida.find('\r'), std::string::npos);
    EXPECT_EQ(r.saida.rfind("Original:  0 4 7\n  MD\n", 0), 0u) << r.saida;
    EXPECT_NE(r.saida.find("\nOriginal:  2 3\n  Vi: "), std::string::npos) << r.saida;
}

TEST(Cli, Erros) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::string entrada;
        int estado;
        std::vector<std::string> noErro;  // pieces the message must hold
    };
    const Caso casos[] = {
        {{"-e", "0 4 7 Tx 5"}, "", 2, {"\"Tx\"", "palavra 4"}},
        {{"-e", "0 4 7", "-e", "Ti 5 r"}, "", 2, {"\"r\"", "-e n.º 2", "palavra 3"}},
        {{"--state", "-e", "0 4 7 ti"}, "", 2, {"\"ti\""}},
        {{}, "0 4 7\nTi 5 Rr\n", 2, {"\"Rr\"", "linha 2", "palavra 3"}},
        {{"-e", "0 12"}, "", 2, {"\"12\""}},
        {{"--estado"}, "", 2, {"--estado"}},
        {{"--state", "--display"}, "", 2, {"--state", "--display"}},
        {{"-e"}, "", 2, {"-e"}},
        {{"/nao/existe/teclas.txt"}, "", 1, {"/nao/existe/teclas.txt", "não existe"}},
        // A folder opens but cannot be read: that is no empty key file.
        {{"/"}, "", 1, {"\"/\"", "é uma pasta"}},
    };
    for (const auto& c : casos) {
        std::string args;
        for (const auto& a : c.argumentos) args += "[" + a + "] ";
        SCOPED_TRACE(args);
        const Execucao r = Rodar(c.argumentos, c.entrada);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_EQ(r.saida, "");
        for (const auto& parte : c.noErro) EXPECT_NE(r.erro.find(parte), std::string::npos) << r.erro;
    }
}

TEST(Cli, Ajuda) {
    const Execucao r = Rodar({"--help"});
    EXPECT_EQ(r.estado, 0);
    for (const char* nome : {"Ti", "Rp", "XS", "Sb", "dn", "XY", "BS", "CLRALL", "--state", "--display", "-e"})
        EXPECT_NE(r.saida.find(nome), std::string::npos) << nome;
}

TEST(Cli, Versao) {
    const Execucao r = Rodar({"--version"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.saida, std::string("quiral-cli (Quiral) ") + QuiralVersao + "\n" + QuiralDireitos + "\n" + QuiralLicenca +
                           "\n" + QuiralGarantia + "\n");
    EXPECT_NE(r.saida.find("GPL"), std::string::npos);
}

// The shell completion offers what --teclas lists: each name must be a key
// that -e accepts, and every kind of key must be there.
TEST(Cli, TeclasListadasSaoAceitas) {
    const Execucao r = Rodar({"--teclas"});
    ASSERT_EQ(r.estado, 0);
    std::istringstream linhas(r.saida);
    std::vector<std::string> nomes;
    for (std::string nome; std::getline(linhas, nome);) {
        SCOPED_TRACE(nome);
        EXPECT_FALSE(nome.empty());
        EXPECT_EQ(nome.find(' '), std::string::npos);
        std::istringstream entrada;
        std::ostringstream saida, erro;
        EXPECT_EQ(ExecutarCli({"-e", nome}, entrada, saida, erro, false), 0) << erro.str();
        nomes.push_back(nome);
    }
    for (const char* nome : {"0", "B", "11", "Ti", "Rp", "XS", "dn", "XY", "-", "=", "BS", "<", ">", "CLR", "CLRALL"})
        EXPECT_NE(std::find(nomes.begin(), nomes.end(), nome), nomes.end()) << nome;
}

// The interactive mode needs a terminal; it is driven here through streams.
TEST(Cli, ModoInterativo) {
    std::istringstream entrada("0 4 7\nTi 5 Zz R\nsair\nFP\n");
    std::ostringstream saida, erro;
    const int estado = ExecutarCli({}, entrada, saida, erro, true);
    EXPECT_EQ(estado, 0);
    const std::string s = saida.str();
    const std::string vazia = "|" + std::string(58, ' ') + "|\n";
    const std::string x = "|" + std::string(52, ' ') + " 0 4 7|\n";
    EXPECT_NE(s.find(x + vazia + vazia), std::string::npos) << s;
    EXPECT_NE(s.find(x + "|" + std::string(51, ' ') + " T(5) R|\n|" + std::string(52, ' ') + " 0 9 5|\n"),
              std::string::npos)
        << s;
    // The log at the end; the line after "sair" is not read.
    EXPECT_EQ(s.substr(s.size() - 17), "Original:  0 4 7\n");
    EXPECT_EQ(s.find("FP"), std::string::npos);
    EXPECT_NE(erro.str().find("\"Zz\""), std::string::npos);

    // End of input ends it too, and --state works there as well.
    std::istringstream fim("0 4 7 Ti 5 R =");
    std::ostringstream saida2, erro2;
    EXPECT_EQ(ExecutarCli({"--state"}, fim, saida2, erro2, true), 0);
    EXPECT_NE(saida2.str().find("Estado=[Q]\n"), std::string::npos);
}

// Drawing the display after every line leaves the calculator as it was: an
// interactive run ends in the state the same keys give through -e.
TEST(Cli, ModoInterativoDaOMesmoEstadoQueMenosE) {
    const std::string doze = "0 1 2 3 4 5 6 7 8 9 A B ";
    const std::string linhas[] = {doze + doze + doze, "> >", "<", "CLR", "0 4 7 Ti 5", "R", "BS XY ="};
    std::string interativo, teclas;
    for (const auto& l : linhas) {
        interativo += l + "\n";
        teclas += l + " ";
    }
    std::istringstream entrada(interativo);
    std::ostringstream saida, erro;
    ASSERT_EQ(ExecutarCli({"--state"}, entrada, saida, erro, true), 0);
    const std::string estado = saida.str().substr(saida.str().find("Estado=["));

    const Execucao r = Rodar({"--state", "-e", teclas});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(estado, r.saida);

    // Stopped right after the clear, both still hold the offsets the clear kept.
    std::istringstream ate(doze + doze + doze + "\n> >\nCLR\n");
    std::ostringstream saida2, erro2;
    ASSERT_EQ(ExecutarCli({"--state"}, ate, saida2, erro2, true), 0);
    EXPECT_NE(saida2.str().find("Deslocamentos=[2 0 0]\n"), std::string::npos) << saida2.str();
    EXPECT_EQ(saida2.str().substr(saida2.str().find("Estado=[")),
              Rodar({"--state", "-e", doze + doze + doze + "> > CLR"}).saida);
}

// Every kind of answer: a full disk under standard output is a failure,
// said on standard error, never a success.
TEST(Cli, EscritaQueFalhaNaSaidaPadraoEErro) {
    const std::vector<std::string> casos[] = {
        {"--classe", "0,4,7"}, {"-e", "0 4 7 FP"}, {"--catalogo", "--json"}, {"--help"},
        {"--version"}, {"--teclas"}, {"--state", "-e", "0 4 7"}, {"--display", "-e", "0"},
        {"-e", "0 1 2 3 4 5 6 7 8 9 A B C Sn ="},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.front());
        const Execucao r = Rodar(c, "", "/dev/full");
        EXPECT_EQ(r.estado, 1);
        EXPECT_NE(r.erro.find("saída padrão"), std::string::npos) << r.erro;
    }
}

// Keys from a pipe are read whatever their length up to the bound; an
// endless source is refused instead of filling the memory.
TEST(Cli, TeclasDeUmPipeETamanhoMaximo) {
    const auto rodar = [](const std::string& linha, std::string& saida, std::string& erro) {
        const auto arquivoErro = std::filesystem::temp_directory_path() / ("quiral-pipe-" + std::to_string(getpid()));
        const std::string comando = "/bin/bash -c \"" + linha + "\" 2>'" + arquivoErro.string() + "'";
        FILE* p = popen(comando.c_str(), "r");
        char bloco[4096];
        saida.clear();
        for (std::size_t n; (n = fread(bloco, 1, sizeof bloco, p)) > 0;) saida.append(bloco, n);
        const int estado = pclose(p);
        erro = Ler(arquivoErro);
        std::filesystem::remove(arquivoErro);
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    };
    const std::string cli = std::string("'") + QUIRAL_CLI + "'";
    std::string saida, erro;
    EXPECT_EQ(rodar(cli + " <(printf '0 4 7 FP')", saida, erro), 0) << erro;
    EXPECT_EQ(saida, "Original:  0 4 7\n  FP:  0 3 7 (3-11)\n");
    EXPECT_EQ(rodar("printf '0 4 7 FP' | " + cli, saida, erro), 0) << erro;
    EXPECT_EQ(saida, "Original:  0 4 7\n  FP:  0 3 7 (3-11)\n");

    EXPECT_EQ(rodar(cli + " /dev/zero", saida, erro), 2);
    EXPECT_EQ(saida, "");
    EXPECT_NE(erro.find("\"/dev/zero\""), std::string::npos) << erro;
    EXPECT_NE(erro.find("64 MB"), std::string::npos) << erro;
    EXPECT_EQ(rodar("yes CLR | " + cli, saida, erro), 2);
    EXPECT_NE(erro.find("entrada padrão"), std::string::npos) << erro;
}

// A value quoted back in a message: one line, no terminal control, valid
// UTF-8, a bounded length, and still recognisable.
TEST(Cli, ValoresRuinsCitadosNumaLinhaSemControles) {
    // Long, yet within what one argument of a command line may hold (128 KiB).
    const std::string longo(100000, 'x');
    struct Caso {
        std::vector<std::string> argumentos;
        std::string entrada;
        std::string citado;  // how the value must appear
    };
    const Caso casos[] = {
        {{"--opcao\nfalsa"}, "", "\"--opcao\\nfalsa\""},
        {{"-e", "0 4 \x1b[2J\x1b[31m"}, "", "\"\\x1B[2J\\x1B[31m\""},
        {{}, "0 4 7 FP \xff\xfe", "\"\\xFF\\xFE\""},
        {{"-e", "0 " + longo}, "", "\"xxxxxxxxxx"},
        {{"--classe", "tr\xc3\xad\nade\x1b]0;t\x07"}, "", "\"trí\\nade\\x1B]0;t\\x07\""},
        {{"--classe", longo}, "", "xxx…\" (100000 bytes)"},
        {{"--tocar", "0 4\x7f" "7", "--wav", "/nunca/criado.wav"}, "", "\"4\\x7F7\""},
        {{"--tocar", "0", "--volume", "6\n4"}, "", "\"6\\n4\""},
        {{"/nao/existe/\x1b[31m.txt"}, "", "\"/nao/existe/\\x1B[31m.txt\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.citado);
        const Execucao r = Rodar(c.argumentos, c.entrada);
        EXPECT_NE(r.estado, 0);
        EXPECT_EQ(r.saida, "");
        EXPECT_NE(r.erro.find(c.citado), std::string::npos) << r.erro;
        EXPECT_EQ(r.erro.find('\x1b'), std::string::npos);
        EXPECT_EQ(r.erro.find('\r'), std::string::npos);
        std::istringstream linhas(r.erro);
        for (std::string l; std::getline(linhas, l);) {
            EXPECT_LT(l.size(), 400u) << l.substr(0, 100);
            EXPECT_TRUE(l.starts_with("quiral-cli: ") || l.starts_with("Use ")) << l.substr(0, 100);
        }
    }
}

// A message names the options the user wrote; one rule for a repeated
// option: refused, except -e, whose texts are read in turn.
TEST(Cli, MensagensDeOpcoesNomeiamAsOpcoesDadas) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::string mensagem;
    };
    const Caso casos[] = {
        {{"--tocar", "0", "--json"}, "\"--json\" não se combina com \"--tocar\""},
        {{"--json", "--tocar", "0"}, "\"--tocar\" não se combina com \"--json\""},
        {{"--tamanho", "3"}, "--tamanho só se usa com --catalogo"},
        {{"--classe", "0", "--tamanho", "3"}, "--tamanho só se usa com --catalogo"},
        {{"--json"}, "--json só se usa com --classe, --comparar, --catalogo, --passos, --serie ou --relacionar"},
        {{"--wav", "x.wav"}, "--wav só se usa com --tocar"},
        {{"--tocar", "--wav", "x.wav"}, "falta o TEXTO depois de --tocar"},
        {{"--classe", "--json"}, "falta o CONJUNTO depois de --classe"},
        {{"--comparar", "0"}, "falta o segundo CONJUNTO depois de --comparar"},
        {{"--comparar"}, "faltam os dois CONJUNTOS depois de --comparar"},
        {{"--relacionar", "0", "--json"}, "falta o segundo CONJUNTO depois de --relacionar"},
        {{"--tocar", "0", "x.txt"}, "o ARQUIVO \"x.txt\" não se combina com \"--tocar\""},
        {{"--state", "--classe", "0"}, "\"--classe\" não se combina com \"--state\""},
        {{"--catalogo", "--passos", "0"}, "\"--passos\" não pode ser usado junto com \"--catalogo\""},
        {{"--tocar", "0", "--wav", "a.wav", "--wav", "b.wav"}, "\"--wav\" foi dada duas vezes"},
        {{"--tocar", "0", "--volume", "1", "--volume=2"}, "\"--volume\" foi dada duas vezes"},
        {{"--tocar", "0", "--tocar", "4"}, "\"--tocar\" foi dada duas vezes"},
        {{"--catalogo", "--tamanho", "3", "--tamanho", "4"}, "\"--tamanho\" foi dada duas vezes"},
        {{"--classe", "0", "--classe", "4"}, "\"--classe\" foi dada duas vezes"},
        {{"--classe", "0", "--json", "--json"}, "\"--json\" foi dada duas vezes"},
        {{"--state", "--state", "-e", "0"}, "\"--state\" foi dada duas vezes"},
    };
    for (const auto& c : casos) {
        std::string args;
        for (const auto& a : c.argumentos) args += "[" + a + "] ";
        SCOPED_TRACE(args);
        std::istringstream entrada;
        std::ostringstream saida, erro;
        EXPECT_EQ(ExecutarCli(c.argumentos, entrada, saida, erro, false), 2);
        EXPECT_EQ(saida.str(), "");
        EXPECT_NE(erro.str().find(c.mensagem), std::string::npos) << erro.str();
    }
}

// The log is written as the keys run instead of being held whole: whatever
// the clears of the output, it must be the log the calculator keeps.
TEST(Cli, LogEscritoAosPoucosIgualAoLogGuardado) {
    const char* const teclas[] = {"0", "4", "7", "A", "Ti", "5", "R", "=", "FP", "Vi", "MD", "CC", "sn",
                                  "Sb", "XY", "BS", "CLR", "CLROUT", "CLRALL", "Ix", "M5", "-", ">"};
    std::mt19937 aleatorio(21);
    for (int roteiro = 0; roteiro < 300; ++roteiro) {
        std::string texto;
        const int n = 1 + static_cast<int>(aleatorio() % 40);
        for (int i = 0; i < n; ++i) (texto += teclas[aleatorio() % std::size(teclas)]) += ' ';
        SCOPED_TRACE(texto);
        TVisorMemoria visor;
        TEcoMudo eco;
        TSaidaTexto guardado;
        TCalculadora calc(visor, eco, guardado);
        std::istringstream nomes(texto);
        for (std::string nome; nomes >> nome;) calc.Pressionar(nome);
        std::string esperado;
        for (std::size_t i = 0; i < guardado.Texto.size(); ++i)
            if (!(guardado.Texto[i] == '\r' && i + 1 < guardado.Texto.size() && guardado.Texto[i + 1] == '\n'))
                esperado += guardado.Texto[i];

        std::istringstream entrada(texto);
        std::ostringstream saida, erro;
        ASSERT_EQ(ExecutarCli({}, entrada, saida, erro, false), 0) << erro.str();
        EXPECT_EQ(saida.str(), esperado);
    }
}
