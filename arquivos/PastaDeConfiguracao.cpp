/*
 * Picks the settings folder from the environment: QUIRAL_CONFIG_DIR exactly as given, else an
 * absolute XDG_CONFIG_HOME plus "quiral", else the home folder's ".config/quiral".
 */
#include "arquivos/PastaDeConfiguracao.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Ambiente(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::string(v) : std::string();
}

}  // namespace

fs::path PastaDeConfiguracao() {
    if (std::string p = Ambiente("QUIRAL_CONFIG_DIR"); !p.empty()) return fs::path(p);
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (std::string x = Ambiente("XDG_CONFIG_HOME"); !x.empty() && x[0] == '/')
        return fs::path(x) / "quiral";
    std::string casa = Ambiente("HOME");
    if (casa.empty())
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) casa = pw->pw_dir;
    // With no HOME and no passwd entry, the result is the relative "./.config/quiral".
    if (casa.empty()) casa = ".";
    return fs::path(casa) / ".config" / "quiral";
}
