#include "midi/DispositivosRtMidi.h"

#include "idiomas/Idiomas.h"
#include "midi/ModuloRtMidi.h"
#include "midi/TextosMidi.h"

#ifndef QUIRAL_SEM_RTMIDI
#include <dlfcn.h>
#endif
#include <system_error>

namespace {

// Formatar has overloads; the module takes this one.
constexpr TFormatarTexto FormatarParaOModulo = &Formatar;

template <class Base>
class TVazio : public Base {
public:
    int Quantidade() const override { return 0; }
    void SelecionarIndice(int) override {}
    void SelecionarNome(const std::string& nome) override { throw TErroMidi(NaoEncontrado(FormatarParaOModulo, nome)); }
    std::string ProdutoNome() const override { return {}; }
    void Abrir() override {}
    void Fechar() override {}
    bool Aberto() const override { return false; }
};

class TEntradaVazia : public TVazio<TEntradaMidi> {
public:
    void Iniciar() override {}
    std::optional<TEventoMidi> ProximoEvento() override { return std::nullopt; }
};

class TSaidaVazia : public TVazio<TSaidaMidi> {
public:
    void EnviarCurta(std::uint8_t, std::uint8_t, std::uint8_t) override {
        throw TErroMidi(TextoMidi(QT_TRANSLATE_NOOP("Midi", "Não há saída MIDI neste computador: a nota não pôde ser enviada.")));
    }
};

#ifndef QUIRAL_SEM_RTMIDI
// The module's entry point, or why it cannot be had.  The module stays
// loaded to the end of the run: the components it makes run its code.
decltype(&quiral_rtmidi_criar_v1) AbrirModulo(const std::filesystem::path& modulo, std::string& erro) {
    if (modulo.empty()) {  // dlopen would hand back the program itself
        erro = "/proc/self/exe: ?";
        return nullptr;
    }
    void* biblioteca = ::dlopen(modulo.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (biblioteca) {
        if (void* entrada = ::dlsym(biblioteca, NomeDaEntradaDoModulo))
            return reinterpret_cast<decltype(&quiral_rtmidi_criar_v1)>(entrada);
    }
    // dlerror names the file that is missing or wrong: the module itself,
    // or a library it needs (librtmidi when its package is gone).
    const char* m = ::dlerror();
    const std::string motivo = m ? m : "?";
    erro = motivo.starts_with(modulo.string()) ? motivo : modulo.string() + ": " + motivo;
    if (biblioteca) ::dlclose(biblioteca);
    return nullptr;
}
#endif

}  // namespace

std::unique_ptr<TEntradaMidi> CriarEntradaVazia() { return std::make_unique<TEntradaVazia>(); }
std::unique_ptr<TSaidaMidi> CriarSaidaVazia() { return std::make_unique<TSaidaVazia>(); }

std::filesystem::path ModuloRtMidiDe(const std::filesystem::path& programa) {
    return (programa.parent_path() / QUIRAL_MODULO_RTMIDI_RELATIVO).lexically_normal();
}

std::filesystem::path ModuloRtMidiDoPrograma() {
    // The kernel's own record of the program's file, symbolic links
    // resolved: nothing from the environment or the current folder.
    std::error_code ec;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : ModuloRtMidiDe(programa);
}

TDispositivosMidi CriarDispositivosRtMidi(const std::string& nomeCliente, const std::filesystem::path& modulo) {
    TDispositivosMidi d;
#ifdef QUIRAL_SEM_RTMIDI
    (void)nomeCliente;
    (void)modulo;
    d.Aviso = TextoMidi(QT_TRANSLATE_NOOP("Midi", "programa compilado sem RtMidi: as portas MIDI ficam indisponíveis"));
#else
    std::string erro;
    if (auto criar = AbrirModulo(modulo, erro))
        criar(nomeCliente, FormatarParaOModulo, d);
    else
        d.Aviso = Formatar(TextoMidi(QT_TRANSLATE_NOOP("Midi", "o módulo MIDI não pôde ser carregado ({1}): as portas MIDI ficam indisponíveis")),
                           {erro});
#endif
    if (!d.Entrada) d.Entrada = CriarEntradaVazia();
    if (!d.Saida) d.Saida = CriarSaidaVazia();
    return d;
}
