/*
 * Reads --tocar's text, --wav and --volume from the parsed arguments and rejects bad values as
 * usage errors. It then turns the text into notes and either renders them into a WAV file or plays
 * them live on the synthesizer, pausing between notes. A sound failure prints a message and
 * returns 1.
 */
#include "cli/Tocar.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "core/Citacao.h"
#include "idiomas/Idiomas.h"
#include "som/Melodia.h"
#include "som/Sintetizador.h"

const std::string_view AjudaTocar = Traduzivel(
    "  --tocar TEXTO          toca as notas do texto, números inteiros de -60 a 48 (0\n"
    "                         é o dó central; até 120 notas, uma a cada 500 ms), no\n"
    "                         sintetizador interno\n"
    "  --wav ARQUIVO          com --tocar, grava o som num arquivo WAV (16 bits,\n"
    "                         estéreo, 44,1 kHz) em vez de tocá-lo; não precisa de\n"
    "                         placa de som\n"
    "  --volume N             com --tocar, a intensidade das notas, de 0 a 127\n"
    "                         (padrão: 64)\n");

namespace {

void Esperar(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

int ExecutarTocar(const TArgumentosCli& argumentos, std::ostream& erro) {
    const std::string texto = argumentos.Valor(TOpcao::Tocar).value_or("");
    const std::optional<std::string> wav = argumentos.Valor(TOpcao::Wav);
    // An empty --wav value is a usage error, while an absent --wav means play live.
    if (wav && wav->empty()) return ErroDeUso(erro, std::string(Traduzir("falta o nome do arquivo depois de --wav")));
    int volume = VolumePadrao;
    if (const auto v = argumentos.Valor(TOpcao::Volume)) {
        // Three digits at most keeps stoi from overflowing, and digits only excludes signs, so the
        // value is 0 to 127. For example, "128" passes the first three tests and fails the last.
        if (v->empty() || v->size() > 3 || v->find_first_not_of("0123456789") != std::string::npos || std::stoi(*v) > 127)
            return ErroDeUso(erro, Formatar(Traduzir("o volume {1} não é um número inteiro de 0 a 127"), {CitarValor(*v)}));
        volume = std::stoi(*v);
    }

    const TMelodia m = LerTextoParaTocar(texto);
    // A parse error from LerTextoParaTocar is reported before the check for an empty melody.
    if (!m.Erro.empty()) return ErroDeUso(erro, Formatar(Traduzir("no texto de --tocar, {1}"), {m.Erro}));
    if (m.Notas.empty()) return ErroDeUso(erro, Formatar(Traduzir("o texto de --tocar, {1}, não tem notas"), {CitarValor(texto)}));

    try {
        // With --wav no audio device is opened, so the synthesizer is never created.
        if (wav) {
            GravarMelodiaEmWav(*wav, m.Notas, volume);
            return 0;
        }
        TSintetizador sintetizador;
        sintetizador.AbrirAudio();
        // Esperar is passed in as the pause between notes.
        TocarMelodia(sintetizador, m.Notas, volume, Esperar);
        Esperar(1500);  // the release, before the device is closed
        return 0;
    } catch (const TErroSom& e) {
        // The hint to use --wav is added only when playing live, where a missing device is a
        // likely cause.
        erro << "quiral-cli: " << e.what() << (wav ? "" : Traduzir("; use --wav ARQUIVO para gravar o som num arquivo")) << '\n';
        return 1;
    }
}
