// The page's door into the calculator: the session and the key table, bound
// to JavaScript.  Nothing here computes; every answer comes from the same
// C++ as the desktop program's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "calculator/Processador.h"
#include "web/Sessao.h"

using emscripten::val;

namespace {

val NotasTomadas(TSessao& s) {
    val r = val::array();
    for (int n : s.TomarNotas()) r.call<void>("push", n);
    return r;
}

const char* NomeDoSeguimento(TPosTecla p) {
    switch (p) {
        case TPosTecla::NumerosSeD: return "numerosSeD";
        case TPosTecla::NumerosSeM: return "numerosSeM";
        case TPosTecla::Nada: break;
    }
    return "";
}

// The key table as plain objects: {nome, codigo, estendida, abreSaida, seguimento}.
val TabelaDeTeclasJs() {
    val r = val::array();
    for (const TDefinicaoTecla& d : TabelaDeTeclas()) {
        val t = val::object();
        t.set("nome", std::string(d.Nome));
        t.set("codigo", static_cast<int>(d.Tecla.Codigo));
        t.set("estendida", d.Tecla.Estendida);
        t.set("abreSaida", d.AbreSaida);
        t.set("seguimento", std::string(NomeDoSeguimento(d.Apos)));
        r.call<void>("push", t);
    }
    return r;
}

std::string EstadoDe(const TSessao& s) { return s.Calculadora().Estado; }

}  // namespace

EMSCRIPTEN_BINDINGS(quiral) {
    emscripten::class_<TSessao>("Sessao")
        .constructor<>()
        .function("pressionar", &TSessao::Pressionar)
        .function("tecla", &TSessao::Tecla)
        .function("comando", &TSessao::Comando)
        .function("definirLogVazio", &TSessao::DefinirLogVazio)
        .function("tomarSaida", &TSessao::TomarSaida)
        .function("tomarLimpeza", &TSessao::TomarLimpeza)
        .function("definirSom", &TSessao::DefinirSom)
        .function("tomarNotas", &NotasTomadas)
        .function("linha", &TSessao::Linha)
        .function("tocavel", &TSessao::Tocavel)
        .function("numeros", &TSessao::Numeros)
        .function("estado", &EstadoDe)
        .function("retrato", &TSessao::Retrato);
    emscripten::function("tabelaDeTeclas", &TabelaDeTeclasJs);
}
