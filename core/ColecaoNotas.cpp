#include "ColecaoNotas.h"

// First cut: every routine present so that the layers above can build.

std::int32_t ValorInteiro(const std::string&) { return 0; }
double ValorReal(const std::string&) { return 0; }
std::uint16_t MDC(std::uint16_t a, std::uint16_t) { return a; }
std::int32_t CodigoTonal(std::int32_t classe) { return classe; }
char DigitoDeContagem(unsigned) { return '0'; }

void TModoIntervalo::Iniciar(std::uint8_t tipo, bool comSinal) { Tipo = tipo; ComSinal = comSinal; }

void TModuloNotas::IniciarModulo(std::uint8_t modulo, bool absoluto) { Modulo = modulo; Circular = !absoluto; }
std::int32_t TModuloNotas::Reduzir(std::int32_t v) const { return v; }
std::int32_t TModuloNotas::GrauDaNota(std::int32_t) const { return 1; }
std::int32_t TModuloNotas::AcidenteDaNota(std::int32_t) const { return 8; }

bool TColecaoNotas::Criar(std::uint16_t quantidade, std::uint8_t modulo, bool absoluto) {
    IniciarModulo(modulo, absoluto);
    Quantidade = quantidade;
    Notas.assign(quantidade, 0);
    return quantidade > 0;
}
void TColecaoNotas::Liberar() { Notas.clear(); Notas.shrink_to_fit(); }
std::int32_t TColecaoNotas::LerNota(const std::string&) const { return 0; }
std::string TColecaoNotas::EscreverNota(std::int32_t) const { return {}; }
std::uint16_t TColecaoNotas::Tamanho() const { return Quantidade; }
std::int32_t TColecaoNotas::Nota(std::int32_t) const { return 0; }
std::string TColecaoNotas::TextoDaNota(std::int32_t) const { return {}; }
std::int32_t TColecaoNotas::ValorDaNota(const std::string&) const { return 0; }
std::int32_t TColecaoNotas::ValorDoIntervalo(const std::string&) const { return 0; }
std::int32_t TColecaoNotas::IntervaloTonal(const std::string&) const { return 0; }
void TColecaoNotas::Transpor(const std::string&) {}
void TColecaoNotas::Inverter(const std::string&) {}
void TColecaoNotas::Multiplicar(std::int32_t) {}
void TColecaoNotas::Retrogradar() {}
void TColecaoNotas::Rodar(std::int32_t) {}
void TColecaoNotas::ExcluirRepeticoes(std::uint8_t) {}
void TColecaoNotas::RemoverNota(std::int32_t) {}
void TColecaoNotas::Ordenar(std::uint8_t) {}
void TColecaoNotas::OrdenarTrecho(std::int32_t, std::int32_t) {}
bool TColecaoNotas::MaisGrave(std::int32_t, std::int32_t) const { return false; }
double TColecaoNotas::Frequencia(const std::string&) const { return 0; }
void TColecaoNotas::Complemento() {}
void TColecaoNotas::FormaNormal() {}
void TColecaoNotas::FormaPrima() {}
std::string TColecaoNotas::VetorIntervalar() { return "000000"; }
std::string TColecaoNotas::VetorDeIndices() { return "000000000000"; }
std::string TColecaoNotas::EixosDeSimetria() { return " "; }
std::string TColecaoNotas::Intervalo(TModoIntervalo, const std::string&, const std::string&) const { return "0"; }
void TColecaoNotas::Sucessao(TColecaoNotas& s) const { s.Criar(Quantidade, 12, false); }
std::int32_t TColecaoNotas::MelhorRotacao() { return 0; }

bool TColecaoNumerica::CriarComNotas(std::uint16_t n, std::uint8_t modulo, bool absoluto,
                                     const std::vector<std::string>&) {
    return Criar(n, modulo, absoluto);
}
std::int32_t TColecaoNumerica::LerNota(const std::string& token) const { return ValorInteiro(token); }
std::string TColecaoNumerica::EscreverNota(std::int32_t valor) const { return std::to_string(valor); }
