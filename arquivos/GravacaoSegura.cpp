/*
 * Writes and reads whole files, and turns each failure into a TErroArquivo that holds the step,
 * the errno and the path as the caller gave it. Mensagem later words that error from a per-step
 * template, NomeParaMensagem and Causa. GravarComSeguranca first resolves a symbolic link and then
 * stats the target. Anything that is not a regular file goes to GravarNoDispositivo; a regular or
 * missing file is written to a mkostemp temporary, given its mode, synced, closed and renamed over
 * the target; an existing file whose folder refuses the temporary goes to GravarNoLugar.
 */
#include "arquivos/GravacaoSegura.h"

#include "idiomas/Idiomas.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Writes everything; gives the errno of the failure, or 0.
int EscreverTudo(int fd, std::string_view bytes) {
    std::size_t feito = 0;
    while (feito < bytes.size()) {
        // write may take only part of the rest, so the offset advances by what it took: 100 bytes
        // taken as 60 and then 40 need two calls, and an interrupted call is retried.
        const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        feito += static_cast<std::size_t>(n);
    }
    return 0;
}

// The mode a newly created file gets, as open(2) would give it: 0666 less
// the process's umask (read from /proc: umask() itself would change it).
mode_t ModoDeArquivoNovo() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind("Umask:", 0) == 0) return static_cast<mode_t>(0666 & ~std::stoul(linha.substr(6), nullptr, 8));
    return 0644;
}

// A device or a pipe: the bytes go straight to it.  Opened without blocking,
// so a pipe nobody reads fails at once instead of hanging the program; the
// writes then block as usual, so a large log is written whole.
TErroArquivo GravarNoDispositivo(const fs::path& caminho, const fs::path& destino, std::string_view bytes) {
    const int fd = ::open(destino.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {TPassoArquivo::Abrir, errno, caminho};
    const int opcoes = ::fcntl(fd, F_GETFL);
    if (opcoes >= 0) ::fcntl(fd, F_SETFL, opcoes & ~O_NONBLOCK);
    int erro = EscreverTudo(fd, bytes);
    // A failing close is reported only when the writes succeeded, so the first error is the one
    // returned.
    if (::close(fd) != 0 && !erro) erro = errno;
    if (erro) return {TPassoArquivo::Gravar, erro, caminho};
    return {};
}

// Where the folder takes no new file but the file may be written: in place.
TErroArquivo GravarNoLugar(const fs::path& caminho, const fs::path& destino, std::string_view bytes) {
    const int fd = ::open(destino.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) return {TPassoArquivo::Abrir, errno, caminho};
    int erro = EscreverTudo(fd, bytes);
    // The truncation happens at open, before any byte is written. fsync's EINVAL, given for a
    // descriptor that cannot be synced, is not counted as a failure.
    if (!erro && ::fsync(fd) != 0 && errno != EINVAL) erro = errno;
    if (::close(fd) != 0 && !erro) erro = errno;
    if (erro) return {TPassoArquivo::Gravar, erro, caminho};
    return {};
}

}  // namespace

std::string TErroArquivo::Causa() const {
    // Creating and writing read ENOENT as a missing folder, while opening and reading read it as a
    // missing file: ENOENT at Criar gives "a pasta não existe".
    const bool criando = Passo == TPassoArquivo::Criar || Passo == TPassoArquivo::Gravar;
    switch (Codigo) {
        case ENOENT: return std::string(criando ? Traduzir("a pasta não existe") : Traduzir("o arquivo não existe"));
        case ENOTDIR: return std::string(Traduzir("uma parte do caminho não é uma pasta"));
        case EACCES:
        case EPERM:
            // Abrir, Ler and Nenhum all fall to the read wording.
            switch (Passo) {
                case TPassoArquivo::Criar: return std::string(Traduzir("sem permissão para criar arquivos nesta pasta"));
                case TPassoArquivo::Gravar: return std::string(Traduzir("sem permissão para gravar neste arquivo (somente leitura)"));
                default: return std::string(Traduzir("sem permissão para ler este arquivo"));
            }
        case ENOSPC: return std::string(Traduzir("o disco está cheio"));
        case EDQUOT: return std::string(Traduzir("a cota de disco do usuário acabou"));
        case EROFS: return std::string(Traduzir("o sistema de arquivos é somente leitura"));
        case EISDIR: return std::string(Traduzir("é uma pasta, não um arquivo"));
        case EFBIG: return std::string(Traduzir("o arquivo ficaria grande demais"));
        case ENAMETOOLONG: return std::string(Traduzir("o nome do arquivo é longo demais"));
        case ELOOP: return std::string(Traduzir("links simbólicos demais no caminho"));
        case EIO: return std::string(Traduzir("erro de entrada e saída no disco"));
        case ENXIO: return std::string(Traduzir("nenhum programa está lendo deste dispositivo ou pipe"));
        case EPIPE: return std::string(Traduzir("o programa que lia o pipe terminou"));
        case ETXTBSY:
        case EBUSY: return std::string(Traduzir("o arquivo ou dispositivo está em uso"));
        case EMFILE:
        case ENFILE: return std::string(Traduzir("arquivos abertos demais"));
        default: return Formatar(Traduzir("erro do sistema {1} ({2})"), {std::to_string(Codigo), std::strerror(Codigo)});
    }
}

std::string NomeParaMensagem(const fs::path& caminho) {
    std::error_code ec;
    // fs::absolute can fail, for example when the working folder cannot be found, and the path is
    // then shown as given. lexically_normal only edits the text, so from /home/u "./a/../log.txt"
    // becomes "/home/u/log.txt".
    fs::path absoluto = fs::absolute(caminho, ec);
    if (ec) absoluto = caminho;
    return "\u201C" + absoluto.lexically_normal().string() + "\u201D";
}

std::string TErroArquivo::Mensagem() const {
    // One sentence per step, so that a translation words each whole.
    std::string_view modelo = Traduzir("Não foi possível gravar o arquivo {1}: {2}.");
    switch (Passo) {
        case TPassoArquivo::Abrir: modelo = Traduzir("Não foi possível abrir o arquivo {1}: {2}."); break;
        case TPassoArquivo::Criar: modelo = Traduzir("Não foi possível criar o arquivo {1}: {2}."); break;
        case TPassoArquivo::Ler: modelo = Traduzir("Não foi possível ler o arquivo {1}: {2}."); break;
        case TPassoArquivo::Nenhum:
        case TPassoArquivo::Gravar: break;
    }
    return Formatar(modelo, {NomeParaMensagem(Caminho), Causa()});
}

TErroArquivo GravarComSeguranca(const fs::path& caminho, std::string_view bytes) {
    // Dotfile managers keep files behind a symbolic link: write through it
    // rather than replacing the link with a plain file.
    fs::path destino = caminho;
    std::error_code ec;
    if (fs::is_symlink(caminho, ec)) {
        // weakly_canonical follows the whole chain even when the last target does not exist yet;
        // if it fails, destino stays the link itself.
        const fs::path alvo = fs::weakly_canonical(caminho, ec);
        if (!ec) destino = alvo;
    }

    mode_t modo = 0;
    bool existe = false;
    struct stat st {};
    // stat follows links; any failure, a missing file being the usual one, is handled as a new
    // file.
    if (::stat(destino.c_str(), &st) == 0) {
        // Devices, pipes and also folders go here; a folder fails its open with EISDIR, reported
        // as Abrir with "é uma pasta, não um arquivo".
        if (!S_ISREG(st.st_mode)) return GravarNoDispositivo(caminho, destino, bytes);
        // A file the user made read-only stays as it is.
        if (::access(destino.c_str(), W_OK) != 0) return {TPassoArquivo::Gravar, errno, caminho};
        modo = st.st_mode & 07777;
        existe = true;
    } else {
        modo = ModoDeArquivoNovo();
    }

    const fs::path pasta = destino.parent_path();
    // The temporary sits beside the target because rename replaces atomically only within one file
    // system. A bare name has an empty parent, so "log.txt" gives "./log.txt.XXXXXX", whose X's
    // mkostemp replaces in modelo itself.
    std::string modelo = ((pasta.empty() ? fs::path(".") : pasta) / (destino.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(modelo.data(), O_CLOEXEC);
    if (fd < 0) {
        const int erro = errno;
        // Only an existing file falls back to writing in place; a new file in a folder that
        // refuses files is a Criar error.
        if (existe && (erro == EACCES || erro == EPERM)) return GravarNoLugar(caminho, destino, bytes);
        return {TPassoArquivo::Criar, erro, caminho};
    }
    int erro = EscreverTudo(fd, bytes);
    // mkostemp creates the file with mode 0600, so the chosen mode is applied here. Each step runs
    // only while no error has occurred, close always runs, and the rename comes last so the
    // target's name never points at unsynced content.
    if (!erro && ::fchmod(fd, modo) != 0) erro = errno;
    if (!erro && ::fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && !erro) erro = errno;
    if (!erro && ::rename(modelo.c_str(), destino.c_str()) != 0) erro = errno;
    if (erro) {
        ::unlink(modelo.c_str());
        return {TPassoArquivo::Gravar, erro, caminho};
    }
    return {};
}

TErroArquivo LerArquivo(const fs::path& caminho, std::string& bytes) {
    // Cleared first so that a failed open leaves bytes empty.
    bytes.clear();
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {TPassoArquivo::Abrir, errno, caminho};
    char bloco[65536];
    int erro = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0) {
            if (errno == EINTR) continue;
            erro = errno;
            break;
        }
        // A read of 0 bytes is end of file. An interrupted read is retried; any other error stops
        // with what was appended so far.
        if (n == 0) break;
        bytes.append(bloco, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (erro) return {TPassoArquivo::Ler, erro, caminho};
    return {};
}
