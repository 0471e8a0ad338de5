// Writes operations/TabelaDeAvaliacao.inc: the normal form and class key of
// every set, and the key's place in byte order, computed by the core itself, as constant data.  The table used
// to be built by the first listing of every process (milliseconds at each
// start of quiral-cli); written once here, it costs nothing at run time.
// The test "operations.avaliacao_gerada" runs this program and compares its
// output with the file kept in the sources, so a change to the normal or
// prime form is caught until the file is written again:
//
//   quiral-gerar-avaliacao operations/TabelaDeAvaliacao.inc
#include <algorithm>
#include <iterator>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "core/ColecaoNotas.h"
#include "operations/Avaliacao.h"
#include "operations/Operacoes.h"

namespace {

struct TAvaliacoes {
    std::string Formas[4096];
    std::string Chaves[4096];
};

void Avaliar(TAvaliacoes& t) {
    for (unsigned m = 1; m < 4096; ++m) {
        const auto mascara = static_cast<TMascara>(m);
        TColecaoNumerica normal = ConjuntoDaMascara(mascara);
        normal.FormaNormal();
        t.Formas[m] = CompactarTexto(EscreverConjunto(normal));
        if (!t.Chaves[m].empty()) continue;
        // The prime form names the set class, so every transposition and
        // inversion of the set has this same key.
        const std::string chave = CompactarTexto(FormaPrimaComNome(ConjuntoDaMascara(mascara)));
        for (int k = 0; k < 12; ++k) {
            t.Chaves[TransporMascara(mascara, k)] = chave;
            t.Chaves[InverterMascara(mascara, k)] = chave;
        }
    }
}

// The texts hold only note letters, digits, "(", "-", "Z" and ")": nothing a
// string literal would need to escape.
bool Simples(const std::string& texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == 'A' || c == 'B' || c == 'Z' || c == '(' || c == ')' || c == '-';
    });
}

void EscreverTabela(std::ostream& saida, const char* nome, const std::string (&textos)[4096]) {
    saida << "constexpr TTextoCurto " << nome << "[4096] = {\n";
    for (const std::string& texto : textos) saida << "    {\"" << texto << "\", " << texto.size() << "},\n";
    saida << "};\n";
}

// Each set's class key as its place among all the keys in byte order, so a
// listing groups and sorts its classes by a number instead of by the texts.
void EscreverOrdens(std::ostream& saida, const std::string (&chaves)[4096]) {
    const std::set<std::string> ordenadas(std::begin(chaves), std::end(chaves));
    saida << "constexpr unsigned char kOrdensDasChaves[4096] = {\n";
    for (const std::string& chave : chaves)
        saida << "    " << std::distance(ordenadas.begin(), ordenadas.find(chave)) << ",\n";
    saida << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: quiral-gerar-avaliacao ARQUIVO.inc\n";
        return 2;
    }
    static TAvaliacoes t;
    Avaliar(t);
    if (std::set<std::string>(std::begin(t.Chaves), std::end(t.Chaves)).size() > 256) {
        std::cerr << "quiral-gerar-avaliacao: mais de 256 chaves de classe\n";
        return 1;
    }
    std::size_t maior = 0;
    for (unsigned m = 0; m < 4096; ++m) {
        maior = std::max({maior, t.Formas[m].size(), t.Chaves[m].size()});
        if (!Simples(t.Formas[m]) || !Simples(t.Chaves[m])) {
            std::cerr << "quiral-gerar-avaliacao: texto inesperado para a máscara " << m << '\n';
            return 1;
        }
    }

    std::ofstream saida(argv[1], std::ios::binary);
    saida << "// Written by quiral-gerar-avaliacao (operations/GerarAvaliacao.cpp): do not edit.\n"
             "// The normal form and class key of every set, indexed by its mask, and\n"
             "// the place of that key among all the keys in byte order.\n\n"
             "struct TTextoCurto {\n"
             "    char Texto["
          << maior + 1
          << "];\n"
             "    unsigned char Tamanho;\n"
             "};\n\n";
    EscreverTabela(saida, "kFormas", t.Formas);
    saida << '\n';
    EscreverTabela(saida, "kChaves", t.Chaves);
    saida << '\n';
    EscreverOrdens(saida, t.Chaves);
    saida.close();
    if (!saida) {
        std::cerr << "quiral-gerar-avaliacao: não foi possível gravar " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
