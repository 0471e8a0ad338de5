// Writing the settings file onto something that is not a plain file.  Users
// point configuration files at /dev/null to keep nothing; the settings writer
// must then write into the device (or refuse with a message), never put a
// plain file in its place.  As root the rows use a device node made in a
// temporary folder, so the system's own /dev is never at stake.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "midi/Configuracao.h"

namespace {

namespace fs = std::filesystem;

class DestinosDoIni : public ::testing::Test {
protected:
    void SetUp() override {
        char modelo[] = "/tmp/quiral-ini-XXXXXX";
        ASSERT_NE(::mkdtemp(modelo), nullptr);
        Pasta = modelo;
    }
    void TearDown() override {
        std::error_code e;
        fs::remove_all(Pasta, e);
    }
    // A node of the null device (1, 3) in the temporary folder.
    bool FazerNoNulo(const fs::path& no) {
        return ::mknod(no.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    fs::path Pasta;
};

struct TCaso {
    const char* Nome;
    bool PorLigacao;  // the settings file is a symbolic link to the node
};

TEST_F(DestinosDoIni, ADeviceStaysADevice) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    const TCaso casos[] = {{"the settings file is a device node", false},
                           {"the settings file links to a device node", true}};
    TConfiguracaoMidi c;
    c.Ligado = true;
    c.Volume = 100;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const fs::path no = Pasta / (caso.PorLigacao ? "nulo" : NomeArquivoIni);
        const fs::path ini = Pasta / NomeArquivoIni;
        fs::remove(ini);
        fs::remove(no);
        ASSERT_TRUE(FazerNoNulo(no));
        if (caso.PorLigacao) fs::create_symlink(no, ini);
        try {
            EscreverIni(ini, c);
        } catch (const TErroGravacao& e) {
            EXPECT_NE(std::string(e.what()).find(NomeArquivoIni), std::string::npos) << e.what();
        }
        EXPECT_TRUE(fs::is_character_file(no)) << "the device node was replaced by a plain file";
        if (caso.PorLigacao) {
            EXPECT_TRUE(fs::is_symlink(ini)) << "the link was replaced";
        }
        // Nothing was left behind beside it either.
        int sobras = 0;
        for (const auto& e : fs::directory_iterator(Pasta)) sobras += e.path() != no && e.path() != ini;
        EXPECT_EQ(sobras, 0);
    }
}

}  // namespace
