// Corpora: many scores through the single score's analysis.  The corpus is
// made in a temporary folder from the score tests' files, with a broken one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Execucao.h"
#include "classes/Classes.h"
#include "corpus/Comparacao.h"
#include "corpus/Corpus.h"
#include "corpus/Percurso.h"
#include "corpus/RelatorioDoCorpus.h"
#include "partitura/ArquivoDePartitura.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Folder of the test scores, fixed when the tests are built; TCorpusDeTeste copies its files from
// here.
const std::string Dados = QUIRAL_DADOS;

// A folder of its own under the system's temporary folder, removed at the end.
class TPastaTemporaria {
public:
    // Each object gets a distinct name. The process id keeps parallel test processes apart, and
    // the counter keeps objects of one process apart, as in quiral-corpus-1234-0 and then
    // quiral-corpus-1234-1.
    TPastaTemporaria() {
        static int n = 0;
        Caminho = fs::temp_directory_path() / ("quiral-corpus-" + std::to_string(getpid()) + "-" + std::to_string(n++));
        // Clears any folder already at that path, so every test starts from an empty one.
        fs::remove_all(Caminho);
        fs::create_directories(Caminho);
    }
    ~TPastaTemporaria() {
        // The error_code overload keeps the destructor from throwing when removal fails, for
        // instance when a folder was left without permissions.
        std::error_code e;
        fs::remove_all(Caminho, e);
    }
    // Creates the parent folders first, so a nested path like "a/b/c.mid" needs no earlier call.
    // With no bytes the file is empty, which is enough for tests that only walk names; binary mode
    // writes the bytes unchanged.
    void Escrever(const fs::path& relativo, const std::string& bytes = "") const {
        fs::create_directories((Caminho / relativo).parent_path());
        std::ofstream(Caminho / relativo, std::ios::binary) << bytes;
    }
    fs::path Caminho;
};

// The scores of the corpus, in the order the walk must give them, and a
// broken MIDI file among them.
struct TCorpusDeTeste {
    // Holds the corpus for the object's lifetime; it is removed with it.
    TPastaTemporaria Pasta;
    std::vector<std::string> Arquivos;  // as the results name them
    // Full path of the broken MIDI, the one failure every run over the whole corpus must report.
    std::string Quebrado;
    TCorpusDeTeste() {
        // Each pair maps a file under Dados to its place in the corpus, spreading the scores over
        // the root and three subfolders; the second entry of each pair is the name the results
        // give.
        const std::pair<const char*, const char*> copias[] = {
            {"reais/fuga.mid", "bach/fuga.mid"},          {"reais/fuga.mxl", "bach/fuga.mxl"},
            {"reais/cordas.musicxml", "cordas.musicxml"}, {"compassos.mid", "midi/compassos.mid"},
            {"estado_corrente.mid", "midi/estado_corrente.mid"}, {"vozes.musicxml", "xml/vozes.musicxml"},
            {"anacruse.mxl", "xml/anacruse.mxl"},
        };
        for (const auto& [de, para] : copias) {
            fs::create_directories((Pasta.Caminho / para).parent_path());
            fs::copy_file(Dados + "/" + de, Pasta.Caminho / para);
        }
        // A MIDI header cut short, which the reader must report as truncated.
        Pasta.Escrever("midi/quebrado.mid", "MThd\0\0");
        // These are the corpus paths sorted byte by byte, the order the walk gives, the broken
        // file included; the tests index Arquivos in this order.
        for (const char* a : {"bach/fuga.mid", "bach/fuga.mxl", "cordas.musicxml", "midi/compassos.mid",
                              "midi/estado_corrente.mid", "midi/quebrado.mid", "xml/anacruse.mxl", "xml/vozes.musicxml"})
            Arquivos.push_back((Pasta.Caminho / a).string());
        Quebrado = (Pasta.Caminho / "midi/quebrado.mid").string();
    }
    std::string Raiz() const { return Pasta.Caminho.string(); }
};

// Walks the roots and returns each entry's name, with "!" before the names of entries that carry
// an error, so failures and scores are compared in one vector.
std::vector<std::string> Percorrer(const std::vector<fs::path>& raizes) {
    TPercursoDoCorpus percurso(raizes);
    std::vector<std::string> nomes;
    // Proximo fills e and returns false once the walk is over.
    for (TEntradaDoCorpus e; percurso.Proximo(e);) nomes.push_back(e.Erro.empty() ? e.Nome : "!" + e.Nome);
    return nomes;
}

// Splits at "\n" only, so a "\r" before it stays at the end of the line.
std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::istringstream fluxo(texto);
    for (std::string l; std::getline(fluxo, l);) linhas.push_back(l);
    return linhas;
}

TEST(Percurso, OrdemDeBytesDosCaminhosESoPartituras) {
    TPastaTemporaria p;
    for (const char* a : {"a/b.mid", "a/b/c.mid", "a/b0.mid", "a/b-x.MID", "Z.musicxml", "a/b/d.midi", "x.xml",
                          "notas.txt", "semextensao", ".oculto.mid", ".git/objeto.mid", "a/.rascunho/e.mid"})
        p.Escrever(a);
    // An empty folder gives no entry and no failure.
    fs::create_directories(p.Caminho / "vazia");
    const std::string r = p.Caminho.string();
    // "-" < "." < "/" < "0": a folder's files come where its path sorts, not
    // before or after its siblings; upper case before lower; hidden names and
    // other extensions are not scores of the corpus.
    EXPECT_EQ(Percorrer({p.Caminho}),
              (std::vector<std::string>{r + "/Z.musicxml", r + "/a/b-x.MID", r + "/a/b.mid", r + "/a/b/c.mid",
                                        r + "/a/b/d.midi", r + "/a/b0.mid", r + "/x.xml"}));
    // Files named by the user are taken whatever their names, in the order given.
    EXPECT_EQ(Percorrer({p.Caminho / "notas.txt", p.Caminho / "a/b", p.Caminho / "Z.musicxml"}),
              (std::vector<std::string>{r + "/notas.txt", r + "/a/b/c.mid", r + "/a/b/d.midi", r + "/Z.musicxml"}));
}

TEST(Percurso, LigacoesSoParaPartiturasDentroDaPasta) {
    TPastaTemporaria fora;
    fora.Escrever("longe.mid");
    TPastaTemporaria p;
    p.Escrever("dentro/perto.mid");
    fs::create_symlink(p.Caminho / "dentro/perto.mid", p.Caminho / "atalho.mid");
    fs::create_symlink(fora.Caminho / "longe.mid", p.Caminho / "fora.mid");
    fs::create_symlink(p.Caminho / "dentro", p.Caminho / "pasta_ligada");
    fs::create_symlink(p.Caminho, p.Caminho / "dentro/ciclo");
    fs::create_symlink(p.Caminho / "nao_existe.mid", p.Caminho / "quebrada.mid");
    const std::string r = p.Caminho.string();
    // atalho.mid links to a score inside the root and is listed under its own name. fora.mid links
    // outside, pasta_ligada and ciclo are links to folders (the latter back to the root), and
    // quebrada.mid links to nothing; none of these gives an entry, not even an error.
    EXPECT_EQ(Percorrer({p.Caminho}), (std::vector<std::string>{r + "/atalho.mid", r + "/dentro/perto.mid"}));
    // Walking "dentro" alone, a link to a score beside it is a link out of it.
    p.Escrever("solto.mid");
    // acima.mid points inside the temporary folder but outside "dentro", the root of this walk, so
    // it is dropped; ciclo also leads out of "dentro".
    fs::create_symlink(p.Caminho / "solto.mid", p.Caminho / "dentro/acima.mid");
    EXPECT_EQ(Percorrer({p.Caminho / "dentro"}), (std::vector<std::string>{r + "/dentro/perto.mid"}));
}

TEST(Percurso, PastaQueNaoSePodeLerEUmaFalhaNoLugarDela) {
    TPastaTemporaria p;
    p.Escrever("a.mid");
    p.Escrever("b/c.mid");
    p.Escrever("d.mid");
    // With no permissions b cannot be listed. The walk must put a failure entry where b sorts and
    // then go on to d.mid.
    fs::permissions(p.Caminho / "b", fs::perms::none);
    const std::string r = p.Caminho.string();
    const std::vector<std::string> esperado{r + "/a.mid", "!" + r + "/b", r + "/d.mid"};
    // Permission bits do not bind root, so as root the check needs a process running as another
    // user.
    if (geteuid() != 0) {
        EXPECT_EQ(Percorrer({p.Caminho}), esperado);
    } else {
        // Root reads every folder: the walk is made by a child that has
        // become an ordinary user (nobody), for whom the rest stays readable.
        fs::permissions(p.Caminho, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
        const pid_t filho = fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            // setgid comes first because once the user is nobody the process may no longer change
            // its group. Any failing step makes the child exit with 1.
            const bool certo = setgid(65534) == 0 && setuid(65534) == 0 && Percorrer({p.Caminho}) == esperado;
            // _exit ends the child without unwinding, so its copy of p does not remove the folder
            // the parent still uses. An expectation failed in the child would not reach the
            // parent's report, so only the status is passed back.
            _exit(certo ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(filho, &estado, 0), filho);
        // The child's exit status carries the result of the comparison.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "the walk as nobody differs";
    }
    // Gives b back its permissions so the destructor can remove its contents.
    fs::permissions(p.Caminho / "b", fs::perms::owner_all);
}

TEST(Percurso, ListaDeArquivos) {
    struct TCaso {
        std::string Texto;
        std::vector<std::string> Caminhos;  // empty with Erro
        std::string Erro;
    };
    // Windows line ends, blank lines and lines starting with "#" are skipped. Absolute paths are
    // kept, and relative ones are joined to the list's folder "/lista". An empty text is a valid
    // empty list. A line one byte over kTamanhoMaximoDaLinhaDaLista, or a line with a null byte,
    // fails with that line's number. The null case uses the length constructor, so the null and
    // what follows it stay in the text.
    const TCaso casos[] = {
        {"a.mid\r\n\n# comentário\n/abs/b.xml\nsub/c.mid", {"/lista/a.mid", "/abs/b.xml", "/lista/sub/c.mid"}, ""},
        {"", {}, ""},
        {"a.mid\n" + std::string(kTamanhoMaximoDaLinhaDaLista + 1, 'x') + "\n", {}, "a linha 2 passa de 4096 bytes"},
        {std::string("a\0b\n", 4), {}, "a linha 1 tem um byte nulo"},
    };
    for (const auto& c : casos) {
        std::vector<fs::path> caminhos;
        std::string erro;
        const bool lida = LerListaDeArquivos(c.Texto, "/lista", caminhos, erro);
        // Only the first 40 characters go into the message, since one case holds a line of over
        // 4096 bytes.
        EXPECT_EQ(lida, c.Erro.empty()) << c.Texto.substr(0, 40);
        if (!lida) {
            // The error need only contain the expected text.
            EXPECT_TRUE(Contem(erro, c.Erro)) << erro;
            continue;
        }
        std::vector<std::string> nomes;
        for (const auto& x : caminhos) nomes.push_back(x.string());
        EXPECT_EQ(nomes, c.Caminhos);
    }
}

// The summary of the corpus is the sum of what each file gives alone.
TEST(Corpus, ResumoESomaDasAnalisesDeCadaArquivo) {
    const TCorpusDeTeste corpus;
    // The same check under three segmentations: by chord, by bar and by a window of 3.
    for (const std::string por : {"acorde", "compasso", "janela:3"}) {
        const TExecucao r = Executar({"--analisar", corpus.Raiz(), "--resumo", "--json", "--por", por});
        // State 1 comes from the broken file, yet the summary of the others is still written to
        // standard output.
        ASSERT_EQ(r.Estado, 1) << r.Erro;
        EXPECT_EQ(r.Erro, "quiral-cli: Não foi possível ler a partitura “" + corpus.Quebrado +
                              "”: o arquivo MIDI está truncado (o cabeçalho está incompleto).\n");
        const json resumo = json::parse(r.Saida);

        std::map<std::string, std::tuple<int, double, int>> esperadas;  // segments, duration, files
        int segmentos = 0, lidos = 0;
        long notas = 0;
        // Builds the expected summary by analysing each readable file alone. Segments and notes
        // add up, and for each class the segments, the duration and the number of files where it
        // appears.
        for (const auto& a : corpus.Arquivos) {
            if (a == corpus.Quebrado) continue;
            const TExecucao um = Executar({"--analisar", a, "--json", "--por", por});
            ASSERT_EQ(um.Estado, 0) << a << um.Erro;
            const json j = json::parse(um.Saida);
            ++lidos;
            segmentos += int(j["segmentos"].size());
            notas += long(AbrirPartitura(a).Partitura.Notas.size());
            for (const auto& c : j["resumo"]) {
                // operator[] starts a class's tuple at zeros the first time its name is seen.
                auto& [s, d, n] = esperadas[c["nome"]];
                s += c["segmentos"].get<int>();
                d += c["duracao"].get<double>();
                ++n;
            }
        }
        EXPECT_EQ(resumo["arquivos"], lidos);
        EXPECT_EQ(resumo["falhas"].size(), 1u);
        EXPECT_EQ(resumo["falhas"][0]["arquivo"], corpus.Quebrado);
        EXPECT_EQ(resumo["notas"], notas);
        EXPECT_EQ(resumo["segmentos"], segmentos);
        ASSERT_EQ(resumo["classes"].size(), esperadas.size()) << por;
        // Starts above any count, so the first class always passes the descending-order check.
        int anterior = segmentos + 1;
        for (const auto& c : resumo["classes"]) {
            const auto& [s, d, n] = esperadas.at(c["nome"]);
            EXPECT_EQ(c["segmentos"], s) << c;
            // Each file's duration was rounded to 3 decimals on its own.
            EXPECT_NEAR(c["duracao"].get<double>(), d, 0.0005 * double(lidos)) << c;
            EXPECT_EQ(c["arquivos"], n) << c;
            // proporcao is the class's share of all segments; for example, 3 of 12 segments gives
            // 0.25.
            EXPECT_NEAR(c["proporcao"].get<double>(), double(s) / segmentos, 1e-6) << c;
            EXPECT_LE(c["segmentos"].get<int>(), anterior) << "most segments first";
            anterior = c["segmentos"].get<int>();
        }
    }
}

// Each line of the JSON Lines is the object the file gives alone; the CSV is
// the files' tables one after the other, the file first.
TEST(Corpus, LinhasJsonECsvSaoAsDeCadaArquivo) {
    const TCorpusDeTeste corpus;
    const TExecucao jsonl = Executar({"--analisar", corpus.Raiz(), "--json"});
    const TExecucao csv = Executar({"--analisar", corpus.Raiz(), "--csv"});
    // Both runs end with 1 because of the broken file.
    EXPECT_EQ(jsonl.Estado, 1);
    EXPECT_EQ(csv.Estado, 1);
    const auto linhas = Linhas(jsonl.Saida);
    // One line per walked file, the broken one included, in walk order.
    ASSERT_EQ(linhas.size(), corpus.Arquivos.size());
    // A single header for the whole corpus, with "arquivo" before the single-file columns and
    // ending in "\r\n".
    std::string tabela = "arquivo,inicio,fim,compasso,parte,notas,classes,nome,tipo,forma_prima,nomes_comuns,compasso_impresso\r\n";
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const json linha = json::parse(linhas[i]);
        EXPECT_EQ(linha["arquivo"], corpus.Arquivos[i]);
        // The broken file's line carries its error and adds no rows to the CSV.
        if (corpus.Arquivos[i] == corpus.Quebrado) {
            EXPECT_TRUE(Contem(linha["erro"].get<std::string>(), "truncado")) << linha;
            continue;
        }
        EXPECT_EQ(linha, json::parse(Executar({"--analisar", corpus.Arquivos[i], "--json"}).Saida));
        const std::string so = Executar({"--analisar", corpus.Arquivos[i], "--csv"}).Saida;
        // Skips the single file's header. Linhas leaves each row's "\r", so appending "\n"
        // restores the "\r\n" ending.
        for (const auto& l : Linhas(so.substr(so.find("\r\n") + 2))) tabela += corpus.Arquivos[i] + "," + l + "\n";
    }
    EXPECT_EQ(csv.Saida, tabela);
}

TEST(Corpus, UmaTarefaOuDuasDaoOsMesmosBytes) {
    const TCorpusDeTeste corpus;
    // The corpus twice over, so that results come back out of order.
    for (const std::vector<std::string>& formato :
         {std::vector<std::string>{"--json"}, {"--csv"}, {}, {"--resumo"}, {"--resumo", "--json"}, {"--resumo", "--csv"}}) {
        // The root, its bach folder and the root again, so the two fugues are analysed three times
        // and the other files twice. An empty format is the default text output.
        std::vector<std::string> argumentos{"--analisar", corpus.Raiz(), corpus.Raiz() + "/bach", corpus.Raiz()};
        argumentos.insert(argumentos.end(), formato.begin(), formato.end());
        auto com = [&](const char* tarefas) {
            auto a = argumentos;
            a.insert(a.end(), {"--tarefas", tarefas});
            return Executar(a);
        };
        // One, two and five tasks must give the same bytes on standard output; the error text is
        // compared for one and two.
        const TExecucao uma = com("1"), duas = com("2"), cinco = com("5");
        EXPECT_EQ(uma.Estado, 1);
        EXPECT_FALSE(uma.Saida.empty());
        EXPECT_EQ(uma.Saida, duas.Saida) << argumentos.back();
        EXPECT_EQ(uma.Erro, duas.Erro);
        EXPECT_EQ(uma.Saida, cinco.Saida) << argumentos.back();
    }
}

TEST(Corpus, ArquivosAvulsosEPastaVazia) {
    const TCorpusDeTeste corpus;
    // Two files named alone are analysed in the order given, the .mxl first. With nothing broken,
    // the state is 0 and standard error stays empty.
    const TExecucao dois = Executar({"--analisar", corpus.Arquivos[1], corpus.Arquivos[0], "--resumo", "--csv"});
    EXPECT_EQ(dois.Estado, 0) << dois.Erro;
    EXPECT_EQ(dois.Erro, "");
    // The summary CSV has its own columns, and 3-11 has the most segments in the two fugues.
    EXPECT_TRUE(dois.Saida.starts_with("nome,segmentos,duracao,arquivos,proporcao\r\n3-11,")) << dois.Saida;
    // A named file that does not exist counts as a failure: state 1, only one file read, and its
    // name in the error.
    const TExecucao falta = Executar({"--analisar", corpus.Arquivos[0], corpus.Raiz() + "/nada.mid", "--resumo", "--json"});
    EXPECT_EQ(falta.Estado, 1);
    EXPECT_EQ(json::parse(falta.Saida)["arquivos"], 1);
    EXPECT_TRUE(Contem(falta.Erro, "nada.mid")) << falta.Erro;

    TPastaTemporaria vazia;
    vazia.Escrever("leia-me.txt");
    // A folder with no score gives state 0, a summary of zeros and a notice on standard error.
    const TExecucao nada = Executar({"--analisar", vazia.Caminho.string(), "--resumo", "--json"});
    EXPECT_EQ(nada.Estado, 0);
    EXPECT_EQ(json::parse(nada.Saida),
              json::parse(R"({"arquivos":0,"falhas":[],"notas":0,"segmentos":0,"classes":[]})"));
    EXPECT_TRUE(Contem(nada.Erro, "nenhuma partitura")) << nada.Erro;
}

TEST(Corpus, ErrosDeUso) {
    const TCorpusDeTeste corpus;
    const std::string r = corpus.Raiz();
    struct TCaso {
        std::vector<std::string> Argumentos;
        std::string Erro;
    };
    // Misuses: --resumo outside --analisar, --tarefas outside 1 to 256 or not a number, --json
    // with --csv, an unknown --por, missing or nonexistent folders for --comparar-corpora,
    // --tarefas alone, and a file argument after --comparar-corpora.
    const TCaso casos[] = {
        {{"--resumo"}, "--resumo só se usa com --analisar"},
        {{"--comparar-corpora", r, r, "--resumo"}, "--resumo só se usa com --analisar"},
        {{"--analisar", r, "--tarefas", "0"}, "--tarefas pede um número de 1 a 256, não \"0\""},
        {{"--analisar", r, "--tarefas", "2x"}, "--tarefas pede um número de 1 a 256"},
        {{"--analisar", r, "--json", "--csv"}, "--json e --csv não podem ser usados juntos"},
        {{"--analisar", r, "--por", "nota"}, "--por: segmentação desconhecida"},
        {{"--comparar-corpora", r}, "falta a segunda pasta ou lista de arquivos depois de --comparar-corpora"},
        {{"--comparar-corpora"}, "faltam as duas pastas ou listas de arquivos depois de --comparar-corpora"},
        {{"--comparar-corpora", r, r + "/nada"}, "nada"},
        {{"--tarefas", "2"}, "--tarefas só se usa com --analisar ou --comparar-corpora"},
        {{"--comparar-corpora", r, r, "x.mid"}, "o ARQUIVO \"x.mid\" não se combina com \"--comparar-corpora\""},
    };
    for (const auto& c : casos) {
        const TExecucao e = Executar(c.Argumentos);
        // Usage errors end with state 2 and write nothing to standard output, unlike analysis
        // failures, which end with 1.
        EXPECT_EQ(e.Estado, 2) << c.Argumentos[0] << " " << e.Erro;
        EXPECT_EQ(e.Saida, "");
        EXPECT_TRUE(Contem(e.Erro, c.Erro)) << e.Erro;
    }
}

TEST(Comparacao, DistanciaEQuiQuadrado) {
    // Class indices in the catalogue, used to build summaries by hand.
    const int i = ProcurarClasse("3-11"), j = ProcurarClasse("4-Z29");
    // Builds a summary of one read file whose segment count is the sum of its classes' counts;
    // each class is given as index, segments and duration.
    auto corpus = [](std::vector<TClasseNoArquivo> classes) {
        TResumoDoCorpus r;
        TResultadoDoArquivo a;
        a.Lido = true;
        for (const auto& c : classes) a.Segmentos += std::size_t(c.Segmentos);
        a.Classes = std::move(classes);
        r.Somar(a);
        return r;
    };
    // Corpus a has one segment each of 3-11 and 4-Z29; corpus b has two of 3-11.
    const TResumoDoCorpus a = corpus({{i, 1, 1.0}, {j, 1, 1.0}}), b = corpus({{i, 2, 1.0}});
    // P = (1/2, 1/2), Q = (1, 0), M = (3/4, 1/4).
    const double js = std::sqrt((0.5 * std::log2(0.5 / 0.75) + 0.5 * std::log2(0.5 / 0.25)) / 2 + std::log2(1 / 0.75) / 2);
    const TComparacaoDeCorpora c = CompararCorpora(a, b);
    ASSERT_TRUE(c.DistanciaJensenShannon && c.QuiQuadrado);
    EXPECT_NEAR(*c.DistanciaJensenShannon, js, 1e-12);
    // Each corpus adds 0.5²/1.5 + 0.5²/0.5 = 1/6 + 1/2, and the two corpora together give 1/3 + 1.
    EXPECT_NEAR(*c.QuiQuadrado, 1.0 / 3 + 1.0, 1e-12);  // expected counts 1.5 and 0.5 in each corpus
    // Two classes in two corpora give (2 − 1) × (2 − 1) = 1 degree of freedom.
    EXPECT_EQ(c.GrausDeLiberdade, 1);
    ASSERT_EQ(c.Linhas.size(), 2u);
    EXPECT_EQ(c.Linhas[0].Nome, "3-11");  // +1/2 ties -1/2: catalogue order
    // Diferenca is b's share less a's: 1 − 1/2 for 3-11 and 0 − 1/2 for 4-Z29.
    EXPECT_DOUBLE_EQ(c.Linhas[0].Diferenca, 0.5);
    EXPECT_DOUBLE_EQ(c.Linhas[1].Diferenca, -0.5);

    EXPECT_NEAR(*CompararCorpora(a, a).DistanciaJensenShannon, 0.0, 1e-12);
    EXPECT_NEAR(*CompararCorpora(a, a).QuiQuadrado, 0.0, 1e-12);
    // Corpora with no class in common are at the greatest distance, 1 in base 2.
    EXPECT_NEAR(*CompararCorpora(corpus({{j, 3, 1.0}}), b).DistanciaJensenShannon, 1.0, 1e-12);
    // An empty corpus has no distribution, so no distance is given.
    EXPECT_FALSE(CompararCorpora(a, TResumoDoCorpus()).DistanciaJensenShannon);
}

TEST(Comparacao, DuasPastasEUmaListaNaLinhaDeComando) {
    const TCorpusDeTeste corpus;
    // The list names the bach folder relative to the list's own folder, so corpus b is the two
    // fugues; its "#" line is skipped.
    corpus.Pasta.Escrever("lista.txt", "# a fuga nos dois formatos\nbach\n");
    const TExecucao r = Executar({"--comparar-corpora", corpus.Raiz() + "/midi", corpus.Raiz() + "/lista.txt", "--json"});
    EXPECT_EQ(r.Estado, 1);  // the broken file is in midi/
    const json j = json::parse(r.Saida);
    EXPECT_EQ(j["a"]["corpus"], corpus.Raiz() + "/midi");
    // midi/ holds three files, and the broken one is not counted as read.
    EXPECT_EQ(j["a"]["arquivos"], 2);
    EXPECT_EQ(j["b"]["arquivos"], 2);
    // Degrees of freedom are the number of classes less one.
    EXPECT_EQ(j["graus_de_liberdade"].get<int>() + 1, int(j["classes"].size()));
    const double js = j["distancia_jensen_shannon"];
    EXPECT_GT(js, 0);
    EXPECT_LT(js, 1);
    // Differences are between shares, so their size is at most 1.
    double anterior = 1;
    for (const auto& c : j["classes"]) {
        // The tolerance allows for the printed decimals of the three values.
        EXPECT_NEAR(c["diferenca"].get<double>(), c["proporcao_b"].get<double>() - c["proporcao_a"].get<double>(), 2e-6);
        EXPECT_LE(std::abs(c["diferenca"].get<double>()), anterior + 1e-9) << "most different first";
        anterior = std::abs(c["diferenca"].get<double>());
    }
    // With the same folder on both sides, every difference is zero, the rows fall back to
    // catalogue order starting at 1-1, and no file fails.
    const TExecucao csv = Executar({"--comparar-corpora", corpus.Raiz() + "/bach", corpus.Raiz() + "/bach", "--csv"});
    EXPECT_EQ(csv.Estado, 0);
    EXPECT_TRUE(csv.Saida.starts_with("nome,segmentos_a,proporcao_a,segmentos_b,proporcao_b,diferenca\r\n1-1,"))
        << csv.Saida;  // no difference: catalogue order
}

// A run that stops early (standard output closed) leaves no worker behind.
TEST(Corpus, ParadaNoMeioDoCaminho) {
    const TCorpusDeTeste corpus;
    // Three copies of the root give 24 entries, so stopping after three leaves most of the work
    // undone while two workers are busy.
    TPercursoDoCorpus percurso({corpus.Pasta.Caminho, corpus.Pasta.Caminho, corpus.Pasta.Caminho});
    TOpcoesDoCorpus opcoes;
    opcoes.Tarefas = 2;
    std::vector<std::string> vistos;
    // The callback returns false on the third result, which stops the analysis. AnalisarCorpus
    // must return and make no further call.
    AnalisarCorpus(percurso, opcoes, [&](const TResultadoDoArquivo& r, const TResumoDoCorpus&) {
        vistos.push_back(r.Arquivo);
        return vistos.size() < 3;
    });
    // Results are delivered in walk order even with two tasks, so those seen are the corpus's
    // first three files.
    EXPECT_EQ(vistos, std::vector<std::string>(corpus.Arquivos.begin(), corpus.Arquivos.begin() + 3));
}

}  // namespace
