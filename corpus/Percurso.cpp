/*
 * Yields a corpus's files one at a time from the roots the user named, and reads the list files
 * that can name those roots. Proximo keeps a stack of TNivel, one per folder currently open.
 * Descer lists one folder, filters and sorts its items, and pushes them as a new level. Proximo
 * takes the next item of the top level: it returns files, descends into folders, pops exhausted
 * levels, and moves to the next root when the stack is empty. raizReal_ is reset for each root and
 * used by Descer to decide which symbolic links to take.
 */
#include "corpus/Percurso.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "arquivos/GravacaoSegura.h"
#include "idiomas/Idiomas.h"

namespace fs = std::filesystem;

namespace {

std::string ErroDaPasta(const fs::path& pasta, std::string_view causa) {
    return Formatar(Traduzir("Não foi possível ler a pasta {1}: {2}."), {NomeParaMensagem(pasta), causa});
}

// Builds the cause from the system error code through TErroArquivo, so folder errors use the same
// wording as other read failures.
std::string CausaDoSistema(const fs::path& pasta, const std::error_code& e) {
    return TErroArquivo{TPassoArquivo::Ler, e.value(), pasta}.Causa();
}

// Whether `caminho` (links resolved) lies inside `raiz` (links resolved).
bool Dentro(const fs::path& caminho, const fs::path& raiz) {
    // The comparison is component by component, not by text prefix: "/c/xy/a.mid" is not inside
    // "/c/x", while "/c/x/a.mid" is. A caminho shorter than raiz fails at the end check.
    auto c = caminho.begin();
    for (auto r = raiz.begin(); r != raiz.end(); ++r, ++c) {
        if (r->empty()) continue;  // a trailing separator
        if (c == caminho.end() || *c != *r) return false;
    }
    return true;
}

}  // namespace

bool EExtensaoDePartitura(const fs::path& caminho) {
    // Only ASCII letters are lowered, so "Score.MXL" matches while other bytes stay as they are.
    std::string e = caminho.extension().string();
    for (char& c : e)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return e == ".musicxml" || e == ".xml" || e == ".mxl" || e == ".mid" || e == ".midi";
}

TPercursoDoCorpus::TPercursoDoCorpus(std::vector<fs::path> raizes) : raizes_(std::move(raizes)) {}

bool TPercursoDoCorpus::Descer(const fs::path& pasta, std::string& erro) {
    // There is one stack level per open folder, so this check bounds the walk's depth before the
    // folder is even listed.
    if (pilha_.size() >= kProfundidadeMaximaDoCorpus) {
        erro = ErroDaPasta(pasta, Formatar(Traduzir("há mais de {1} pastas umas dentro das outras"),
                                           {std::to_string(kProfundidadeMaximaDoCorpus)}));
        return false;
    }
    TNivel nivel;
    nivel.Pasta = pasta;
    std::error_code e;
    fs::directory_iterator it(pasta, e);
    // increment(e) is used instead of ++ so that a failure partway through the listing sets e
    // instead of throwing. The loop then stops, and the check below reports the folder.
    for (; !e && it != fs::directory_iterator(); it.increment(e)) {
        std::string nome = it->path().filename().string();
        if (nome.empty() || nome[0] == '.') continue;
        // The cap counts only the items kept so far, so files with other extensions and dot names
        // never use it up.
        if (nivel.Itens.size() >= kMaximoDeEntradasPorPasta) {
            erro = ErroDaPasta(pasta, Formatar(Traduzir("a pasta tem mais de {1} entradas"),
                                               {std::to_string(kMaximoDeEntradasPorPasta)}));
            return false;
        }
        std::error_code e2;
        // symlink_status describes the entry itself, not its target, so a link to a folder is
        // neither a directory nor a regular file here and is never descended.
        const fs::file_status proprio = it->symlink_status(e2);
        if (e2) continue;  // gone since it was listed
        if (fs::is_directory(proprio)) {
            nivel.Itens.push_back({std::move(nome), true});
        } else if (fs::is_regular_file(proprio)) {
            if (EExtensaoDePartitura(it->path())) nivel.Itens.push_back({std::move(nome), false});
        } else if (fs::is_symlink(proprio) && EExtensaoDePartitura(it->path())) {
            // A link is kept only when its fully resolved target is a regular file inside the root
            // being walked. Any error on the way drops the link silently instead of failing the
            // folder.
            const fs::path alvo = fs::canonical(it->path(), e2);
            if (!e2 && fs::is_regular_file(fs::status(alvo, e2)) && !e2 && Dentro(alvo, raizReal_))
                nivel.Itens.push_back({std::move(nome), false});
        }
    }
    // e holds a failure from opening the folder or from advancing through it; either way, none of
    // the folder's items are used.
    if (e) {
        erro = ErroDaPasta(pasta, CausaDoSistema(pasta, e));
        return false;
    }
    // A folder sorts as its name and a separator, so that the walk gives the
    // order of the whole paths: "a/b.mid" (".") before "a/b/c.mid" ("/")
    // before "a/b0.mid" ("0").
    auto chave = [](const TItem& i) { return i.Pasta ? i.Nome + '/' : i.Nome; };
    std::sort(nivel.Itens.begin(), nivel.Itens.end(),
              [&](const TItem& x, const TItem& y) { return chave(x) < chave(y); });
    pilha_.push_back(std::move(nivel));
    return true;
}

// entrada is cleared first, so a returned entry never carries an Erro or path from an earlier
// call. The loop runs until it has a file, a failed folder or a root to return, or until the roots
// run out.
bool TPercursoDoCorpus::Proximo(TEntradaDoCorpus& entrada) {
    entrada = {};
    for (;;) {
        while (!pilha_.empty()) {
            TNivel& nivel = pilha_.back();
            if (nivel.Seguinte == nivel.Itens.size()) {
                pilha_.pop_back();
                continue;
            }
            // caminho is built before Descer is called, because pushing onto pilha_ can reallocate
            // it. After that call, nivel and item must not be used.
            const TItem& item = nivel.Itens[nivel.Seguinte++];
            const fs::path caminho = nivel.Pasta / item.Nome;
            if (!item.Pasta) {
                entrada.Caminho = caminho;
                entrada.Nome = caminho.string();
                return true;
            }
            std::string erro;
            // A folder that cannot be listed is returned as an entry with Erro. Its level was
            // never pushed, so the walk goes on with the folder's siblings.
            if (!Descer(caminho, erro)) {
                entrada.Caminho = caminho;
                entrada.Nome = caminho.string();
                entrada.Erro = std::move(erro);
                return true;
            }
        }
        if (proximaRaiz_ == raizes_.size()) return false;
        const fs::path& raiz = raizes_[proximaRaiz_++];
        std::error_code e;
        if (!fs::is_directory(fs::status(raiz, e))) {
            // A file, or what is not there: opening it says what is wrong.
            entrada.Caminho = raiz;
            entrada.Nome = raiz.string();
            return true;
        }
        // raizReal_ is set before the root's own Descer and stays fixed while that root's
        // subfolders are walked, so every link is checked against the root the user named.
        raizReal_ = fs::canonical(raiz, e);
        std::string erro;
        if (e || !Descer(raiz, erro)) {
            entrada.Caminho = raiz;
            entrada.Nome = raiz.string();
            entrada.Erro = e ? ErroDaPasta(raiz, CausaDoSistema(raiz, e)) : std::move(erro);
            return true;
        }
    }
}

bool LerListaDeArquivos(std::string_view bytes, const fs::path& pastaDaLista, std::vector<fs::path>& caminhos,
                        std::string& erro) {
    caminhos.clear();
    if (bytes.size() > kTamanhoMaximoDaLista) {
        erro = Formatar(Traduzir("a lista é grande demais (mais de {1} MB)"),
                        {std::to_string(kTamanhoMaximoDaLista >> 20)});
        return false;
    }
    std::size_t numero = 0;
    while (!bytes.empty()) {
        const std::size_t fim = bytes.find('\n');
        std::string_view linha = bytes.substr(0, fim);
        // A last line without LF is still read. A final LF leaves bytes empty and ends the loop,
        // so it adds no extra blank line.
        bytes = fim == std::string_view::npos ? std::string_view() : bytes.substr(fim + 1);
        ++numero;
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        if (linha.empty() || linha[0] == '#') continue;
        // The length and NUL checks run after the CR is dropped and after blank and comment lines
        // are skipped, so a long comment line is accepted.
        if (linha.size() > kTamanhoMaximoDaLinhaDaLista) {
            erro = Formatar(Traduzir("a linha {1} passa de {2} bytes"),
                            {std::to_string(numero), std::to_string(kTamanhoMaximoDaLinhaDaLista)});
            return false;
        }
        if (linha.find('\0') != std::string_view::npos) {
            erro = Formatar(Traduzir("a linha {1} tem um byte nulo; uma lista é texto, um caminho por linha"),
                            {std::to_string(numero)});
            return false;
        }
        // The count is checked before each push, so exactly kMaximoDeLinhasDaLista paths are
        // allowed.
        if (caminhos.size() >= kMaximoDeLinhasDaLista) {
            erro = Formatar(Traduzir("a lista tem mais de {1} caminhos"), {std::to_string(kMaximoDeLinhasDaLista)});
            return false;
        }
        const fs::path caminho(linha);
        // An empty pastaDaLista leaves a relative path relative to the working directory.
        caminhos.push_back(caminho.is_absolute() || pastaDaLista.empty() ? caminho : pastaDaLista / caminho);
    }
    return true;
}

// fs::status follows links, so a link to a folder is walked as a folder. An error in e is not
// checked here: a missing path falls through to LerArquivo, which reports it.
bool RaizesDoCorpus(const fs::path& corpus, std::vector<fs::path>& raizes, std::string& erro) {
    raizes.clear();
    std::error_code e;
    const fs::file_status estado = fs::status(corpus, e);
    if (fs::is_directory(estado)) {
        raizes.push_back(corpus);
        return true;
    }
    const std::string nome = NomeParaMensagem(corpus);
    if (fs::exists(estado) && !fs::is_regular_file(estado)) {
        erro = Formatar(Traduzir("Não foi possível abrir o arquivo {1}: não é um arquivo comum, mas um dispositivo ou um pipe."), {nome});
        return false;
    }
    // The size is checked before reading, so an oversized list is never loaded. If file_size
    // fails, e is set and LerArquivo reports the failure instead.
    if (fs::exists(estado) && fs::file_size(corpus, e) > kTamanhoMaximoDaLista && !e) {
        erro = Formatar(Traduzir("Não foi possível ler a lista de arquivos {1}: {2}."),
                        {nome, Formatar(Traduzir("a lista é grande demais (mais de {1} MB)"),
                                        {std::to_string(kTamanhoMaximoDaLista >> 20)})});
        return false;
    }
    std::string bytes;
    if (const TErroArquivo falha = LerArquivo(corpus, bytes)) {
        erro = falha.Mensagem();
        return false;
    }
    std::string causa;
    // Relative lines resolve against the list's own folder. A list named without any folder has an
    // empty parent_path, so its lines stay relative to the working directory.
    if (!LerListaDeArquivos(bytes, corpus.parent_path(), raizes, causa)) {
        erro = Formatar(Traduzir("Não foi possível ler a lista de arquivos {1}: {2}."), {nome, causa});
        return false;
    }
    return true;
}
