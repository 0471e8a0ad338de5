// quiral-cli in its three languages: what changes with the language (the
// card's words, help, errors, common names) and what never does (the log,
// --state, --display, key names, JSON keys).
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "classes/Classes.h"
#include "cli/Cli.h"
#include "idiomas/Idiomas.h"
#include "tests/cli/Execucao.h"

namespace {

// quiral-cli in process, in the language given (none: the environment's).
TExecucao Executar(std::vector<std::string> argumentos, const std::string& idioma = "") {
    if (!idioma.empty()) argumentos.insert(argumentos.begin(), {"--idioma", idioma});
    return ::Executar(argumentos);
}

constexpr std::array<const char*, 3> kCodigos{"pt", "en", "es"};

// The same keys in every language give the same bytes: these are formats.
TEST(IdiomasCli, FormatosNaoMudamComOIdioma) {
    const std::vector<std::vector<std::string>> casos = {
        {"-e", "0 4 7 Ti 5 R ="},
        {"-e", "0 4 7 MD"},
        {"-e", "0 1 4 6 Vi VI FP FN iO Ci CC SI ST XS"},
        {"-e", "0 4 7 Sb 0 1 4 7 = 0 4 7 sn 2 ="},
        {"--state", "-e", "0 4 7 Ti"},
        {"--state", "-e", "0 4 7 Ix 3 4"},
        {"--display", "-e", "0 4 7 Rp"},
        {"--display", "-e", "0 1 2 Sb"},
        {"--teclas"},
    };
    for (const auto& c : casos) {
        const TExecucao pt = Executar(c, "pt");
        ASSERT_EQ(pt.Estado, 0) << c[0] << ' ' << c.back();
        for (const char* codigo : kCodigos) {
            const TExecucao r = Executar(c, codigo);
            EXPECT_EQ(r.Estado, 0) << codigo;
            EXPECT_EQ(r.Saida, pt.Saida) << codigo << ": " << c.back();
        }
    }
}

// Only the values that are words (common names) follow the language in JSON;
// every key, number and notation stays.
TEST(IdiomasCli, ChavesDoJsonNaoMudam) {
    auto semNomes = [](nlohmann::ordered_json j) {
        auto tirar = [](nlohmann::ordered_json& c) { c.erase("nomes_comuns"); };
        if (j.is_array())
            for (auto& c : j) tirar(c);
        else
            tirar(j);
        return j;
    };
    const std::vector<std::vector<std::string>> casos = {
        {"--json", "--classe", "0 4 7"},
        {"--json", "--comparar", "0 4 7", "0 1 2 3"},
        {"--json", "--catalogo", "--tamanho", "4"},
    };
    for (const auto& c : casos) {
        const auto pt = semNomes(nlohmann::ordered_json::parse(Executar(c, "pt").Saida));
        for (const char* codigo : kCodigos)
            EXPECT_EQ(semNomes(nlohmann::ordered_json::parse(Executar(c, codigo).Saida)), pt) << codigo << ' ' << c[1];
    }
    const auto en = nlohmann::json::parse(Executar({"--json", "--classe", "0 4 7"}, "en").Saida);
    EXPECT_EQ(en["nomes_comuns"], nlohmann::json({"major triad"}));
}

struct TTextoTraduzido {
    std::vector<std::string> Argumentos;
    std::array<const char*, 3> Partes;  // pt, en, es: in the output, or in the error when the status is not 0
};

TEST(IdiomasCli, TextosMudamComOIdioma) {
    const TTextoTraduzido casos[] = {
        {{"--classe", "0,4,7"},
         {"Forma prima (Forte):        0 3 7\n", "Prime form (Forte):         0 3 7\n", "Forma prima (Forte):        0 3 7\n"}},
        {{"--classe", "0,4,7"},
         {"Vetor intervalar:           0 0 1 1 1 0\n", "Interval-class vector:      0 0 1 1 1 0\n",
          "Vector interválico:         0 0 1 1 1 0\n"}},
        {{"--classe", "0,4,7"},
         {"Simetria:                   transposicional 1, inversional 0\n",
          "Symmetry:                   transpositional 1, inversional 0\n",
          "Simetría:                   transposicional 1, inversional 0\n"}},
        {{"--classe", "0 1 4 6"}, {"Parceiro Z:                 4-Z29\n", "Z-correspondent:            4-Z29\n",
                                   "Correspondiente Z:          4-Z29\n"}},
        {{"--classe", "0 1 2"}, {"Nomes comuns:               nenhum\n", "Common names:               none\n",
                                 "Nombres comunes:            ninguno\n"}},
        {{"--comparar", "0 4 7", "0 1 2 3"}, {"K (Forte):                  sim\n", "K (Forte):                  yes\n",
                                              "K (Forte):                  sí\n"}},
        {{"--comparar", "0 4 7", "0 1 2 3"},
         {"R (Forte):                  não se aplica (tamanhos diferentes)\n",
          "R (Forte):                  does not apply (different sizes)\n",
          "R (Forte):                  no se aplica (tamaños diferentes)\n"}},
        {{"--catalogo", "--tamanho", "3"},
         {"Catálogo das classes de conjuntos: 12 classes de 3 notas\n", "Catalog of set classes: 12 classes of 3 notes\n",
          "Catálogo de las clases de conjuntos: 12 clases de 3 notas\n"}},
        {{"--passos", "0 4 7"}, {"   Forma prima: 0 3 7\n", "   Prime form: 0 3 7\n", "   Forma prima: 0 3 7\n"}},
        {{"--passos", "0 4 7"}, {"passo a passo\n", "step by step\n", "paso a paso\n"}},
        {{"--help"}, {"Opções:\n", "Options:\n", "Opciones:\n"}},
        {{"--help"}, {"transformações\n", "transformations\n", "transformaciones\n"}},
        {{"--classe", "0 4 12"}, {"nota fora de 0 a 11: \"12\"", "note outside 0 to 11: \"12\"", "nota fuera de 0 a 11: \"12\""}},
        {{"-e", "0 4 7 Xx"},
         {"tecla desconhecida \"Xx\" (-e n.º 1, linha 1, palavra 4)", "unknown key \"Xx\" (-e no. 1, line 1, word 4)",
          "tecla desconocida \"Xx\" (-e n.º 1, línea 1, palabra 4)"}},
        {{"--serie", "0 1 2"},
         {"a série tem 3 notas; uma série tem 12", "the row has 3 notes; a row has 12", "la serie tiene 3 notas; una serie tiene 12"}},
        {{"--serie", "0 1 2 3 4 5 6 7 8 9 10 10"},
         {"nota repetida na série: 10 (posições 11 e 12)", "repeated note in the row: 10 (positions 11 and 12)",
          "nota repetida en la serie: 10 (posiciones 11 y 12)"}},
        {{"--tocar", "0 x"}, {"\"x\" não é um número inteiro", "\"x\" is not a whole number", "\"x\" no es un número entero"}},
        {{"--tocar", "0 99"},
         {"a nota \"99\" não soa: as notas vão de -60 a 48 (0 é o dó central)",
          "the note \"99\" does not sound: the notes go from -60 to 48 (0 is middle C)",
          "la nota \"99\" no suena: las notas van de -60 a 48 (0 es el do central)"}},
        {{"/pasta-que-nao-existe/teclas.txt"},
         {"não foi possível abrir o arquivo \"/pasta-que-nao-existe/teclas.txt\": o arquivo não existe",
          "could not open the file \"/pasta-que-nao-existe/teclas.txt\": the file does not exist",
          "no se pudo abrir el archivo \"/pasta-que-nao-existe/teclas.txt\": el archivo no existe"}},
        // The notice of --version; its first line, the version, is the same in every language.
        {{"--version"},
         {"Licença GPLv3+: GNU GPL versão 3 ou posterior", "License GPLv3+: GNU GPL version 3 or later",
          "Licencia GPLv3+: GNU GPL versión 3 o posterior"}},
        {{"--version"}, {"NÃO HÁ GARANTIA", "There is NO WARRANTY", "NO HAY GARANTÍA"}},
        {{"--opcao-que-nao-existe"},
         {"Use 'quiral-cli --help' para ver as opções.", "Use 'quiral-cli --help' to see the options.",
          "Use 'quiral-cli --help' para ver las opciones."}},
    };
    for (const auto& c : casos)
        for (std::size_t i = 0; i < kCodigos.size(); ++i) {
            const TExecucao r = Executar(c.Argumentos, kCodigos[i]);
            const std::string& onde = r.Estado == 0 ? r.Saida : r.Erro;
            EXPECT_TRUE(Contem(onde, c.Partes[i])) << kCodigos[i] << ": " << c.Partes[i] << "\n" << onde;
        }
}

// --help fits an 80-column terminal in every language, and the key list's
// descriptions start in one column whatever letters the names column holds
// ("também" is one column per letter, not per byte).
TEST(IdiomasCli, AjudaCabeEmOitentaColunas) {
    auto colunas = [](std::string_view l) {
        std::size_t n = 0;
        for (const char c : l) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    };
    for (const char* codigo : kCodigos) {
        const TExecucao r = Executar({"--help"}, codigo);
        ASSERT_EQ(r.Estado, 0);
        std::istringstream linhas(r.Saida);
        std::string l;
        bool naLista = false;
        int descricoes = 0;
        while (std::getline(linhas, l)) {
            EXPECT_LE(colunas(l), 80u) << codigo << ": " << l;
            if (l.ends_with(':') && !l.starts_with(' ')) naLista = l.find("eclas") != std::string::npos || l.starts_with("Key");
            else if (naLista && l.starts_with("  ") && l.find_first_not_of(' ') < 10) {
                // The names, two or more blanks, the description after 49 columns.
                const std::size_t fim = l.find("  ", 2);
                ASSERT_NE(fim, std::string::npos) << l;
                const std::size_t inicio = l.find_first_not_of(' ', fim);
                EXPECT_EQ(colunas(l.substr(0, inicio)), 49u) << codigo << ": " << l;
                ++descricoes;
            }
        }
        EXPECT_GE(descricoes, 6) << codigo << ": the key list was read";
    }
}

// A common name is read in any of the three languages whatever the language
// of the run, and shown in the language of the run.
TEST(IdiomasCli, NomesComunsNasTresLinguas) {
    const std::array<const char*, 3> maior{"tríade maior", "major triad", "tríada mayor"};
    const std::array<const char*, 3> octatonica{"escala octatônica", "OCTATONIC  scale", "escala octatonica"};
    for (std::size_t i = 0; i < kCodigos.size(); ++i)
        for (const char* nome : {maior[0], maior[1], maior[2], "Triada Mayor"}) {
            const TExecucao r = Executar({"--classe", nome}, kCodigos[i]);
            ASSERT_EQ(r.Estado, 0) << kCodigos[i] << ' ' << nome << ": " << r.Erro;
            EXPECT_TRUE(Contem(r.Saida, " 0 4 7\n")) << nome;
            EXPECT_TRUE(Contem(r.Saida, std::string(maior[i]) + "\n")) << kCodigos[i] << ' ' << nome << "\n" << r.Saida;
        }
    for (const char* nome : octatonica)
        for (const char* codigo : kCodigos)
            EXPECT_TRUE(Contem(Executar({"--classe", nome}, codigo).Saida, " 0 1 3 4 6 7 9 10\n")) << nome;
    // Each row's three names find the same row (the Portuguese name's: a name
    // of two classes, like the all-interval tetrachord, finds the first).
    for (const TNomeComum& n : NomesComuns())
        for (const TIdioma i : kIdiomas) {
            EXPECT_EQ(ProcurarNomeComum(NomeNoIdioma(n, i)), ProcurarNomeComum(n.Nome)) << NomeNoIdioma(n, i);
            EXPECT_TRUE(LerConjuntoDeClasse(NomeNoIdioma(n, i)).Valida) << NomeNoIdioma(n, i);
        }
}

TEST(IdiomasCli, OpcaoIdioma) {
    for (const std::vector<std::string>& errada :
         {std::vector<std::string>{"--idioma"}, {"--idioma", "fr"}, {"--idioma", "english"}, {"--idioma", "en_US"}}) {
        const TExecucao r = Executar(errada);
        EXPECT_EQ(r.Estado, 2) << errada.back();
        EXPECT_EQ(r.Saida, "");
        EXPECT_TRUE(Contem(r.Erro, errada.size() == 1 ? "falta o idioma (pt, en ou es) depois de --idioma"
                                                      : "--idioma pede pt, en ou es, não \"" + errada.back() + "\""))
            << r.Erro;
    }
    // Anywhere on the line, and only for its own run.
    EXPECT_TRUE(Contem(Executar({"--classe", "0 4 7", "--idioma", "en"}).Saida, "Prime form"));
    EXPECT_TRUE(Contem(Executar({"--classe", "0 4 7"}).Saida, "Forma prima"));
    // Given twice, like any other option; after "--" a file name, not the option.
    EXPECT_EQ(Executar({"--idioma", "en", "--classe", "0", "--idioma", "es"}).Estado, 2);
    const TExecucao arquivo = Executar({"--", "--idioma"});
    EXPECT_EQ(arquivo.Estado, 1);
    EXPECT_TRUE(Contem(arquivo.Erro, "\"--idioma\"")) << arquivo.Erro;
}

// A user's LC_NUMERIC writes "0,518" in its own programs; the card keeps the point.
TEST(IdiomasCli, NumerosNaoSeguemOLocale) {
    const char* virgula = nullptr;
    for (const char* nome : {"pt_BR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, nome)) {
            virgula = nome;
            break;
        }
    if (!virgula) GTEST_SKIP() << "no locale with a decimal comma on this system";
    const std::string cartao = Executar({"--classe", "0 4 7"}).Saida;
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_TRUE(Contem(cartao, "0.518 1.000 2.236")) << virgula << "\n" << cartao;
}

// The program as the shell starts it: the language comes from the environment.
std::string RodarComAmbiente(const std::string& ambiente, const std::string& argumentos) {
    const std::string comando = "env -i " + ambiente + " " QUIRAL_CLI " " + argumentos + " 2>&1";
    std::string saida;
    if (FILE* p = popen(comando.c_str(), "r")) {
        char bloco[4096];
        for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, p)) > 0;) saida.append(bloco, n);
        pclose(p);
    }
    return saida;
}

TEST(IdiomasCli, AmbienteEscolheOIdioma) {
    const std::string argumentos = "--classe 0,4,7";
    const std::string hoje = Executar({"--classe", "0,4,7"}).Saida;
    ASSERT_TRUE(Contem(hoje, "Forma prima (Quiral)"));
    for (const char* ambiente : {"", "LANG=C", "LANG=pt_BR.UTF-8", "LANG=C.UTF-8", "LC_ALL=C LANG=en_US.UTF-8",
                                 "LANG=fr_FR.UTF-8"})
        EXPECT_EQ(RodarComAmbiente(ambiente, argumentos), hoje) << ambiente;
    for (const char* ambiente : {"LANG=en_US.UTF-8", "LC_MESSAGES=en_GB.UTF-8", "LANG=pt_BR.UTF-8 LANGUAGE=en"}) {
        const std::string r = RodarComAmbiente(ambiente, argumentos);
        EXPECT_TRUE(Contem(r, "Prime form (Quiral):")) << ambiente << "\n" << r;
        EXPECT_TRUE(Contem(r, "Interval-class vector:")) << ambiente;
    }
    for (const char* ambiente : {"LANG=es_ES.UTF-8", "LANG=C.UTF-8 LANGUAGE=es", "LANG=C LANGUAGE=fr:es"}) {
        const std::string es = RodarComAmbiente(ambiente, argumentos);
        EXPECT_TRUE(Contem(es, "Vector interválico:")) << ambiente << "\n" << es;
        EXPECT_TRUE(Contem(es, "tríada mayor")) << ambiente;
    }
    // --idioma wins over the environment.
    EXPECT_EQ(RodarComAmbiente("LANG=es_ES.UTF-8", "--idioma pt " + argumentos), hoje);
    // The log is the same bytes under any language.
    const std::string log = RodarComAmbiente("", "-e '0 4 7 Ti 5 R = MD'");
    for (const char* ambiente : {"LANG=en_US.UTF-8", "LANG=es_ES.UTF-8"})
        EXPECT_EQ(RodarComAmbiente(ambiente, "-e '0 4 7 Ti 5 R = MD'"), log) << ambiente;
}

}  // namespace
