#pragma once
// quiral-cli's options: one row each, read by the one parser that every way
// of running the program goes through, so that a missing value, a repeated
// option or two options that do not go together get the same message
// whatever the options are.  A new option is a new row (and the code that
// runs it).
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class TOpcao {
    Teclas,      // -e TECLAS
    Estado,      // --state
    Visor,       // --display
    ListaTeclas, // --teclas
    Ajuda,       // -h, --help
    Versao,      // --version
    Tocar,       // --tocar TEXTO
    Wav,         // --wav ARQUIVO
    Volume,      // --volume N
    Classe,      // --classe CONJUNTO
    Comparar,    // --comparar X Y
    Catalogo,    // --catalogo
    Passos,      // --passos CONJUNTO
    Serie,       // --serie SERIE
    Relacionar,  // --relacionar X Y
    Tamanho,     // --tamanho N
    Json,        // --json
    Analisar,    // --analisar ARQUIVO
    Por,         // --por SEGMENTACAO
    Csv,         // --csv
    Idioma,      // --idioma pt|en|es
    Exercicios,  // --exercicios
    Corrigir,    // --corrigir TIPO QUESTAO RESPOSTA
    Praticar,    // --praticar
    TipoDeExercicio,  // --tipo TIPO[,TIPO...]
    Nivel,       // --nivel N
    Quantos,     // --quantos K
    Semente,     // --semente S
    Resumo,      // --resumo
    CompararCorpora,  // --comparar-corpora A B
    Tarefas,     // --tarefas N
    Tolerancia,  // --tolerancia SEMINIMAS
    Compassos,   // --compassos A-B
    Partes,      // --partes 1,3
};

// What a run does.  Options of two families never go together: each family
// is its own program.  Geral options (help, version, key list) answer at
// once, wherever they stand.
// Qualquer options (the language) go with every family.
enum class TFamilia { Geral, Calculadora, Tocar, Classes, Partitura, Qualquer, Pratica };

// Families as a set, for the options that serve more than one.
struct TFamilias {
    unsigned Bits = 0;
    constexpr TFamilias() = default;
    constexpr TFamilias(std::initializer_list<TFamilia> familias) {
        for (const TFamilia f : familias) Bits |= 1u << static_cast<unsigned>(f);
    }
    constexpr bool Tem(TFamilia f) const { return (Bits >> static_cast<unsigned>(f)) & 1u; }
    constexpr explicit operator bool() const { return Bits != 0; }
};

struct TDefinicaoOpcao {
    TOpcao Id;
    std::string_view Nome;      // "--wav"
    std::string_view Curto;     // "-h", or ""
    int Valores;                // how many arguments follow it (0 to 3)
    std::string_view Valor;     // what they are, for "falta ... depois de --wav" (in Portuguese: shown through Traduzir)
    TFamilia Familia;
    // A command says what the run does (--tocar, --classe ...); a run has at
    // most one.  The other options of a family other than Calculadora only
    // modify its command: they need `Exige`, or, when it is not given, any
    // command of their family.
    bool Comando = false;
    std::optional<TOpcao> Exige = std::nullopt;
    bool Repetivel = false;     // -e: its texts are read one after the other
    // Other families whose commands it also modifies (--json: the set
    // classes', the score's and the exercises').
    TFamilias TambemCom = {};
    // A second command it may modify besides `Exige` (--por: --analisar and
    // --comparar-corpora); messages name `Exige`.
    std::optional<TOpcao> OuExige = std::nullopt;
};

std::span<const TDefinicaoOpcao> TabelaDeOpcoes();
const TDefinicaoOpcao& DefinicaoDe(TOpcao id);

// The command line read against the table.
struct TArgumentosCli {
    struct TDada {
        const TDefinicaoOpcao* Opcao;
        std::string ComoEscrita;           // "--wav" or "--wav=x.wav", for messages
        std::vector<std::string> Valores;
    };
    std::vector<TDada> Dadas;              // in the order given
    std::vector<std::string> Arquivos;     // the words that are not options (with --analisar, more files and folders)
    std::optional<TOpcao> Acao;            // help, version or the key list, when asked
    const TDada* Comando = nullptr;        // the command given, if any

    const TDada* Procurar(TOpcao id) const;
    bool Tem(TOpcao id) const { return Procurar(id) != nullptr; }
    // The value of an option given once with one value.
    std::optional<std::string> Valor(TOpcao id) const;
    // The family of the run: that of its options (Calculadora when none).
    TFamilia Familia() const;
};

// Reads the arguments (without the program's name).  On a usage error gives
// its message, which names the options as the user wrote them.
std::optional<std::string> LerArgumentos(const std::vector<std::string>& argumentos, TArgumentosCli& lidos);

// A usage error as every command reports it: the message, then where to read
// the options.  Gives the exit status of a usage error, 2.
int ErroDeUso(std::ostream& erro, std::string_view mensagem);

// "--classe, --comparar, --catalogo, ... ou --relacionar": the commands of a family.
std::string ListarComandos(TFamilia familia);
