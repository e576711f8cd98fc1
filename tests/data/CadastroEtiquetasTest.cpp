/*
 * Checks CadastroEtiquetas, which keeps label templates as rows in ETIQUETA plus a .fr3 file per
 * name in an "etiquetas" folder. A new template copies base.fr3, a rename moves the file, and a
 * delete removes only the row. Each test works on a fresh database and folder; saving returns
 * false with erro set when the name or the database fails. When only the file step fails, the row
 * is still saved and erro explains.
 */
#include "BancoTeste.h"

#include "data/CadastroEtiquetas.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace mvf {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// A registry over a fresh database, with an "etiquetas" folder holding base.fr3.
class CadastroEtiquetasTeste : public test::BancoTeste {
protected:
    // The registry is given the TempDir root; the folder it uses is the "etiquetas" subfolder that
    // SetUp creates.
    CadastroEtiquetas cadastro{dm, PastaEtiquetas(dir.path())};
    fs::path pasta = dir.path() / "etiquetas";
    std::string erro;
    std::int64_t id = -1;

    void SetUp() override {
        fs::create_directories(pasta);
        writeFile(pasta / "base.fr3", "<TfrxReport base/>");
    }

    // The registry's argument order is old name, old id, description, new name, so descricao comes
    // before nome here; id receives the saved row's id.
    bool salvar(const std::string& nomeAtual, std::int64_t idAtual, const std::string& nome,
                const std::string& descricao = "DESC") {
        return cadastro.SalvarCadEtiqueta(nomeAtual, idAtual, descricao, nome, erro, id);
    }
    // Sorted so the listing can be compared with a fixed vector whatever order the directory
    // returns.
    std::vector<std::string> arquivos() {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(pasta))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(CadastroEtiquetasTeste, ANewTemplateCopiesBaseAndIsListedFirst) {
    // Saved first so that PRECO gets id 2 and must then come first in the list.
    ASSERT_TRUE(salvar("", 0, "ANTIGA"));
    ASSERT_TRUE(salvar("", 0, "PRECO", "PRECO DE GONDOLA"));
    EXPECT_EQ(id, 2);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(readFile(pasta / "PRECO.fr3"), "<TfrxReport base/>");
    ASSERT_EQ(cadastro._cdsEtiqueta().size(), 2u);
    EXPECT_EQ(cadastro._cdsEtiqueta()[0].ID, 2);
    EXPECT_EQ(cadastro._cdsEtiqueta()[0].NOME, "PRECO");
    EXPECT_EQ(cadastro._cdsEtiqueta()[0].DESCRICAO, "PRECO DE GONDOLA");
}

TEST_F(CadastroEtiquetasTeste, RenameMovesTheFileAndKeepsTheId) {
    ASSERT_TRUE(salvar("", 0, "PRECO"));
    writeFile(pasta / "PRECO.fr3", "desenhada");
    ASSERT_TRUE(salvar("PRECO", id, "PRECO2", "NOVA"));
    EXPECT_EQ(id, 1);
    EXPECT_EQ(erro, "");
    EXPECT_EQ(arquivos(), (std::vector<std::string>{"PRECO2.fr3", "base.fr3"}));
    EXPECT_EQ(readFile(pasta / "PRECO2.fr3"), "desenhada");
    // Concatenating the count and the fields gives "1", "1", "PRECO2" and "NOVA": one row, still
    // id 1.
    EXPECT_EQ(valor("SELECT COUNT(*) || ID || NOME || DESCRICAO FROM ETIQUETA"), "11PRECO2NOVA");
}

TEST_F(CadastroEtiquetasTeste, SavingWithTheSameNameLeavesTheFileAlone) {
    ASSERT_TRUE(salvar("", 0, "PRECO"));
    writeFile(pasta / "PRECO.fr3", "desenhada");
    // The modification time proves that a save under an unchanged name did not rewrite the
    // template's file.
    const auto antes = fs::last_write_time(pasta / "PRECO.fr3");
    ASSERT_TRUE(salvar("PRECO", id, "PRECO", "OUTRA"));
    EXPECT_EQ(erro, "");
    EXPECT_EQ(readFile(pasta / "PRECO.fr3"), "desenhada");
    EXPECT_EQ(fs::last_write_time(pasta / "PRECO.fr3"), antes);
    EXPECT_EQ(arquivos(), (std::vector<std::string>{"PRECO.fr3", "base.fr3"}));
}

TEST_F(CadastroEtiquetasTeste, DeleteKeepsTheFileAndRegisteringAgainReusesIt) {
    ASSERT_TRUE(salvar("", 0, "PRECO2"));
    writeFile(pasta / "PRECO2.fr3", "desenhada");
    EXPECT_TRUE(cadastro.ExcluirCadEtiqueta(id, erro));
    EXPECT_EQ(erro, "");
    EXPECT_TRUE(cadastro._cdsEtiqueta().empty());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ETIQUETA"), "0");
    ASSERT_TRUE(salvar("", 0, "PRECO2"));
    EXPECT_EQ(erro, "");
    // After the delete, saving under the same name reuses the old file instead of copying base.fr3
    // over it.
    EXPECT_EQ(readFile(pasta / "PRECO2.fr3"), "desenhada");
}

TEST_F(CadastroEtiquetasTeste, DeleteOfNoRowIsFalseWithoutMessage) {
    // Zero, a negative id and an id with no row all return false, and each clears an erro that was
    // set before the call.
    for (std::int64_t semLinha : {0, -3, 99}) {
        erro = "anterior";
        EXPECT_FALSE(cadastro.ExcluirCadEtiqueta(semLinha, erro)) << semLinha;
        EXPECT_EQ(erro, "") << semLinha;
    }
}

// The row is written even when its file cannot be made; the message says why the file is missing.
struct FalhaArquivo {
    const char* caso;
    std::function<void(const fs::path& pasta)> preparar;
    const char* nomeAtual;
    const char* erro;
};

void PrintTo(const FalhaArquivo& c, std::ostream* os) {
    *os << c.caso;
}

class CadastroFalhaArquivo : public CadastroEtiquetasTeste,
                             public ::testing::WithParamInterface<FalhaArquivo> {};

TEST_P(CadastroFalhaArquivo, RowIsSavedAndTheFileStepExplains) {
    GetParam().preparar(pasta);
    // SemPasta removes the whole folder, so there is no listing to take or compare.
    const auto antes = fs::exists(pasta) ? arquivos() : std::vector<std::string>{};
    EXPECT_TRUE(salvar(GetParam().nomeAtual, 0, "NOVA"));
    EXPECT_EQ(erro, GetParam().erro);
    EXPECT_EQ(valor("SELECT NOME FROM ETIQUETA"), "NOVA");
    if (fs::exists(pasta)) {
        EXPECT_EQ(arquivos(), antes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CadastroFalhaArquivo,
    ::testing::Values(FalhaArquivo{"SemBase", [](const fs::path& p) { fs::remove(p / "base.fr3"); }, "",
                                   "Erro ao criar o modelo"},
                      FalhaArquivo{"SemPasta", [](const fs::path& p) { fs::remove_all(p); }, "",
                                   "Erro ao criar o modelo"},
                      // POSIX rename would silently replace the other template's file.
                      FalhaArquivo{"DestinoJaExiste",
                                   [](const fs::path& p) {
                                       writeFile(p / "VELHA.fr3", "velha");
                                       writeFile(p / "NOVA.fr3", "de outra etiqueta");
                                   },
                                   "VELHA", "Erro ao renomear o modelo"}));

TEST_F(CadastroEtiquetasTeste, UnsafeNamesAreRefusedBeforeAnythingIsWritten) {
    fs::create_directories(dir.path() / "fora");
    // Path separators of both kinds, ".." parts, a reserved device name and a '?' are all refused.
    for (const char* nome : {"..\\..\\X", "../fora/X", "A/B", "CON", "NOME?"}) {
        id = -1;
        EXPECT_FALSE(salvar("", 0, nome)) << nome;
        EXPECT_TRUE(erro.starts_with("Nome de etiqueta inválido: ")) << erro;
        // id starts at -1 and must come back as 0, so a refused save reports no row.
        EXPECT_EQ(id, 0);
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ETIQUETA"), "0");
    EXPECT_EQ(arquivos(), std::vector<std::string>{"base.fr3"});
    // The "fora" folder must stay empty, so no refused name reached a path outside the templates
    // folder.
    EXPECT_TRUE(fs::is_empty(dir.path() / "fora"));
}

TEST_F(CadastroEtiquetasTeste, AStoredUnsafeNameIsNeverUsedAsAPath) {
    // A row from before names were checked: its "old file" outside the folder is not moved.
    writeFile(dir.path() / "X.fr3", "fora da pasta");
    // Inserted directly in SQL so that the stored name bypasses the check made on save.
    executar("INSERT INTO ETIQUETA(ID, NOME, DESCRICAO) VALUES(5, '../X', 'D')");
    ASSERT_TRUE(salvar("../X", 5, "X"));
    EXPECT_EQ(erro, "");
    // The file outside the folder keeps its content, and the new name gets a fresh copy of
    // base.fr3 instead.
    EXPECT_EQ(readFile(dir.path() / "X.fr3"), "fora da pasta");
    EXPECT_EQ(readFile(pasta / "X.fr3"), "<TfrxReport base/>");
}

TEST_F(CadastroEtiquetasTeste, DatabaseErrorsComeBackAsErroWithFalse) {
    // Without the table, both calls fail in the database and report "Erro : " with the table's
    // name.
    executar("DROP TABLE ETIQUETA");
    EXPECT_FALSE(salvar("", 0, "PRECO"));
    EXPECT_TRUE(erro.starts_with("Erro : ")) << erro;
    EXPECT_THAT(erro, ::testing::HasSubstr("ETIQUETA"));
    EXPECT_FALSE(cadastro.ExcluirCadEtiqueta(1, erro));
    EXPECT_TRUE(erro.starts_with("Erro : ")) << erro;
    // The failed save must not have copied base.fr3.
    EXPECT_FALSE(fs::exists(pasta / "PRECO.fr3"));
}

} // namespace
} // namespace mvf
