#pragma once
// Reading a score from a file on disk, for the front ends that have files
// (quiral-cli, the desktop).  Only a regular file of at most
// kTamanhoMaximoDePartitura bytes is read: a device or a pipe could be read
// without end.
#include <filesystem>

#include "partitura/Partitura.h"

struct TPartituraAberta {
    bool Valida = false;
    TPartitura Partitura;
    std::string Mensagem;  // the whole sentence naming the file, when !Valida
};

TPartituraAberta AbrirPartitura(const std::filesystem::path& caminho);
