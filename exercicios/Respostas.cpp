// The answer readers.  Each says what it could not read in words a student
// understands, naming the part of the answer it stopped at.
#include "exercicios/Respostas.h"

#include <algorithm>
#include <cctype>

#include "classes/Normalizacao.h"
#include "core/Citacao.h"
#include "idiomas/Idiomas.h"

namespace {

// An answer is a line a student types: anything longer is not an answer.
constexpr std::size_t kMaximoDeBytes = 400;
// Checked only after the whole answer has been read, so a bad word anywhere is reported before the
// count.
constexpr std::size_t kMaximoDeNotas = 24;

// A failure: Valor stays empty, so the result tests false.
template <class T>
TLido<T> Falha(std::string erro) {
    TLido<T> l;
    l.Erro = std::move(erro);
    return l;
}

template <class T>
TLido<T> Lido(T valor) {
    TLido<T> l;
    l.Valor = std::move(valor);
    return l;
}

// Trims spaces only, since Preparar has already turned tabs and line ends into spaces; all spaces
// give an empty view, and "  ab " keeps "ab".
std::string_view Aparar(std::string_view t) {
    const auto i = t.find_first_not_of(' ');
    if (i == std::string_view::npos) return {};
    return t.substr(i, t.find_last_not_of(' ') - i + 1);
}

// The text normalised (dashes, spaces, full-width digits), with tabs and
// line ends as blanks, trimmed; nothing (and the error) when it is not text.
std::optional<std::string> Preparar(std::string_view texto, std::string& erro) {
    // The limit applies to the bytes as typed, before normalisation can change their number.
    if (texto.size() > kMaximoDeBytes) {
        erro = Formatar(Traduzir("resposta longa demais ({1} bytes; no máximo {2})"),
                        {std::to_string(texto.size()), std::to_string(kMaximoDeBytes)});
        return std::nullopt;
    }
    std::optional<std::string> normal = NormalizarTexto(texto);
    if (!normal) {
        erro = std::string(Traduzir("a resposta não é texto UTF-8 válido"));
        return std::nullopt;
    }
    // Done after normalising, so Aparar and Palavras need only look for the plain space.
    for (char& c : *normal)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    std::string r(Aparar(*normal));
    if (r.empty()) {
        erro = std::string(Traduzir("resposta vazia"));
        return std::nullopt;
    }
    return r;
}

// The cast to unsigned char keeps bytes above 0x7F, as in UTF-8 text, from reaching std::tolower
// as negative values.
char Minuscula(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool Digito(char c) { return c >= '0' && c <= '9'; }

bool Abre(char c) { return c == '[' || c == '(' || c == '{' || c == '<'; }
bool Fecha(char c) { return c == ']' || c == ')' || c == '}' || c == '>'; }

// One pair of brackets around the whole answer, of any kind: "(037)", "[0,3,7]".
std::string_view SemParenteses(std::string_view t) {
    // The two brackets need not match: "(037]" is stripped too. Only the outer pair goes: "[[0]]"
    // leaves "[0]", and "()" leaves nothing.
    if (t.size() >= 2 && Abre(t.front()) && Fecha(t.back())) return Aparar(t.substr(1, t.size() - 2));
    return t;
}

// The words of a list: blanks and commas separate them.
std::vector<std::string_view> Palavras(std::string_view t) {
    std::vector<std::string_view> palavras;
    std::size_t i = 0;
    while (i < t.size()) {
        const std::size_t fim = t.find_first_of(" ,", i);
        const std::string_view p = t.substr(i, fim == std::string_view::npos ? std::string_view::npos : fim - i);
        // Runs of separators give empty pieces, which are skipped: "0,,3" gives "0" and "3".
        if (!p.empty()) palavras.push_back(p);
        if (fim == std::string_view::npos) break;
        i = fim + 1;
    }
    return palavras;
}

// The letters that stand for 10 and 11: T and E (ten, eleven), A and B (hexadecimal).
int LetraDeNota(char c) {
    // The -1 is what callers take as "not a note".
    switch (Minuscula(c)) {
        case 't': case 'a': return 10;
        case 'e': case 'b': return 11;
        default: return -1;
    }
}

std::string NaoENota(std::string_view palavra) {
    return Formatar(Traduzir("{1} não é uma classe de notas (de 0 a 11; T ou A vale 10, E ou B vale 11)"),
                    {CitarValor(palavra, 20)});
}

}  // namespace

// The number of words picks the mode: one word is read character by character, several words one
// note each; so "10" alone is notes 1 and 0, while "10 0" is 10 and 0.
TLido<std::vector<int>> LerNotasDaResposta(std::string_view texto) {
    std::string erro;
    const auto preparado = Preparar(texto, erro);
    if (!preparado) return Falha<std::vector<int>>(erro);
    const std::string_view t = SemParenteses(*preparado);
    const std::vector<std::string_view> palavras = Palavras(t);
    // Reached when the brackets held nothing, as "()".
    if (palavras.empty()) return Falha<std::vector<int>>(std::string(Traduzir("resposta vazia")));
    std::vector<int> notas;
    if (palavras.size() == 1) {
        // Written together: one character a note.
        for (const char c : palavras.front()) {
            const int n = Digito(c) ? c - '0' : LetraDeNota(c);
            if (n < 0) return Falha<std::vector<int>>(NaoENota(std::string_view(&c, 1)));
            notas.push_back(n);
        }
    } else {
        for (const std::string_view p : palavras) {
            int n = -1;
            // A lone non-digit must be one of the letters; otherwise one or two digits up to 11,
            // so "07" is 7 while "12" or "t7" fail. std::stoi only ever sees digits here.
            if (p.size() == 1 && !Digito(p[0])) {
                n = LetraDeNota(p[0]);
            } else if (p.size() <= 2 && std::all_of(p.begin(), p.end(), Digito)) {
                n = std::stoi(std::string(p));
                if (n > 11) n = -1;
            }
            if (n < 0) return Falha<std::vector<int>>(NaoENota(p));
            notas.push_back(n);
        }
    }
    if (notas.size() > kMaximoDeNotas)
        return Falha<std::vector<int>>(Formatar(Traduzir("notas demais ({1}; no máximo {2})"),
                                                {std::to_string(notas.size()), std::to_string(kMaximoDeNotas)}));
    return Lido(std::move(notas));
}

// Written together, each digit is one count (0 to 9); written apart, each word has one or two
// digits. An empty list is not singled out: it fails the count of six with 0.
TLido<std::array<int, 6>> LerVetorDaResposta(std::string_view texto) {
    using V = std::array<int, 6>;
    std::string erro;
    const auto preparado = Preparar(texto, erro);
    if (!preparado) return Falha<V>(erro);
    const std::vector<std::string_view> palavras = Palavras(SemParenteses(*preparado));
    std::vector<int> contagens;
    if (palavras.size() == 1) {
        for (const char c : palavras.front()) {
            if (!Digito(c))
                return Falha<V>(Formatar(Traduzir("{1} não é uma contagem de intervalos"), {CitarValor(std::string_view(&c, 1))}));
            contagens.push_back(c - '0');
        }
    } else {
        for (const std::string_view p : palavras) {
            if (p.size() > 2 || !std::all_of(p.begin(), p.end(), Digito))
                return Falha<V>(Formatar(Traduzir("{1} não é uma contagem de intervalos"), {CitarValor(p, 20)}));
            contagens.push_back(std::stoi(std::string(p)));
        }
    }
    if (contagens.size() != 6)
        return Falha<V>(Formatar(Traduzir("um vetor intervalar tem seis contagens (classes de intervalo 1 a 6); esta resposta tem {1}"),
                                 {std::to_string(contagens.size())}));
    V v{};
    std::copy(contagens.begin(), contagens.end(), v.begin());
    return Lido(v);
}

// Spaces are removed and letters raised before reading, so "3-11 b" and "4 - z15" read as "3-11B"
// and "4-Z15".
TLido<TNomeLido> LerNomeDaResposta(std::string_view texto) {
    std::string erro;
    const auto preparado = Preparar(texto, erro);
    if (!preparado) return Falha<TNomeLido>(erro);
    std::string t;
    for (const char c : *preparado)
        if (c != ' ') t += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto naoLido = [&] {
        return Falha<TNomeLido>(Formatar(Traduzir("{1} não é o nome de uma classe (escreva como 4-Z15 ou 3-11B)"),
                                         {CitarValor(*preparado, 30)}));
    };
    TNomeLido nome;
    std::size_t i = 0;
    // Reads at most three digits into destino, which starts at 0, and is true when it read any;
    // "1234-5" reads 123 and then fails on the 4 where the dash should be.
    auto numero = [&](int& destino) {
        const std::size_t inicio = i;
        while (i < t.size() && Digito(t[i]) && i - inicio < 3) destino = destino * 10 + (t[i++] - '0');
        return i > inicio;
    };
    if (!numero(nome.Cardinalidade) || i >= t.size() || t[i] != '-') return naoLido();
    ++i;
    if (i < t.size() && t[i] == 'Z') nome.Z = true, ++i;
    if (!numero(nome.Numero)) return naoLido();
    if (i < t.size() && (t[i] == 'A' || t[i] == 'B')) nome.Tipo = std::string(1, t[i++]);
    if (i != t.size()) return naoLido();
    const auto catalogo = Catalogo();
    // The match uses cardinality and number only; Z and Tipo take no part. With no match Indice
    // stays -1.
    for (std::size_t k = 0; k < catalogo.size(); ++k)
        if (catalogo[k].Cardinalidade == nome.Cardinalidade && catalogo[k].Numero == nome.Numero) nome.Indice = static_cast<int>(k);
    return Lido(nome);
}

// A text without a key is never "none"; otherwise the key must equal one of the words whole, not
// merely begin with it.
bool ENenhum(std::string_view texto) {
    const std::optional<std::string> chave = ChaveDeNome(texto);
    if (!chave) return false;
    static constexpr std::string_view kPalavras[] = {"nenhuma", "nenhum", "nao", "nada", "none", "no", "nothing",
                                                     "ninguna", "ninguno", "-", "--", "\u2205", "{}", "()", "[]"};
    return std::find(std::begin(kPalavras), std::end(kPalavras), *chave) != std::end(kPalavras);
}

// N is written in decimal: T10I, never TTI.
std::string EscreverOperacao(TOperacaoTn o) { return "T" + std::to_string(o.N) + (o.Inversao ? "I" : ""); }

TMascara AplicarOperacao(TOperacaoTn o, TMascara m) {
    return o.Inversao ? InverterMascara(m, o.N) : TransporMascara(m, o.N);
}

namespace {

// The number of a label or an operation at `i`: one or two digits (up to
// 11), or T, E, A or B.  -1 when there is none.
int LerIndice(std::string_view t, std::size_t& i) {
    // A second digit is taken only while the pair stays at most 11: "11" is 11, "12" is 1 with the
    // 2 left for the caller. On -1, i does not move.
    if (i >= t.size()) return -1;
    if (Digito(t[i])) {
        int n = t[i++] - '0';
        if (i < t.size() && Digito(t[i]) && n * 10 + (t[i] - '0') <= 11) n = n * 10 + (t[i++] - '0');
        return n;
    }
    const int letra = LetraDeNota(t[i]);
    if (letra >= 0) ++i;
    return letra;
}

}  // namespace

TLido<std::vector<TOperacaoTn>> LerOperacoesDaResposta(std::string_view texto) {
    using V = std::vector<TOperacaoTn>;
    std::string erro;
    const auto preparado = Preparar(texto, erro);
    if (!preparado) return Falha<V>(erro);
    // A word of ENenhum is a valid, empty list, unlike an answer holding no operation at all,
    // which fails below.
    if (ENenhum(*preparado)) return Lido(V{});
    // The words that join a list are dropped; the parts of one operation
    // written apart are joined again: "T 7 I" is "t7i", "I 7" is "i7", and
    // "T7 I" too, while "T7, I" is T7 and T0I.
    std::vector<std::string> palavras;
    std::size_t inicio = 0;
    const std::string& todo = *preparado;
    // The test is <=, so the piece after the last separator is read too; the final piece sets
    // virgula to size and inicio then passes it. Each piece starts with juntar and comNumero
    // false, which is why "T7, I" does not become T7I.
    while (inicio <= todo.size()) {
        std::size_t virgula = todo.find_first_of(",;/", inicio);
        if (virgula == std::string::npos) virgula = todo.size();
        bool juntar = false;  // the last word waits for its number
        bool comNumero = false;  // the last word ends in its number: an "I" alone is its I
        for (std::string_view p : Palavras(std::string_view(todo).substr(inicio, virgula - inicio))) {
            std::string m;
            for (const char c : p) m += Minuscula(c);
            // E and B count as numbers: a waiting "t" turns "e" into eleven ("T e" is T11), and
            // only otherwise is "e" dropped as a conjunction.
            const bool numero = std::all_of(m.begin(), m.end(), Digito) || (m.size() == 1 && LetraDeNota(m[0]) >= 0);
            if (!(juntar && numero) &&
                (m == "e" || m == "and" || m == "y" || m == "ou" || m == "or" || m == "o" || m == "&" || m == "+")) {
                juntar = comNumero = false;
                continue;
            }
            if ((juntar && numero) || (m == "i" && comNumero)) {
                palavras.back() += m;
                juntar = false;
                // After a join the word ends in its number, so a following "i" joins too: "t",
                // "7", "i" gives "t7i".
                comNumero = numero;
            } else {
                palavras.push_back(m);
                juntar = m == "t" || m == "i";
                // A new word ends in its number when it is longer than one character and has no
                // final i: "t7" does, "t7i" and "t" do not.
                comNumero = m.size() > 1 && !m.ends_with('i');
            }
        }
        inicio = virgula + 1;
    }
    std::string t;
    // Every operation ends in a comma, so the loop below can close each one on it.
    for (const auto& p : palavras) t += p + ",";
    const auto naoLido = [&] {
        return Falha<V>(Formatar(Traduzir("{1} não é uma lista de operações (escreva como T7, T7I ou I7, ou \"nenhuma\")"),
                                 {CitarValor(*preparado, 30)}));
    };
    V operacoes;
    std::size_t i = 0;
    while (i < t.size()) {
        TOperacaoTn o;
        if (t[i] == 't') {
            ++i;
            o.N = LerIndice(t, i);
            // This also covers "ti": LetraDeNota gives -1 for i.
            if (o.N < 0) return naoLido();
            if (i < t.size() && t[i] == 'i') o.Inversao = true, ++i;
        } else if (t[i] == 'i') {
            // "I7" is T7I; a bare "I" is T0I.
            ++i;
            o.Inversao = true;
            // A number is read unless the next character starts another operation or is the comma:
            // "i," is T0I, "i7" is T7I.
            o.N = i < t.size() && t[i] != 't' && t[i] != 'i' && t[i] != ',' ? LerIndice(t, i) : 0;
            if (o.N < 0) return naoLido();
        } else {
            return naoLido();
        }
        operacoes.push_back(o);
        // Counted before duplicates are removed.
        if (operacoes.size() > 48) return naoLido();
        if (i < t.size() && t[i] == ',') ++i;
    }
    // An answer of conjunctions only, as "e ou", leaves no operation and is refused.
    if (operacoes.empty()) return naoLido();
    // Sorted with operator< (Tn before TnI, each by n), so unique drops repeats: "T7, t7" gives
    // one T7.
    std::sort(operacoes.begin(), operacoes.end());
    operacoes.erase(std::unique(operacoes.begin(), operacoes.end()), operacoes.end());
    return Lido(std::move(operacoes));
}

TLido<TForma> LerRotuloDaResposta(std::string_view texto) {
    std::string erro;
    const auto preparado = Preparar(texto, erro);
    if (!preparado) return Falha<TForma>(erro);
    std::string t;
    for (const char c : *preparado)
        if (c != ' ') t += Minuscula(c);
    TForma f;
    std::size_t i = 0;
    // RI and IR are tested before the single letters, or "ri7" would start as R and fail on the i.
    if (t.starts_with("ri") || t.starts_with("ir")) {
        f.Tipo = TTipoDeForma::RI;
        i = 2;
    } else if (!t.empty() && (t[0] == 'p' || t[0] == 'o')) {
        f.Tipo = TTipoDeForma::P;
        i = 1;
    } else if (!t.empty() && t[0] == 'r') {
        f.Tipo = TTipoDeForma::R;
        i = 1;
    } else if (!t.empty() && t[0] == 'i') {
        f.Tipo = TTipoDeForma::I;
        i = 1;
    }
    if (i > 0) f.N = LerIndice(t, i);
    // Fails with no known letter, no number, or characters after the number: "p12" reads P1 and
    // stops before the 2.
    if (i == 0 || f.N < 0 || i != t.size())
        return Falha<TForma>(Formatar(Traduzir("{1} não é o rótulo de uma forma (escreva como P5, I0, R11 ou RI7)"),
                                      {CitarValor(*preparado, 30)}));
    return Lido(f);
}

// Goes through LerNotasDaResposta, so every note format is accepted and its errors pass on
// unchanged; only the count of 12 is added.
TLido<TSerie> LerSerieDaResposta(std::string_view texto) {
    TLido<std::vector<int>> notas = LerNotasDaResposta(texto);
    if (!notas) return Falha<TSerie>(notas.Erro);
    const std::vector<int>& v = *notas.Valor;
    if (v.size() != 12)
        return Falha<TSerie>(Formatar(Traduzir("uma série tem 12 notas; esta resposta tem {1}"), {std::to_string(v.size())}));
    // A repeated note is a wrong row, not an unreadable one: the caller says
    // which notes are missing.
    TSerie s{};
    std::copy(v.begin(), v.end(), s.begin());
    return Lido(s);
}
