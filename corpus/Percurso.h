#pragma once
// The files of a corpus, one at a time, in a stable order: what the user
// named, in the order named, each folder walked down to its last subfolder.
//
// A folder gives its scores (.musicxml, .xml, .mxl, .mid, .midi, in any
// case) sorted by path byte by byte, as `sort` in the C locale sorts them,
// whatever order the file system keeps.  Names that begin with a dot are
// skipped, files and folders alike (editors' and version control's own).  A
// symbolic link is taken only when it points to a score inside the folder
// being walked; a link to a folder is not walked (its files are reached
// through the folder itself, and a link cannot lead the walk in circles or
// out of the corpus).  A file named by the user is taken whatever its name.
//
// The walk holds one folder's names per level, never the whole corpus, so
// that a corpus of any size is walked in the same memory.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Limits against a corpus that could not be meant.
inline constexpr std::size_t kMaximoDeEntradasPorPasta = 1000000;
inline constexpr std::size_t kProfundidadeMaximaDoCorpus = 128;
// A list file: one path a line.
inline constexpr std::size_t kTamanhoMaximoDaLista = 64u << 20;
inline constexpr std::size_t kMaximoDeLinhasDaLista = 2000000;
inline constexpr std::size_t kTamanhoMaximoDaLinhaDaLista = 4096;

struct TEntradaDoCorpus {
    std::filesystem::path Caminho;
    std::string Nome;   // the path as the results name it: the folder as given, then the names below it
    std::string Erro;   // a folder that could not be listed: the whole sentence; Caminho is then the folder
};

// True for the names a folder's walk takes: .musicxml, .xml, .mxl, .mid, .midi.
bool EExtensaoDePartitura(const std::filesystem::path& caminho);

class TPercursoDoCorpus {
public:
    explicit TPercursoDoCorpus(std::vector<std::filesystem::path> raizes);

    // The next file (or a folder that failed), false at the end.
    bool Proximo(TEntradaDoCorpus& entrada);

private:
    struct TItem {
        std::string Nome;   // the name in its folder
        bool Pasta = false;
    };
    struct TNivel {
        std::filesystem::path Pasta;
        std::vector<TItem> Itens;
        std::size_t Seguinte = 0;
    };
    // Lists a folder onto the stack; on failure says why in `erro`.
    bool Descer(const std::filesystem::path& pasta, std::string& erro);

    std::vector<std::filesystem::path> raizes_;
    std::size_t proximaRaiz_ = 0;
    std::vector<TNivel> pilha_;
    std::filesystem::path raizReal_;  // the folder being walked, links resolved
};

// A list of files: one path a line (files or folders), relative to the
// list's own folder unless absolute.  Blank lines and lines that begin with
// '#' are skipped; a CR before the LF is dropped.  On a bad list gives
// nothing and says why in `erro` (the cause, without the file's name).
bool LerListaDeArquivos(std::string_view bytes, const std::filesystem::path& pastaDaLista,
                        std::vector<std::filesystem::path>& caminhos, std::string& erro);

// What a corpus named on the command line stands for: a folder is itself; a
// regular file is a list of files.  On a list that cannot be read gives the
// whole sentence naming it in `erro`.
bool RaizesDoCorpus(const std::filesystem::path& corpus, std::vector<std::filesystem::path>& raizes,
                    std::string& erro);
