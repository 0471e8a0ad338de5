#pragma once
// Practice: questions on sets and rows that a student answers and the
// engine checks, with the right answer, the worked steps and, where it can
// be seen, where a wrong answer went wrong.
//
// A question is its kind and its data, written as the rest of the program
// reads sets ("7 3 11 0 3" as --classe reads it; two sets or a row and a
// label separated by ";"), so a question printed on a sheet can be checked
// later from its text alone.  Its wording, its steps and the diagnoses are
// in the current language (idiomas/Idiomas.h); its data and right answer
// are not, except the word for "none".
//
// The same request (kinds, level, count, seed) gives the same questions on
// every machine and in the browser (Gerador.h).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "classes/Classes.h"

enum class TTipoExercicio { FormaNormal, FormaPrima, Nome, Vetor, Relacao, Serie, Complemento, Z };

struct TDefinicaoTipoExercicio {
    TTipoExercicio Tipo;
    std::string_view Codigo;  // "forma-normal": the name on the command line, in JSON and in the settings
    std::string_view Nome;    // "Forma normal", in Portuguese: shown through Traduzir
};
std::span<const TDefinicaoTipoExercicio> TiposDeExercicio();
const TDefinicaoTipoExercicio& DefinicaoDe(TTipoExercicio tipo);
std::optional<TTipoExercicio> TipoDoCodigo(std::string_view codigo);

// The levels, easiest first: the size of the sets and whether inversion
// takes part (TnI in relations, I and RI forms of rows, sets that are not
// transpositions of their prime form, A/B in names).
struct TNivel {
    int Numero;             // 1..6
    int MenorTamanho, MaiorTamanho;
    bool Inversao;
};
std::span<const TNivel> Niveis();
const TNivel* NivelDoNumero(int numero);
constexpr int kNivelPadrao = 2;

struct TExercicio {
    TTipoExercicio Tipo = TTipoExercicio::FormaNormal;
    TConvencao Convencao = TConvencao::Quiral;  // the rule a forma-prima question names
    bool PedeTipo = false;                      // a nome question that asks for A or B
    std::string Codigo;     // the kind as --corrigir reads it: "forma-prima:forte", "nome:ab", "vetor"
    std::string Dado;       // the question's data: "7 3 11 0 3", "0 4 7 ; 5 9 0", "5 4 0 ... ; RI7"
    std::string Pergunta;   // the question as the student reads it
    std::string Resposta;   // the right answer as a student would write it
    std::vector<std::string> Passos;  // the worked explanation, one line each
};

// A question from its kind ("forma-prima:rahn") and its data; the error,
// in the current language, when either cannot be read.
struct TLeituraDeQuestao {
    std::optional<TExercicio> Exercicio;
    std::string Erro;
};
TLeituraDeQuestao MontarExercicio(std::string_view codigo, std::string_view dado);

struct TPedidoDeExercicios {
    std::vector<TTipoExercicio> Tipos;  // empty: every kind, in turn
    int Nivel = kNivelPadrao;
    int Quantos = 10;
    std::uint64_t Semente = 0;
};
constexpr int kMaximoDeExercicios = 1000;
// `Quantos` questions (at most kMaximoDeExercicios).  Every question comes
// from its own generator seeded by the request's seed and its position, so
// question 7 of a sheet is the same whatever the count.
std::vector<TExercicio> GerarExercicios(const TPedidoDeExercicios& pedido);
// Question `indice` (from 0) of the request, as GerarExercicios gives it.
TExercicio GerarExercicio(const TPedidoDeExercicios& pedido, int indice);

enum class TVeredito { Certo, Errado, Ilegivel };

struct TCorrecao {
    TVeredito Veredito = TVeredito::Ilegivel;
    std::string RespostaCerta;
    // Where the answer went wrong, or a remark on a right one written
    // unusually; for an unreadable answer, what could not be read.
    std::vector<std::string> Diagnostico;
    std::vector<std::string> Passos;  // the exercise's worked explanation
};
TCorrecao Corrigir(const TExercicio& exercicio, std::string_view resposta);
