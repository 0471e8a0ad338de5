// The catalogue is GNU gettext's own compiled form (.mo), made by msgfmt at
// build time and embedded as bytes: msgfmt has already checked it, and the
// reader below only walks its two tables of (length, offset) pairs.
#include "idiomas/Idiomas.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <unordered_map>

#include "idiomas/Mensagens.h"

namespace {

std::atomic<TIdioma> gIdioma{TIdioma::Portugues};

using TTabela = std::unordered_map<std::string_view, std::string_view>;

std::uint32_t Palavra(std::span<const unsigned char> b, std::size_t onde, bool invertida) {
    if (onde + 4 > b.size()) return 0;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t k = invertida ? i : 3 - i;
        v = (v << 8) | b[onde + k];
    }
    return v;
}

// The pairs of a .mo image.  The image is the build's own, but it is read
// with every offset checked all the same: a damaged one gives fewer
// translations, never a read outside it.
TTabela LerMo(std::span<const unsigned char> b) {
    TTabela tabela;
    if (b.size() < 20) return tabela;
    const bool pequena = Palavra(b, 0, true) == 0x950412DEu;  // little-endian image
    if (!pequena && Palavra(b, 0, false) != 0x950412DEu) return tabela;
    const std::uint32_t n = Palavra(b, 8, pequena);
    const std::uint32_t originais = Palavra(b, 12, pequena), traducoes = Palavra(b, 16, pequena);
    auto texto = [&](std::uint32_t tabelaDePares, std::uint32_t i) -> std::optional<std::string_view> {
        const std::size_t par = std::size_t(tabelaDePares) + std::size_t(i) * 8;
        if (par + 8 > b.size()) return std::nullopt;
        const std::size_t tamanho = Palavra(b, par, pequena), inicio = Palavra(b, par + 4, pequena);
        if (inicio > b.size() || tamanho >= b.size() - inicio) return std::nullopt;  // and its closing NUL
        return std::string_view(reinterpret_cast<const char*>(b.data()) + inicio, tamanho);
    };
    for (std::uint32_t i = 0; i < n && i < b.size() / 8; ++i) {
        const auto original = texto(originais, i), traducao = texto(traducoes, i);
        // The header has an empty msgid; a plural carries a NUL.  A text with
        // a context is kept as gettext keys it, "context EOT text".
        if (!original || !traducao || original->empty() || traducao->empty()) continue;
        if (original->find('\0') != std::string_view::npos) continue;
        tabela.emplace(*original, *traducao);
    }
    return tabela;
}

const TTabela& Tabela(TIdioma idioma) {
    static const std::array<TTabela, 3> tabelas = [] {
        std::array<TTabela, 3> t;
        for (const TIdioma i : kIdiomas) t[static_cast<std::size_t>(i)] = LerMo(MensagensCompiladas(CodigoDoIdioma(i)));
        return t;
    }();
    return tabelas[static_cast<std::size_t>(idioma)];
}

bool LocaleC(std::string_view nome) {
    return nome.empty() || nome == "C" || nome == "POSIX" || nome.starts_with("C.") || nome.starts_with("C@");
}

}  // namespace

std::string_view CodigoDoIdioma(TIdioma idioma) {
    switch (idioma) {
        case TIdioma::Ingles: return "en";
        case TIdioma::Espanhol: return "es";
        case TIdioma::Portugues: break;
    }
    return "pt";
}

std::optional<TIdioma> IdiomaDoCodigo(std::string_view codigo) {
    // The language is what stands before the territory, codeset or modifier.
    const std::string_view lingua = codigo.substr(0, codigo.find_first_of("_-.@"));
    if (lingua.size() != 2) return std::nullopt;
    const char a = static_cast<char>(lingua[0] | 0x20), b = static_cast<char>(lingua[1] | 0x20);
    for (const TIdioma i : kIdiomas)
        if (CodigoDoIdioma(i)[0] == a && CodigoDoIdioma(i)[1] == b) return i;
    return std::nullopt;
}

TIdioma IdiomaDoAmbiente(const char* (*ler)(const char*)) {
    auto variavel = [ler](const char* nome) -> std::string_view {
        const char* v = ler ? ler(nome) : std::getenv(nome);
        return v ? v : "";
    };
    const std::string_view todas = variavel("LC_ALL");
    // LC_ALL overrides every other setting: a language named there (for one
    // command, usually) is meant.
    if (const auto i = IdiomaDoCodigo(todas)) return *i;
    // A user who sets LANGUAGE means it, whatever the locale, C included
    // (C.UTF-8 is many systems' default, and other programs honour LANGUAGE
    // under it).
    std::string_view lista = variavel("LANGUAGE");
    while (!lista.empty()) {
        const std::size_t fim = lista.find(':');
        if (const auto i = IdiomaDoCodigo(lista.substr(0, fim))) return *i;
        lista = fim == std::string_view::npos ? std::string_view() : lista.substr(fim + 1);
    }
    std::string_view locale = todas;
    if (locale.empty()) locale = variavel("LC_MESSAGES");
    if (locale.empty()) locale = variavel("LANG");
    if (LocaleC(locale)) return TIdioma::Portugues;
    return IdiomaDoCodigo(locale).value_or(TIdioma::Portugues);
}

void DefinirIdioma(TIdioma idioma) { gIdioma.store(idioma, std::memory_order_relaxed); }
TIdioma IdiomaAtual() { return gIdioma.load(std::memory_order_relaxed); }

std::string_view Traduzir(std::string_view portugues) { return Traduzir(portugues, IdiomaAtual()); }

std::string_view Traduzir(std::string_view portugues, TIdioma idioma) {
    return ProcurarTraducao({}, portugues, idioma).value_or(portugues);
}

std::optional<std::string_view> ProcurarTraducao(std::string_view contexto, std::string_view portugues, TIdioma idioma) {
    if (idioma == TIdioma::Portugues) return std::nullopt;
    const TTabela& t = Tabela(idioma);
    if (contexto.empty()) {
        const auto i = t.find(portugues);
        return i == t.end() ? std::nullopt : std::optional(i->second);
    }
    std::string chave;
    chave.reserve(contexto.size() + 1 + portugues.size());
    chave.append(contexto).append(1, '\4').append(portugues);
    const auto i = t.find(chave);
    return i == t.end() ? std::nullopt : std::optional(i->second);
}

std::string Formatar(std::string_view modelo, std::initializer_list<std::string_view> partes) {
    return Formatar(modelo, std::span<const std::string_view>(partes.begin(), partes.size()));
}

std::string Formatar(std::string_view modelo, std::span<const std::string_view> partes) {
    std::string r;
    r.reserve(modelo.size() + 16);
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        if (modelo[i] == '{' && i + 2 < modelo.size() && modelo[i + 2] == '}' && modelo[i + 1] >= '1' &&
            modelo[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(modelo[i + 1] - '1');
            if (k < partes.size()) {
                r += partes[k];
                i += 2;
                continue;
            }
        }
        r += modelo[i];
    }
    return r;
}
