// Replays a fuzz target's corpus in the normal test build: one test per file
// of fuzz/corpus/<target>/, each calling the target's LLVMFuzzerTestOneInput
// as the fuzzer would.  A crash input kept in the corpus thus stays a
// regression test; a broken property names its file and what broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Verificar.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);

namespace {

namespace fs = std::filesystem;

const fs::path PastaDoCorpus{QUIRAL_CORPUS};

std::vector<fs::path> ArquivosDoCorpus() {
    std::vector<fs::path> arquivos;
    std::error_code erro;
    for (const auto& e : fs::directory_iterator(PastaDoCorpus, erro))
        if (e.is_regular_file()) arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end());
    return arquivos;
}

std::string NomeDoTeste(const testing::TestParamInfo<fs::path>& info) {
    std::string nome;
    for (char c : info.param.filename().string()) nome += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return nome + "_" + std::to_string(info.index);
}

class Corpus : public testing::TestWithParam<fs::path> {
protected:
    static void SetUpTestSuite() {
        static bool iniciado = false;
        if (!iniciado) LLVMFuzzerInitialize(nullptr, nullptr);
        iniciado = true;
    }
};

TEST_P(Corpus, RunsWithoutBreakingItsProperties) {
    std::ifstream arquivo(GetParam(), std::ios::binary);
    ASSERT_TRUE(arquivo) << "cannot read " << GetParam();
    const std::vector<char> bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    try {
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    } catch (const TFalhaDePropriedade& e) {
        ADD_FAILURE() << GetParam() << ": " << e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << GetParam() << ": exception escaped: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Corpus, testing::ValuesIn(ArquivosDoCorpus()), NomeDoTeste);

TEST(CorpusFolder, HoldsSeeds) { EXPECT_FALSE(ArquivosDoCorpus().empty()) << "no files in " << PastaDoCorpus; }

}  // namespace
