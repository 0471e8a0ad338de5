#pragma once
// The log as a document: the file it belongs to, whether it holds work not
// yet saved there, opening a saved log into it, saving it and whether the
// program may end without asking.  Plain C++, tested without a window; the
// window holds the text (the user edits it there) and only asks this object
// what to do with it.
//
// The rules a user relies on, so that no work is lost:
//   - opening a file appends its lines to the log; the log takes the file's
//     name only when it was empty and saved (nothing of its own to mix into
//     that file), otherwise it keeps its own name and counts as unsaved;
//   - a log that could not be read whole is never tied to its file, so that
//     a later "Salvar" cannot write the part over the whole;
//   - a save that fails leaves the name and the unsaved state as they were.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "arquivos/FormaDoLog.h"

// The bounds of a log opened from disk: the whole file goes into the output
// window, which slows down long before memory runs out.
inline constexpr std::uintmax_t TamanhoMaximoDoLog = 64u * 1024u * 1024u;

// A saved log's lines (CR LF, LF or a lone CR end a line; a last line
// without an end counts), read as Windows-1252 or, for a file plainly in
// UTF-8, as UTF-8.  Only a plain file of at most TamanhoMaximoDoLog bytes is
// read: a device such as /dev/zero would be read without end, and a pipe
// with no writer would freeze the window.  On a read error the lines read
// so far come with the error.
struct TLeituraDoLog {
    std::vector<std::string> Linhas;  // UTF-8
    std::string Erro;                 // a sentence naming the file; empty when all was read
    bool Ok() const { return Erro.empty(); }
};
TLeituraDoLog LerLinhasDoLog(const std::filesystem::path& caminho);

// Writes the log (its file form, see TextoParaArquivo) with
// GravarComSeguranca.  In Windows-1252 it writes nothing when the text holds
// a character that code page lacks, and says which and where (ForaDoCp1252:
// the user may still have it in UTF-8).
struct TGravacaoDoLog {
    bool Ok = true;
    std::string Erro;  // a sentence naming the file and what failed
    bool ForaDoCp1252 = false;
};
TGravacaoDoLog GravarArquivoDoLog(const std::filesystem::path& caminho, std::string_view textoDoArquivo,
                                  TCodificacaoDoLog codificacao = TCodificacaoDoLog::Windows1252);

// What the document needs of whoever holds the log's text (the output
// window; a string in the tests).
class TTextoDoLog {
public:
    virtual ~TTextoDoLog() = default;
    // The log, lines separated by "\n".
    virtual std::string TextoDoLog() const = 0;
    virtual bool LogVazio() const = 0;
    // Whole lines at the end of the log, after a line break when its last
    // line has none.
    virtual void AcrescentarLinhas(const std::vector<std::string>& linhas) = 0;
    // The text as it stands is what its file holds: the next change makes it
    // unsaved again.
    virtual void MarcarComoSalvo() = 0;
};

class TDocumentoLog {
public:
    explicit TDocumentoLog(TTextoDoLog& texto) : Texto(texto) {}

    // The file the log belongs to, with its path; empty when none yet (the
    // first "Salvar" asks for a name).
    const std::string& Arquivo() const { return NomeDoArquivo; }
    bool TemArquivo() const { return !NomeDoArquivo.empty(); }
    // Lines written or edits made since it was last saved.
    bool Alterado() const { return Modificado; }
    // The program may end (or the log be dropped) without asking.
    bool PodeFechar() const { return !Modificado; }

    // Told by the holder of the text: a line written or an edit made (true),
    // or the edits undone back to the saved text (false).
    void RegistrarAlteracao(bool alterado = true) { Modificado = alterado; }
    // The log was emptied (by "Limpar saída"): nothing in it to lose, and it
    // still belongs to its file.
    void RegistrarLimpeza();
    // A new start ("Limpar tudo"): empty, saved, and tied to no file.
    void Recomecar();
    // The log belongs to `arquivo` from now on, without writing it and
    // without changing whether it counts as saved.
    void DefinirArquivo(const std::string& arquivo) { NomeDoArquivo = arquivo; }

    // Appends the file's lines to the log, by the rules above.  The error,
    // if any, is the reader's (see LerLinhasDoLog); the lines read before it
    // are appended all the same.
    TLeituraDoLog Abrir(const std::filesystem::path& caminho);
    // Writes the log to its file (which it must have: see TemArquivo).
    TGravacaoDoLog Salvar(TCodificacaoDoLog codificacao = TCodificacaoDoLog::Windows1252);
    // Writes the log to `nome` (".txt" added by NomeComExtensao's rule), which
    // becomes its file when the write succeeds.
    TGravacaoDoLog SalvarComo(const std::string& nome, TCodificacaoDoLog codificacao = TCodificacaoDoLog::Windows1252);
    // The name "Salvar como" would write to.
    static std::string NomeParaSalvar(const std::string& nome) { return NomeComExtensao(nome); }

private:
    TGravacaoDoLog GravarEm(const std::string& nome, TCodificacaoDoLog codificacao);

    TTextoDoLog& Texto;
    std::string NomeDoArquivo;
    bool Modificado = false;
};
