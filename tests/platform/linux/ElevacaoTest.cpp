#include "platform/Elevacao.h"

#include "support/TempDir.h"
#include "support/VariavelAmbiente.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace mvf {

TEST(Elevacao, AWritableConfigFolderLetsTheProgramRegisterItsLogOnStart) {
    test::TempDir pasta;
    test::VariavelAmbiente xdg("XDG_CONFIG_HOME", (pasta / "config").string());
    EXPECT_TRUE(ExecutandoComoAdministrador());
}

TEST(Elevacao, AReadOnlyConfigFolderDoesNot) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes everywhere";
    test::TempDir pasta;
    ::chmod(pasta.path().c_str(), 0500);
    test::VariavelAmbiente xdg("XDG_CONFIG_HOME", (pasta / "config").string());
    EXPECT_FALSE(ExecutandoComoAdministrador());
    ::chmod(pasta.path().c_str(), 0700);
}

TEST(Elevacao, RestartingElevatedReportsWhyItCannotHelp) {
    try {
        ReiniciarComoAdministrador();
        FAIL() << "should have thrown";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Erro ao solicitar permissões administrativas: ", 0), 0u);
    }
}

} // namespace mvf
