#pragma once
// Shared pieces of the MIDI tests: a recording calculator side, a temporary
// settings folder and a TMidi wired to fake devices.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "midi/ControleMidi.h"
#include "midi/DispositivosFalsos.h"

// The calculator as the MIDI side sees it: keys entered, working strings set
// by the test, play-button calls recorded.
class TLadoFalso : public TLadoCalculadora {
public:
    std::string Teclas;                      // each TeclaProc's character, in order
    std::array<std::string, 5> Linhas;       // Operando, Entrada, Expressao, Resultado, Trilha
    std::vector<std::string> Botoes;         // "ativar 1 < 0 4>", "desativar"
    std::function<void()> DuranteTecla;      // runs inside TeclaProc

    void TeclaProc(CodigoTecla t) override {
        Teclas += static_cast<char>(t.Codigo);
        if (DuranteTecla) DuranteTecla();
    }
    std::string Linha(int i) const override { return Linhas[static_cast<std::size_t>(i)]; }
    void AtivarBotoes(const std::string& texto, int botao) override {
        Botoes.push_back("ativar " + std::to_string(botao) + " <" + texto + ">");
    }
    void DesativarBotoes() override { Botoes.push_back("desativar"); }
};

inline std::string LerArquivo(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void GravarArquivo(const std::filesystem::path& p, const std::string& texto) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << texto;
}

// A settings file; without a device name, as written before the program had
// a synthesizer of its own (five lines).
inline std::string Ini(const std::string& estado, const std::string& entrada,
                       const std::string& saida, const std::string& volume,
                       const std::optional<std::string>& nomeSaida = std::nullopt) {
    return "[midi]\r\n" + estado + "\r\nentrada=" + entrada + "\r\nsaida=" + saida +
           "\r\nvolume=" + volume + "\r\n" + (nomeSaida ? "saidanome=" + *nomeSaida + "\r\n" : "");
}

// Bytes sent, as "90 3C 00" strings, easy to read in a failure.
inline std::vector<std::string> Hex(const std::vector<std::array<std::uint8_t, 3>>& v) {
    std::vector<std::string> r;
    for (const auto& m : v) {
        char b[16];
        std::snprintf(b, sizeof b, "%02X %02X %02X", m[0], m[1], m[2]);
        r.emplace_back(b);
    }
    return r;
}

// A TMidi over fake devices and a settings file in a temporary folder.
// Start() runs the start-up steps (the file is written first when given).
struct TBancada {
    QTemporaryDir Pasta;
    std::filesystem::path Arquivo = std::filesystem::path(Pasta.path().toStdString()) / "qrl2k1.ini";
    std::shared_ptr<std::vector<std::string>> Diario = std::make_shared<std::vector<std::string>>();
    falso::TEntradaFalsa* Entrada = nullptr;
    falso::TSaidaFalsa* Saida = nullptr;
    TLadoFalso Calc;
    std::vector<std::string> Mensagens;
    std::vector<int> Esperas;
    std::function<void()> DuranteEspera;
    std::function<void()> DuranteMensagem;
    std::vector<bool> Previsao;
    std::unique_ptr<TMidi> Midi;

    explicit TBancada(std::vector<std::string> entradas = {"Teclado USB", "Midi Through"},
                      std::vector<std::string> saidas = {"Sintetizador", "Midi Through"}) {
        auto e = std::make_unique<falso::TEntradaFalsa>("entrada", std::move(entradas), Diario);
        auto s = std::make_unique<falso::TSaidaFalsa>("saida", std::move(saidas), Diario);
        Entrada = e.get();
        Saida = s.get();
        TOpcoesMidi o;
        o.ArquivoIni = Arquivo;
        o.Mensagem = [this](const std::string& m) {
            Mensagens.push_back(m);
            if (DuranteMensagem) DuranteMensagem();
        };
        o.Esperar = [this](int ms) {
            Esperas.push_back(ms);
            if (DuranteEspera) DuranteEspera();
        };
        o.PrevisaoTeclas = [this](bool b) { Previsao.push_back(b); };
        Midi = std::make_unique<TMidi>(Calc, std::move(e), std::move(s), std::move(o));
    }

    // ini_Existe and ini_Ler, as at start-up; throws what ini_Ler throws.
    void Iniciar(const std::optional<std::string>& ini = std::nullopt) {
        if (ini) GravarArquivo(Arquivo, *ini);
        Midi->ini_Existe();
        Midi->ini_Ler();
    }
    // Start-up, then the first activation of the application.
    void IniciarEAtivar(const std::optional<std::string>& ini = std::nullopt) {
        Iniciar(ini);
        Midi->Ativar();
        Saida->Enviadas.clear();
        Diario->clear();
    }
    std::vector<std::string> Enviadas() const { return Hex(Saida->Enviadas); }
    static void Entregar() { QCoreApplication::processEvents(); }
};
