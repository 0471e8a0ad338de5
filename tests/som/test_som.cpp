// The built-in synthesizer, heard through its renderings: the pitches and
// timing of a played line in a WAV file, the volume, the play-button rules,
// a missing SoundFont and a machine without an audio device.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <future>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "som/Melodia.h"
#include "som/SaidaSintetizador.h"
#include "som/Sintetizador.h"

namespace fs = std::filesystem;

namespace {

// Power of one frequency in a stretch of mono samples (Goertzel filter).
double Goertzel(const std::vector<double>& x, std::size_t inicio, std::size_t n, double hz) {
    const double w = 2.0 * std::numbers::pi * hz / TaxaDeAmostragem;
    const double c = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (std::size_t i = inicio; i < inicio + n && i < x.size(); ++i) {
        const double s0 = x[i] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

double Frequencia(int nota) { return 440.0 * std::pow(2.0, (nota - 69) / 12.0); }

// The note within a tritone of `perto` whose fundamental is strongest in the
// stretch (a piano's octave partial may outdo its fundamental, so the octaves
// above and below are not candidates).
int NotaMaisForte(const std::vector<double>& x, std::size_t inicio, std::size_t n, int perto) {
    int melhor = -1;
    double maior = -1;
    for (int nota = perto - 6; nota <= perto + 6; ++nota)
        if (const double p = Goertzel(x, inicio, n, Frequencia(nota)); p > maior) {
            maior = p;
            melhor = nota;
        }
    return melhor;
}

// A WAV file as the program writes it: 44-byte header, 16-bit stereo.
struct TWav {
    std::string Cabecalho;
    std::vector<double> Mono;
    std::size_t Quadros = 0;
};

TWav LerWav(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const std::string b = s.str();
    TWav w;
    if (b.size() < 44) return w;
    w.Cabecalho = b.substr(0, 44);
    for (std::size_t i = 44; i + 3 < b.size(); i += 4) {
        auto amostra = [&](std::size_t k) {
            return static_cast<std::int16_t>(static_cast<unsigned char>(b[k]) | (static_cast<unsigned char>(b[k + 1]) << 8));
        };
        w.Mono.push_back((amostra(i) + amostra(i + 2)) / 2.0);
    }
    w.Quadros = w.Mono.size();
    return w;
}

double Rms(const TAmostras& a) {
    double s = 0;
    for (auto v : a) s += double(v) * v;
    return a.empty() ? 0 : std::sqrt(s / a.size());
}

struct TSaidaCli {
    int Estado;
    std::string Saida, Erro;
};

TSaidaCli Cli(const std::vector<std::string>& argumentos) {
    std::istringstream entrada;
    std::ostringstream saida, erro;
    const int e = ExecutarCli(argumentos, entrada, saida, erro, false);
    return {e, saida.str(), erro.str()};
}

struct TPasta {
    fs::path Caminho = fs::temp_directory_path() / ("quiral-som-" + std::to_string(::getpid()) + "-" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TPasta() { fs::create_directories(Caminho); }
    ~TPasta() { fs::remove_all(Caminho); }
};

constexpr std::size_t QuadrosPorNota = TaxaDeAmostragem / 2;

// ---------------------------------------------------------------------------

TEST(Wav, TocarUmAcordeDeDoMaiorDaAsTresNotasNaOrdemEDepoisSilencio) {
    TPasta pasta;
    const fs::path arquivo = pasta.Caminho / "do maior.wav";
    const TSaidaCli r = Cli({"--tocar", " 0 4 7", "--wav", arquivo.string()});
    ASSERT_EQ(r.Estado, 0) << r.Erro;
    EXPECT_EQ(r.Saida, "");
    const TWav w = LerWav(arquivo);
    ASSERT_EQ(w.Cabecalho.substr(0, 4), "RIFF");
    EXPECT_EQ(w.Cabecalho.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(w.Cabecalho, TextoWav(TAmostras(w.Quadros * 2)).substr(0, 44));  // 16-bit stereo 44.1 kHz, sizes right

    // Three notes of 500 ms, then the release, then silence.
    ASSERT_GT(w.Quadros, 3 * QuadrosPorNota);
    const int esperadas[] = {60, 64, 67};  // 261.6, 329.6 and 392.0 Hz
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("nota " + std::to_string(i + 1));
        // Past the attack and before the next note.
        EXPECT_EQ(NotaMaisForte(w.Mono, i * QuadrosPorNota + 2205, QuadrosPorNota - 4410, esperadas[i]), esperadas[i]);
    }
    // The note sounds from the start, not later and not before.
    std::size_t primeiro = 0;
    while (primeiro < w.Quadros && w.Mono[primeiro] == 0) ++primeiro;
    EXPECT_LT(primeiro, TaxaDeAmostragem / 100u) << "primeira amostra não nula no quadro " << primeiro;
    // The file ends in silence, a few seconds at most after the last note.
    EXPECT_LT(w.Quadros, 3 * QuadrosPorNota + 5u * TaxaDeAmostragem);
    for (std::size_t i = w.Quadros - TaxaDeAmostragem / 20; i < w.Quadros; ++i) ASSERT_EQ(w.Mono[i], 0) << i;
}

// The header's size fields are 32 bits: the largest WAV fills them to the
// last byte, and one sample more is refused instead of wrapping to a small
// file that lies about its length.
TEST(Wav, TamanhoAlemDoQueOCabecalhoGuardaERecusado) {
    auto Le32 = [](const std::string& c, std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(c[i]) | static_cast<unsigned char>(c[i + 1]) << 8 |
                                          static_cast<unsigned char>(c[i + 2]) << 16 |
                                          static_cast<std::uint32_t>(static_cast<unsigned char>(c[i + 3])) << 24);
    };
    const std::string maior = CabecalhoWav(MaximoDeAmostrasWav);
    ASSERT_EQ(maior.size(), 44u);
    EXPECT_EQ(Le32(maior, 4), 0xFFFFFFFFu - 1);  // RIFF: 36 + the data, an even count
    EXPECT_EQ(Le32(maior, 40), MaximoDeAmostrasWav * 2);
    EXPECT_EQ(CabecalhoWav(4).substr(0, 44), TextoWav(TAmostras(4)).substr(0, 44));
    for (std::size_t n : {MaximoDeAmostrasWav + 1, std::size_t{0x80000000}, std::size_t{0x100000000}}) {
        SCOPED_TRACE(n);
        try {
            CabecalhoWav(n);
            ADD_FAILURE() << "aceito";
        } catch (const TErroSom& e) {
            EXPECT_NE(std::string(e.what()).find("4 GiB"), std::string::npos) << e.what();
        }
    }
    // A line that long is refused before it is rendered, naming the file.
    TPasta pasta;
    const fs::path arquivo = pasta.Caminho / "longa.wav";
    const std::vector<int> notas(60000, 0);  // 8 h 20 min
    try {
        GravarMelodiaEmWav(arquivo, notas, 64);
        ADD_FAILURE() << "aceito";
    } catch (const TErroSom& e) {
        EXPECT_NE(std::string(e.what()).find(arquivo.string()), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("4 GiB"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(arquivo));
}

TEST(Wav, AMesmaLinhaDaSempreOMesmoArquivo) {
    TPasta pasta;
    ASSERT_EQ(Cli({"--tocar", "0 11", "--wav", (pasta.Caminho / "a.wav").string()}).Estado, 0);
    ASSERT_EQ(Cli({"--tocar=0 11", "--volume=64", "--wav=" + (pasta.Caminho / "b.wav").string()}).Estado, 0);
    EXPECT_EQ(LerWav(pasta.Caminho / "a.wav").Mono, LerWav(pasta.Caminho / "b.wav").Mono);
}

TEST(Volume, VelocidadeMaiorSoaClaramenteMaisForte) {
    TSintetizador s;
    const TAmostras mudo = RenderizarMelodia(s, {60}, 0);
    const TAmostras fraco = RenderizarMelodia(s, {60}, 32);
    const TAmostras forte = RenderizarMelodia(s, {60}, 127);
    EXPECT_GT(Rms(forte), 4 * Rms(fraco)) << Rms(fraco) << " " << Rms(forte);
    EXPECT_GT(Rms(fraco), 0);
    EXPECT_EQ(Rms(mudo), 0);  // velocity 0 ends a note instead of starting one
}

TEST(Volume, ForaDaFaixaOuNaoNumericoEErroDeUso) {
    for (const char* v : {"128", "-1", "64x", "", "1e2"}) {
        SCOPED_TRACE(v);
        const TSaidaCli r = Cli({"--tocar", "0", "--volume", v, "--wav", "/nunca/criado.wav"});
        EXPECT_EQ(r.Estado, 2);
        EXPECT_NE(r.Erro.find("volume"), std::string::npos) << r.Erro;
    }
}

// ---------------------------------------------------------------------------

TEST(Melodia, RegrasDosBotoesDeTocar) {
    struct Caso {
        int linha;
        std::string textoDaLinha, tocado;
    };
    const Caso casos[] = {
        {1, " 0 4 7", "0 4 7 "},
        {1, "", ""},
        {2, " S{0 1 4}", "0 1 4 "},
        {2, " T(5)", "5 "},
        {2, " FP", ""},
        {3, " 0 3 7 (3-11)", "0 3 7 "},
        {3, " 0 10 11", "0 10 11 "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.linha) + " <" + c.textoDaLinha + ">");
        EXPECT_EQ(TextoParaTocar(c.linha, c.textoDaLinha), c.tocado);
    }
}

TEST(Melodia, NotasAPartirDoDoCentralEParadaNoPrimeiroTokenQueNaoENumero) {
    struct Caso {
        std::string texto;
        std::vector<int> notas;
        std::string erro;
    };
    const Caso casos[] = {
        {"0 4 7 ", {60, 64, 67}, ""},
        {"0  11 ", {60, 71}, ""},
        {"1234 ", {183}, ""},  // only 3 characters count
        {"-5 ", {55}, ""},
        {"0 x 7 ", {60}, "\"x\""},
        {"", {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("<" + c.texto + ">");
        const TMelodia m = LerMelodia(c.texto);
        EXPECT_EQ(m.Notas, c.notas);
        EXPECT_EQ(m.Erro.empty(), c.erro.empty()) << m.Erro;
        if (!c.erro.empty()) {
            EXPECT_NE(m.Erro.find(c.erro), std::string::npos) << m.Erro;
        }
    }
}

// --tocar reads what the user typed: whole numbers, only notes that sound,
// a bounded length.  The play buttons keep their own rule (above).
TEST(Melodia, TextoDeTocarLidoPorNumerosInteirosDentroDoQueSoa) {
    std::string cento_e_vinte, cento_e_vinte_e_uma;
    for (std::size_t i = 0; i < MaximoDeNotasParaTocar; ++i) cento_e_vinte += "7 ";
    cento_e_vinte_e_uma = cento_e_vinte + "7";
    struct Caso {
        std::string texto;
        std::vector<int> notas;
        std::string erro;  // a piece of the message, or "" when the text is sound
    };
    const Caso casos[] = {
        {"0 4 7", {60, 64, 67}, ""},
        {"0012", {72}, ""},  // the whole number, not its first 3 characters
        {"+5\t-5\n", {65, 55}, ""},
        {"-60 48", {0, 108}, ""},  // the lowest and highest notes that sound
        {"0 4 7 (3-11)", {60, 64, 67}, ""},
        {"-100", {}, "\"-100\" não soa: as notas vão de -60 a 48"},
        {"+129", {}, "\"+129\" não soa"},
        {"49", {}, "\"49\" não soa"},
        {"-61", {}, "\"-61\" não soa"},
        {"99999999999999999999", {}, "não soa"},
        {"0 1x", {}, "\"1x\" não é um número inteiro"},
        {"0 - 4", {}, "\"-\" não é um número inteiro"},
        {"0 4\x1b[2J", {}, "\"4\\x1B[2J\""},
        {cento_e_vinte, std::vector<int>(MaximoDeNotasParaTocar, 67), ""},
        {cento_e_vinte_e_uma, {}, "mais de 120 notas"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("<" + c.texto.substr(0, 40) + ">");
        const TMelodia m = LerTextoParaTocar(c.texto);
        EXPECT_EQ(m.Notas, c.notas);
        if (c.erro.empty())
            EXPECT_EQ(m.Erro, "");
        else
            EXPECT_NE(m.Erro.find(c.erro), std::string::npos) << m.Erro;
    }
}

// The top of the range is the last note the built-in piano sounds.
TEST(Melodia, ANotaMaisAgudaAceitaSoaEAProximaNao) {
    TSintetizador s;
    EXPECT_GT(Rms(RenderizarMelodia(s, {NotaBase + NotaTocavelMaisAguda}, 127)), 0);
    EXPECT_LT(Rms(RenderizarMelodia(s, {NotaBase + NotaTocavelMaisAguda + 1}, 127)), 5);  // only noise
    EXPECT_GT(Rms(RenderizarMelodia(s, {NotaBase + NotaTocavelMaisGrave}, 127)), 0);
}

TEST(Cli, TextoSemNotasOuComTokenInvalidoEErroDeUso) {
    for (const char* t : {"", "   ", "(3-11)", "0 x 4", "A B", "0012x", "100", "-61"}) {
        SCOPED_TRACE(t);
        const TSaidaCli r = Cli({"--tocar", t, "--wav", "/nunca/criado.wav"});
        EXPECT_EQ(r.Estado, 2);
        EXPECT_NE(r.Erro.find("--tocar"), std::string::npos) << r.Erro;
        EXPECT_FALSE(fs::exists("/nunca/criado.wav"));
    }
    EXPECT_EQ(Cli({"--wav", "x.wav"}).Estado, 2);
    EXPECT_EQ(Cli({"--tocar", "0", "-e", "0 4"}).Estado, 2);
    EXPECT_EQ(Cli({"--tocar"}).Estado, 2);
    EXPECT_EQ(Cli({"--tocr", "0"}).Estado, 2);
}

TEST(Cli, ArquivoQueNaoPodeSerGravadoSaiComEstado1) {
    const TSaidaCli r = Cli({"--tocar", "0", "--wav", "/proc/nao/pode.wav"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Erro.find("/proc/nao/pode.wav"), std::string::npos) << r.Erro;
}

// ---------------------------------------------------------------------------

struct SemSoundFont : ::testing::Test {
    void SetUp() override { setenv("QUIRAL_SOUNDFONT", "/nao/existe/gm.sf2", 1); }
    void TearDown() override { unsetenv("QUIRAL_SOUNDFONT"); }
};

TEST_F(SemSoundFont, ACliDizQualArquivoProcurouESaiComEstado1) {
    const TSaidaCli r = Cli({"--tocar", "0 4 7", "--wav", "/tmp/nunca-criado.wav"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Erro.find("/nao/existe/gm.sf2"), std::string::npos) << r.Erro;
    EXPECT_FALSE(fs::exists("/tmp/nunca-criado.wav"));
}

TEST_F(SemSoundFont, ODispositivoSeDizIndisponivelEAceitaNotasEmSilencio) {
    std::vector<std::string> avisos;
    TSaidaSintetizador s(SoundFontPadrao(), [&](const std::string& a) { avisos.push_back(a); }, false);
    // Known before the device is ever opened: the dialog lists it so.
    EXPECT_NE(s.Aviso().find("/nao/existe/gm.sf2"), std::string::npos) << s.Aviso();
    s.SelecionarNome(NomeSintetizadorInterno);
    s.Abrir();
    EXPECT_TRUE(s.Aberto());
    EXPECT_NO_THROW(s.EnviarCurta(0x90, 60, 64));
    s.Aguardar();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("/nao/existe/gm.sf2"), std::string::npos) << avisos[0];
    s.Fechar();
    s.Abrir();
    s.Aguardar();
    EXPECT_EQ(avisos.size(), 1u);  // told once, not at every opening
}

// ---------------------------------------------------------------------------
// This machine's tests never reach a sound card (QUIRAL_AUDIO_DRIVER=nenhum).

TEST(SemAudio, TocarSemWavSaiComEstado1EUmaMensagemClara) {
    const TSaidaCli r = Cli({"--tocar", "0 4 7"});
    EXPECT_EQ(r.Estado, 1);
    EXPECT_NE(r.Erro.find("dispositivo de áudio"), std::string::npos) << r.Erro;
    EXPECT_NE(r.Erro.find("--wav"), std::string::npos) << r.Erro;
    EXPECT_EQ(std::count(r.Erro.begin(), r.Erro.end(), '\n'), 1) << r.Erro;
}

TEST(SemAudio, ODispositivoAbreAvisaUmaVezENaoTrava) {
    std::vector<std::string> avisos;
    TSaidaSintetizador s(SoundFontPadrao(), [&](const std::string& a) { avisos.push_back(a); });
    EXPECT_EQ(s.Aviso(), "");
    s.SelecionarIndice(0);
    EXPECT_EQ(s.ProdutoNome(), NomeSintetizadorInterno);
    s.Abrir();
    EXPECT_NO_THROW(s.EnviarCurta(0x90, 60, 64));  // waits for the loading, then goes nowhere
    EXPECT_FALSE(s.Soando());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("dispositivo de áudio"), std::string::npos) << avisos[0];
    EXPECT_NE(s.Aviso().find("dispositivo de áudio"), std::string::npos) << s.Aviso();
    s.Fechar();
    EXPECT_THROW(s.EnviarCurta(0x90, 60, 0), TErroMidi);  // a closed device, as any port
    s.Abrir();
    s.Aguardar();
    EXPECT_EQ(avisos.size(), 1u);
}

// A synthesizer whose making hangs, as a stalled audio driver does, until
// Soltar: the device must neither freeze the caller nor keep the program
// from ending.
struct TCarregamentoTravado {
    std::shared_ptr<std::promise<void>> Solto = std::make_shared<std::promise<void>>();
    std::shared_ptr<std::promise<void>> Terminou = std::make_shared<std::promise<void>>();
    std::shared_ptr<std::promise<void>> Entrou = std::make_shared<std::promise<void>>();
    TSaidaSintetizador::TCarregar Carregar() const {
        return [solto = Solto->get_future().share(), entrou = Entrou](const fs::path&) -> std::unique_ptr<TSintetizador> {
            entrou->set_value();
            solto.wait();
            throw TErroSom("carregamento de teste");
        };
    }
    // Told from the device's thread once the hang is over.
    std::function<void(const std::string&)> Avisos(std::shared_ptr<std::vector<std::string>> avisos) const {
        return [avisos, terminou = Terminou](const std::string& a) {
            avisos->push_back(a);
            if (a.find("carregamento de teste") != std::string::npos) terminou->set_value();
        };
    }
    // The device's thread is inside the hanging maker.  A device ended
    // before its thread got that far never calls the maker at all.
    bool Travou() { return Entrou->get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready; }
    void Soltar() {
        Solto->set_value();
        Terminou->get_future().wait();
    }
};

constexpr auto Limite = std::chrono::milliseconds(100);
// A file that is there: the hanging maker given never reads it.
const fs::path QualquerArquivo = "/dev/null";

TEST(Dispositivo, APrimeiraNotaNaoEsperaMaisQueOLimite) {
    TCarregamentoTravado travado;
    auto avisos = std::make_shared<std::vector<std::string>>();
    TSaidaSintetizador s(QualquerArquivo, travado.Avisos(avisos), false, Limite, travado.Carregar());
    s.SelecionarIndice(0);
    s.Abrir();
    // Run aside, so that a wait without end fails the test instead of hanging it.
    auto nota = std::async(std::launch::async, [&] { s.EnviarCurta(0x90, 60, 64); });
    const bool voltou = nota.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(voltou) << "a nota esperou o sintetizador sem limite";
    if (!voltou) {
        travado.Soltar();
        return;
    }
    ASSERT_EQ(avisos->size(), 1u);
    EXPECT_NE((*avisos)[0].find("não ficou pronto em 100 ms"), std::string::npos) << (*avisos)[0];
    EXPECT_NE(s.Aviso().find("não ficou pronto"), std::string::npos) << s.Aviso();
    // The limit counts from the opening: later notes do not wait again.
    const auto antes = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) s.EnviarCurta(0x90, 60, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - antes, Limite);
    EXPECT_EQ(avisos->size(), 1u);  // told once
    travado.Soltar();
    s.Aguardar();
    EXPECT_NE(s.Aviso().find("carregamento de teste"), std::string::npos) << s.Aviso();
}

TEST(Dispositivo, ODestrutorNaoEsperaUmDriverTravado) {
    TCarregamentoTravado travado;
    auto avisos = std::make_shared<std::vector<std::string>>();
    auto s = std::make_unique<TSaidaSintetizador>(QualquerArquivo, travado.Avisos(avisos), false, Limite,
                                                  travado.Carregar());
    s->SelecionarIndice(0);
    s->Abrir();
    ASSERT_TRUE(travado.Travou());
    auto fim = std::async(std::launch::async, [&] { s.reset(); });
    const bool voltou = fim.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(voltou) << "o destrutor esperou o sintetizador sem limite";
    // The thread left behind ends on its own once the driver lets it go.
    travado.Soltar();
    fim.wait();
}

TEST(Dispositivo, SoConheceOProprioNome) {
    TSaidaSintetizador s(SoundFontPadrao(), {}, false);
    EXPECT_EQ(s.Quantidade(), 1);
    EXPECT_EQ(s.ProdutoNome(), "");
    EXPECT_THROW(s.SelecionarNome("Midi Through"), TErroMidi);
    s.Abrir();  // nothing selected: stays closed
    EXPECT_FALSE(s.Aberto());
    s.SelecionarIndice(0);
    s.Abrir();
    EXPECT_TRUE(s.Aberto());
}

}  // namespace
