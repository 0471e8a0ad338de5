// Scores: each reading rule on a small file written for it, the three
// segmentations, the labels, the errors, and quiral-cli --analisar.
#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>
#include <zlib.h>

#include "cli/Cli.h"
#include "tests/cli/Execucao.h"
#include "partitura/Analise.h"
#include "partitura/ArquivoDePartitura.h"
#include "partitura/Relatorio.h"
#include "partitura/Zip.h"

namespace {

// Directory of the sample files, fixed when this file is compiled by the QUIRAL_DADOS macro.
const std::string Dados = QUIRAL_DADOS;

// Reads the whole file in binary mode, so that MIDI and zip bytes reach the reader unaltered. A
// missing file fails the test and yields an empty string, which the reader then refuses.
std::string Bytes(const std::string& arquivo) {
    std::ifstream f(Dados + "/" + arquivo, std::ios::binary);
    EXPECT_TRUE(f) << arquivo;
    return {std::istreambuf_iterator<char>(f), {}};
}

// A file that does not read fails the test with the reader's cause. The returned score is still
// used by the caller, so the test goes on and reports its other mismatches.
TPartitura Ler(const std::string& arquivo) {
    TLeituraDePartitura l = LerPartitura(Bytes(arquivo));
    EXPECT_TRUE(l.Valida) << arquivo << ": " << l.Causa;
    return l.Partitura;
}

// Converts ticks to quarter notes with %g, which drops trailing zeros and keeps six significant
// digits: 2.5 stays "2.5", 4.0 prints "4", 10.25 prints "10.25".
std::string Seminimas(const TPartitura& p, std::int64_t t) {
    char s[32];
    std::snprintf(s, sizeof s, "%g", p.EmSeminimas(t));
    return s;
}

// "início-fim cN: notas", times in quarter notes; "[parte]" for windows.
std::vector<std::string> Segmentos(const TPartitura& p, const std::string& modo) {
    // An unknown mode fills erro, which the expectation below shows.
    std::string erro;
    const auto s = LerSegmentacao(modo, erro);
    EXPECT_TRUE(s) << erro;
    std::vector<std::string> r;
    for (const auto& seg : AnalisarPartitura(p, *s).Segmentos) {
        // For example "2-5 c1: 60" is a segment from quarter 2 to quarter 5 whose first measure is
        // measure 1.
        std::string l = Seminimas(p, seg.Inicio) + "-" + Seminimas(p, seg.Fim) + " c" + std::to_string(seg.Compasso);
        // A negative Parte means the segment belongs to no single part. Only window segmentation
        // gives one, so only those lines carry "[name]".
        if (seg.Parte >= 0) l += " [" + p.Partes[std::size_t(seg.Parte)] + "]";
        l += ": " + ListaEmTexto(seg.Notas);
        r.push_back(l);
    }
    return r;
}

// One entry per measure start in quarter notes, then "fim" and the score's end. A score with
// measures at ticks 0, 4 and 8 ending at 12 gives {"0", "4", "8", "fim 12"} at one tick per
// quarter.
std::vector<std::string> Compassos(const TPartitura& p) {
    std::vector<std::string> r;
    for (const auto c : p.Compassos) r.push_back(Seminimas(p, c));
    r.push_back("fim " + Seminimas(p, p.Fim));
    return r;
}

using TLista = std::vector<std::string>;

// One row of the table below: a sample file, the segmentation text given to LerSegmentacao, and
// the segment lines that Segmentos must produce, in order.
struct TCaso {
    const char* Arquivo;
    const char* Modo;
    TLista Esperado;
};

// Each row: a file that shows one rule, a segmentation, the segments.
const TCaso Casos[] = {
    // A tied chain is one note, from its first start to its last end, over
    // any number of bar lines (<tie> or <tied>); the sonority over it is one
    // segment, and a window counts it once.
    {"ligaduras.musicxml", "acorde", {"0-2 c1: 64", "2-5 c1: 60", "5-8 c2: 62"}},
    {"ligaduras.musicxml", "compasso", {"0-4 c1: 60 64", "4-8 c2: 60 62"}},
    {"ligadura_longa.musicxml", "janela:3", {"0-10 c1 [Flauta]: 67 72 76", "1-11 c2 [Flauta]: 72 74 76",
                                             "3-13 c2 [Flauta]: 72 74 76"}},
    // Notes released a tick or two early last until the next onset, or the
    // bar line, of their part: the chords are the written ones.
    {"folgas.mid", "acorde", {"0-1 c1: 55 60", "1-2 c2: 55 62", "2-5 c2: 57 64"}},
    // <backup>, <forward>, chords in two voices on two staves; a measure as
    // long as its <forward> reaches.
    {"vozes.musicxml", "acorde", {"0-1 c1: 72 76", "1-2 c1: 48 55 72 76", "2-4 c1: 48 55 79", "6-7 c2: 62", "8-12 c3: 60"}},
    {"vozes.musicxml", "janela:2", {"0-2 c1 [Piano]: 72 76", "0-4 c1 [Piano]: 48 76", "1-4 c1 [Piano]: 48 55",
                                    "1-4 c1 [Piano]: 55 79", "2-7 c1 [Piano]: 62 79", "6-12 c2 [Piano]: 60 62"}},
    // Sounding pitch: a major second down, an octave down.
    {"transpositores.musicxml", "acorde", {"0-4 c1: 40 72"}},
    // Grace notes are not counted; cue, unpitched and rest take their time.
    {"ornamentos.musicxml", "acorde", {"0-1 c1: 74", "4-8 c2: 67"}},
    // Measures counted in file order, whatever their number says; the
    // divisions change in the second one.
    {"anacruse.musicxml", "compasso", {"0-1 c1: 67", "1-4 c2: 72", "4-7 c3: 75"}},
    {"anacruse.mxl", "acorde", {"0-1 c1: 67", "1-4 c2: 72", "4-7 c3: 75"}},
    // Timewise, converted; a part missing from a measure.
    {"temporal.musicxml", "acorde", {"0-4 c1: 60 64", "4-8 c2: 62"}},
    {"temporal.musicxml", "janela:1", {"0-4 c1 [Soprano]: 64", "4-8 c2 [Soprano]: 62", "0-4 c1 [Contralto]: 60"}},
    // MIDI time signatures 3/4, 2/4, 6/8: a held note in every measure it
    // sounds in; the drum note of channel 10 is not there.
    {"compassos.mid", "compasso", {"0-3 c1: 60", "3-6 c2: 60", "6-8 c3: 60 64", "8-11 c4: 60"}},
    // Running status, a repeated key released earliest first, a note of no
    // length dropped, a note never released lasting to the end of the track.
    {"estado_corrente.mid", "janela:1", {"0-1 c1 [Piano (canal 1)]: 60", "0-1 c1 [Piano (canal 1)]: 64",
                                         "1-1.5 c1 [Piano (canal 1)]: 67", "1.25-2 c1 [Piano (canal 1)]: 67",
                                         "2-4 c1 [Piano (canal 2)]: 62"}},
    {"estado_corrente.mid", "acorde", {"0-1 c1: 60 64", "1-2 c1: 67", "2-4 c1: 62"}},
};

TEST(Partitura, RegrasDeLeituraESegmentacao) {
    for (const auto& c : Casos) {
        // Names the file and mode of a failing row, e.g. "vozes.musicxml por janela:2".
        SCOPED_TRACE(std::string(c.Arquivo) + " por " + c.Modo);
        EXPECT_EQ(Segmentos(Ler(c.Arquivo), c.Modo), c.Esperado);
    }
}

TEST(Partitura, CompassosEPartes) {
    const TPartitura anacruse = Ler("anacruse.musicxml");
    // The pickup lasts one quarter, then two three-quarter measures follow: starts 0, 1 and 4,
    // ending at 7.
    EXPECT_EQ(Compassos(anacruse), (TLista{"0", "1", "4", "fim 7"}));
    const TPartitura vozes = Ler("vozes.musicxml");
    EXPECT_EQ(Compassos(vozes), (TLista{"0", "4", "8", "fim 12"}));
    const TPartitura midi = Ler("compassos.mid");
    // 3/4, 3/4, 2/4 and 6/8, read as 3, 3, 2 and 3 quarters: starts 0, 3, 6 and 8, ending at 11.
    EXPECT_EQ(Compassos(midi), (TLista{"0", "3", "6", "8", "fim 11"}));
    EXPECT_EQ(midi.Formato, TFormatoDePartitura::Midi);
    // The MIDI file's single part takes its track name, not a channel label.
    EXPECT_EQ(midi.Partes, (TLista{"Cordas"}));
    // Part names keep non-ASCII characters such as ♭ as read.
    EXPECT_EQ(Ler("transpositores.musicxml").Partes, (TLista{"Clarinete em Si♭", "Contrabaixo"}));
}

// Files exported by a notation program, checked by hand on a few measures.
TEST(Partitura, PartiturasReais) {
    const TPartitura fuga = Ler("reais/fuga.mxl");
    EXPECT_EQ(fuga.Partes, (TLista{"Violin I", "Violin II", "Viola", "Violoncello"}));
    // Measures are counted in the file, not taken from a printed number.
    EXPECT_EQ(fuga.Compassos.size(), 29u);
    // Measure 3: the second violin's F4 under the first's entry A4 G4 A4 B4,
    // then E4 and D4 under C5 B4 C5 D5.
    const TLista acordes = Segmentos(fuga, "acorde");
    // Sixteenth-note segments of a quarter each in quarter-note time 0.25: two voices, the lower
    // held while the upper moves.
    const TLista compasso3 = {"10-10.25 c3: 65 69", "10.25-10.5 c3: 65 67", "10.5-10.75 c3: 65 69",
                              "10.75-11 c3: 65 71",  "11-11.25 c3: 64 72",   "11.25-11.5 c3: 64 71",
                              "11.5-11.75 c3: 62 72", "11.75-12 c3: 62 74"};
    // Locates the measure's first segment wherever it falls in the list. The ASSERT stops the test
    // before i + 8 is formed when it is absent.
    const auto i = std::find(acordes.begin(), acordes.end(), compasso3[0]);
    ASSERT_NE(i, acordes.end());
    EXPECT_EQ(TLista(i, i + 8), compasso3);
    // The subject alone in measure 1: D minor with its raised seventh.
    const TAnalise porCompasso = AnalisarPartitura(fuga, {TModoDeSegmentacao::Compasso, 0});
    // The first measure's whole pitch set is named by its Forte class.
    EXPECT_EQ(porCompasso.Segmentos[0].Nome, "7-32");
    EXPECT_EQ(porCompasso.Segmentos[0].NomesComuns, (TLista{"escala menor harmônica"}));

    // The same fugue as MIDI: the exporter shortens the notes a little, but
    // the measures and pitches are the score's.
    const TPartitura midi = Ler("reais/fuga.mid");
    EXPECT_EQ(midi.Compassos.size(), 29u);
    // Even with shortened notes, the first measure's pitches gather into one segment spanning four
    // quarters.
    EXPECT_EQ(Segmentos(midi, "compasso").front(), "0-4 c1: 61 62 64 65 67 69 70");

    // A B-flat trumpet sounds a tone lower than written.
    const TPartitura metais = Ler("reais/metais.mxl");
    // The lowest sounding note, 39, and the others are already transposed from the written pitch.
    EXPECT_EQ(Segmentos(metais, "acorde").front(), "0-2.5 c1: 39 56 60 70");
    const TPartitura cordas = Ler("reais/cordas.musicxml");
    EXPECT_EQ(cordas.Partes.size(), 4u);
    // The second chord, taken by index, starts on measure 2's bar line at quarter 4.
    EXPECT_EQ(Segmentos(cordas, "acorde")[1], "4-8 c2: 47 66");
}

TEST(Partitura, Rotulos) {
    TPartitura p;
    // With Resolucao 1 a tick is a quarter note, so the times below read as quarters.
    p.Resolucao = 1;
    p.Partes = {"P"};
    // Each note is its start tick, end tick, MIDI pitch and a last field of 0. The three onsets
    // make three chords: C E G over 0–2, A C E over 2–3, and D alone over 3–4.
    p.Notas = {{0, 2, 60, 0}, {0, 2, 64, 0}, {0, 2, 67, 0}, {2, 3, 57, 0}, {2, 3, 60, 0}, {2, 3, 64, 0},
               {3, 4, 62, 0}};
    p.Compassos = {0};
    p.Fim = 4;
    // Empty braces give the default segmentation, which in this score yields one segment per
    // chord.
    const TAnalise a = AnalisarPartitura(p, {});
    // Guards the indexing below, so a wrong count stops here instead of reading past the end.
    ASSERT_EQ(a.Segmentos.size(), 3u);
    const TSegmento& maior = a.Segmentos[0];
    EXPECT_EQ(maior.Nome, "3-11");
    // C major and A minor share set class 3-11 but differ in type, B here and A next. The lone D
    // gets no type.
    EXPECT_EQ(maior.Tipo, "B");
    EXPECT_EQ(maior.FormaPrima, (std::vector<int>{0, 3, 7}));
    EXPECT_EQ(maior.NomesComuns, (TLista{"tríade maior"}));
    EXPECT_EQ(a.Segmentos[1].Tipo, "A");
    EXPECT_EQ(a.Segmentos[2].Tipo, "");
    // Most segments first, then the longest.
    ASSERT_EQ(a.Resumo.size(), 2u);
    // 3-11 covers two segments totalling 2 + 1 = 3 quarters, so it ranks above 1-1, which covers
    // one.
    EXPECT_EQ(a.Resumo[0].Nome, "3-11");
    EXPECT_EQ(a.Resumo[0].Segmentos, 2);
    EXPECT_EQ(a.Resumo[0].Duracao, 3);
    EXPECT_EQ(a.Resumo[1].Nome, "1-1");
}

TEST(Partitura, Segmentacoes) {
    // Each text with whether LerSegmentacao must accept it. Windows run from 1 to 64 notes, and
    // the mode names are matched case by case.
    const struct {
        const char* Texto;
        bool Valida;
    } casos[] = {{"acorde", true},    {"compasso", true},  {"janela:1", true},  {"janela:64", true},
                 {"janela:0", false}, {"janela:65", false}, {"janela:", false}, {"janela:3x", false},
                 {"Acorde", false},   {"", false}};
    for (const auto& c : casos) {
        std::string erro;
        const auto s = LerSegmentacao(c.Texto, erro);
        EXPECT_EQ(bool(s), c.Valida) << c.Texto;
        // An accepted text must give back the same name, and a refused one must explain why.
        if (s) EXPECT_EQ(s->Nome(), c.Texto);
        else EXPECT_FALSE(erro.empty()) << c.Texto;
    }
}

// Builds a Standard MIDI File with one track: "MThd", a header length of 6, then format, track
// count 1 and division as 16-bit big-endian values, then one "MTrk" chunk whose 4-byte big-endian
// length counts the track bytes.
std::string Smf(int formato, int divisao, const std::string& trilha) {
    std::string b = "MThd";
    // The explicit length 4 keeps the NUL bytes, which the literal alone would cut off.
    b += std::string("\0\0\0\6", 4);
    // Only the low byte of formato is written. Division 96 becomes the bytes 0 and 96; 0xE728
    // becomes 0xE7 and 0x28.
    b += {char(0), char(formato), char(0), char(1), char(divisao >> 8), char(divisao & 255)};
    const std::size_t n = trilha.size();
    b += "MTrk";
    // The length is written from the track's real size. A case that needs a lying length cuts the
    // header and appends its own.
    b += {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return b + trilha;
}

// Every broken file is refused with its cause; none crashes or hangs.
TEST(Partitura, ArquivosRuins) {
    const std::string xml = "<?xml version=\"1.0\"?>";
    const std::string nota = "<note><pitch><step>C</step><octave>4</octave></pitch><duration>";
    // The explicit count again keeps the embedded NULs.
    const std::string fimDoEvento = std::string("\0\xFF\x2F\0", 4);
    // Each malformed input with a piece of text its cause must contain. Matching a piece lets the
    // cause carry context, such as a measure or track number.
    const struct {
        std::string Bytes;
        const char* Causa;
    } casos[] = {
        {"", "o arquivo está vazio"},
        {"Lorem ipsum", "o formato não é reconhecido"},
        {"\x89PNG\r\n", "o formato não é reconhecido"},
        {xml + "<html><body/></html>", "não é uma partitura MusicXML (o elemento principal é <html>)"},
        {xml + "<score-partwise><part-list/></score-partwise>", "não tem nenhuma parte"},
        {xml + "<score-partwise><part id=\"P1\"><measure>", "o XML está malformado"},
        {xml + "<score-partwise><part id=\"P1\"><measure>" + nota + "1e15</duration></note></measure></part></score-partwise>",
         "uma duração é inválida ou absurda"},
        {xml + "<score-partwise><part id=\"P1\"><measure>" + nota + "-1</duration></note></measure></part></score-partwise>",
         "uma duração é inválida ou absurda"},
        {xml + "<score-partwise><part id=\"P1\"><measure><attributes><divisions>0</divisions></attributes></measure></part></score-partwise>",
         "<divisions>"},
        {xml + "<score-partwise><part id=\"P1\"><measure><note><pitch><step>H</step><octave>4</octave></pitch><duration>1</duration></note></measure></part></score-partwise>",
         "<step> inválido no compasso 1 da parte “P1”"},
        {xml + "<score-partwise><part id=\"P1\"><measure><note><pitch><step>B</step><octave>10</octave></pitch><duration>1</duration></note></measure></part></score-partwise>",
         "fora da extensão MIDI"},
        {"MThd", "o cabeçalho está incompleto"},
        {Smf(2, 96, fimDoEvento), "formato 2"},
        {Smf(1, 0xE728, fimDoEvento), "SMPTE"},
        {Smf(1, 0, fimDoEvento), "0 tiques"},
        {Smf(0, 96, std::string("\0\x90\x3C", 3)), "truncado: um evento passa do fim da trilha 1"},
        {Smf(0, 96, std::string("\0\x3C\x40", 3) + fimDoEvento), "sem status"},
        {Smf(0, 96, std::string("\xFF\xFF\xFF\xFF\x7F", 5)), "mais de 4 bytes"},
        {Smf(0, 96, std::string("\x8F\xFF\xFF\x7F\x90\x3C\x40", 7) + std::string("\x8F\xFF\xFF\x7F\x80\x3C\x00", 7) +
                        std::string("\x8F\xFF\xFF\x7F\x90\x3C\x40", 7)),
         "durações absurdas"},
        {Smf(1, 96, "").substr(0, 18) + std::string("\0\0\1\0", 4), "passa do fim do arquivo"},
        {Bytes("sem_container.mxl"), "não tem META-INF/container.xml"},
        {Bytes("anacruse.mxl").substr(0, 300), "o arquivo zip (.mxl) está danificado"},
    };
    for (const auto& c : casos) {
        // Every input must come back refused rather than throwing, so the loop runs to the end on
        // each case.
        const TLeituraDePartitura l = LerPartitura(c.Bytes);
        EXPECT_FALSE(l.Valida) << c.Causa;
        EXPECT_NE(l.Causa.find(c.Causa), std::string::npos) << "esperado: " << c.Causa << "\nveio: " << l.Causa;
    }
    // Mensagem wraps the cause in a full sentence: the quoted name given to it, a colon, the cause
    // and a final period.
    TLeituraDePartitura l;
    l.Causa = "o arquivo está vazio";
    EXPECT_EQ(l.Mensagem("“/tmp/x.mid”"), "Não foi possível ler a partitura “/tmp/x.mid”: o arquivo está vazio.");
}

// A zip archive written here, one entry at a time, so that each field can
// be made to lie.
struct TEntradaDeTeste {
    // The entry's name in the archive and its uncompressed content. The CRC and true size are
    // computed from Conteudo.
    std::string Nome, Conteudo;
    // Any other method number is written as given, with the content stored as it is.
    int Metodo = 8;                 // 0 stored, 8 deflated, or anything else
    // General-purpose flags, written as given into both headers.
    int Sinais = 0;
    long Crc = -1;                  // -1: the true one
    long TamanhoDito = -1;          // -1: the true one
    // Bytes cut from the end of the written data after compression, giving a truncated stream.
    std::size_t CortarComprimido = 0;
};

std::string Zip(const std::vector<TEntradaDeTeste>& entradas) {
    // Appends v as a little-endian field of the given width, as the zip format wants: 0x1234 in 2
    // bytes gives 0x34, 0x12.
    auto numero = [](std::string& b, unsigned long v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 255);
    };
    // b collects the local headers and data. central collects the matching directory records,
    // which can only be placed after all the data.
    std::string b, central;
    for (const auto& e : entradas) {
        std::string dados = e.Conteudo;
        if (e.Metodo == 8) {
            z_stream z{};
            // A negative window-bits value makes zlib write a raw deflate stream with no zlib
            // header, the form zip entries hold. Level 9 is maximum compression.
            deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
            // deflateBound sizes the buffer so that the single Z_FINISH call below can finish the
            // stream.
            dados.assign(deflateBound(&z, uLong(e.Conteudo.size())), '\0');
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(e.Conteudo.data()));
            z.avail_in = uInt(e.Conteudo.size());
            z.next_out = reinterpret_cast<Bytef*>(dados.data());
            z.avail_out = uInt(dados.size());
            deflate(&z, Z_FINISH);
            // Trims the buffer to what deflate actually wrote.
            dados.resize(z.total_out);
            deflateEnd(&z);
        }
        dados.resize(dados.size() - e.CortarComprimido);
        // The CRC is always taken over the uncompressed content unless the case supplies its own.
        const unsigned long crc =
            e.Crc >= 0 ? e.Crc : crc32(0, reinterpret_cast<const Bytef*>(e.Conteudo.data()), uInt(e.Conteudo.size()));
        // The uncompressed size that both headers declare. A lie here is checked by the reader
        // against what it inflates.
        const unsigned long tamanho = e.TamanhoDito >= 0 ? e.TamanhoDito : e.Conteudo.size();
        // Offset of this local header, stored in its central record so that the reader can jump to
        // the entry.
        const std::size_t local = b.size();
        b += "PK\3\4";
        // Local header: version 20, flags, method, and four zero bytes of modification time and
        // date.
        numero(b, 20, 2), numero(b, e.Sinais, 2), numero(b, e.Metodo, 2), numero(b, 0, 4);
        // Then CRC, compressed size, uncompressed size, name length, and an empty extra field.
        numero(b, crc, 4), numero(b, dados.size(), 4), numero(b, tamanho, 4), numero(b, e.Nome.size(), 2), numero(b, 0, 2);
        b += e.Nome + dados;
        central += "PK\1\2";
        // Central record: version made by, version needed, flags and method, in the same order as
        // the local header plus the extra version field.
        numero(central, 20, 2), numero(central, 20, 2), numero(central, e.Sinais, 2), numero(central, e.Metodo, 2);
        numero(central, 0, 4), numero(central, crc, 4), numero(central, dados.size(), 4), numero(central, tamanho, 4);
        // Name length, then six zero bytes covering extra length, comment length and start disk,
        // then internal attributes of 2 bytes and external attributes of 4.
        numero(central, e.Nome.size(), 2), numero(central, 0, 6), numero(central, 0, 2), numero(central, 0, 4);
        numero(central, local, 4);
        central += e.Nome;
    }
    // The central directory starts where the last entry's data ends. The end record needs this
    // offset.
    const std::size_t inicio = b.size();
    b += central + "PK\5\6";
    // End of central directory: four zero bytes of disk numbers, the entry count on this disk and
    // in total, then the directory's size and offset and an empty comment.
    numero(b, 0, 4), numero(b, entradas.size(), 2), numero(b, entradas.size(), 2);
    numero(b, central.size(), 4), numero(b, inicio, 4), numero(b, 0, 2);
    return b;
}

// The .mxl's zip: stored and deflated entries are read alike; every lie in
// the archive is caught, and no entry grows past the limit whatever its
// stated size.
TEST(Partitura, ArquivoZip) {
    using namespace partitura_interno;
    // The container names s/p.xml as the score, so the reader has to follow full-path rather than
    // take a fixed entry name.
    const std::string container =
        R"(<container><rootfiles><rootfile full-path="s/p.xml" media-type="application/vnd.recordare.musicxml+xml"/></rootfiles></container>)";
    const std::string partitura = Bytes("anacruse.musicxml");
    // The plain file's segments are the reference each zipped copy must match.
    const auto esperado = Segmentos(Ler("anacruse.musicxml"), "acorde");
    // 0 stores the entries and 8 deflates them. Both must give the same score.
    for (const int metodo : {0, 8}) {
        const TLeituraDePartitura l =
            LerPartitura(Zip({{"META-INF/container.xml", container, metodo}, {"s/p.xml", partitura, metodo}}));
        ASSERT_TRUE(l.Valida) << l.Causa;
        EXPECT_EQ(Segmentos(l.Partitura, "acorde"), esperado);
    }

    // 1 MiB of zeros deflates to a few bytes, so the limit and not the input size decides whether
    // it is read.
    const std::string zeros(1 << 20, '\0');
    std::string ruido(1500, '\0');  // hardly compresses: a cut stream stops short, under the limit
    // A linear congruential sequence; taking bits from above bit 16 gives bytes that deflate
    // hardly shrinks, so cutting 100 bytes leaves a stream that ends early.
    for (std::size_t i = 0, x = 1; i < ruido.size(); ++i) ruido[i] = char((x = x * 1103515245 + 12345) >> 16);
    // Fields in order: name, content, method, flags, CRC, stated size, bytes cut. {"a", "abcabc",
    // 8, 0, -1, 3} thus states 3 bytes for six.
    const struct {
        TEntradaDeTeste Entrada;
        const char* Causa;  // nullptr: the entry reads whole
    } casos[] = {
        {{"a", "abc", 0}, nullptr},
        {{"a", zeros}, nullptr},
        {{"a", "abc", 0, 0, 0x12345678}, "não confere com o seu CRC"},
        {{"a", "abc", 8, 0, 0x12345678}, "não confere com o seu CRC"},
        {{"a", "abcabc", 8, 0, -1, 3}, "não confere com o seu CRC"},  // a stated size that lies
        {{"a", ruido, 8, 0, -1, -1, 100}, "não se descomprime"},
        {{"a", std::string(3000, 'x'), 0}, "grande demais"},
        {{"a", zeros, 8, 0, -1, 100}, "grande demais"},  // the directory says 100 bytes: the inflation still stops
        {{"a", zeros}, "grande demais"},
        {{"a", "abc", 8, 1}, "cifrado"},
        {{"a", "abc", 12}, "método de compressão (12)"},
    };
    for (const auto& c : casos) {
        TFalha falha;
        // Entries meant to fail are read under a 2048-byte limit; the good ones under 1 MiB. Zeros
        // then pass at exactly 1 << 20 bytes, while stored 3000 'x' is over 2048.
        const std::size_t limite = c.Causa ? 2048 : zeros.size();
        // Each archive starts with another stored entry, so the reader must walk past one entry to
        // find "a".
        const auto lido = LerEntradaDoZip(Zip({{"outra", "x", 0}, c.Entrada}), "a", limite, falha);
        if (!c.Causa) {
            EXPECT_FALSE(falha) << falha.Causa();
            // The good cases must give back the exact content.
            EXPECT_EQ(lido, c.Entrada.Conteudo);
            continue;
        }
        // Every bad case must give no content as well as a cause.
        EXPECT_FALSE(lido);
        EXPECT_NE(falha.Causa().find(c.Causa), std::string::npos) << "esperado: " << c.Causa << "\nveio: " << falha.Causa();
    }
    // No such entry is no fault: the caller says what was missing.
    TFalha falha;
    // A missing entry gives no content and leaves falha unset.
    EXPECT_FALSE(LerEntradaDoZip(Zip({{"b", "abc"}}), "a", 100, falha));
    EXPECT_FALSE(falha);
    const std::string bom = Zip({{"a", "abc"}});
    // Cuts: one byte short of the end record; 30 bytes, the fixed part of the local header,
    // without the name; and the 4-byte signature alone.
    for (const std::size_t corte : {bom.size() - 1, std::size_t(30), std::size_t(4)}) {
        TFalha f;
        EXPECT_FALSE(LerEntradaDoZip(bom.substr(0, corte), "a", 100, f)) << corte;
        EXPECT_NE(f.Causa().find("danificado"), std::string::npos) << corte << ": " << f.Causa();
    }
}

// Old sequencers name tracks in Windows-1252: the name is read as such
// instead of breaking the report.
TEST(Partitura, NomeDeTrilhaEmWindows1252) {
    // The length 20 is given because the track bytes contain NULs.
    const std::string trilha = std::string("\0\xFF\x03\x04\xC1gua\0\x90\x3C\x40\x60\x80\x3C\0\0\xFF\x2F\0", 20);
    const TLeituraDePartitura l = LerPartitura(Smf(0, 96, trilha));
    ASSERT_TRUE(l.Valida) << l.Causa;
    EXPECT_EQ(l.Partitura.Partes, (std::vector<std::string>{"Água"}));
    // The file name has a byte that is not valid UTF-8. The JSON must still be valid, with it
    // replaced.
    const std::string json = AnaliseEmJson(l.Partitura, AnalisarPartitura(l.Partitura, {}), "nome\xFF.mid");
    EXPECT_NE(json.find("\"partes\": [\"Água\"]"), std::string::npos) << json;
    // EF BF BD is the UTF-8 encoding of U+FFFD, the replacement character.
    EXPECT_NE(json.find("\"arquivo\": \"nome\xEF\xBF\xBD.mid\""), std::string::npos) << json;
}

TEST(Partitura, AbrirArquivo) {
    // A readable score opens as valid.
    EXPECT_TRUE(AbrirPartitura(Dados + "/ligaduras.musicxml").Valida);
    const struct {
        std::string Caminho;
        std::string Mensagem;
    } casos[] = {
        {Dados + "/nao-existe.mid", "o arquivo não existe"},
        {Dados, "“" + Dados + "”"},
        {"/dev/zero", "não é um arquivo comum"},
        {Dados + "/gerar.py", "Não foi possível ler a partitura “" + Dados + "/gerar.py”: o formato não é reconhecido"},
    };
    // Each path must fail with a message containing its piece. A directory's message names the
    // quoted path, and a device such as /dev/zero is refused as not a regular file.
    for (const auto& c : casos) {
        const TPartituraAberta a = AbrirPartitura(c.Caminho);
        EXPECT_FALSE(a.Valida);
        EXPECT_NE(a.Mensagem.find(c.Mensagem), std::string::npos) << a.Mensagem;
    }
}

TEST(PartituraCli, Json) {
    const std::string arquivo = Dados + "/vozes.musicxml";
    // Windows of three notes over vozes.musicxml, asked for as JSON.
    const TExecucao r = Executar({"--analisar", arquivo, "--json", "--por", "janela:3"});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    // ordered_json keeps keys in document order, so the key lists below check the order as
    // written, not only which keys exist.
    const auto j = nlohmann::ordered_json::parse(r.Saida);
    std::vector<std::string> chaves;
    for (const auto& [k, v] : j.items()) chaves.push_back(k);
    EXPECT_EQ(chaves, (TLista{"arquivo", "formato", "partes", "tolerancia", "avisos", "segmentos", "resumo"}));
    // The default tolerance, a sixteenth of a quarter note.
    EXPECT_EQ(j["tolerancia"], 0.0625);
    EXPECT_EQ(j["avisos"], 0);
    EXPECT_EQ(j["arquivo"], arquivo);
    EXPECT_EQ(j["formato"], "musicxml");
    EXPECT_EQ(j["partes"], nlohmann::json::array({"Piano"}));
    ASSERT_EQ(j["segmentos"].size(), 5u);
    const auto& s = j["segmentos"][1];
    chaves.clear();
    for (const auto& [k, v] : s.items()) chaves.push_back(k);
    EXPECT_EQ(chaves, (TLista{"inicio", "fim", "compasso", "compasso_impresso", "parte", "notas", "classes", "nome", "tipo",
                              "forma_prima", "nomes_comuns"}));
    // Notes 48, 55 and 76 give classes 48 mod 12 = 0, 55 mod 12 = 7 and 76 mod 12 = 4, listed
    // ascending as 0 4 7: a major triad, type B. Times are numbers, 0.0 and 4.0.
    EXPECT_EQ(s.dump(), R"({"inicio":0.0,"fim":4.0,"compasso":1,"compasso_impresso":"1","parte":"Piano","notas":[48,55,76],)"
                        R"("classes":[0,4,7],"nome":"3-11","tipo":"B","forma_prima":[0,3,7],"nomes_comuns":["tríade maior"]})");
    // The first summary class: two segments totalling nine quarters.
    EXPECT_EQ(j["resumo"][0].dump(), R"({"nome":"2-5","segmentos":2,"duracao":9.0})");

    // Outside windows there is no part; times with three decimals.
    const auto a = nlohmann::json::parse(Executar({"--analisar", Dados + "/estado_corrente.mid", "--json"}).Saida);
    EXPECT_EQ(a["formato"], "midi");
    // Default chord segmentation assigns no part, so "parte" is null.
    EXPECT_TRUE(a["segmentos"][0]["parte"].is_null());
    // The third segment, a single note, has no type, so "tipo" is null instead of an empty string.
    EXPECT_TRUE(a["segmentos"][2]["tipo"].is_null());
}

TEST(PartituraCli, CsvETexto) {
    const TExecucao csv = Executar({"--analisar", Dados + "/transpositores.musicxml", "--csv", "--por", "janela:1"});
    ASSERT_EQ(csv.Estado, 0) << csv.Erro;
    // Lines end in CRLF, times carry three decimals, and compasso_impresso comes last. Sounding
    // pitch 40 gives class 4, and 72 gives 0.
    EXPECT_EQ(csv.Saida,
              "inicio,fim,compasso,parte,notas,classes,nome,tipo,forma_prima,nomes_comuns,compasso_impresso\r\n"
              "0.000,4.000,1,Clarinete em Si♭,72,0,1-1,,0,,1\r\n"
              "0.000,4.000,1,Contrabaixo,40,4,1-1,,0,,1\r\n");
    // Fields with commas or quotes are quoted, the quotes doubled.
    TPartitura p;
    p.Partes = {"Voz \"alta\", solo"};
    // Four notes sounding over the same tick 0–1 make one window of four.
    p.Notas = {{0, 1, 60, 0}, {0, 1, 64, 0}, {0, 1, 67, 0}, {0, 1, 70, 0}};
    p.Compassos = {0};
    p.Fim = 1;
    const std::string linhas = AnaliseEmCsv(p, AnalisarPartitura(p, {TModoDeSegmentacao::Janela, 4}));
    // 60 64 67 70 are classes 0 4 7 10: set 4-27 type B, with prime form 0 2 5 8. The part name's
    // quotes are doubled and the field is enclosed in quotes.
    EXPECT_NE(linhas.find("\r\n0.000,1.000,1,\"Voz \"\"alta\"\", solo\",60 64 67 70,0 4 7 10,4-27,B,0 2 5 8,"),
              std::string::npos)
        << linhas;

    const TExecucao texto = Executar({"--analisar", Dados + "/ligaduras.musicxml"});
    ASSERT_EQ(texto.Estado, 0);
    EXPECT_NE(texto.Saida.find("Segmentação: acorde, 3 segmentos; tolerância: 0.0625 semínima"), std::string::npos)
        << texto.Saida;
    // The table pads times to ten characters with three decimals.
    EXPECT_NE(texto.Saida.find("     2.000     5.000      1  60     0"), std::string::npos) << texto.Saida;
}

TEST(PartituraCli, Erros) {
    const struct {
        std::vector<std::string> Argumentos;
        std::string Erro;
    } casos[] = {
        {{"--analisar"}, "falta o ARQUIVO depois de --analisar"},
        {{"--analisar", Dados + "/vozes.musicxml", "--por", "nota"}, "segmentação desconhecida \"nota\""},
        {{"--analisar", Dados + "/vozes.musicxml", "--por"}, "falta a segmentação"},
        {{"--analisar", Dados + "/vozes.musicxml", "--json", "--csv"}, "--json e --csv não podem ser usados juntos"},
        {{"--analisar", Dados + "/vozes.musicxml", "-e", "0"}, "não se combina com"},
        {{"--csv"}, "--csv só se usa com --analisar"},
        {{"--analisar", Dados + "/sem_container.mxl"}, "sem_container.mxl”: o arquivo zip não tem META-INF/container.xml"},
        {{"--analisar", Dados + "/nada.mid"}, "nada.mid”: o arquivo não existe"},
        // The reader's causes are in the catalogue, pieces and all.
        {{"--idioma", "en", "--analisar", Dados + "/sem_container.mxl"},
         "Could not read the score “" + Dados + "/sem_container.mxl”: the zip file has no META-INF/container.xml"},
        {{"--idioma", "es", "--analisar", Dados + "/vozes.musicxml", "--por", "janela:0"},
         "--por: tamaño de ventana no válido: \"0\" (de 1 a 64 notas)\nUse 'quiral-cli --help' para ver las opciones."},
    };
    for (const auto& c : casos) {
        const TExecucao r = Executar(c.Argumentos);
        // Exit status 2 with nothing on standard output: every error goes to standard error alone.
        EXPECT_EQ(r.Estado, 2) << c.Erro;
        EXPECT_EQ(r.Saida, "") << c.Erro;
        EXPECT_NE(r.Erro.find(c.Erro), std::string::npos) << "esperado: " << c.Erro << "\nveio: " << r.Erro;
    }
}


TEST(Partitura, Tolerancia) {
    const TPartitura folgas = Ler("folgas.mid");
    TSegmentacao exata;
    // A tolerance of 0/1 quarter note: no gap is bridged, so each early release splits a chord.
    exata.Tolerancia = {0, 1};
    std::vector<std::string> semTolerancia;
    for (const auto& s : AnalisarPartitura(folgas, exata).Segmentos)
        semTolerancia.push_back(SeminimasEmTexto(folgas, s.Inicio) + "-" + SeminimasEmTexto(folgas, s.Fim) + ": " +
                                ListaEmTexto(s.Notas));
    // With no tolerance, the released 60 leaves 55 alone from 0.979 to 1.000, and the last chord
    // leaves a sliver of 64 alone.
    EXPECT_EQ(semTolerancia, (TLista{"0.000-0.979: 55 60", "0.979-1.000: 55", "1.000-1.979: 55 62", "2.000-4.958: 57 64",
                                     "4.958-4.979: 64"}));

    // The same fugue exported as MIDI (notes shortened) and as MusicXML:
    // the same chords, the same measures.
    const TPartitura midi = Ler("reais/fuga.mid"), mxl = Ler("reais/fuga.mxl");
    auto acordes = [](const TPartitura& p) {
        std::vector<std::string> r;
        for (const auto& s : AnalisarPartitura(p, {}).Segmentos)
            r.push_back(SeminimasEmTexto(p, s.Inicio) + "-" + SeminimasEmTexto(p, s.Fim) + " " + p.CompassoImpresso(s.Compasso) +
                        ": " + ListaEmTexto(s.Notas));
        return r;
    };
    const auto deMidi = acordes(midi);
    // The default tolerance makes the MIDI's shortened notes give the score's 445 chords exactly.
    EXPECT_EQ(deMidi.size(), 445u);
    EXPECT_EQ(deMidi, acordes(mxl));

    // Accepted texts run from 0 to 4 quarter notes, as a decimal with a point or as a fraction.
    // EmTexto prints six significant digits: 1/3 prints 0.333333. Commas, exponents, a lone point,
    // division by zero and seven decimals are refused.
    const struct {
        const char* Texto;
        const char* Lida;  // nullptr: refused
    } casos[] = {{"0", "0"},        {"0.0625", "0.0625"}, {"1/16", "0.0625"}, {"1/3", "0.333333"}, {".5", "0.5"},
                 {"4", "4"},        {"4.000001", nullptr}, {"-1", nullptr},    {"1/0", nullptr},     {"0,5", nullptr},
                 {"", nullptr},     {".", nullptr},        {"1e-2", nullptr},  {"0.0000001", nullptr}};
    for (const auto& c : casos) {
        std::string erro;
        const auto t = LerTolerancia(c.Texto, erro);
        EXPECT_EQ(bool(t), c.Lida != nullptr) << c.Texto;
        if (t && c.Lida) {
            // A read tolerance must print back as the normalised value.
            EXPECT_EQ(t->EmTexto(), c.Lida) << c.Texto;
        }
        if (!t) {
            // Every refusal names the tolerance as invalid.
            EXPECT_NE(erro.find("tolerância inválida"), std::string::npos) << erro;
        }
    }
    const TExecucao r = Executar({"--analisar", Dados + "/folgas.mid", "--tolerancia", "0", "--json"});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    // The option set to 0 reaches the JSON as 0.0.
    EXPECT_EQ(nlohmann::json::parse(r.Saida)["tolerancia"], 0.0);
    // 9 is above the limit of 4, so the run stops with status 2.
    EXPECT_EQ(Executar({"--analisar", Dados + "/folgas.mid", "--tolerancia", "9"}).Estado, 2);
    // --tolerancia without --analisar is refused.
    EXPECT_EQ(Executar({"--tolerancia", "0"}).Estado, 2);
}

TEST(Partitura, CompassosImpressos) {
    auto numeros = [](const TPartitura& p) {
        TLista r;
        // CompassoImpresso counts measures from 1, so index k is the k-th measure in file order.
        for (std::size_t k = 1; k <= p.Compassos.size(); ++k) r.push_back(p.CompassoImpresso(int(k)));
        return r;
    };
    // Printed numbers come from the file and may start at 0 or carry letters, as with "3a".
    EXPECT_EQ(numeros(Ler("ligadura_longa.musicxml")), (TLista{"0", "1", "2", "3a"}));
    EXPECT_EQ(numeros(Ler("folgas.mid")), (TLista{"0", "1"}));          // a pickup: 4/4 restated after one beat
    EXPECT_EQ(numeros(Ler("compassos.mid")), (TLista{"1", "2", "3", "4"}));
    EXPECT_EQ(numeros(Ler("temporal.musicxml")), (TLista{"1", "2"}));

    const TExecucao csv = Executar({"--analisar", Dados + "/ligadura_longa.musicxml", "--csv"});
    // The compasso column counts measures (4), while the last column gives the printed number 3a.
    EXPECT_NE(csv.Saida.find("\r\n10.000,11.000,4,,74,2,1-1,,0,,3a\r\n"), std::string::npos) << csv.Saida;
    const TExecucao texto = Executar({"--analisar", Dados + "/ligadura_longa.musicxml"});
    // The table shows the printed number.
    EXPECT_NE(texto.Saida.find("    10.000    11.000     3a  74"), std::string::npos) << texto.Saida;
}

// One writer for every time: whole thousandths, halves away from zero, the
// same digits in the JSON, the CSV and the table, under any locale.
TEST(Partitura, TemposEmTexto) {
    // Ticks, ticks per quarter, and the text expected. 18522/480 = 38.5875 rounds up to 38.588.
    // 1/2000 = 0.0005 rounds up, while 1/2001 falls just below and gives 0.000. −1/3 keeps its
    // sign. The last case gives exactly 1000000 quarters.
    const struct {
        std::int64_t T, Resolucao;
        const char* Texto;
    } casos[] = {{18522, 480, "38.588"}, {0, 1, "0.000"},         {1, 3, "0.333"},   {2, 3, "0.667"},
                 {1, 2000, "0.001"},     {1, 2001, "0.000"},      {-1, 3, "-0.333"}, {1000000LL * 2147483648LL, 2147483648LL, "1000000.000"}};
    for (const auto& c : casos) {
        TPartitura p;
        p.Resolucao = c.Resolucao;
        EXPECT_EQ(SeminimasEmTexto(p, c.T), c.Texto) << c.T << "/" << c.Resolucao;
    }
    // One note of 18522 ticks at 480 per quarter: its end prints as 38.588 in all three outputs.
    TPartitura p;
    p.Resolucao = 480;
    p.Partes = {"P"};
    p.Notas = {{0, 18522, 60, 0}};
    p.Compassos = {0};
    p.Fim = 18522;
    const TAnalise a = AnalisarPartitura(p, {});
    const char* virgula = nullptr;
    // Tries locales that write decimals with a comma. setlocale returns null for one that is not
    // installed, so the first that exists stays active.
    for (const char* nome : {"pt_BR.UTF-8", "de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_ALL, nome)) {
            virgula = nome;
            break;
        }
    // All three outputs are produced while the comma locale, if any, is active.
    const std::string csv = AnaliseEmCsv(p, a), json = AnaliseEmJson(p, a, "x"), texto = AnaliseEmTexto(p, a, "x");
    // Restores the C locale before the checks, so the tests that follow run with it whatever
    // happens next.
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(csv.find("\r\n0.000,38.588,"), std::string::npos) << virgula << csv;
    EXPECT_NE(json.find("\"fim\":38.588"), std::string::npos) << virgula << json;
    EXPECT_NE(texto.find("    38.588"), std::string::npos) << virgula << texto;
    // The checks above have already run. The skip only marks that no comma locale could be tried.
    if (!virgula) GTEST_SKIP() << "no locale with a decimal comma on this system";
}

TEST(PartituraCli, RelatorioTraduzido) {
    const TExecucao en = Executar({"--idioma", "en", "--analisar", Dados + "/ligadura_longa.musicxml"});
    ASSERT_EQ(en.Estado, 0) << en.Erro;
    // English labels throughout: the header with the counts, the parts, the segmentation line, the
    // column heads and the summary title.
    for (const char* trecho : {"Score: ", "(MusicXML, 4 measures, 5 notes)\nParts: Flauta\n",
                               "Segmentation: acorde, 5 segments; tolerance: 0.0625 quarter note",
                               "     start       end  meas.  notes", "\nSummary (1 class)\n  class      segments    duration\n"})
        EXPECT_NE(en.Saida.find(trecho), std::string::npos) << trecho << "\n" << en.Saida;
    // Spanish labels, with the two parts separated by a semicolon.
    const TExecucao es = Executar({"--idioma", "es", "--analisar", Dados + "/folgas.mid", "--por", "compasso"});
    for (const char* trecho : {"(MIDI, 2 compases, 5 notas)", "Partes: Canto; Pista 3\n", "2 segmentos", "Resumen (2 clases)"})
        EXPECT_NE(es.Saida.find(trecho), std::string::npos) << trecho << "\n" << es.Saida;
    // One of each: the singular.
    const TExecucao um = Executar({"--idioma", "en", "--analisar", Dados + "/transpositores.musicxml", "--por", "compasso"});
    // A count of one takes the singular noun: "1 measure", "1 segment", "1 class".
    EXPECT_NE(um.Saida.find("(MusicXML, 1 measure, 2 notes)"), std::string::npos) << um.Saida;
    EXPECT_NE(um.Saida.find("1 segment;"), std::string::npos) << um.Saida;
    EXPECT_NE(um.Saida.find("Summary (1 class)"), std::string::npos) << um.Saida;
    // The data keep their names in every language.
    EXPECT_EQ(Executar({"--idioma", "en", "--analisar", Dados + "/folgas.mid", "--csv"}).Saida.substr(0, 20),
              "inicio,fim,compasso,");
}

// A partwise score with one part, P1, whose measures are given as text. The part list may be
// empty, in which case the part is known by its id.
std::string Xml(const std::string& partes, const std::string& compassos) {
    return "<?xml version=\"1.0\"?><score-partwise><part-list>" + partes + "</part-list><part id=\"P1\">" + compassos +
           "</part></score-partwise>";
}

// Decimal durations are kept exact: a triplet of 0.3333 is three notes and
// the note after it starts at 0.9999.
TEST(Partitura, DuracoesDecimais) {
    const std::string nota = "<note><pitch><step>C</step><octave>4</octave></pitch><duration>";
    // Divisions 2 make a duration of 0.6666 equal 0.3333 quarters. Three of them end at 0.9999,
    // and the fourth note, 2 divisions or one quarter, spans 0.9999 to 1.9999 with nothing lost to
    // rounding.
    const TLeituraDePartitura l = LerPartitura(Xml("", "<measure><attributes><divisions>2</divisions></attributes>" + nota +
                                                           "0.6666</duration></note>" + nota + "0.6666</duration></note>" +
                                                           nota + "0.6666</duration></note>" + nota +
                                                           "2</duration></note></measure>"));
    ASSERT_TRUE(l.Valida) << l.Causa;
    EXPECT_EQ(Segmentos(l.Partitura, "janela:1"),
              (TLista{"0-0.3333 c1 [P1]: 60", "0.3333-0.6666 c1 [P1]: 60", "0.6666-0.9999 c1 [P1]: 60", "0.9999-1.9999 c1 [P1]: 60"}));
    // Each bad duration must be refused with its cause, quoting the text when it is shown.
    const struct {
        std::string Compasso;
        const char* Causa;
    } ruins[] = {
        {"<measure>" + nota + "0.0000000001</duration></note></measure>", "uma duração é inválida ou absurda (\"0.0000000001\")"},
        {"<measure><attributes><divisions>1073741824</divisions></attributes>" + nota + "0.5</duration></note></measure>",
         "resolução fina demais"},
        {"<measure>" + nota + "1.</duration></note>" + nota + ".</duration></note></measure>", "inválida ou absurda (\".\")"},
    };
    // None of these may read as valid.
    for (const auto& c : ruins) {
        const TLeituraDePartitura r = LerPartitura(Xml("", c.Compasso));
        EXPECT_FALSE(r.Valida);
        EXPECT_NE(r.Causa.find(c.Causa), std::string::npos) << r.Causa;
    }
}

// What the reader passes over or mends is said, counted, and the file read.
TEST(Partitura, Avisos) {
    const std::string nota = "<note><pitch><step>C</step><octave>4</octave></pitch>";
    // Two notes without <duration>, then a note of 1 and a <backup> of 3, which would go two
    // divisions before the measure's start, then one more note.
    const std::string xml = Xml("", "<measure>" + nota + "</note>" + nota + "</note>" + nota +
                                        "<duration>1</duration></note><backup><duration>3</duration></backup>" + nota +
                                        "<duration>1</duration></note></measure>");
    const TLeituraDePartitura l = LerPartitura(xml);
    ASSERT_TRUE(l.Valida) << l.Causa;
    EXPECT_EQ(l.Partitura.Avisos,
              (TLista{"uma nota sem <duration> foi ignorada no compasso 1 da parte “P1” (a primeira de 2 vezes)",
                      "um <backup> voltava para antes do início do compasso; parou no início no compasso 1 da parte “P1”"}));
    // The repeated warning appears once with its count, but is counted twice: 2 + 1 = 3 warnings
    // in all.
    EXPECT_EQ(l.Partitura.AvisosContados, 3u);
    // A timewise score whose measure lists part A twice. Only the first, holding C4 = 60, is read.
    const std::string temporal =
        "<?xml version=\"1.0\"?><score-timewise><measure number=\"1\"><part id=\"A\">" + nota +
        "<duration>1</duration></note></part><part id=\"A\"><note><pitch><step>D</step><octave>4</octave></pitch>"
        "<duration>1</duration></note></part></measure></score-timewise>";
    const TLeituraDePartitura t = LerPartitura(temporal);
    ASSERT_TRUE(t.Valida) << t.Causa;
    EXPECT_EQ(t.Partitura.Avisos, (TLista{"a parte \"A\" aparece duas vezes no compasso 1; só a primeira foi lida"}));
    EXPECT_EQ(Segmentos(t.Partitura, "acorde"), (TLista{"0-1 c1: 60"}));

    // The score is written to a temporary file so that the CLI reads it. Warnings go to standard
    // error, and the run still ends with status 0.
    const std::string arquivo = testing::TempDir() + "/avisos.musicxml";
    std::ofstream(arquivo, std::ios::binary) << xml;
    const TExecucao r = Executar({"--analisar", arquivo, "--json"});
    EXPECT_EQ(r.Estado, 0);
    EXPECT_EQ(nlohmann::json::parse(r.Saida)["avisos"], 3);
    EXPECT_NE(r.Erro.find("quiral-cli: aviso sobre “"), std::string::npos) << r.Erro;
    EXPECT_NE(r.Erro.find("avisos.musicxml”: uma nota sem <duration>"), std::string::npos) << r.Erro;
    std::remove(arquivo.c_str());
}

// Files made to hurt: each stops at its limit with the real cause, and what
// they hold reaches the terminal escaped and cut.
TEST(Partitura, ArquivosHostis) {
    // Note-ons that never end count against the limit as they come.
    std::string abertas = std::string("\0\x90\x3C\x40", 4);
    // kMaximoDeNotas events after the first, so one more than the limit allows, all left open.
    for (std::size_t i = 0; i < kMaximoDeNotas; ++i) abertas += std::string("\0\x3C\x40", 3);
    // The track has no note-off, so only a count kept as events arrive can stop it.
    const TLeituraDePartitura l = LerPartitura(Smf(0, 96, abertas + std::string("\0\xFF\x2F\0", 4)));
    EXPECT_FALSE(l.Valida);
    EXPECT_NE(l.Causa.find("notas demais"), std::string::npos) << l.Causa;

    std::string vazios = "<?xml version=\"1.0\"?><score-partwise>";
    // kMaximoDeElementosXml empty elements under the root: one more than the limit allows.
    for (std::size_t i = 0; i < kMaximoDeElementosXml; ++i) vazios += "<a/>";
    const TLeituraDePartitura x = LerPartitura(vazios + "</score-partwise>");
    EXPECT_FALSE(x.Valida);
    EXPECT_NE(x.Causa.find("o XML tem elementos demais"), std::string::npos) << x.Causa;

    // Names and values from inside the file, in the report and in messages.
    const std::string nome = "<score-part id=\"P1\"><part-name>Voz\x1B[31m\nbaixa</part-name></score-part>";
    // The BEL byte in the file name must reach the report escaped.
    const std::string arquivo = testing::TempDir() + "/hostil\x07.musicxml";
    std::ofstream(arquivo, std::ios::binary)
        << Xml(nome, "<measure><note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration></note></measure>");
    const TExecucao r = Executar({"--analisar", arquivo, "--por", "janela:1"});
    EXPECT_EQ(r.Estado, 0) << r.Erro;
    // The escape and the newline show as the text \x1B and \n, and no raw control byte is left.
    EXPECT_NE(r.Saida.find("Voz\\x1B[31m\\nbaixa"), std::string::npos) << r.Saida;
    EXPECT_NE(r.Saida.find("hostil\\x07.musicxml"), std::string::npos) << r.Saida;
    EXPECT_EQ(r.Saida.find('\x1B'), std::string::npos);
    EXPECT_EQ(r.Saida.find('\x07'), std::string::npos);
    // The same file is rewritten with a duration that starts with an escape and runs past a
    // million characters.
    std::ofstream(arquivo, std::ios::binary)
        << Xml("", "<measure><note><pitch><step>C</step><octave>4</octave></pitch><duration>\x1B" + std::string(1 << 20, 'x') +
                       "</duration></note></measure>");
    const TExecucao e = Executar({"--analisar", arquivo});
    EXPECT_EQ(e.Estado, 2);
    // The message quotes only the start of the value, escaped, so it stays under 1000 bytes.
    EXPECT_LT(e.Erro.size(), 1000u) << e.Erro.substr(0, 300);
    EXPECT_EQ(e.Erro.find('\x1B'), std::string::npos);
    EXPECT_NE(e.Erro.find("uma duração é inválida ou absurda (\"\\x1Bxxx"), std::string::npos) << e.Erro.substr(0, 300);
    std::remove(arquivo.c_str());
    // A segmentation text holding an escape sequence must be escaped in the error as well.
    const TExecucao por = Executar({"--analisar", Dados + "/folgas.mid", "--por", "\x1B]0;x\x07"});
    EXPECT_EQ(por.Estado, 2);
    EXPECT_EQ(por.Erro.find('\x1B'), std::string::npos) << por.Erro;
}

TEST(Partitura, AnaliseCancelada) {
    const TPartitura fuga = Ler("reais/fuga.mxl");
    // The flag is set before each call, so each mode must notice it and return nothing.
    std::atomic<bool> cancelar{true};
    for (const auto modo : {TModoDeSegmentacao::Acorde, TModoDeSegmentacao::Compasso, TModoDeSegmentacao::Janela}) {
        // A cancelled analysis has no segments and no summary.
        const TAnalise a = AnalisarPartitura(fuga, {modo, 3}, &cancelar);
        EXPECT_TRUE(a.Cancelada);
        EXPECT_TRUE(a.Segmentos.empty());
        EXPECT_TRUE(a.Resumo.empty());
    }
    cancelar = false;
    // With the flag cleared, the same call runs to the end.
    EXPECT_FALSE(AnalisarPartitura(fuga, {}, &cancelar).Cancelada);
}

// The analyst's span and parts: printed measure numbers, parts by number
// or name; notes held across the span's edges count inside it only.
TEST(Partitura, Recorte) {
    // Printed numbers here are 0, 1, 2 and 3a for measures 1 to 4, which span quarters 0–1, 1–5,
    // 5–9 and 9–13.
    const TPartitura longa = Ler("ligadura_longa.musicxml");
    // A span is from and to printed measures plus the parts. An empty end is open. Printed "1" to
    // "2" is measures 2–3, quarters 1 to 9, so the 76 held from quarter 3 is one chord cut at 9.
    // With Ate "1" it is cut at 5.
    const struct {
        TRecorte Recorte;
        TLista Esperado;  // acorde; empty with Erro
        const char* Erro = nullptr;
    } casos[] = {
        {{"1", "2", {}}, {"1-3 c2: 72", "3-9 c2: 76"}},
        {{"0", "0", {}}, {"0-1 c1: 67"}},
        {{"3a", "", {}}, {"9-10 c4: 76", "10-11 c4: 74", "11-13 c4: 72"}},
        {{"", "1", {"Flauta"}}, {"0-1 c1: 67", "1-3 c2: 72", "3-5 c2: 76"}},
        {{"7", "", {}}, {}, "a partitura não tem o compasso \"7\""},
        {{"2", "1", {}}, {}, "o compasso \"1\" vem antes do compasso \"2\""},
        {{"", "", {"2"}}, {}, "a partitura não tem a parte \"2\" (as partes vão de 1 a 1"},
        {{"", "", {"Oboé"}}, {}, "a parte \"Oboé\""},
    };
    for (const auto& c : casos) {
        std::string erro;
        const auto r = RecortarPartitura(longa, c.Recorte, erro);
        // Names the span in a failure, e.g. "1-2".
        SCOPED_TRACE(c.Recorte.De + "-" + c.Recorte.Ate);
        // A refused span gives no score and a cause naming the measure or part.
        if (c.Erro) {
            EXPECT_FALSE(r);
            EXPECT_NE(erro.find(c.Erro), std::string::npos) << erro;
            continue;
        }
        ASSERT_TRUE(r) << erro;
        EXPECT_EQ(Segmentos(*r, "acorde"), c.Esperado);
    }
    // The fugue's first violin and viola in measure 3, from the terminal.
    const TExecucao fuga = Executar({"--analisar", Dados + "/reais/fuga.mxl", "--partes", "1, Viola", "--compassos", "3",
                                     "--por", "janela:2", "--csv"});
    ASSERT_EQ(fuga.Estado, 0) << fuga.Erro;
    // Parts are taken by number and by name in one list. Violin I's window in measure 3 starts at
    // quarter 10, and Violin II is left out.
    EXPECT_NE(fuga.Saida.find("\r\n10.000,10.500,3,Violin I,67 69,"), std::string::npos) << fuga.Saida;
    EXPECT_EQ(fuga.Saida.find("Violin II"), std::string::npos) << fuga.Saida;
    // 40–41 is beyond the fugue's 29 measures.
    const TExecucao ruim = Executar({"--analisar", Dados + "/reais/fuga.mxl", "--compassos", "40-41"});
    EXPECT_EQ(ruim.Estado, 2);
    EXPECT_EQ(ruim.Saida, "");
    EXPECT_NE(ruim.Erro.find("a partitura não tem o compasso \"40\""), std::string::npos) << ruim.Erro;
    // --partes without --analisar is refused.
    EXPECT_EQ(Executar({"--partes", "1"}).Estado, 2);
}

}  // namespace
