#pragma once
// The exercises and a check as JSON, the same for quiral-cli and the page.
// Keys are formats, never translated; the texts in them are in the current
// language.  `recuo` below 0 gives the compact form.
#include <cstdint>
#include <span>
#include <string>

#include "exercicios/Exercicios.h"

// {"semente", "nivel", "questoes": [{"tipo", "codigo", "dado", "pergunta",
// "resposta", "passos"}]}; the seed as a string as well ("semente_texto"),
// since a script's numbers may not hold 64 bits.
std::string ExerciciosEmJson(std::uint64_t semente, int nivel, std::span<const TExercicio> exercicios, int recuo = -1);
// {"certo", "legivel", "resposta_certa", "diagnostico": [...], "explicacao": [...]}.
std::string CorrecaoEmJson(const TCorrecao& correcao, int recuo = -1);
