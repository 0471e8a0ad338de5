/*
 * Keeps one process-wide pointer to the current output log, which can be set and read.
 */
#include "Saida.h"

namespace {
TSaida* saidaAtual = nullptr;
}

void DefinirSaida(TSaida* saida) { saidaAtual = saida; }

TSaida* SaidaAtual() { return saidaAtual; }
