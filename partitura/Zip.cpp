/*
 * Reads one named entry out of a zip archive held whole in memory. LerEntradaDoZip finds the
 * end-of-central-directory record with FimDoDiretorio, then walks the central directory until an
 * entry's name matches byte for byte. It follows that entry to its local header and either copies
 * the stored bytes or hands the deflated bytes to Inflar, then checks the result's size and
 * CRC-32. Every failure is reported through the given TFalha, using texts from Danificado and
 * GrandeDemais; an absent entry gives nothing and leaves TFalha untouched.
 */
#include "partitura/Zip.h"
#include "idiomas/Idiomas.h"

#include <cstdint>
#include <zlib.h>

namespace partitura_interno {

namespace {

// The signatures as Ler returns them: the bytes 50 4B 05 06 in the file read back as 0x06054b50.
constexpr std::uint32_t kAssinaturaDoFim = 0x06054b50;      // end of central directory
constexpr std::uint32_t kAssinaturaCentral = 0x02014b50;    // a central directory entry
constexpr std::uint32_t kAssinaturaLocal = 0x04034b50;      // a local header
// Fixed parts of each record, before its variable-length name, extra field and comment.
constexpr std::size_t kTamanhoDoFim = 22, kTamanhoCentral = 46, kTamanhoLocal = 30;
// The archive comment's length is a 16-bit field, so the record can sit at most this far before
// the fixed tail.
constexpr std::size_t kMaiorComentario = 0xFFFF;

// Little-endian numbers at a position the caller has checked.
std::uint32_t Ler(std::string_view b, std::size_t pos, int bytes) {
    std::uint32_t v = 0;
    // The last byte is shifted in first, so it ends up most significant: bytes 01 02 read as
    // 0x0201.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[pos + std::size_t(i)]);
    return v;
}

std::string Danificado(std::string_view porque) { return Formatar(Traduzir("o arquivo zip (.mxl) está danificado ({1})"), {porque}); }

std::string GrandeDemais(std::string_view nome, std::size_t limite) {
    // A limit of 1 MB or more is shown in whole MB, rounded down: 5000000 bytes shows as "4 MB".
    const std::string quanto = limite >= (1u << 20) ? std::to_string(limite >> 20) + " MB" : std::to_string(limite) + " bytes";
    return Formatar(Traduzir("“{1}” dentro do arquivo zip é grande demais (mais de {2})"), {nome, quanto});
}

// The raw deflate stream `dados`, inflated up to `limite` bytes.  The sizes
// the archive states may lie: the output is bounded here, not by them.
std::optional<std::string> Inflar(std::string_view dados, std::string_view nome, std::size_t limite, TFalha& falha) {
    z_stream z{};
    // A negative window size makes zlib expect raw deflate data with no zlib header, which is how
    // zip stores it.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) {
        falha.Falhar(std::string(Traduzir("falta memória para descomprimir o arquivo zip")));
        return std::nullopt;
    }
    std::string saida;
    char bloco[1 << 15];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    z.avail_in = uInt(dados.size());
    int estado = Z_OK;
    while (estado == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(bloco);
        z.avail_out = sizeof bloco;
        estado = inflate(&z, Z_NO_FLUSH);
        const std::size_t n = sizeof bloco - z.avail_out;
        // The limit is checked before appending, so the output never holds more than limite bytes,
        // whatever the stream claims.
        if (saida.size() + n > limite) {
            inflateEnd(&z);
            falha.Falhar(GrandeDemais(nome, limite));
            return std::nullopt;
        }
        saida.append(bloco, n);
        // No progress with all input taken: the stream stops short.
        if (estado == Z_OK && n == 0 && z.avail_in == 0) estado = Z_BUF_ERROR;
    }
    inflateEnd(&z);
    // A stream that ended short (Z_BUF_ERROR) or was rejected by zlib (Z_DATA_ERROR and similar)
    // both land here.
    if (estado != Z_STREAM_END) {
        falha.Falhar(Danificado(Formatar(Traduzir("“{1}” não se descomprime"), {nome})));
        return std::nullopt;
    }
    return saida;
}

// Where the end-of-central-directory record starts: the last signature
// whose record fits, searched back over the longest comment there can be.
std::optional<std::size_t> FimDoDiretorio(std::string_view b) {
    if (b.size() < kTamanhoDoFim) return std::nullopt;
    const std::size_t primeiro = b.size() - kTamanhoDoFim;
    // Ler reads 4 bytes, and every position up to primeiro has at least 22 bytes after it. For a
    // 100-byte file the scan runs from 78 down to 0.
    const std::size_t ultimo = primeiro > kMaiorComentario ? primeiro - kMaiorComentario : 0;
    // Starting one past primeiro and decrementing in the test lets the loop reach pos 0 without
    // unsigned wraparound.
    for (std::size_t pos = primeiro + 1; pos-- > ultimo;)
        if (Ler(b, pos, 4) == kAssinaturaDoFim) return pos;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LerEntradaDoZip(std::string_view b, std::string_view nome, std::size_t limite,
                                           TFalha& falha) {
    auto falhar = [&](std::string causa) {
        falha.Falhar(std::move(causa));
        return std::nullopt;
    };
    const auto fim = FimDoDiretorio(b);
    if (!fim) return falhar(Danificado(Traduzir("não tem o diretório central")));
    const std::uint32_t disco = Ler(b, *fim + 4, 2), discoDoDiretorio = Ler(b, *fim + 6, 2);
    const std::uint32_t entradas = Ler(b, *fim + 10, 2);
    const std::uint32_t tamanhoDoDiretorio = Ler(b, *fim + 12, 4), inicioDoDiretorio = Ler(b, *fim + 16, 4);
    // The count on this disk (offset 8) differs from the total count only in a split archive.
    if (disco != 0 || discoDoDiretorio != 0 || Ler(b, *fim + 8, 2) != entradas)
        return falhar(std::string(Traduzir("arquivos zip em vários volumes não são lidos")));
    // These all-ones values mean the real figure is in a zip64 record.
    if (entradas == 0xFFFF || tamanhoDoDiretorio == 0xFFFFFFFF || inicioDoDiretorio == 0xFFFFFFFF)
        return falhar(std::string(Traduzir("arquivos zip de 64 bits (zip64) não são lidos")));
    // Written as a subtraction so that a huge offset plus a huge size cannot overflow; the
    // directory must end no later than the end record.
    if (inicioDoDiretorio > *fim || tamanhoDoDiretorio > *fim - inicioDoDiretorio)
        return falhar(Danificado(Traduzir("o diretório central está fora do arquivo")));

    std::size_t pos = inicioDoDiretorio;
    const std::size_t fimDoDiretorio = std::size_t(inicioDoDiretorio) + tamanhoDoDiretorio;
    for (std::uint32_t i = 0; i < entradas; ++i) {
        // Because the loop stops at fimDoDiretorio, the directory's stated size bounds the walk
        // even when entradas is larger than the real count.
        if (fimDoDiretorio - pos < kTamanhoCentral || Ler(b, pos, 4) != kAssinaturaCentral)
            return falhar(Danificado(Traduzir("uma entrada do diretório central é inválida")));
        const std::size_t tamanhoDoNome = Ler(b, pos + 28, 2);
        const std::size_t resto = tamanhoDoNome + Ler(b, pos + 30, 2) + Ler(b, pos + 32, 2);
        // The name, the extra field and the comment must all fit inside the directory before the
        // name is compared or skipped.
        if (fimDoDiretorio - pos - kTamanhoCentral < resto)
            return falhar(Danificado(Traduzir("uma entrada do diretório central é inválida")));
        if (b.substr(pos + kTamanhoCentral, tamanhoDoNome) != nome) {
            pos += kTamanhoCentral + resto;
            continue;
        }
        const std::uint32_t sinais = Ler(b, pos + 8, 2), metodo = Ler(b, pos + 10, 2), crc = Ler(b, pos + 16, 4);
        const std::uint32_t comprimido = Ler(b, pos + 20, 4), tamanho = Ler(b, pos + 24, 4);
        const std::uint32_t local = Ler(b, pos + 42, 4);
        // Bit 0 of the general-purpose flags marks an encrypted entry.
        if (sinais & 1) return falhar(Formatar(Traduzir("“{1}” dentro do arquivo zip está cifrado"), {nome}));
        if (metodo != 0 && metodo != 8)
            return falhar(Formatar(Traduzir("“{1}” dentro do arquivo zip usa um método de compressão ({2}) que não é lido"),
                                   {nome, std::to_string(metodo)}));
        // The uncompressed size stated in the directory allows an early refusal; Inflar bounds the
        // actual output separately.
        if (tamanho > limite) return falhar(GrandeDemais(nome, limite));
        if (local > b.size() || b.size() - local < kTamanhoLocal || Ler(b, local, 4) != kAssinaturaLocal)
            return falhar(Danificado(Formatar(Traduzir("o cabeçalho de “{1}” é inválido"), {nome})));
        // The local header's name and extra lengths may differ from the central ones, so the data
        // offset is taken from the local fields.
        const std::size_t dados = std::size_t(local) + kTamanhoLocal + Ler(b, local + 26, 2) + Ler(b, local + 28, 2);
        if (dados > b.size() || b.size() - dados < comprimido)
            return falhar(Danificado(Formatar(Traduzir("“{1}” passa do fim do arquivo"), {nome})));
        const std::string_view bruto = b.substr(dados, comprimido);
        std::optional<std::string> conteudo;
        if (metodo == 0) conteudo = std::string(bruto);
        else conteudo = Inflar(bruto, nome, limite, falha);
        // Inflar has already reported through falha, so nothing more is reported here.
        if (!conteudo) return std::nullopt;
        // This check applies to stored entries as well, so a stored entry must also match its
        // declared size and CRC.
        if (conteudo->size() != tamanho ||
            crc32(0, reinterpret_cast<const Bytef*>(conteudo->data()), uInt(conteudo->size())) != crc)
            return falhar(Danificado(Formatar(Traduzir("“{1}” não confere com o seu CRC"), {nome})));
        return conteudo;
    }
    // No entry had this name: nothing is returned and falha stays untouched.
    return std::nullopt;
}

}  // namespace partitura_interno
