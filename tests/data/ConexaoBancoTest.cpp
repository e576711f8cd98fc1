/*
 * Tests that connecting a T_dmDados to a folder fails with a readable message and leaves the files
 * on disk as they were when the database file is not SQLite, has damaged pages, cannot be created,
 * is locked by another connection or is read-only, and that a folder name with accents and spaces
 * connects. Each failure test goes through erroAoConectar and matches the returned message by
 * prefix and key phrase. Then it compares the file bytes taken before the attempt with those
 * after, and checks that no journal file was left beside the database.
 */
#include "data/SqliteConnection.h"
#include "data/T_dmDados.h"
#include "support/BancoDanificado.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mvf {
namespace {

const std::string prefixo = "Erro de conexão com o banco de dados: ";

// Returns the message of the exception ConectarBanco throws, or "<conectou>" when it throws none,
// so a test expecting failure then fails on its prefix check. busyMs goes straight to
// ConectarBanco.
std::string erroAoConectar(const std::filesystem::path& pasta, int busyMs = 3000) {
    T_dmDados dm(pasta);
    try {
        dm.ConectarBanco(busyMs);
    } catch (const std::exception& e) {
        // After a failed connection the object must report itself unconnected and still be usable:
        // the next calls fail through an exception or error text.
        EXPECT_FALSE(dm.conectado());
        // Later operations fail with database errors instead of crashing.
        EXPECT_THROW(dm.ConfiguracaoInicial(), std::exception);
        std::string erro;
        EXPECT_FALSE(dm.PostUltimaSincronia(erro));
        // rfind(x, 0) == 0 is a starts-with test, used the same way throughout both files.
        EXPECT_EQ(erro.rfind("Erro : ", 0), 0u) << erro;
        return e.what();
    }
    return "<conectou>";
}

TEST(ConexaoBanco, ArquivoQueNaoEBancoFicaIntacto) {
    test::TempDir dir;
    // Text lines with CRLF endings followed by 5000 filler bytes; the whole content is compared
    // byte for byte after the attempt.
    const std::string conteudo = "NOME;PRECO\r\nQUEIJO;39,90\r\n" + std::string(5000, 'x');
    dir.write("banco.db", conteudo);
    std::string erro = erroAoConectar(dir.path());
    EXPECT_EQ(erro.rfind(prefixo, 0), 0u) << erro;
    EXPECT_NE(erro.find("não é um banco de dados"), std::string::npos) << erro;
    EXPECT_EQ(dir.read("banco.db"), conteudo);
    // A leftover journal file would mean a write to the file had begun.
    EXPECT_FALSE(std::filesystem::exists(dir / "banco.db-journal"));
}

// Damaged pages behind an intact header open and answer queries; the start-up check finds
// them before anything is written to the file.
TEST(ConexaoBanco, BancoComPaginasDanificadasNaoEUsado) {
    test::TempDir dir;
    // criarBancoDanificado returns the bytes it wrote, kept to prove the damaged file was not
    // modified.
    const std::string bytes = test::criarBancoDanificado(dir / "banco.db");
    const std::string erro = erroAoConectar(dir.path());
    EXPECT_EQ(
        erro.rfind("O banco de dados está danificado e não será usado: " + (dir / "banco.db").string(), 0),
        0u)
        << erro;
    EXPECT_NE(erro.find("Guarde uma cópia desse arquivo"), std::string::npos) << erro;
    EXPECT_NE(erro.find("mova o arquivo para outra pasta"), std::string::npos) << erro;
    // The error text names the damaged file's full path and tells the user what to do with it.
    EXPECT_EQ(dir.read("banco.db"), bytes) << "nothing was written to the damaged file";
    EXPECT_FALSE(std::filesystem::exists(dir / "banco.db-journal"));
}

TEST(ConexaoBanco, PastaComAcentosEEspacos) {
    test::TempDir dir;
    const auto pasta = dir / "Área de Trabalho São João";
    std::filesystem::create_directory(pasta);
    T_dmDados dm(pasta);
    ASSERT_NO_THROW(dm.ConectarBanco());
    EXPECT_TRUE(std::filesystem::exists(pasta / "banco.db"));
    EXPECT_EQ(dm.caminhoBanco(), pasta / "banco.db");
}

TEST(ConexaoBanco, PastaQueNaoPodeTerOBanco) {
    test::TempDir dir;
    std::string erro = erroAoConectar(dir / "nao-existe" / "nem-esta");
    EXPECT_EQ(erro.rfind(prefixo, 0), 0u) << erro;
    EXPECT_NE(erro.find("não foi possível abrir ou criar"), std::string::npos) << erro;
    EXPECT_FALSE(std::filesystem::exists(dir / "nao-existe"));
}

TEST(ConexaoBanco, BancoBloqueadoPorOutroPrograma) {
    test::TempDir dir;
    {
        // The first connection, in its own scope, creates banco.db and is destroyed before the
        // lock is taken.
        T_dmDados dm(dir.path());
        dm.ConectarBanco();
    }
    auto antes = dir.read("banco.db");
    SqliteConnection outro;
    outro.open(dir / "banco.db");
    // The exclusive transaction on a second connection blocks the one under test; the 50 ms busy
    // timeout keeps the wait short.
    outro.exec("BEGIN EXCLUSIVE");
    std::string erro = erroAoConectar(dir.path(), 50);
    EXPECT_EQ(erro.rfind(prefixo, 0), 0u) << erro;
    EXPECT_NE(erro.find("bloqueado"), std::string::npos) << erro;
    // Releases the lock before comparing bytes, showing the blocked attempt wrote nothing.
    outro.exec("ROLLBACK");
    EXPECT_EQ(dir.read("banco.db"), antes);
}

// Root may write any file, so the read-only case runs as an unprivileged user in a child.
TEST(ConexaoBanco, ArquivoSomenteLeitura) {
    test::TempDir dir;
    {
        T_dmDados dm(dir.path());
        dm.ConectarBanco();
    }
    const auto antes = dir.read("banco.db");
    ::chmod((dir / "banco.db").c_str(), 0444);
    ::chmod(dir.path().c_str(), 0755);
    int pipeFd[2];
    ASSERT_EQ(::pipe(pipeFd), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFd[0]);
        // Under root, the child switches to group and user 65534; exit code 3 marks a failed
        // switch and trips the assert at 135.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        std::string erro;
        {
            T_dmDados dm(dir.path());
            try {
                dm.ConectarBanco();
                erro = "<conectou>";
            } catch (const std::exception& e) {
                erro = e.what();
            }
        }
        (void)!::write(pipeFd[1], erro.data(), erro.size());
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    std::string erro;
    char buffer[512];
    // Reads until end of file, which arrives only once every write end is closed, hence the parent
    // closes its own copy first.
    for (ssize_t n; (n = ::read(pipeFd[0], buffer, sizeof buffer)) > 0;)
        erro.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(erro.rfind(prefixo, 0), 0u) << erro;
    EXPECT_NE(erro.find("somente para leitura"), std::string::npos) << erro;
    EXPECT_EQ(dir.read("banco.db"), antes);
}

} // namespace
} // namespace mvf
