// The common names of set classes: one table, read by the card, by the reader
// of names and by the tests.  A name with a type (A or B) belongs only to the
// sets of that type; one without belongs to the whole class.  The example is
// a set the name stands for, so that the name can be typed in place of notes.
#include <algorithm>

#include "classes/Classes.h"
#include "classes/Normalizacao.h"

namespace {

constexpr std::string_view kHarmonia = "harmonia tonal (p. ex. Kostka e Payne, Tonal Harmony)";
constexpr std::string_view kJazz = "teoria do jazz (p. ex. Levine, The Jazz Theory Book, 1995)";
constexpr std::string_view kPosTonal = "teoria pós-tonal (p. ex. Straus, Introduction to Post-Tonal Theory)";
constexpr std::string_view kMessiaen = "Messiaen, Technique de mon langage musical (1944)";

constexpr TNomeComum kNomes[] = {
    {"tríade menor", "3-11", "A", "0 3 7", kHarmonia},
    {"tríade maior", "3-11", "B", "0 4 7", kHarmonia},
    {"tríade diminuta", "3-10", "", "0 3 6", kHarmonia},
    {"tríade aumentada", "3-12", "", "0 4 8", kHarmonia},
    {"sexta italiana", "3-8", "A", "8 0 6", kHarmonia},
    {"acorde quartal", "3-9", "", "0 5 10", "Persichetti, Twentieth-Century Harmony (1961)"},
    {"acorde de sétima menor", "4-26", "", "0 3 7 10", kHarmonia},
    {"acorde de sexta acrescentada", "4-26", "", "0 4 7 9", "Rameau, Traité de l'harmonie (1722)"},
    {"acorde de sétima maior", "4-20", "", "0 4 7 11", kHarmonia},
    {"acorde de sétima da dominante", "4-27", "B", "7 11 2 5", kHarmonia},
    {"sexta alemã", "4-27", "B", "8 0 3 6", kHarmonia},
    {"acorde de sétima meio-diminuta", "4-27", "A", "11 2 5 9", kHarmonia},
    {"acorde de Tristão", "4-27", "A", "5 11 3 8", "Wagner, Tristan und Isolde (1859), compasso 2 do prelúdio"},
    {"acorde de sétima diminuta", "4-28", "", "11 2 5 8", kHarmonia},
    {"sexta francesa", "4-25", "", "8 0 2 6", kHarmonia},
    {"acorde menor com sétima maior", "4-19", "A", "0 3 7 11", kJazz},
    {"acorde aumentado com sétima maior", "4-19", "B", "0 4 8 11", kJazz},
    {"tetracorde de todos os intervalos", "4-Z15", "", "0 1 4 6", kPosTonal},
    {"tetracorde de todos os intervalos", "4-Z29", "", "0 1 3 7", kPosTonal},
    {"acorde de nona da dominante", "5-34", "", "7 11 2 5 9", kHarmonia},
    {"escala pentatônica", "5-35", "", "0 2 4 7 9", kPosTonal},
    {"escala de tons inteiros", "6-35", "", "0 2 4 6 8 10", kPosTonal},
    {"escala hexatônica", "6-20", "", "0 1 4 5 8 9",
     "Cohn, \"Maximally Smooth Cycles, Hexatonic Systems…\", Music Analysis (1996)"},
    {"acorde místico", "6-34", "A", "0 6 10 4 9 2", "Scriabin, Prometeu, op. 60 (1910)"},
    {"acorde de Petrushka", "6-30", "B", "0 4 7 1 6 10", "Stravinsky, Petrushka (1911)"},
    {"modo 5 de transposição limitada", "6-7", "", "0 1 5 6 7 11", kMessiaen},
    {"escala diatônica", "7-35", "", "0 2 4 5 7 9 11", kPosTonal},
    {"escala maior", "7-35", "", "0 2 4 5 7 9 11", kHarmonia},
    {"escala menor natural", "7-35", "", "9 11 0 2 4 5 7", kHarmonia},
    {"escala menor melódica", "7-34", "", "0 2 3 5 7 9 11", kHarmonia},
    {"escala menor harmônica", "7-32", "A", "0 2 3 5 7 8 11", kHarmonia},
    {"escala maior harmônica", "7-32", "B", "0 2 4 5 7 8 11",
     "Rimsky-Korsakov, Tratado prático de harmonia (1886)"},
    {"escala octatônica", "8-28", "", "0 1 3 4 6 7 9 10",
     "Berger, \"Problems of Pitch Organization in Stravinsky\" (1963)"},
    {"escala diminuta", "8-28", "", "0 2 3 5 6 8 9 11", kJazz},
    {"modo 4 de transposição limitada", "8-9", "", "0 1 2 5 6 7 8 11", kMessiaen},
    {"modo 6 de transposição limitada", "8-25", "", "0 2 4 5 6 8 10 11", kMessiaen},
    {"modo 3 de transposição limitada", "9-12", "", "0 2 3 4 6 7 8 10 11", kMessiaen},
    {"modo 7 de transposição limitada", "10-6", "", "0 1 2 3 5 6 7 8 9 11", kMessiaen},
    {"agregado cromático", "12-1", "", "0 1 2 3 4 5 6 7 8 9 10 11", kPosTonal},
    {"escala cromática", "12-1", "", "0 1 2 3 4 5 6 7 8 9 10 11", kHarmonia},
};

// The key of each name of the table, made once: how typed names are matched.
const std::vector<std::string>& ChavesDosNomes() {
    static const std::vector<std::string> chaves = [] {
        std::vector<std::string> r;
        for (const auto& n : kNomes) r.push_back(ChaveDeNome(n.Nome).value_or(std::string()));
        return r;
    }();
    return chaves;
}

}  // namespace

std::span<const TNomeComum> NomesComuns() { return kNomes; }

std::vector<std::string> NomesComunsDe(TMascara m) {
    const std::string& classe = ClasseDe(m).Nome;
    const std::string tipo = TipoDe(m);
    std::vector<std::string> nomes;
    for (const auto& n : kNomes) {
        if (n.Classe != classe || (!n.Tipo.empty() && n.Tipo != tipo)) continue;
        // A name listed for two classes (the all-interval tetrachords) is shown once.
        if (std::find(nomes.begin(), nomes.end(), n.Nome) == nomes.end()) nomes.emplace_back(n.Nome);
    }
    return nomes;
}

std::vector<std::string> NomesComunsDaClasse(int indice) {
    const std::string& classe = Catalogo()[static_cast<std::size_t>(indice)].Nome;
    std::vector<std::string> nomes;
    for (const auto& n : kNomes)
        if (n.Classe == classe) nomes.push_back(std::string(n.Nome) + (n.Tipo.empty() ? "" : " (" + std::string(n.Tipo) + ")"));
    return nomes;
}

const TNomeComum* ProcurarNomeComum(std::string_view nome) {
    const std::optional<std::string> procurado = ChaveDeNome(nome);
    if (!procurado || procurado->empty()) return nullptr;
    const auto& chaves = ChavesDosNomes();
    for (std::size_t i = 0; i < chaves.size(); ++i)
        if (chaves[i] == *procurado) return &kNomes[i];
    return nullptr;
}
