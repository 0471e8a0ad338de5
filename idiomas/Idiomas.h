#pragma once
// The languages of the program and the one message catalogue of everything
// below the windows (the calculator's prompts, the card, the worked steps,
// errors, quiral-cli's help), which the browser edition shares.
//
// Portuguese is the program's own language: its texts are the keys of the
// catalogue (the msgid of GNU gettext's .po files in idiomas/po/), so code
// is written in Portuguese and reads the same in every language it runs in.
// The .po files are compiled into the program at build time: no file is
// looked for at run time, and a message without a translation stops the
// build.
//
// What is a format (the log, key names, --state, JSON keys, the settings
// file) never goes through here.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class TIdioma { Portugues, Ingles, Espanhol };

inline constexpr TIdioma kIdiomas[] = {TIdioma::Portugues, TIdioma::Ingles, TIdioma::Espanhol};

// "pt", "en", "es": the code of the .po file and of --idioma.
std::string_view CodigoDoIdioma(TIdioma idioma);
// A language code or a locale name as the environment writes it ("es",
// "en_US.UTF-8", "pt-BR", "es_ES@euro"); nothing for a language the program
// does not speak, and for C and POSIX.
std::optional<TIdioma> IdiomaDoCodigo(std::string_view codigo);

// The language the environment asks for: a language LC_ALL names, else the
// first language of LANGUAGE the program speaks (under any locale, C
// included), else the language of the locale (LC_ALL, else LC_MESSAGES,
// else LANG).  Whether the locale is generated on the system does not
// matter.  Portuguese when nothing applies.  `ler` is getenv, or a
// stand-in for the tests.
TIdioma IdiomaDoAmbiente(const char* (*ler)(const char*) = nullptr);

// The language of the texts from now on, for the whole program.
void DefinirIdioma(TIdioma idioma);
TIdioma IdiomaAtual();

// The text in the current language (or in `idioma`); the Portuguese text
// itself when the catalogue has no translation of it.
std::string_view Traduzir(std::string_view portugues);
std::string_view Traduzir(std::string_view portugues, TIdioma idioma);
// The translation of `portugues` in `idioma`, nothing when the catalogue has
// none (always for Portuguese).  A `contexto` tells apart one Portuguese
// text that two places translate differently (gettext's msgctxt; the
// windows' tr() takes it as its second argument); empty for the rest.
std::optional<std::string_view> ProcurarTraducao(std::string_view contexto, std::string_view portugues, TIdioma idioma);

// Marks a text that is translated later, where it sits in a table: the
// build's extractor looks for this name as it looks for Traduzir.
constexpr std::string_view Traduzivel(std::string_view portugues) { return portugues; }

// The model with {1}, {2}... replaced by the parts, in the order a
// translation puts them.
std::string Formatar(std::string_view modelo, std::initializer_list<std::string_view> partes);
std::string Formatar(std::string_view modelo, std::span<const std::string_view> partes);
