/*
 * Opens a score file: the path is first checked on the filesystem (a directory, a non-regular file
 * or one over kTamanhoMaximoDePartitura is refused), then its bytes are read and handed to
 * LerPartitura. Abrir returns at the first problem with a full sentence in Mensagem.
 * AbrirPartitura wraps it and turns any failure message into one escaped, bounded line.
 */
#include "partitura/ArquivoDePartitura.h"
#include "idiomas/Idiomas.h"

#include <cerrno>
#include <system_error>

#include "arquivos/GravacaoSegura.h"

namespace {

TPartituraAberta Abrir(const std::filesystem::path& caminho) {
    namespace fs = std::filesystem;
    TPartituraAberta r;
    const std::string nome = NomeParaMensagem(caminho);
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    // A directory gets the wording of the system's EISDIR error through TErroArquivo, like any
    // other failure to open.
    if (fs::is_directory(estado)) {
        r.Mensagem = TErroArquivo{TPassoArquivo::Abrir, EISDIR, caminho}.Mensagem();
        return r;
    }
    if (fs::exists(estado) && !fs::is_regular_file(estado)) {
        r.Mensagem = Formatar(Traduzir("Não foi possível abrir o arquivo {1}: não é um arquivo comum, mas um dispositivo ou um pipe."), {nome});
        return r;
    }
    // On error, file_size returns the largest uintmax_t, so the size is used only while `erro`
    // stays clear; an unreadable size is left for LerArquivo to report.
    if (fs::exists(estado) && fs::file_size(caminho, erro) > kTamanhoMaximoDePartitura && !erro) {
        TLeituraDePartitura grande;
        grande.Causa = ArquivoGrandeDemais();
        r.Mensagem = grande.Mensagem(nome);
        return r;
    }
    std::string bytes;
    if (const TErroArquivo e = LerArquivo(caminho, bytes)) {
        r.Mensagem = e.Mensagem();
        return r;
    }
    TLeituraDePartitura lida = LerPartitura(bytes);
    if (!lida.Valida) {
        r.Mensagem = lida.Mensagem(nome);
        return r;
    }
    r.Valida = true;
    r.Partitura = std::move(lida.Partitura);
    return r;
}

}  // namespace

TPartituraAberta AbrirPartitura(const std::filesystem::path& caminho) {
    TPartituraAberta r = Abrir(caminho);
    // The file's name and what the reader quotes from inside the file may
    // hold escapes, newlines or a megabyte: the message stays one short line.
    if (!r.Valida) r.Mensagem = TextoParaLinha(r.Mensagem, 600);
    return r;
}
