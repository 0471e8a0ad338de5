/*
 * Parses the command line against the table kOpcoes and then checks it as a whole. Each word is
 * matched to a row by its name, its short name or the `--name=value` form, and takes its values
 * from the words after it. The parsed TArgumentosCli then goes through whole-line checks: families
 * that do not mix, at most one command, the command each modifier needs, and a few pairs refused
 * outright. Procurar, Valor and Familia read the result back for the code that runs the command,
 * and ErroDeUso gives every usage error the same shape and status.
 */
#include "cli/Opcoes.h"

#include <algorithm>
#include <ostream>

#include "core/Citacao.h"
#include "idiomas/Idiomas.h"

namespace {

using F = TFamilia;

// Fields in the order of TDefinicaoOpcao: id, name, short name, value count, value description,
// family, then Comando, Exige, Repetivel, TambemCom and OuExige. DefinicaoDe needs a row for every
// TOpcao it is asked about.
constexpr TDefinicaoOpcao kOpcoes[] = {
    {TOpcao::Teclas, "-e", "", 1, Traduzivel("o texto das teclas"), F::Calculadora, false, std::nullopt, true},
    {TOpcao::Estado, "--state", "", 0, "", F::Calculadora},
    {TOpcao::Visor, "--display", "", 0, "", F::Calculadora},
    {TOpcao::ListaTeclas, "--teclas", "", 0, "", F::Geral},
    {TOpcao::Ajuda, "--help", "-h", 0, "", F::Geral},
    {TOpcao::Versao, "--version", "", 0, "", F::Geral},
    {TOpcao::Tocar, "--tocar", "", 1, Traduzivel("o TEXTO"), F::Tocar, true},
    {TOpcao::Wav, "--wav", "", 1, Traduzivel("o nome do ARQUIVO"), F::Tocar, false, TOpcao::Tocar},
    {TOpcao::Volume, "--volume", "", 1, Traduzivel("o volume"), F::Tocar, false, TOpcao::Tocar},
    {TOpcao::Classe, "--classe", "", 1, Traduzivel("o CONJUNTO"), F::Classes, true},
    {TOpcao::Comparar, "--comparar", "", 2, Traduzivel("os dois CONJUNTOS"), F::Classes, true},
    {TOpcao::Catalogo, "--catalogo", "", 0, "", F::Classes, true},
    {TOpcao::Passos, "--passos", "", 1, Traduzivel("o CONJUNTO"), F::Classes, true},
    {TOpcao::Serie, "--serie", "", 1, Traduzivel("a SERIE"), F::Classes, true},
    {TOpcao::Relacionar, "--relacionar", "", 2, Traduzivel("os dois CONJUNTOS"), F::Classes, true},
    {TOpcao::Tamanho, "--tamanho", "", 1, Traduzivel("o número de notas"), F::Classes, false, TOpcao::Catalogo},
    {TOpcao::Json, "--json", "", 0, "", F::Classes, false, std::nullopt, false, {F::Partitura, F::Pratica}},
    {TOpcao::Analisar, "--analisar", "", 1, Traduzivel("o ARQUIVO"), F::Partitura, true},
    {TOpcao::Por, "--por", "", 1, Traduzivel("a segmentação (acorde, compasso ou janela:N)"), F::Partitura, false, TOpcao::Analisar,
     false, {}, TOpcao::CompararCorpora},
    {TOpcao::Csv, "--csv", "", 0, "", F::Partitura, false, TOpcao::Analisar, false, {}, TOpcao::CompararCorpora},
    {TOpcao::Idioma, "--idioma", "", 1, Traduzivel("o idioma (pt, en ou es)"), F::Qualquer},
    {TOpcao::Exercicios, "--exercicios", "", 0, "", F::Pratica, true},
    {TOpcao::Corrigir, "--corrigir", "", 3, Traduzivel("o TIPO, a QUESTAO e a RESPOSTA"), F::Pratica, true},
    {TOpcao::Praticar, "--praticar", "", 0, "", F::Pratica, true},
    {TOpcao::TipoDeExercicio, "--tipo", "", 1, Traduzivel("o TIPO de exercício"), F::Pratica},
    {TOpcao::Nivel, "--nivel", "", 1, Traduzivel("o nível (1 a 6)"), F::Pratica},
    {TOpcao::Quantos, "--quantos", "", 1, Traduzivel("o número de questões"), F::Pratica, false, TOpcao::Exercicios},
    {TOpcao::Semente, "--semente", "", 1, Traduzivel("a semente"), F::Pratica},
    {TOpcao::Resumo, "--resumo", "", 0, "", F::Partitura, false, TOpcao::Analisar},
    {TOpcao::CompararCorpora, "--comparar-corpora", "", 2, Traduzivel("as duas pastas ou listas de arquivos"), F::Partitura, true},
    {TOpcao::Tarefas, "--tarefas", "", 1, Traduzivel("o número de tarefas"), F::Partitura},
    {TOpcao::Compassos, "--compassos", "", 1, Traduzivel("os COMPASSOS (A-B)"), F::Partitura, false, TOpcao::Analisar},
    {TOpcao::Partes, "--partes", "", 1, Traduzivel("as PARTES (números ou nomes, separados por vírgulas)"), F::Partitura, false, TOpcao::Analisar},
    {TOpcao::Tolerancia, "--tolerancia", "", 1, Traduzivel("a tolerância (em semínimas)"), F::Partitura, false, TOpcao::Analisar,
     false, {}, TOpcao::CompararCorpora},
};

// Exact match on the name or the short name only; "--wav=x.wav" is not found here.
const TDefinicaoOpcao* ProcurarOpcao(std::string_view a) {
    for (const auto& o : kOpcoes)
        if (a == o.Nome || (!o.Curto.empty() && a == o.Curto)) return &o;
    return nullptr;
}

// "--wav=x.wav": the option and its value in one word.
const TDefinicaoOpcao* OpcaoComIgual(std::string_view a, std::string& valor) {
    // Only long options that take exactly one value have the `=` form: "--json=1" or
    // "--comparar=a" give nullptr and end as an unknown option. "--wav=" gives an empty value.
    const auto igual = a.find('=');
    if (!a.starts_with("--") || igual == std::string_view::npos) return nullptr;
    const TDefinicaoOpcao* o = ProcurarOpcao(a.substr(0, igual));
    if (o == nullptr || o->Valores != 1) return nullptr;
    valor = std::string(a.substr(igual + 1));
    return o;
}

// A word that is itself an option is not taken as the value of the one
// before it: "--tocar --wav x.wav" lacks the text, it does not play "--wav".
bool EOpcao(std::string_view a) {
    std::string v;
    return ProcurarOpcao(a) != nullptr || OpcaoComIgual(a, v) != nullptr;
}

// Messages quote the option as the user wrote it.
std::string Nome(const TArgumentosCli::TDada& d) { return CitarValor(d.ComoEscrita); }

// True when `f` is the option's own family or one listed in TambemCom.
bool DaFamilia(const TDefinicaoOpcao& o, TFamilia f) { return o.Familia == f || o.TambemCom.Tem(f); }

}  // namespace

std::span<const TDefinicaoOpcao> TabelaDeOpcoes() { return kOpcoes; }

const TDefinicaoOpcao& DefinicaoDe(TOpcao id) {
    // Dereferences the row found, hence the precondition that `id` has one.
    return *std::find_if(std::begin(kOpcoes), std::end(kOpcoes), [id](const auto& o) { return o.Id == id; });
}

const TArgumentosCli::TDada* TArgumentosCli::Procurar(TOpcao id) const {
    // The first match; for a repeated -e this is its first text only.
    for (const auto& d : Dadas)
        if (d.Opcao->Id == id) return &d;
    return nullptr;
}

// Only the first value; nullopt also for an option that takes none.
std::optional<std::string> TArgumentosCli::Valor(TOpcao id) const {
    const TDada* d = Procurar(id);
    if (d == nullptr || d->Valores.empty()) return std::nullopt;
    return d->Valores.front();
}

// Geral and Qualquer options are skipped, and the first option of a single family decides. A
// shared option decides only when nothing else does: "--json --analisar f" is Partitura, "--json"
// alone is Classes.
TFamilia TArgumentosCli::Familia() const {
    // An option of two families (--json) goes with the others.
    const TDada* compartilhada = nullptr;
    for (const auto& d : Dadas) {
        if (d.Opcao->Familia == TFamilia::Geral || d.Opcao->Familia == TFamilia::Qualquer) continue;
        if (!d.Opcao->TambemCom) return d.Opcao->Familia;
        if (compartilhada == nullptr) compartilhada = &d;
    }
    return compartilhada ? compartilhada->Opcao->Familia : TFamilia::Calculadora;
}

// Commands in table order, joined with commas and Traduzir(" ou ") before the last: for Classes,
// "--classe, --comparar, --catalogo, --passos, --serie ou --relacionar". One command gives just
// its name.
std::string ListarComandos(TFamilia familia) {
    std::vector<std::string_view> nomes;
    for (const auto& o : kOpcoes)
        if (o.Comando && o.Familia == familia) nomes.push_back(o.Nome);
    std::string r;
    for (std::size_t i = 0; i < nomes.size(); ++i)
        r += (i == 0 ? "" : i + 1 == nomes.size() ? std::string(Traduzir(" ou ")) : ", ") + std::string(nomes[i]);
    return r;
}

std::optional<std::string> LerArgumentos(const std::vector<std::string>& argumentos, TArgumentosCli& lidos) {
    // Reset, so that nothing of an earlier reading survives.
    lidos = {};
    bool soArquivos = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        // Loose words: anything empty, not starting with '-', the lone "-", and every word after
        // "--".
        if (soArquivos || a.empty() || a[0] != '-' || a == "-") {
            lidos.Arquivos.push_back(a);
            continue;
        }
        if (a == "--") {
            soArquivos = true;
            continue;
        }
        TArgumentosCli::TDada dada;
        std::string valor;
        if (const TDefinicaoOpcao* o = ProcurarOpcao(a)) {
            dada.Opcao = o;
            dada.ComoEscrita = a;
            // Values are taken one at a time; the end of the line or a word that is an option
            // means the value at position `k` is missing.
            for (int k = 0; k < o->Valores; ++k) {
                if (i + 1 >= argumentos.size() || EOpcao(argumentos[i + 1])) {
                    // Of two sets, say which is missing, in a sentence that
                    // agrees with it ("faltam os dois", "falta o segundo").
                    if (o->Id == TOpcao::CompararCorpora)
                        return Formatar(k == 0 ? Traduzir("faltam as duas pastas ou listas de arquivos depois de {1}")
                                               : Traduzir("falta a segunda pasta ou lista de arquivos depois de {1}"),
                                        {a});
                    if (o->Valores == 2 && k == 0) return Formatar(Traduzir("faltam os dois CONJUNTOS depois de {1}"), {a});
                    if (o->Valores == 2) return Formatar(Traduzir("falta o segundo CONJUNTO depois de {1}"), {a});
                    return Formatar(Traduzir("falta {1} depois de {2}"), {Traduzir(o->Valor), a});
                }
                // `i` moves past each value, so values are never read again as options or files.
                dada.Valores.push_back(argumentos[++i]);
            }
        } else if (const TDefinicaoOpcao* igual = OpcaoComIgual(a, valor)) {
            dada.Opcao = igual;
            dada.ComoEscrita = std::string(igual->Nome);
            dada.Valores.push_back(std::move(valor));
        } else if (a.starts_with("-e")) {
            dada.Opcao = &DefinicaoDe(TOpcao::Teclas);
            dada.ComoEscrita = "-e";
            dada.Valores.push_back(a.substr(2));
        } else {
            return Formatar(Traduzir("opção desconhecida {1}"), {CitarValor(a)});
        }
        const TDefinicaoOpcao& o = *dada.Opcao;
        // A Geral option ends the reading at once: later words are not read and no check below
        // runs, so "--help --bogus" shows the help while "--bogus --help" is an unknown option.
        if (o.Familia == TFamilia::Geral) {
            lidos.Acao = o.Id;
            return std::nullopt;
        }
        // Every option but -e may be given once; the message names the first occurrence as
        // written.
        if (!o.Repetivel)
            if (const auto* antes = lidos.Procurar(o.Id))
                return Formatar(Traduzir("a opção {1} foi dada duas vezes; cada opção vale uma vez (só -e pode repetir-se)"),
                                {Nome(*antes)});
        lidos.Dadas.push_back(std::move(dada));
    }

    // Options of two families, then two commands: the message names both as written.
    const TArgumentosCli::TDada* primeira = nullptr;
    // Every option is checked against the first one that is not Qualquer (Geral ones never reach
    // here); two agree when they share a family or either lists the other's family in TambemCom.
    for (const auto& d : lidos.Dadas) {
        if (d.Opcao->Familia == TFamilia::Qualquer) continue;
        if (primeira == nullptr) primeira = &d;
        if (d.Opcao->Familia != primeira->Opcao->Familia && !DaFamilia(*d.Opcao, primeira->Opcao->Familia) &&
            !DaFamilia(*primeira->Opcao, d.Opcao->Familia))
            return Formatar(Traduzir("{1} não se combina com {2}"), {Nome(d), Nome(*primeira)});
    }
    // --analisar takes any number of files and folders.
    if (!lidos.Arquivos.empty() && lidos.Familia() != TFamilia::Calculadora && !lidos.Tem(TOpcao::Analisar))
        return Formatar(Traduzir("o ARQUIVO {1} não se combina com {2} (um ARQUIVO só traz teclas)"),
                        {CitarValor(lidos.Arquivos.front()), Nome(*primeira)});
    // The second command met is refused, naming the first one kept.
    for (const auto& d : lidos.Dadas) {
        if (!d.Opcao->Comando) continue;
        if (lidos.Comando != nullptr)
            return Formatar(Traduzir("{1} não pode ser usado junto com {2}"), {Nome(d), Nome(*lidos.Comando)});
        lidos.Comando = &d;
    }
    // Each modifier of a family other than Calculadora needs a command: its Exige or OuExige when
    // it has Exige, otherwise any command. Example: "--wav x.wav" alone gives "--wav só se usa com
    // --tocar", and "--nivel 3" alone lists "--exercicios, --corrigir ou --praticar".
    for (const auto& d : lidos.Dadas) {
        const TDefinicaoOpcao& o = *d.Opcao;
        if (o.Comando || o.Familia == TFamilia::Calculadora || o.Familia == TFamilia::Qualquer) continue;
        if (o.Exige && (lidos.Comando == nullptr ||
                        (lidos.Comando->Opcao->Id != *o.Exige && lidos.Comando->Opcao->Id != o.OuExige)))
            return Formatar(Traduzir("{1} só se usa com {2}"), {o.Nome, DefinicaoDe(*o.Exige).Nome});
        if (lidos.Comando == nullptr) return Formatar(Traduzir("{1} só se usa com {2}"), {o.Nome, ListarComandos(o.Familia)});
    }
    if (lidos.Tem(TOpcao::Estado) && lidos.Tem(TOpcao::Visor))
        return std::string(Traduzir("--state e --display não podem ser usados juntos"));
    // Several loose words are only files and folders for --analisar.
    if (lidos.Arquivos.size() > 1 && !lidos.Tem(TOpcao::Analisar)) return std::string(Traduzir("só pode ser dado um ARQUIVO"));
    // The language must be a two-letter code that IdiomaDoCodigo knows.
    if (const auto idioma = lidos.Valor(TOpcao::Idioma); idioma && (idioma->size() != 2 || !IdiomaDoCodigo(*idioma)))
        return Formatar(Traduzir("--idioma pede pt, en ou es, não {1}"), {CitarValor(*idioma)});
    return std::nullopt;
}

// Every usage error: the prefixed message, a line pointing to --help, and status 2.
int ErroDeUso(std::ostream& erro, std::string_view mensagem) {
    erro << "quiral-cli: " << mensagem << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
    return 2;
}
