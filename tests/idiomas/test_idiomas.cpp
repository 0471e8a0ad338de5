// The language the environment asks for, and the compiled catalogue.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "idiomas/Idiomas.h"

namespace {

// The environment of one case; getenv reads it through a plain function.
std::map<std::string, std::string> gAmbiente;
const char* LerAmbiente(const char* nome) {
    const auto i = gAmbiente.find(nome);
    return i == gAmbiente.end() ? nullptr : i->second.c_str();
}

struct TCasoDeAmbiente {
    std::map<std::string, std::string> Variaveis;
    TIdioma Esperado;
};

TEST(Idiomas, EscolhidoPeloAmbiente) {
    const TCasoDeAmbiente casos[] = {
        {{}, TIdioma::Portugues},
        {{{"LANG", "C"}}, TIdioma::Portugues},
        {{{"LANG", "C.UTF-8"}}, TIdioma::Portugues},
        {{{"LANG", "POSIX"}}, TIdioma::Portugues},
        {{{"LANG", "pt_BR.UTF-8"}}, TIdioma::Portugues},
        {{{"LANG", "en_US.UTF-8"}}, TIdioma::Ingles},
        {{{"LANG", "es_ES.UTF-8"}}, TIdioma::Espanhol},
        {{{"LANG", "es_AR@euro"}}, TIdioma::Espanhol},
        {{{"LANG", "fr_FR.UTF-8"}}, TIdioma::Portugues},  // a language the program does not speak
        {{{"LANG", ""}, {"LC_MESSAGES", "en_GB"}}, TIdioma::Ingles},
        // LC_ALL before LC_MESSAGES before LANG.
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_MX.UTF-8"}}, TIdioma::Espanhol},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "es_MX.UTF-8"}, {"LC_ALL", "pt_PT"}}, TIdioma::Portugues},
        // LANGUAGE is a list, read before the locale; its first language the program speaks wins.
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "es"}}, TIdioma::Espanhol},
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "fr:de:en_GB:es"}}, TIdioma::Ingles},
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "fr:de"}}, TIdioma::Espanhol},
        // ...also under the C locale, many systems' default: a user who sets LANGUAGE means it.
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, TIdioma::Ingles},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, TIdioma::Ingles},
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", "es"}}, TIdioma::Espanhol},
        {{{"LANGUAGE", "en"}}, TIdioma::Ingles},
        {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, TIdioma::Portugues},
        // A language LC_ALL names explicitly overrides LANGUAGE; one the program does not speak does not.
        {{{"LC_ALL", "es_ES.UTF-8"}, {"LANGUAGE", "en"}}, TIdioma::Espanhol},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANGUAGE", "en"}}, TIdioma::Ingles},
        // LC_NUMERIC says how to write numbers, not which language.
        {{{"LC_NUMERIC", "en_US.UTF-8"}}, TIdioma::Portugues},
    };
    for (const auto& c : casos) {
        gAmbiente = c.Variaveis;
        std::string descricao;
        for (const auto& [k, v] : c.Variaveis) descricao += k + "=" + v + " ";
        EXPECT_EQ(IdiomaDoAmbiente(&LerAmbiente), c.Esperado) << descricao;
    }
}

TEST(Idiomas, CodigosDeIdioma) {
    for (const TIdioma i : kIdiomas) EXPECT_EQ(IdiomaDoCodigo(CodigoDoIdioma(i)), i);
    EXPECT_EQ(IdiomaDoCodigo("EN-us"), TIdioma::Ingles);
    for (const char* nada : {"", "C", "POSIX", "e", "eng", "english", "fr", "C.UTF-8"})
        EXPECT_FALSE(IdiomaDoCodigo(nada)) << nada;
}

TEST(Idiomas, CatalogoCompiladoTraduzCadaIdioma) {
    EXPECT_EQ(Traduzir("número?", TIdioma::Portugues), "número?");
    EXPECT_EQ(Traduzir("número?", TIdioma::Ingles), "number?");
    EXPECT_EQ(Traduzir("número?", TIdioma::Espanhol), "¿número?");
    // A text the catalogue does not have stays as the program wrote it.
    EXPECT_EQ(Traduzir("texto que ninguém traduziu", TIdioma::Ingles), "texto que ninguém traduziu");

    const TIdioma antes = IdiomaAtual();
    DefinirIdioma(TIdioma::Espanhol);
    EXPECT_EQ(Traduzir("eixo x?"), "¿eje x?");
    DefinirIdioma(antes);
}

TEST(Idiomas, FormatarPoeAsPartesOndeATraducaoPede) {
    EXPECT_EQ(Formatar("{1} está contido em {2}", {"X", "Y"}), "X está contido em Y");
    EXPECT_EQ(Formatar("{2} contains {1}", {"X", "Y"}), "Y contains X");
    // Braces that are not a placeholder of a given part stay as they are.
    EXPECT_EQ(Formatar("{} {3} {1", {"a"}), "{} {3} {1");
    EXPECT_EQ(Formatar("{1}{1}", {"ab"}), "abab");
}

}  // namespace
