#include "cli/Tocar.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "idiomas/Idiomas.h"
#include "som/Melodia.h"
#include "som/Sintetizador.h"

const std::string_view AjudaTocar = Traduzivel(
    "  --tocar TEXTO  toca as notas do texto como o botão de tocar toca uma linha\n"
    "               do visor (0 é o dó central, uma nota a cada 500 ms), no\n"
    "               sintetizador interno\n"
    "  --wav ARQUIVO  com --tocar, grava o som num arquivo WAV (16 bits, estéreo,\n"
    "               44,1 kHz) em vez de tocá-lo; não precisa de placa de som\n"
    "  --volume N   com --tocar, a intensidade das notas, de 0 a 127 (padrão 64)\n");

namespace {

int UsoErrado(std::ostream& erro, const std::string& mensagem) {
    erro << "quiral-cli: " << mensagem << '\n' << Traduzir("Use 'quiral-cli --help' para ver as opções.") << '\n';
    return 2;
}

void Esperar(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace

bool LerOpcaoTocar(const std::vector<std::string>& argumentos, std::size_t& i, TOpcoesTocar& o, std::string& erro) {
    const std::string& a = argumentos[i];
    static const char* const Nomes[] = {"--tocar", "--wav", "--volume"};
    std::string nome, valor;
    bool temValor = false;
    for (const char* n : Nomes) {
        const std::string s = n;
        if (a == s) {
            nome = s;
        } else if (a.rfind(s + "=", 0) == 0) {
            nome = s;
            valor = a.substr(s.size() + 1);
            temValor = true;
        }
    }
    if (nome.empty()) return false;
    if (!temValor) {
        if (i + 1 >= argumentos.size()) {
            erro = Formatar(Traduzir("falta o valor depois de {1}"), {nome});
            return true;
        }
        valor = argumentos[++i];
    }
    if (nome == "--tocar") {
        o.Texto = valor;
    } else if (nome == "--wav") {
        if (valor.empty()) erro = Traduzir("falta o nome do arquivo depois de --wav");
        o.Wav = valor;
    } else {
        int v = -1;
        if (!valor.empty() && valor.size() <= 3 && valor.find_first_not_of("0123456789") == std::string::npos)
            v = std::stoi(valor);
        if (v < 0 || v > 127) erro = Formatar(Traduzir("o volume \"{1}\" não é um número inteiro de 0 a 127"), {valor});
        o.Volume = v;
    }
    return true;
}

int ExecutarTocar(const TOpcoesTocar& o, bool comTeclas, std::ostream& erro) {
    if (!o.Texto) return UsoErrado(erro, std::string(Traduzir("--wav e --volume só valem com --tocar")));
    if (comTeclas) return UsoErrado(erro, std::string(Traduzir("--tocar não se combina com teclas, ARQUIVO, --state ou --display")));

    // The text as a display line: a set-class name in parentheses is dropped.
    const TMelodia m = LerMelodia(TextoParaTocar(3, " " + *o.Texto));
    if (!m.Erro.empty()) return UsoErrado(erro, Formatar(Traduzir("no texto de --tocar, {1}"), {m.Erro}));
    if (m.Notas.empty()) return UsoErrado(erro, Formatar(Traduzir("o texto de --tocar, \"{1}\", não tem notas"), {*o.Texto}));
    const int volume = o.Volume.value_or(VolumePadrao);

    try {
        if (o.Wav) {
            GravarMelodiaEmWav(*o.Wav, m.Notas, volume);
            return 0;
        }
        TSintetizador sintetizador;
        sintetizador.AbrirAudio();
        TocarMelodia(sintetizador, m.Notas, volume, Esperar);
        Esperar(1500);  // the release, before the device is closed
        return 0;
    } catch (const TErroSom& e) {
        erro << "quiral-cli: " << e.what() << (o.Wav ? "" : Traduzir("; use --wav ARQUIVO para gravar o som num arquivo")) << '\n';
        return 1;
    }
}
