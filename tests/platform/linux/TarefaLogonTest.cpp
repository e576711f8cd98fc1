#include "platform/TarefaLogon.h"

#include "support/TempDir.h"
#include "support/VariavelAmbiente.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace mvf {

namespace fs = std::filesystem;

TEST(TarefaLogonLinux, CreateAndDeleteTheAutostartEntry) {
    test::TempDir dir;
    test::VariavelAmbiente config("XDG_CONFIG_HOME", (dir / "config").string());
    fs::path entrada = dir / "config" / "autostart" / "Vuzurevedev Marivelta.desktop";

    ASSERT_TRUE(TutilTarefas::CreateTarefas(kNomeTarefaLogon, "/opt/mv/RunApp.sh", ""));
    EXPECT_EQ(test::readFile(entrada), TextoEntradaAutostart(kNomeTarefaLogon, "/opt/mv/RunApp.sh", ""));
    ASSERT_TRUE(TutilTarefas::CreateTarefas(kNomeTarefaLogon, "/srv/mv/RunApp.sh", ""))
        << "a second creation replaces";
    EXPECT_EQ(test::readFile(entrada), TextoEntradaAutostart(kNomeTarefaLogon, "/srv/mv/RunApp.sh", ""));
    EXPECT_EQ(std::distance(fs::directory_iterator(entrada.parent_path()), fs::directory_iterator()), 1);

    std::string erro;
    EXPECT_TRUE(TutilTarefas::DeleteTarefas(kNomeTarefaLogon, erro));
    EXPECT_FALSE(fs::exists(entrada));
    EXPECT_TRUE(TutilTarefas::DeleteTarefas(kNomeTarefaLogon, erro))
        << "removing what is not there is no error";
    EXPECT_EQ(erro, "");
}

TEST(TarefaLogonLinux, AnEntryThatCannotBeWrittenIsReported) {
    test::TempDir dir;
    dir.write("config", "um arquivo onde deveria haver uma pasta");
    test::VariavelAmbiente config("XDG_CONFIG_HOME", (dir / "config").string());
    EXPECT_FALSE(TutilTarefas::CreateTarefas(kNomeTarefaLogon, "/opt/mv/RunApp.sh", ""));
}

TEST(TarefaLogonLinux, TheStartScriptIsWrittenOnceAndRunnable) {
    test::TempDir dir;
    fs::path script = TutilTarefas::CaminhoRunBat(dir.path());
    EXPECT_EQ(script.filename(), "RunApp.sh");
    TutilTarefas::CriarRunBat(dir.path(), "/opt/mv/MariveltaFerramentas");
    EXPECT_EQ(test::readFile(script), TextoRunSh("/opt/mv/MariveltaFerramentas"));
    EXPECT_NE(fs::status(script).permissions() & fs::perms::owner_exec, fs::perms::none);

    test::writeFile(script, "feito a mão\n");
    TutilTarefas::CriarRunBat(dir.path(), "/outro/lugar/MariveltaFerramentas");
    EXPECT_EQ(test::readFile(script), "feito a mão\n") << "an existing script is never rewritten";
}

TEST(TarefaLogonLinux, TheStartScriptStartsTheProgramWithTheDataFolderItWasWrittenWith) {
    test::TempDir dir;
    const fs::path programa = dir / "MariveltaFerramentas";
    // Stands in for the program: records where it runs and which data folder it was given.
    test::writeFile(programa, "#!/bin/sh\nprintf '%s\\n%s\\n' \"$PWD\" \"$MARIVELTA_HOME\" > visto.txt\n");
    fs::permissions(programa, fs::perms::owner_all);
    const fs::path dados = dir / "dados d'Ana";
    TutilTarefas::CriarRunBat(dir.path(), programa, dados.string());

    const std::string comando =
        "cd / && env -u MARIVELTA_HOME sh '" + TutilTarefas::CaminhoRunBat(dir.path()).string() + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0);
    EXPECT_EQ(test::readFile(dir / "visto.txt"), dir.path().string() + "\n" + dados.string() + "\n");
}

TEST(TarefaLogonLinux, AStartScriptThatCannotBeWrittenRaisesAnErrorNamingIt) {
    test::TempDir dir;
    try {
        TutilTarefas::CriarRunBat(dir / "sumiu", "/opt/mv/MariveltaFerramentas");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("RunApp.sh"), std::string::npos) << e.what();
    }
}

} // namespace mvf
