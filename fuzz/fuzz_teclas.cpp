// Fuzz target: any sequence of key codes into a fresh calculator.
//
// Input bytes are keys, one byte each, as the processor takes them:
//   0xE0 x   the extended key x (x any byte, as a PC keyboard prefixes its
//            extended scan codes with E0)
//   0xE1 x   the command x % 3: clear display, clear output, clear all
//   b        any other byte: the non-extended key b
// Every key reaches TeclaProc, accepted or not.  After each key the state
// must still be one the calculator can show and take back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/Verificar.h"
#include "calculator/Processador.h"
#include "calculator/VisorMemoria.h"
#include "core/ColecaoNotas.h"
#include "operations/Operacoes.h"

namespace {

// An echo that is on, so every accepted note is heard and checked.
class TEcoGravado : public TEcoNotas {
public:
    std::vector<int> Notas;
    void Tocar(int nota, int velocidade) override {
        Verificar(nota >= 60 && nota <= 71, "nota ecoada fora de 60..71: " + std::to_string(nota));
        Verificar(velocidade == 64, "velocidade ecoada diferente do volume: " + std::to_string(velocidade));
        Notas.push_back(nota);
    }
    int Volume() const override { return 64; }
    bool MidiLigado() const override { return true; }
};

// The log is a sequence of lines, each ended by CR LF, that a saved file can hold.
void VerificarLog(const std::string& log) {
    std::size_t inicio = 0;
    while (inicio < log.size()) {
        const std::size_t fim = log.find("\r\n", inicio);
        Verificar(fim != std::string::npos, "log sem CR LF no fim: " + Mostrar(log.substr(inicio)));
        std::string motivo;
        Verificar(LinhaGravavel(log.substr(inicio, fim - inicio), &motivo),
                  "linha do log que nao se pode salvar (" + motivo + "): " + Mostrar(log.substr(inicio, fim - inicio)));
        inicio = fim + 2;
    }
}

void VerificarEstado(const TCalculadora& calc, const TVisorMemoria& visor, const std::string& tecla) {
    const auto indice = static_cast<std::size_t>(calc.Estado);
    Verificar(indice < RegrasDosEstados.size(), "Estado invalido " + std::to_string(indice) + " (depois da tecla " + tecla + ")");
    const std::string onde = " (depois da tecla " + tecla + ", Estado [" + std::string(1, Letra(calc.Estado)) + "])";
    for (int i = Operando; i <= Trilha; ++i) {
        std::string motivo;
        Verificar(LinhaGravavel(calc.Linhas[i], &motivo),
                  "linha " + std::to_string(i) + " que o log nao guarda (" + motivo + "): " + Mostrar(calc.Linhas[i]) + onde);
    }
    for (char c : calc.Linhas[Trilha])
        Verificar(c >= 'A' && c <= 'R', "letra estranha na trilha: " + Mostrar(calc.Linhas[Trilha]) + onde);
    for (int i = 0; i < 3; ++i) {
        Verificar(calc.LinhasVisiveis()[i].size() <= LarguraDoVisor,
                  "linha do visor maior que a janela: " + Mostrar(calc.LinhasVisiveis()[i]) + onde);
        Verificar(visor.Linhas[i] == calc.LinhasVisiveis()[i], "o visor nao mostra a linha atualizada" + onde);
    }
    // The history holds one "%"-ended entry per applied transformation.
    std::int32_t porcentos = 0;
    for (char c : calc.Historico.Texto) porcentos += c == '%';
    Verificar(calc.Historico.Contagem == porcentos,
              "Contagem " + std::to_string(calc.Historico.Contagem) + " para " + std::to_string(porcentos) +
                  " entradas no historico" + onde);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

namespace {

// Everything a run leaves behind, to compare two runs of the same keys.
struct TRetrato {
    TLinhas Linhas;
    std::string Estado, Historico, Log;
    std::vector<int> Notas;
    bool operator==(const TRetrato&) const = default;
};

TRetrato Executar(const std::uint8_t* dados, std::size_t tamanho, bool verificar) {
    TSaidaTexto log;
    TVisorMemoria visor;
    TEcoGravado eco;
    TRetrato r;
    {
        TCalculadora calc(visor, eco, log);
        for (std::size_t i = 0; i < tamanho; ++i) {
            std::string tecla;
            if ((dados[i] == 0xE0 || dados[i] == 0xE1) && i + 1 < tamanho) {
                const std::uint8_t x = dados[++i];
                if (dados[i - 1] == 0xE0) {
                    calc.TeclaProc(CodigoTecla{x, true});
                    tecla = "E0 " + std::to_string(x);
                } else {
                    calc.Executar(static_cast<TComando>(x % 3));
                    tecla = "comando " + std::to_string(x % 3);
                }
            } else {
                calc.TeclaProc(CodigoTecla{dados[i], false});
                tecla = std::to_string(dados[i]);
            }
            if (verificar) VerificarEstado(calc, visor, tecla);
        }
        if (verificar) VerificarLog(log.Texto);
        r = TRetrato{calc.Linhas, std::string(1, Letra(calc.Estado)), calc.Historico.Texto, log.Texto, eco.Notas};
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    // Long inputs only repeat what short ones reach; keep each run quick.
    if (tamanho > 4096) return 0;
    const TRetrato primeira = Executar(dados, tamanho, true);
    // Nothing may carry over from one calculator to the next (the shared
    // collection, the header flag, caches of the operations): the same keys
    // again give the same everything.
    const TRetrato segunda = Executar(dados, tamanho, false);
    Verificar(primeira.Log == segunda.Log, "o mesmo teclado deu outro log: [" + Mostrar(primeira.Log) + "] e [" +
                                               Mostrar(segunda.Log) + "]");
    Verificar(primeira == segunda, "o mesmo teclado deu outro estado: Estado [" + primeira.Estado + "] e [" +
                                       segunda.Estado + "], Resultado [" + Mostrar(primeira.Linhas[Resultado]) +
                                       "] e [" + Mostrar(segunda.Linhas[Resultado]) + "]");
    return 0;
}
