#include "platform/linux/NomeProcessoLinux.h"
#include "platform/ProcessoPrimeiroPlano.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace mvf {
namespace {

struct CasoNome {
    const char* nome;
    const char* executavel;
    const char* primeiraPalavra;
    const char* esperado;
};

class NomeProgramaDeTest : public ::testing::TestWithParam<CasoNome> {};

TEST_P(NomeProgramaDeTest, NomeDoArquivo) {
    EXPECT_EQ(NomeProgramaDe(GetParam().executavel, GetParam().primeiraPalavra), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Processos, NomeProgramaDeTest,
    ::testing::Values(CasoNome{"Nativo", "/opt/caixa/Marivelta.FrenteCaixa.exe",
                               "./Marivelta.FrenteCaixa.exe", "Marivelta.FrenteCaixa.exe"},
                      CasoNome{"NativoChamadoPorOutroNome", "/usr/bin/gedit", "Marivelta.FrenteCaixa.exe",
                               "gedit"},
                      CasoNome{"WineCaminhoWindows", "/usr/lib/wine/wine64-preloader",
                               "C:\\Marivelta\\Marivelta.FrenteCaixa.exe", "Marivelta.FrenteCaixa.exe"},
                      CasoNome{"WineCaminhoUnix", "/usr/lib/wine/wine64", "./Marivelta.FrenteCaixa.exe",
                               "Marivelta.FrenteCaixa.exe"},
                      CasoNome{"WineUnidadeZ", "/usr/bin/wine", "Z:\\tmp\\x/Marivelta.FrenteCaixa.exe",
                               "Marivelta.FrenteCaixa.exe"},
                      CasoNome{"WineSemLinha", "/usr/lib/wine/wine-preloader", "", ""}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(NomeProgramaDoProcessoTest, EsteProcessoEUmQueNaoExiste) {
    const std::string proprio = NomeProprioNoSistema();
    EXPECT_EQ(proprio, "mvf_platform_tests");
    EXPECT_EQ(NomeProgramaDoProcesso(::getpid()), proprio);
    EXPECT_EQ(NomeProgramaDoProcesso(-5), "");
}

} // namespace
} // namespace mvf
