/*
 * Reads a saved log into lines and writes one, and TDocumentoLog ties both to the log's file name
 * and unsaved state through the TTextoDoLog interface. LerLinhasDoLog checks the path's kind and
 * size before reading, decodes with TextoDeArquivoAberto and splits the text on every line end.
 * GravarArquivoDoLog converts with BytesDoLog and writes with GravarComSeguranca. TDocumentoLog
 * changes NomeDoArquivo and Modificado only as each result allows, and calls MarcarComoSalvo
 * whenever the text becomes what its file holds.
 */
#include "arquivos/DocumentoLog.h"

#include <cerrno>
#include <system_error>

#include "arquivos/Cp1252.h"
#include "arquivos/GravacaoSegura.h"
#include "idiomas/Idiomas.h"

namespace fs = std::filesystem;

TLeituraDoLog LerLinhasDoLog(const fs::path& caminho) {
    TLeituraDoLog r;
    std::error_code ec;
    // A path that is missing or cannot be examined passes none of the checks below, and LerArquivo
    // then reports the failure at its Abrir step.
    const fs::file_status estado = fs::status(caminho, ec);
    if (fs::is_directory(estado)) {
        r.Erro = TErroArquivo{TPassoArquivo::Abrir, EISDIR, caminho}.Mensagem();
        return r;
    }
    if (fs::exists(estado) && !fs::is_regular_file(estado)) {
        r.Erro = Formatar(Traduzir("Não foi possível abrir o arquivo {1}: não é um arquivo comum, mas um dispositivo ou um pipe."),
                          {NomeParaMensagem(caminho)});
        return r;
    }
    if (fs::is_regular_file(estado)) {
        const std::uintmax_t tamanho = fs::file_size(caminho, ec);
        // A size that cannot be read does not stop the read. Integer division in the message: a
        // file 64 MB plus one byte long is refused yet reported as 64 MB.
        if (!ec && tamanho > TamanhoMaximoDoLog) {
            constexpr std::uintmax_t MB = 1024 * 1024;
            r.Erro = Formatar(Traduzir("Não foi possível abrir o arquivo {1}: tem {2} MB, mais do que os {3} MB que a janela Saída aceita."),
                              {NomeParaMensagem(caminho), std::to_string(tamanho / MB), std::to_string(TamanhoMaximoDoLog / MB)});
            return r;
        }
    }
    std::string bytes;
    const TErroArquivo erro = LerArquivo(caminho, bytes);
    // Only a failure to open gives no lines; an error later on keeps what was read so far.
    if (erro.Passo == TPassoArquivo::Abrir) {
        r.Erro = erro.Mensagem();
        return r;
    }
    const std::string texto = TextoDeArquivoAberto(bytes);
    std::size_t inicio = 0;
    // Example: "a\r\nb\rc\n" gives "a", "b", "c"; the CR LF pair is skipped as one end, and the
    // final end adds no empty line.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c != '\r' && c != '\n') continue;
        r.Linhas.emplace_back(texto, inicio, i - inicio);
        if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) r.Linhas.emplace_back(texto, inicio);
    if (erro) r.Erro = erro.Mensagem() + Traduzir(" As linhas lidas antes do erro foram acrescentadas à saída.").data();
    return r;
}

TGravacaoDoLog GravarArquivoDoLog(const fs::path& caminho, std::string_view textoDoArquivo, TCodificacaoDoLog codificacao) {
    const TCodificacaoCp1252 cod = BytesDoLog(textoDoArquivo, codificacao);
    if (!cod.Ok) {
        // U+00A0, U+2192: four hexadecimal digits at least, as the character charts write them.
        constexpr char hex[] = "0123456789ABCDEF";
        std::string codigo;
        // Digits are taken from the lowest up until c is 0 and there are four at least: 0xA0 gives
        // "00A0", 0x1F600 gives "1F600".
        for (char32_t c = cod.Codigo; c != 0 || codigo.size() < 4; c >>= 4) codigo.insert(codigo.begin(), hex[c & 0xF]);
        TGravacaoDoLog r;
        r.Ok = false;
        r.ForaDoCp1252 = true;
        r.Erro = Formatar(Traduzir("O caractere \u201C{2}\u201D (U+{3}, linha {4}, coluna {5}) não existe no conjunto de caracteres "
                                   "Windows-1252 dos arquivos QRL: o arquivo {1} não foi salvo assim."),
                          {NomeParaMensagem(caminho), cod.Caractere, codigo, std::to_string(cod.Linha), std::to_string(cod.Coluna)});
        return r;
    }
    // A write failure sets ForaDoCp1252 to false, so it is not taken for a character problem.
    if (const TErroArquivo erro = GravarComSeguranca(caminho, cod.Bytes)) return {false, erro.Mensagem(), false};
    return {};
}

// The file name is kept: an emptied log still belongs to its file.
void TDocumentoLog::RegistrarLimpeza() {
    Modificado = false;
    Texto.MarcarComoSalvo();
}

void TDocumentoLog::Recomecar() {
    NomeDoArquivo.clear();
    RegistrarLimpeza();
}

TLeituraDoLog TDocumentoLog::Abrir(const fs::path& caminho) {
    // Decided before the lines go in: afterwards the log is never empty.
    const bool vazioESalvo = Texto.LogVazio() && !Modificado;
    TLeituraDoLog r = LerLinhasDoLog(caminho);
    if (!r.Linhas.empty()) Texto.AcrescentarLinhas(r.Linhas);
    // Only a full read into an empty, saved log ties the log to the file. A partial read adds its
    // lines but leaves the name as it was.
    if (r.Ok() && vazioESalvo) {
        // The log is now that file, as it stands on disk.
        NomeDoArquivo = caminho.string();
        Modificado = false;
        Texto.MarcarComoSalvo();
    } else if (!r.Linhas.empty()) {
        // Earlier work and the file's lines together are in no file yet.
        Modificado = true;
    }
    return r;
}

TGravacaoDoLog TDocumentoLog::GravarEm(const std::string& nome, TCodificacaoDoLog codificacao) {
    // On failure, the name, Modificado and the text's saved mark stay as they were.
    TGravacaoDoLog r = GravarArquivoDoLog(nome, TextoParaArquivo(Texto.TextoDoLog()), codificacao);
    if (r.Ok) {
        NomeDoArquivo = nome;
        Modificado = false;
        Texto.MarcarComoSalvo();
    }
    return r;
}

TGravacaoDoLog TDocumentoLog::Salvar(TCodificacaoDoLog codificacao) { return GravarEm(NomeDoArquivo, codificacao); }

TGravacaoDoLog TDocumentoLog::SalvarComo(const std::string& nome, TCodificacaoDoLog codificacao) {
    // Example: "notas" is written and remembered as "notas.txt".
    return GravarEm(NomeComExtensao(nome), codificacao);
}
