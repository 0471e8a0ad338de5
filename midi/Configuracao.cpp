#include "midi/Configuracao.h"

#include "arquivos/GravacaoSegura.h"
#include "idiomas/Idiomas.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Motivo(int erro) { return std::strerror(erro); }

// Said after each damaged-file message: the program refuses to start, and
// the reader must learn how to start it again.
std::string Conselho() {
    return std::string(Traduzir("Apague esse arquivo para voltar às configurações padrão: "
                                "ele é recriado na próxima vez que o Quiral iniciar."));
}

// A line quoted back to the user: printable ASCII only, and not too long.
std::string Citar(std::string_view linha) {
    std::string s;
    for (char ch : linha.substr(0, 40)) {
        const auto u = static_cast<unsigned char>(ch);
        s += (u >= 0x20 && u < 0x7f) ? ch : '?';
    }
    if (linha.size() > 40) s += "...";
    return "\"" + s + "\"";
}

[[noreturn]] void Danificado(const std::string& arquivo, const std::string& oque) {
    throw TErroConfiguracao(Formatar(Traduzir("O arquivo de configurações MIDI \u201C{1}\u201D está danificado: {2}."),
                                     {arquivo, oque}) +
                            "\n" + Conselho());
}

// A whole decimal number: blanks, an optional sign, digits, blanks.  Values
// beyond the range the program uses are kept at +-999999999.
bool LerInteiro(std::string_view t, long long& valor) {
    std::size_t i = 0;
    auto branco = [&](std::size_t k) { return k < t.size() && (t[k] == ' ' || t[k] == '\t'); };
    while (branco(i)) ++i;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    const std::size_t inicio = i;
    long long v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        if (v < 999999999) v = v * 10 + (t[i] - '0');
        ++i;
    }
    if (i == inicio) return false;
    while (branco(i)) ++i;
    if (i != t.size()) return false;
    if (v > 999999999) v = 999999999;
    valor = negativo ? -v : v;
    return true;
}

const std::string PrefixoNomeSaida = "saidanome=";

// A device name as one line of the file.
std::string SemFimDeLinha(std::string_view nome) {
    std::string s;
    for (char ch : nome)
        if (ch != '\r' && ch != '\n') s += ch;
    return s;
}

// Characters from 1-based position `pos` to the end, "" when the line is shorter.
std::string_view Desde(std::string_view linha, std::size_t pos) {
    return linha.size() >= pos ? linha.substr(pos - 1) : std::string_view();
}

}  // namespace

fs::path CaminhoDoIni() { return PastaDeConfiguracao() / NomeArquivoIni; }

std::string TextoDoIni(const TConfiguracaoMidi& c) {
    return "[midi]\r\n" + std::string(c.Ligado ? "state=on" : "state=off") + "\r\n" +
           "entrada=" + std::to_string(c.IndiceEntrada) + "\r\n" +
           "saida=" + std::to_string(c.IndiceSaida) + "\r\n" +
           "volume=" + std::to_string(c.Volume) + "\r\n" +
           (c.NomeSaida ? PrefixoNomeSaida + SemFimDeLinha(*c.NomeSaida) + "\r\n" : std::string());
}

TConfiguracaoMidi LerTextoDoIni(std::string_view texto, const std::string& arquivo) {
    // An empty file keeps no settings: the usual way to ask for that is a
    // link to /dev/null.  Only a file with something in it can be damaged.
    if (texto.empty()) return TConfiguracaoMidi{};
    std::vector<std::string_view> linhas;
    while (!texto.empty() && linhas.size() < 6) {
        const std::size_t fim = texto.find('\n');
        std::string_view l = texto.substr(0, fim);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        linhas.push_back(l);
        texto = fim == std::string_view::npos ? std::string_view() : texto.substr(fim + 1);
    }
    // What each line must hold; the file's own words stay as they are.
    static const std::string_view Esperado[5] = {
        "\"[midi]\"", Traduzivel("\"state=on\" ou \"state=off\""),
        Traduzivel("\"entrada=\" seguido de um número inteiro"), Traduzivel("\"saida=\" seguido de um número inteiro"),
        Traduzivel("\"volume=\" seguido de um número inteiro")};
    if (linhas.size() < 5)
        Danificado(arquivo, Formatar(Traduzir("falta a linha {1} (esperava {2})"),
                                     {std::to_string(linhas.size() + 1), Traduzir(Esperado[linhas.size()])}));

    TConfiguracaoMidi c;
    c.Ligado = linhas[1].substr(std::min<std::size_t>(6, linhas[1].size()), 2) == "on";
    struct {
        std::size_t Linha, Posicao;
        long long* Destino;
    } const campos[] = {{3, 9, &c.IndiceEntrada}, {4, 7, &c.IndiceSaida}, {5, 8, &c.Volume}};
    for (const auto& f : campos) {
        const std::string_view linha = linhas[f.Linha - 1];
        if (!LerInteiro(Desde(linha, f.Posicao), *f.Destino))
            Danificado(arquivo, Formatar(Traduzir("a linha {1}, {2}, não está na forma {3}"),
                                         {std::to_string(f.Linha), Citar(linha), Traduzir(Esperado[f.Linha - 1])}));
    }
    // Anything else on a sixth line is not ours to read: the file is older.
    c.NomeSaida.reset();
    if (linhas.size() > 5 && linhas[5].substr(0, PrefixoNomeSaida.size()) == PrefixoNomeSaida)
        c.NomeSaida = SemFimDeLinha(linhas[5].substr(PrefixoNomeSaida.size()));
    return c;
}

bool CriarIniSeFaltar(const fs::path& arquivo) {
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    const int erro = errno;
    // Missing, or a folder on the way is missing or not a folder: there is
    // nothing to lose, so the defaults are written (or their failure told).
    if (erro != ENOENT && erro != ENOTDIR)
        throw TErroConfiguracao(
            Formatar(Traduzir("O arquivo de configurações MIDI \u201C{1}\u201D não pode ser lido: {2}."),
                     {arquivo.string(), Motivo(erro)}) +
            "\n" + std::string(Traduzir("Corrija as permissões dele ou apague-o para voltar às configurações padrão.")));
    std::error_code ec;
    fs::create_directories(arquivo.parent_path(), ec);
    if (ec)
        throw TErroGravacao(Formatar(Traduzir("Não foi possível criar a pasta de configurações \u201C{1}\u201D: {2}."),
                                     {arquivo.parent_path().string(), ec.message()}));
    EscreverIni(arquivo, TConfiguracaoMidi{});
    return true;
}

TConfiguracaoMidi LerIni(const fs::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    if (!f)
        throw TErroConfiguracao(
            Formatar(Traduzir("O arquivo de configurações MIDI \u201C{1}\u201D não pode ser lido: {2}."),
                     {arquivo.string(), Motivo(errno)}) +
            "\n" + Conselho());
    // Only the first six lines count; a few kilobytes is plenty.
    std::string texto(8192, '\0');
    f.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    if (f.bad())
        throw TErroConfiguracao(Formatar(Traduzir("O arquivo de configurações MIDI \u201C{1}\u201D não pode ser lido."),
                                         {arquivo.string()}) +
                                "\n" + Conselho());
    texto.resize(static_cast<std::size_t>(f.gcount()));
    return LerTextoDoIni(texto, arquivo.string());
}

void EscreverIni(const fs::path& arquivo, const TConfiguracaoMidi& c) {
    if (const TErroArquivo erro = GravarComSeguranca(arquivo, TextoDoIni(c)))
        throw TErroGravacao(erro.Mensagem() + "\n" + std::string(Traduzir("As configurações anteriores continuam no arquivo.")));
}
