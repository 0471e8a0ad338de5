// The common names of set classes: one table, read by the card, by the reader
// of names and by the tests.  A name with a type (A or B) belongs only to the
// sets of that type; one without belongs to the whole class.  The example is
// a set the name stands for, so that the name can be typed in place of notes.
#include <algorithm>
#include <array>

#include "classes/Classes.h"
#include "classes/Normalizacao.h"
#include "idiomas/Idiomas.h"

namespace {

// The notes are shown in the reader's language (Traduzir); the works they
// cite are those where the terms of all three languages are taught.
constexpr std::string_view kHarmonia = Traduzivel("harmonia tonal (p. ex. Kostka e Payne, Tonal Harmony)");
constexpr std::string_view kJazz = Traduzivel("teoria do jazz (p. ex. Levine, The Jazz Theory Book, 1995)");
constexpr std::string_view kPosTonal = Traduzivel("teoria pós-tonal (p. ex. Straus, Introduction to Post-Tonal Theory)");
constexpr std::string_view kMessiaen = Traduzivel("Messiaen, Technique de mon langage musical (1944)");

constexpr TNomeComum kNomes[] = {
    {"tríade menor", "minor triad", "tríada menor", "3-11", "A", "0 3 7", kHarmonia},
    {"tríade maior", "major triad", "tríada mayor", "3-11", "B", "0 4 7", kHarmonia},
    {"tríade diminuta", "diminished triad", "tríada disminuida", "3-10", "", "0 3 6", kHarmonia},
    {"tríade aumentada", "augmented triad", "tríada aumentada", "3-12", "", "0 4 8", kHarmonia},
    {"sexta italiana", "Italian sixth", "sexta italiana", "3-8", "A", "8 0 6", kHarmonia},
    {"acorde quartal", "quartal chord", "acorde cuartal", "3-9", "", "0 5 10", Traduzivel("Persichetti, Twentieth-Century Harmony (1961)")},
    {"acorde de sétima menor", "minor seventh chord", "acorde de séptima menor", "4-26", "", "0 3 7 10", kHarmonia},
    {"acorde de sexta acrescentada", "added sixth chord", "acorde de sexta añadida", "4-26", "", "0 4 7 9", Traduzivel("Rameau, Traité de l'harmonie (1722)")},
    {"acorde de sétima maior", "major seventh chord", "acorde de séptima mayor", "4-20", "", "0 4 7 11", kHarmonia},
    {"acorde de sétima da dominante", "dominant seventh chord", "acorde de séptima de dominante", "4-27", "B", "7 11 2 5", kHarmonia},
    {"sexta alemã", "German sixth", "sexta alemana", "4-27", "B", "8 0 3 6", kHarmonia},
    {"acorde de sétima meio-diminuta", "half-diminished seventh chord", "acorde de séptima semidisminuida", "4-27", "A", "11 2 5 9", kHarmonia},
    {"acorde de Tristão", "Tristan chord", "acorde de Tristán", "4-27", "A", "5 11 3 8", Traduzivel("Wagner, Tristan und Isolde (1859), compasso 2 do prelúdio")},
    {"acorde de sétima diminuta", "diminished seventh chord", "acorde de séptima disminuida", "4-28", "", "11 2 5 8", kHarmonia},
    {"sexta francesa", "French sixth", "sexta francesa", "4-25", "", "8 0 2 6", kHarmonia},
    {"acorde menor com sétima maior", "minor-major seventh chord", "acorde menor con séptima mayor", "4-19", "A", "0 3 7 11", kJazz},
    {"acorde aumentado com sétima maior", "augmented major seventh chord", "acorde aumentado con séptima mayor", "4-19", "B", "0 4 8 11", kJazz},
    {"tetracorde de todos os intervalos", "all-interval tetrachord", "tetracordo de todos los intervalos", "4-Z15", "", "0 1 4 6", kPosTonal},
    {"tetracorde de todos os intervalos", "all-interval tetrachord", "tetracordo de todos los intervalos", "4-Z29", "", "0 1 3 7", kPosTonal},
    {"acorde de nona da dominante", "dominant ninth chord", "acorde de novena de dominante", "5-34", "", "7 11 2 5 9", kHarmonia},
    {"escala pentatônica", "pentatonic scale", "escala pentatónica", "5-35", "", "0 2 4 7 9", kPosTonal},
    {"escala de tons inteiros", "whole-tone scale", "escala de tonos enteros", "6-35", "", "0 2 4 6 8 10", kPosTonal},
    {"escala hexatônica", "hexatonic scale", "escala hexatónica", "6-20", "", "0 1 4 5 8 9",
     Traduzivel("Cohn, \"Maximally Smooth Cycles, Hexatonic Systems…\", Music Analysis (1996)")},
    {"acorde místico", "mystic chord", "acorde místico", "6-34", "A", "0 6 10 4 9 2", Traduzivel("Scriabin, Prometeu, op. 60 (1910)")},
    {"acorde de Petrushka", "Petrushka chord", "acorde de Petrushka", "6-30", "B", "0 4 7 1 6 10", Traduzivel("Stravinsky, Petrushka (1911)")},
    {"modo 5 de transposição limitada", "mode 5 of limited transposition", "modo 5 de transposición limitada", "6-7", "", "0 1 5 6 7 11", kMessiaen},
    {"escala diatônica", "diatonic scale", "escala diatónica", "7-35", "", "0 2 4 5 7 9 11", kPosTonal},
    {"escala maior", "major scale", "escala mayor", "7-35", "", "0 2 4 5 7 9 11", kHarmonia},
    {"escala menor natural", "natural minor scale", "escala menor natural", "7-35", "", "9 11 0 2 4 5 7", kHarmonia},
    {"escala menor melódica", "melodic minor scale", "escala menor melódica", "7-34", "", "0 2 3 5 7 9 11", kHarmonia},
    {"escala menor harmônica", "harmonic minor scale", "escala menor armónica", "7-32", "A", "0 2 3 5 7 8 11", kHarmonia},
    {"escala maior harmônica", "harmonic major scale", "escala mayor armónica", "7-32", "B", "0 2 4 5 7 8 11",
     Traduzivel("Rimsky-Korsakov, Tratado prático de harmonia (1886)")},
    {"escala octatônica", "octatonic scale", "escala octatónica", "8-28", "", "0 1 3 4 6 7 9 10",
     Traduzivel("Berger, \"Problems of Pitch Organization in Stravinsky\" (1963)")},
    {"escala diminuta", "diminished scale", "escala disminuida", "8-28", "", "0 2 3 5 6 8 9 11", kJazz},
    {"modo 4 de transposição limitada", "mode 4 of limited transposition", "modo 4 de transposición limitada", "8-9", "", "0 1 2 5 6 7 8 11", kMessiaen},
    {"modo 6 de transposição limitada", "mode 6 of limited transposition", "modo 6 de transposición limitada", "8-25", "", "0 2 4 5 6 8 10 11", kMessiaen},
    {"modo 3 de transposição limitada", "mode 3 of limited transposition", "modo 3 de transposición limitada", "9-12", "", "0 2 3 4 6 7 8 10 11", kMessiaen},
    {"modo 7 de transposição limitada", "mode 7 of limited transposition", "modo 7 de transposición limitada", "10-6", "", "0 1 2 3 5 6 7 8 9 11", kMessiaen},
    {"agregado cromático", "chromatic aggregate", "agregado cromático", "12-1", "", "0 1 2 3 4 5 6 7 8 9 10 11", kPosTonal},
    {"escala cromática", "chromatic scale", "escala cromática", "12-1", "", "0 1 2 3 4 5 6 7 8 9 10 11", kHarmonia},
};

// Other names in everyday use, each for one entry of the table (named by its
// Portuguese name): they are read, never shown.
struct TVariante {
    std::string_view Nome;
    std::string_view De;
};
constexpr TVariante kVariantes[] = {
    {"Prometheus chord", "acorde místico"},
    {"acorde de Prometeo", "acorde místico"},
    {"acorde de Prometeu", "acorde místico"},
    {"acorde de séptima dominante", "acorde de sétima da dominante"},
    {"acorde semidisminuido", "acorde de sétima meio-diminuta"},
    {"German augmented sixth", "sexta alemã"},
    {"sexta aumentada alemana", "sexta alemã"},
    {"sexta aumentada alemã", "sexta alemã"},
    {"French augmented sixth", "sexta francesa"},
    {"sexta aumentada francesa", "sexta francesa"},
    {"Italian augmented sixth", "sexta italiana"},
    {"sexta aumentada italiana", "sexta italiana"},
    {"aggregate", "agregado cromático"},
    {"total cromático", "agregado cromático"},
    {"escala hexátona", "escala hexatônica"},
    {"tetracordio de todos los intervalos", "tetracorde de todos os intervalos"},
};

// A name as it is compared: ChaveDeNome's key (no accents, case or extra
// blanks) with hyphens read as blanks, "whole-tone" as "whole tone".
std::string Chave(std::string_view nome) {
    std::string k = ChaveDeNome(nome).value_or(std::string());
    std::replace(k.begin(), k.end(), '-', ' ');
    return ChaveDeNome(k).value_or(std::string());
}

// The key without the words a speaker leaves out ("chord", "scale",
// "acorde de", "escala de"): "dominant seventh", "de tonos enteros" is
// "tonos enteros".
std::string Curta(const std::string& chave) {
    std::string r;
    std::size_t i = 0;
    while (i < chave.size()) {
        std::size_t fim = chave.find(' ', i);
        if (fim == std::string::npos) fim = chave.size();
        const std::string_view palavra(chave.data() + i, fim - i);
        const bool omitida = palavra == "chord" || palavra == "scale" || palavra == "acorde" || palavra == "escala";
        i = fim + 1;
        if (omitida) {
            // "acorde de Tristão", "escala de tons inteiros": the "de" goes too.
            if (i < chave.size() && chave.compare(i, 3, "de ") == 0) i += 3;
            continue;
        }
        if (!r.empty()) r += ' ';
        r += palavra;
    }
    return r;
}

// The keys of each name of the table in the three languages, made once:
// how typed names are matched.
const std::vector<std::array<std::string, 3>>& ChavesDosNomes() {
    static const std::vector<std::array<std::string, 3>> chaves = [] {
        std::vector<std::array<std::string, 3>> r;
        for (const auto& n : kNomes) {
            std::array<std::string, 3> k;
            for (const TIdioma i : kIdiomas) k[static_cast<std::size_t>(i)] = Chave(NomeNoIdioma(n, i));
            r.push_back(std::move(k));
        }
        return r;
    }();
    return chaves;
}

}  // namespace

std::span<const TNomeComum> NomesComuns() { return kNomes; }

std::string_view NomeNoIdioma(const TNomeComum& nome, TIdioma idioma) {
    switch (idioma) {
        case TIdioma::Ingles: return nome.Ingles;
        case TIdioma::Espanhol: return nome.Espanhol;
        case TIdioma::Portugues: break;
    }
    return nome.Nome;
}

std::vector<std::string> NomesComunsDe(TMascara m) {
    const std::string& classe = ClasseDe(m).Nome;
    const std::string tipo = TipoDe(m);
    std::vector<std::string> nomes;
    for (const auto& n : kNomes) {
        if (n.Classe != classe || (!n.Tipo.empty() && n.Tipo != tipo)) continue;
        // A name listed for two classes (the all-interval tetrachords) is shown once.
        const std::string_view nome = NomeNoIdioma(n, IdiomaAtual());
        if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end()) nomes.emplace_back(nome);
    }
    return nomes;
}

std::vector<std::string> NomesComunsDaClasse(int indice) {
    const std::string& classe = Catalogo()[static_cast<std::size_t>(indice)].Nome;
    std::vector<std::string> nomes;
    for (const auto& n : kNomes)
        if (n.Classe == classe)
            nomes.push_back(std::string(NomeNoIdioma(n, IdiomaAtual())) + (n.Tipo.empty() ? "" : " (" + std::string(n.Tipo) + ")"));
    return nomes;
}

const TNomeComum* ProcurarNomeComum(std::string_view nome) {
    const std::string procurado = Chave(nome);
    if (procurado.empty()) return nullptr;
    // A name is read in any of the program's languages, whichever it runs in.
    const auto& chaves = ChavesDosNomes();
    for (std::size_t i = 0; i < chaves.size(); ++i)
        for (const std::string& chave : chaves[i])
            if (chave == procurado) return &kNomes[i];
    auto daTabela = [](std::string_view portugues) -> const TNomeComum* {
        for (const auto& n : kNomes)
            if (n.Nome == portugues) return &n;
        return nullptr;
    };
    for (const TVariante& v : kVariantes)
        if (Chave(v.Nome) == procurado) return daTabela(v.De);
    // Without "chord", "scale", "acorde", "escala" ("dominant seventh",
    // "octatonic"): only when that leaves one name.
    const std::string curta = Curta(procurado);
    if (curta.empty()) return nullptr;
    const TNomeComum* achado = nullptr;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        for (const std::string& chave : chaves[i])
            if (Curta(chave) == curta) {
                if (achado && achado->Nome != kNomes[i].Nome) return nullptr;
                if (!achado) achado = &kNomes[i];
            }
    for (const TVariante& v : kVariantes)
        if (Curta(Chave(v.Nome)) == curta) {
            const TNomeComum* n = daTabela(v.De);
            if (achado && n && achado->Nome != n->Nome) return nullptr;
            if (!achado) achado = n;
        }
    return achado;
}
