#include "arquivos/FormaDoLog.h"

#include <algorithm>

namespace {

bool Continuacao(char b) { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }

// UTF-16 units of the character whose UTF-8 form starts with this byte: a
// four-byte sequence is a surrogate pair.  A stray byte counts as one, as it
// does once decoded (it becomes U+FFFD).
int Unidades(char inicio) { return static_cast<unsigned char>(inicio) >= 0xF0 ? 2 : 1; }

// Where the character starting at i ends.
std::size_t ProximoCaractere(std::string_view t, std::size_t i) {
    ++i;
    while (i < t.size() && Continuacao(t[i])) ++i;
    return i;
}

int UnidadesDe(std::string_view t) {
    int n = 0;
    for (std::size_t i = 0; i < t.size(); i = ProximoCaractere(t, i)) n += Unidades(t[i]);
    return n;
}

}  // namespace

std::string TextoParaArquivo(std::string_view textoDaJanela) {
    std::string t;
    t.reserve(textoDaJanela.size() + textoDaJanela.size() / 16 + 2);
    for (char b : textoDaJanela) {
        if (b == '\n') t += '\r';
        t += b;
    }
    t += "\r\n";
    return t;
}

std::string TextoParaOLog(std::string_view escrito, bool noFimDeLinhaAberta) {
    std::string t;
    if (escrito.empty()) return t;
    t.reserve(escrito.size() + 1);
    if (noFimDeLinhaAberta) t += '\n';
    for (std::size_t i = 0; i < escrito.size(); ++i) {
        if (escrito[i] == '\r' && i + 1 < escrito.size() && escrito[i + 1] == '\n') continue;
        t += escrito[i];
    }
    return t;
}

TCodificacaoCp1252 BytesDoLog(std::string_view arquivo, TCodificacaoDoLog codificacao) {
    if (codificacao == TCodificacaoDoLog::Windows1252) return Utf8ParaCp1252(arquivo);
    TCodificacaoCp1252 r;
    r.Bytes.assign(arquivo);
    return r;
}

std::string NomeComExtensao(std::string_view nome) {
    // The fourth unit from the end, walking back character by character.
    int unidades = 0;
    for (std::size_t i = nome.size(); i-- > 0;) {
        if (Continuacao(nome[i])) continue;
        unidades += Unidades(nome[i]);
        if (unidades >= 4) {
            if (unidades == 4 && nome[i] == '.') return std::string(nome);
            break;
        }
    }
    return std::string(nome) + ".txt";
}

int CaracteresPorLinha(int largura) { return std::max(3, (largura - 2 * MargemImpressao) / LarguraDoCaractere); }

std::vector<std::vector<std::string>> PaginasDeImpressao(std::string_view texto, int caracteres) {
    const int c = std::max(3, caracteres);
    std::vector<std::vector<std::string>> paginas;
    std::vector<std::string> pagina;
    int n = 1;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t lf = texto.find('\n', inicio);
        if (lf == std::string_view::npos) lf = texto.size();
        std::string_view linha = texto.substr(inicio, lf - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        inicio = std::min(texto.size(), lf + 1);

        // One pass over the line, however long: a 64 MB file may be one line.
        int restantes = UnidadesDe(linha);
        while (restantes >= c) {
            std::size_t fim = 0;
            int tomadas = 0;
            while (fim < linha.size()) {
                const int u = Unidades(linha[fim]);
                if (tomadas + u > c - 2 && tomadas > 0) break;
                tomadas += u;
                fim = ProximoCaractere(linha, fim);
            }
            pagina.emplace_back(linha.substr(0, fim));
            ++n;
            restantes -= tomadas;
            linha.remove_prefix(fim);
        }
        pagina.emplace_back(linha);
        ++n;
        // A new page only when more text follows: no blank sheet at the end.
        if (n > LinhasPorPagina && inicio < texto.size()) {
            paginas.push_back(std::move(pagina));
            pagina.clear();
            n = 1;
        }
    }
    if (!pagina.empty()) paginas.push_back(std::move(pagina));
    return paginas;
}
