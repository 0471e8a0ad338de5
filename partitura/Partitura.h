#pragma once
// Scores read from the bytes of a file: MusicXML (plain or compressed .mxl)
// and Standard MIDI Files, recognised by their content.  What comes out is
// only what the set-class analysis needs: the notes at sounding pitch with
// their times, the parts and where each measure begins.
//
// Bytes in, no file system: the caller reads the file (with its own limit)
// and names it for the messages.  A file that is not a score, or a broken
// one, gives an error in words; nothing here throws, crashes or takes long
// on any input (sizes, counts and durations have limits below).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TFormatoDePartitura { MusicXml, Midi };

// "musicxml" or "midi", as the JSON of an analysis writes it.
std::string_view NomeDoFormato(TFormatoDePartitura formato);

// Times are whole units of TPartitura::Resolucao per quarter note, so that
// notes that begin together compare equal however the file counts them.
struct TNotaDaPartitura {
    std::int64_t Inicio = 0;
    std::int64_t Fim = 0;     // > Inicio
    int Altura = 60;          // MIDI number, 0..127, sounding pitch
    int Parte = 0;            // index in TPartitura::Partes
};

struct TPartitura {
    TFormatoDePartitura Formato = TFormatoDePartitura::MusicXml;
    std::int64_t Resolucao = 1;             // units per quarter note
    std::vector<std::string> Partes;        // names, in file order
    std::vector<TNotaDaPartitura> Notas;    // by start, then pitch, then part
    std::vector<std::int64_t> Compassos;    // start of measure n + 1 at [n]; the first is 0
    // The number printed over measure n + 1 at [n] ("0" for a pickup, "12a"),
    // as many as Compassos; empty means the ordinals.
    std::vector<std::string> CompassosImpressos;
    std::int64_t Fim = 0;                   // end of the last measure (or of the last note)
    // What the reader passed over or mended without refusing the file, in the
    // current language, one line per kind with where it first happened;
    // AvisosContados counts every occurrence.
    std::vector<std::string> Avisos;
    std::size_t AvisosContados = 0;

    double EmSeminimas(std::int64_t t) const { return double(t) / double(Resolucao); }
    // Measure number (from 1) of the measure that contains `t`.
    int CompassoEm(std::int64_t t) const;
    // The number the score prints over the measure of ordinal `compasso`
    // (from 1): "0" in a pickup bar, "12a"; the ordinal when it has none.
    std::string CompassoImpresso(int compasso) const;
};

// Times in quarter notes as every report and export writes them: rounded
// to thousandths, halves away from zero, in whole numbers so that no
// locale and no binary fraction moves the digits ("38.588" for 18522/480).
std::int64_t MilesimosDeSeminima(const TPartitura& p, std::int64_t t);
std::string SeminimasEmTexto(const TPartitura& p, std::int64_t t);  // "12.333"

// A text from a file (a part or file name, a measure number) fit for one
// line of a terminal: control characters, line separators and bytes that
// are not UTF-8 escaped (\x1B, \n), cut after `maximo` characters with "…".
std::string TextoParaLinha(std::string_view texto, std::size_t maximo = 80);

// Limits against broken or hostile files.
inline constexpr std::size_t kTamanhoMaximoDePartitura = 32u << 20;     // bytes of the file
inline constexpr std::size_t kTamanhoMaximoDescomprimido = 64u << 20;   // the score inside an .mxl
inline constexpr std::size_t kMaximoDeNotas = 500000;
inline constexpr std::size_t kMaximoDeCompassos = 100000;
// Elements of an XML score, counted before the parser allocates a node for
// each: a 64 MB .mxl of real notation holds about two million, an inflated
// run of empty elements would hold fifteen.
inline constexpr std::size_t kMaximoDeElementosXml = 4000000;
inline constexpr std::int64_t kDuracaoMaximaEmSeminimas = 1000000;      // of the whole score

struct TLeituraDePartitura {
    bool Valida = false;
    TPartitura Partitura;
    std::string Causa;  // what is wrong, in Portuguese, when !Valida ("o arquivo está vazio")
    // The whole sentence for the user, with the file named as the caller
    // shows names (NomeParaMensagem: “/home/u/fuga.mxl”):
    // "Não foi possível ler a partitura “/home/u/fuga.mxl”: causa."
    std::string Mensagem(std::string_view nomeDoArquivo) const;
};

// "o arquivo é grande demais (mais de 32 MB)", in the current language: the
// cause for a file over kTamanhoMaximoDePartitura, which a caller with a
// file may give before reading it.
std::string ArquivoGrandeDemais();

// Reads a score from the whole content of a file.
TLeituraDePartitura LerPartitura(std::string_view bytes);
