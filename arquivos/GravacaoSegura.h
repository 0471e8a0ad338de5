#pragma once
// The one way the program writes a whole file (a saved log, the settings):
// nothing the user had is ever left half written.
//
//   - a device or a pipe gets the bytes themselves (renaming a file over it
//     would replace it and report a success);
//   - a regular file is written to a temporary in the same folder, synced to
//     disk and renamed over the old one; when the folder takes no new files
//     but the file itself may be written, it is written in place;
//   - a symbolic link is written through: the file it points to changes, the
//     link stays;
//   - a file the user made read-only is respected: nothing is written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What failed with a file.  Kept as data (the step, the system's error
// number and the path) so that callers can add their own context and the
// causes can be worded in one place.
enum class TPassoArquivo : std::uint8_t {
    Nenhum,  // no failure
    Abrir,   // opening an existing file, device or pipe
    Criar,   // creating the new file (or its temporary)
    Gravar,  // writing, syncing or renaming
    Ler,     // reading
};

struct TErroArquivo {
    TPassoArquivo Passo = TPassoArquivo::Nenhum;
    int Codigo = 0;                 // errno of the failure
    std::filesystem::path Caminho;  // the file as the user named it

    explicit operator bool() const { return Passo != TPassoArquivo::Nenhum; }
    // The cause in Portuguese words, for the common ones as the step sees
    // them ("a pasta não existe" when creating, "o arquivo não existe" when
    // opening; no permission, disk full, read-only file system, a folder
    // where a file was expected, too large ...); the system's own text for
    // the rare rest.
    std::string Causa() const;
    // The whole sentence for the user, naming the file by its absolute path:
    // "Não foi possível gravar o arquivo “/home/u/log.txt”: <cause>."
    std::string Mensagem() const;
};

// The path as messages show it: absolute, between typographic quotes.
std::string NomeParaMensagem(const std::filesystem::path& caminho);

// Writes `bytes` as the whole content of the file at `caminho`, as described
// above.  Gives an empty error on success.
TErroArquivo GravarComSeguranca(const std::filesystem::path& caminho, std::string_view bytes);

// Reads the whole file at `caminho` into `bytes`.  On a read error `bytes`
// holds what was read before it.
TErroArquivo LerArquivo(const std::filesystem::path& caminho, std::string& bytes);
