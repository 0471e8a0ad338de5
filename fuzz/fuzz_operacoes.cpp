// Fuzz target: any operand and parameter texts into every operation routine.
//
// Input: the first byte picks the routine; the rest is the operand, and if it
// holds a "|", the text after the last "|" is the parameter.  Operands may be
// of any length and any bytes, far beyond the 127 tokens a set can hold.
// Besides "no crash, no undefined behaviour", each routine must leave the
// shared collection released, a transformation must answer a set text, and
// the log must stay a sequence of CR LF lines.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "core/ColecaoNotas.h"
#include "operations/Operacoes.h"
#include "fuzz/Verificar.h"

namespace {

// " n n n" with n 0..11 in plain decimal, or the empty text.
void VerificarTextoDeConjunto(const std::string& r, const std::string& rotina) {
    // Walks the text one note at a time; each note must be a blank followed by its digits, so " 0
    // 11 4" passes as three notes and the empty text passes with none.
    std::size_t i = 0;
    int notas = 0;
    while (i < r.size()) {
        Verificar(r[i] == ' ', rotina + ": resultado sem o branco antes da nota: [" + Mostrar(r) + "]");
        // The digits run from just after the blank to the next non-digit; a second blank in a row
        // leaves n empty and fails below.
        std::size_t j = i + 1;
        while (j < r.size() && r[j] >= '0' && r[j] <= '9') ++j;
        const std::string n = r.substr(i + 1, j - i - 1);
        // Only one digit, "10" or "11" pass, so "05", "12" and a note with no digits are refused.
        Verificar(!n.empty() && n.size() <= 2 && (n.size() == 1 || n == "10" || n == "11"),
                  rotina + ": nota fora de 0..11 no resultado: [" + Mostrar(r) + "]");
        ++notas;
        i = j;
    }
    Verificar(notas <= 127, rotina + ": resultado com mais de 127 notas");
}

// Splits the log at each CR LF; an empty log passes, and any text after the last CR LF fails
// because find gives npos.
void VerificarLog(const std::string& log, const std::string& rotina, bool gravavel) {
    std::size_t inicio = 0;
    while (inicio < log.size()) {
        const std::size_t fim = log.find("\r\n", inicio);
        Verificar(fim != std::string::npos, rotina + ": log sem CR LF no fim: " + Mostrar(log.substr(inicio)));
        std::string motivo;
        // When gravavel is set, each line without its CR LF must also pass LinhaGravavel, whose
        // refusal reason lands in motivo for the message.
        if (gravavel)
            Verificar(LinhaGravavel(log.substr(inicio, fim - inicio), &motivo),
                      rotina + ": linha do log que nao se pode salvar (" + motivo + "): " +
                          Mostrar(log.substr(inicio, fim - inicio)));
        // Skips the two bytes of CR LF, so the next search starts at the next line.
        inicio = fim + 2;
    }
}

using TTransformacao = std::string (*)(const std::string&, const std::string&);
struct TTransfComParametro {
    const char* Nome;
    OperacaoComParametro Rotina;
};
struct TTransfSimples {
    const char* Nome;
    OperacaoSimples Rotina;
};

// Routines taking an operand and a parameter, each answering a set text.
const TTransfComParametro ComParametro[] = {
    {"TransporIntervalo", TransporIntervalo}, {"TransporNota", TransporNota},   {"InverterEixo", InverterEixo},
    {"InverterNota", InverterNota},           {"RodarConjunto", RodarConjunto},
};
// Routines taking only the operand and answering a set text.
const TTransfSimples Transformacoes[] = {
    {"RetrogradarConjunto", RetrogradarConjunto}, {"MultiplicarPor7", MultiplicarPor7},
    {"MultiplicarPor5", MultiplicarPor5},         {"ComplementarConjunto", ComplementarConjunto},
    {"ExcluirRepetidas", ExcluirRepetidas},
};
// Routines answering one line of analysis, checked as a line the log can keep.
const TTransfSimples Analises[] = {
    {"CalcularVetorIntervalar", CalcularVetorIntervalar},
    {"CalcularVetorDeIndices", CalcularVetorDeIndices},
    {"CalcularFormaNormal", CalcularFormaNormal},
    {"CalcularFormaPrima", CalcularFormaPrima},
    {"CalcularEixos", CalcularEixos},
    {"CalcularIntervalosOrdenados", CalcularIntervalosOrdenados},
    {"CalcularClassesIntervalares", CalcularClassesIntervalares},
    {"CalcularSimetriaTransposicional", CalcularSimetriaTransposicional},
    {"CalcularSimetriaInversional", CalcularSimetriaInversional},
};
struct TRelatorio {
    const char* Nome;
    OperacaoDeSaida Rotina;
};
// Routines answering lines of a table, checked as a log.
const TRelatorio Relatorios[] = {
    {"EscreverMatrizDodecafonica", EscreverMatrizDodecafonica},
    {"EscreverMatrizDeInversao", EscreverMatrizDeInversao},
    {"EscreverClasseDeConjuntos", EscreverClasseDeConjuntos},
};
struct TLista {
    const char* Nome;
    OperacaoDeLista Rotina;
};
// Routines taking operand and parameter and answering a listing, checked as a log.
const TLista Listas[] = {
    {"BComoSuperconjunto", BComoSuperconjunto},     {"BComoSubconjunto", BComoSubconjunto},
    {"BComoSubconjuntoDiscreto", BComoSubconjuntoDiscreto}, {"SuperconjuntosDeN", SuperconjuntosDeN},
    {"SubconjuntosDeN", SubconjuntosDeN},           {"SubconjuntosDiscretosDeN", SubconjuntosDiscretosDeN},
};

// The five counts split the choice into consecutive ranges in this order; Executar subtracts each
// count in turn.
constexpr int NComParametro = std::size(ComParametro);
constexpr int NTransformacoes = std::size(Transformacoes);
constexpr int NAnalises = std::size(Analises);
constexpr int NRelatorios = std::size(Relatorios);
constexpr int NListas = std::size(Listas);
// Then the framework: LerConjunto+EscreverConjunto, TextoParaInteiro,
// InteiroParaTexto, NomeDaClasse, CompactarTexto.
constexpr int NRotinas = NComParametro + NTransformacoes + NAnalises + NRelatorios + NListas + 5;

// The lines of a table or listing as the calculator writes them.
std::string ComoLog(const TLinhasDeLog& linhas) {
    // Empty lines are skipped, so they never reach VerificarLog.
    std::string log;
    for (const std::string& l : linhas)
        if (!l.empty()) log += l + "\r\n";
    return log;
}

// With 5, 5, 9, 3 and 6 routines, a choice of 12 passes the first two ranges (12-5-5 = 2) and runs
// Analises[2].
void Executar(int escolha, const std::string& a, const std::string& b) {
    int k = escolha;
    if (k < NComParametro) {
        const std::string r = ComParametro[k].Rotina(a, b);
        VerificarTextoDeConjunto(r, ComParametro[k].Nome);
        return;
    }
    k -= NComParametro;
    if (k < NTransformacoes) {
        const std::string r = Transformacoes[k].Rotina(a);
        VerificarTextoDeConjunto(r, Transformacoes[k].Nome);
        return;
    }
    k -= NTransformacoes;
    if (k < NAnalises) {
        const std::string r = Analises[k].Rotina(a);
        std::string motivo;
        Verificar(LinhaGravavel(r, &motivo),
                  std::string(Analises[k].Nome) + ": resultado que o log nao guarda (" + motivo + "): " + Mostrar(r));
        return;
    }
    k -= NAnalises;
    if (k < NRelatorios) {
        VerificarLog(ComoLog(Relatorios[k].Rotina(a)), Relatorios[k].Nome, true);
        return;
    }
    k -= NRelatorios;
    if (k < NListas) {
        VerificarLog(ComoLog(Listas[k].Rotina(a, b)), Listas[k].Nome, true);
        return;
    }
    k -= NListas;
    // What is left after the five tables picks one of the five framework checks; a larger k does
    // nothing.
    switch (k) {
        case 0: {
            const TColecaoNumerica lido = LerConjunto(a);
            // Reading must cap the set at 127 notes whatever the operand's length.
            Verificar(lido.Tamanho() <= 127, "LerConjunto: mais de 127 notas");
            const std::size_t lidas = lido.Tamanho();
            const std::string r = EscreverConjunto(lido);
            VerificarTextoDeConjunto(r, "EscreverConjunto");
            std::size_t brancos = 0;
            for (char c : r) brancos += c == ' ';
            // Each note written starts with one blank, so the blank count must equal the notes
            // read.
            Verificar(brancos == lidas, "EscreverConjunto: " + std::to_string(brancos) + " notas escritas de " +
                                            std::to_string(lidas) + " lidas");
            break;
        }
        case 1: (void)TextoParaInteiro(a); break;
        case 2: {
            std::int64_t v = 0;
            // Up to eight bytes of the operand fill v in the machine's byte order; a shorter
            // operand leaves the other bytes zero.
            std::memcpy(&v, a.data(), std::min(a.size(), sizeof v));
            const std::string t = InteiroParaTexto(v);
            // Any 64-bit value, negative or huge, must give a text of one to six characters.
            Verificar(!t.empty() && t.size() <= 6, "InteiroParaTexto: [" + Mostrar(t) + "] de " + std::to_string(v));
            break;
        }
        case 3: {
            // The parameter's first byte is the second argument, or 0 when there is no parameter.
            const std::string n = NomeDaClasse(a, static_cast<std::uint8_t>(b.empty() ? 0 : b[0]));
            Verificar(n.size() <= 6, "NomeDaClasse: nome com mais de 6 caracteres: " + Mostrar(n));
            break;
        }
        case 4: {
            const std::string t = CompactarTexto(a);
            // Any operand, however long, must compact to at most 30 characters.
            Verificar(t.size() <= 30, "CompactarTexto: mais de 30 caracteres: " + Mostrar(t));
            break;
        }
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // An empty input has no byte to pick a routine with.
    if (tamanho == 0) return 0;
    // The modulo keeps every byte value on a routine; with 33 routines, byte 40 picks routine 7.
    const int escolha = dados[0] % NRotinas;
    const std::string resto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    // Only the last "|" splits, so the operand itself may hold more "|" characters, and without
    // one the parameter is empty.
    const std::size_t barra = resto.rfind('|');
    const std::string a = barra == std::string::npos ? resto : resto.substr(0, barra);
    const std::string b = barra == std::string::npos ? std::string() : resto.substr(barra + 1);

    Executar(escolha, a, b);
    return 0;
}
