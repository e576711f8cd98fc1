/*
 * Runs the real program as child processes on the offscreen platform over temporary home folders,
 * with the ERP address on the local machine. The tests check start-up from outside: the
 * single-instance lock, database creation, and identity kept across restarts. They also check that
 * unusable database files are reported and left untouched. Helpers look in /proc/locks for a flock
 * on the folder's lock file, read banco.db read-only through sqlite and poll the child's error
 * output. Every started QProcess is listed in abertos so TearDown kills any still running.
 */
#include "AplicacaoQt.h"
#include "support/BancoDanificado.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <list>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>

namespace mvf {

namespace {

// The real program, started offscreen over its own folder.
class ProgramaFixture : public ::testing::Test {
protected:
    test::TempDir home;

    void iniciar(QProcess& p) { iniciarEm(p, home.path()); }

    void iniciarEm(QProcess& p, const std::filesystem::path& pasta) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program takes its folder from MARIVELTA_HOME; offscreen lets it run without a
        // display.
        env.insert("MARIVELTA_HOME", QString::fromStdString(pasta.string()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Points the ERP address at the local machine.
        env.insert("MARIVELTA_ERP_URL", "https://127.0.0.1:9/api/mobilidade");
        p.setProcessEnvironment(env);
        p.start(MVF_PROGRAMA, {});
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    void TearDown() override {
        for (QProcess* p : abertos)
            if (p->state() != QProcess::NotRunning) {
                // The test is over, so kill is used without trying terminate first; the wait is
                // bounded by 10 s.
                p->kill();
                p->waitForFinished(10000);
            }
    }

    // Whether the process holds the lock of the program's folder, as the kernel lists it.
    bool seguraOBloqueio(const QProcess& p) const {
        struct stat st {};
        if (::stat((home / ".MainMarivelta.lock").c_str(), &st) != 0)
            return false;
        std::ifstream locks("/proc/locks");
        std::string linha;
        // Spaces around the pid keep pid 12 from matching 123 in a /proc/locks line.
        const std::string pid = std::string(1, ' ').append(std::to_string(p.processId())).append(1, ' ');
        // The inode ends the dev:inode field, so ':' before it and a space after keep inode 45
        // from matching 1245.
        const std::string inode = std::string(1, ':').append(std::to_string(st.st_ino)).append(1, ' ');
        while (std::getline(locks, linha))
            if (linha.find("FLOCK") != std::string::npos && linha.find(pid) != std::string::npos &&
                linha.find(inode) != std::string::npos)
                return true;
        return false;
    }

    // Pointers only: the processes belong to the test's stack or to proprios.
    std::vector<QProcess*> abertos;

    // A program process the fixture owns and stops, even when a test ends early.
    QProcess& novoPrograma() {
        // A std::list keeps earlier references valid when more processes are added.
        QProcess& p = proprios.emplace_back();
        abertos.push_back(&p);
        return p;
    }

    // Starts the program over the folder and gives its error output once a database error is in
    // it (all it wrote, or what came in 20 s).
    QByteArray erroAoIniciar(QProcess& p, const std::filesystem::path& pasta) {
        iniciarEm(p, pasta);
        QByteArray erros;
        test::Aguardar(
            [&] {
                // readAllStandardError drains the buffer, so output is kept across polls until the
                // text shows up or 20 s pass.
                erros += p.readAllStandardError();
                return erros.contains("banco de dados");
            },
            20000);
        return erros;
    }

    std::list<QProcess> proprios;

    // One text value from banco.db, read-only; nothing when the file or the row is not there yet.
    std::optional<std::string> consultar(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::optional<std::string> r;
        // Opened read-only so checking never writes to the program's database.
        if (sqlite3_open_v2((home / "banco.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW) {
                const unsigned char* t = sqlite3_column_text(st, 0);
                // A NULL column reads as an empty string, so a present row still gives a value.
                r = t ? reinterpret_cast<const char*>(t) : "";
            }
            sqlite3_finalize(st);
        }
        // Runs even when the open fails, since sqlite may still hand back a handle that must be
        // closed.
        sqlite3_close(db);
        return r;
    }

    std::string identificador() const {
        // Empty when the file, table or row is not there yet, which the polling tests treat as not
        // ready.
        return consultar("SELECT IDENTIFICADOR FROM CONFIG WHERE ID = 1").value_or("");
    }

    void encerrar(QProcess& p) {
        // Graceful stop first, then kill if it is not done within 10 s.
        p.terminate();
        if (!p.waitForFinished(10000)) {
            p.kill();
            p.waitForFinished(10000);
        }
    }
};

} // namespace

TEST_F(ProgramaFixture, ASecondStartWarnsAndExitsZeroWhileTheFirstStaysUp) {
    QProcess primeiro;
    abertos.push_back(&primeiro);
    iniciar(primeiro);
    // Waits until the first process holds the lock, so the second start meets it.
    ASSERT_TRUE(test::Aguardar([&] { return seguraOBloqueio(primeiro); }, 20000));

    QProcess segundo;
    abertos.push_back(&segundo);
    iniciar(segundo);
    ASSERT_TRUE(segundo.waitForFinished(20000));
    EXPECT_EQ(segundo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segundo.exitCode(), 0);
    EXPECT_TRUE(segundo.readAllStandardError().contains("O Programa já está em Execução nessa Maquina!"));
    EXPECT_EQ(primeiro.state(), QProcess::Running);
    EXPECT_TRUE(seguraOBloqueio(primeiro));
}

TEST_F(ProgramaFixture, AFirstStartCreatesTheDatabaseAndASecondKeepsItsIdentity) {
    QProcess primeiro;
    abertos.push_back(&primeiro);
    iniciar(primeiro);
    // A fresh identifier is 20 characters, each a digit or an uppercase letter.
    ASSERT_TRUE(test::Aguardar([&] { return identificador().size() == 20; }, 20000));
    std::string id = identificador();
    for (char c : id)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << id;
    EXPECT_EQ(consultar("SELECT count(*) FROM CONFIG"), "1");
    EXPECT_EQ(consultar("SELECT count(*) FROM sqlite_master WHERE type = 'trigger'"), "2");
    // Read before stopping, so the restart can be shown to keep the same sync date.
    std::string sincronia = consultar("SELECT DATA_SINCRONIA FROM CONFIG").value_or("?");
    encerrar(primeiro);

    QProcess segundo;
    abertos.push_back(&segundo);
    iniciar(segundo);
    ASSERT_TRUE(test::Aguardar([&] { return seguraOBloqueio(segundo); }, 20000));
    // The second start may still hold the database while it checks the schema: read until it lets go.
    std::optional<std::string> sincroniaLida;
    std::string idLido;
    ASSERT_TRUE(test::Aguardar(
        [&] {
            idLido = identificador();
            sincroniaLida = consultar("SELECT DATA_SINCRONIA FROM CONFIG");
            return !idLido.empty() && sincroniaLida.has_value();
        },
        20000));
    EXPECT_EQ(idLido, id);
    EXPECT_EQ(sincroniaLida, sincronia);
    EXPECT_EQ(segundo.state(), QProcess::Running);
}

TEST_F(ProgramaFixture, AFileThatIsNotADatabaseIsReportedAndLeftAloneWhileTheProgramRuns) {
    const std::string lixo = "isto não é um banco de dados\n";
    // A plain text file where banco.db goes; its bytes must be unchanged while the program runs.
    home.write("banco.db", lixo);
    QProcess& programa = novoPrograma();
    EXPECT_TRUE(erroAoIniciar(programa, home.path()).contains("Erro de conexão com o banco de dados: "));
    EXPECT_EQ(programa.state(), QProcess::Running);
    EXPECT_EQ(home.read("banco.db"), lixo);
}

TEST_F(ProgramaFixture, ADamagedDatabaseIsReportedAndNeverWritten) {
    const std::string bytes = test::criarBancoDanificado(home / "banco.db");
    QProcess& programa = novoPrograma();
    const QByteArray erros = erroAoIniciar(programa, home.path());
    EXPECT_TRUE(erros.contains("O banco de dados está danificado e não será usado: ")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("Guarde uma cópia desse arquivo.")) << erros.toStdString();
    EXPECT_EQ(programa.state(), QProcess::Running);
    EXPECT_EQ(home.read("banco.db"), bytes);
}

TEST_F(ProgramaFixture, AFolderWhereTheDatabaseCannotBeCreatedIsReportedAndTheProgramRuns) {
    home.write("arquivo", "um arquivo no lugar de uma pasta");
    QProcess& programa = novoPrograma();
    // "arquivo" is a file, so no folder can be made beneath it.
    EXPECT_TRUE(erroAoIniciar(programa, home / "arquivo" / "pasta")
                    .contains("Erro de conexão com o banco de dados: "));
    // Past the start-up timer, which writes the start script and balanca.ini into that folder too.
    EXPECT_FALSE(programa.waitForFinished(2000)) << programa.readAllStandardError().toStdString();
    EXPECT_EQ(programa.state(), QProcess::Running);
}

} // namespace mvf
