/*
 * Builds the JSON text of a list of generated exercises and of one answer check, keeping keys in
 * insertion order through ordered_json and writing every document through Escrever.
 */
#include "exercicios/Json.h"

#include <nlohmann/json.hpp>

namespace {

std::string Escrever(const nlohmann::ordered_json& j, int recuo) {
    // Texts are UTF-8 already; an invalid byte in a question's data is replaced, not thrown over.
    return j.dump(recuo, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string ExerciciosEmJson(std::uint64_t semente, int nivel, std::span<const TExercicio> exercicios, int recuo) {
    nlohmann::ordered_json j;
    j["semente"] = semente;
    j["semente_texto"] = std::to_string(semente);
    j["nivel"] = nivel;
    // Set before the loop so that an empty span still gives [] and not null.
    j["questoes"] = nlohmann::ordered_json::array();
    for (const TExercicio& e : exercicios) {
        nlohmann::ordered_json q;
        q["tipo"] = std::string(DefinicaoDe(e.Tipo).Codigo);
        q["codigo"] = e.Codigo;
        q["dado"] = e.Dado;
        q["pergunta"] = e.Pergunta;
        q["resposta"] = e.Resposta;
        q["passos"] = e.Passos;
        j["questoes"].push_back(std::move(q));
    }
    return Escrever(j, recuo);
}

std::string CorrecaoEmJson(const TCorrecao& c, int recuo) {
    nlohmann::ordered_json j;
    // An unreadable answer is reported as neither right nor legible.
    j["certo"] = c.Veredito == TVeredito::Certo;
    j["legivel"] = c.Veredito != TVeredito::Ilegivel;
    j["resposta_certa"] = c.RespostaCerta;
    j["diagnostico"] = c.Diagnostico;
    j["explicacao"] = c.Passos;
    return Escrever(j, recuo);
}
