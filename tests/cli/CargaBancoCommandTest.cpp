/*
 * Runs the program's "carga" command as a child process against a temporary database built with
 * the program's own data layer, then checks the output files, printed paths and exit codes. The
 * fixture creates the database with the given products and an output directory, and builds the
 * command line with the model, the output directory, the database path and a comma as the decimal
 * separator. The exit codes checked are 0 on success, 1 when the data or database fails, and 2 for
 * bad arguments.
 */
#ifdef MVF_HAS_DATA

#include "data/Query.h"
#include "data/T_dmDados.h"
#include "support/ProcessoFilho.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace mvf {
namespace {

namespace fs = std::filesystem;

struct Produto {
    std::string codOrig;
    std::string descricao;
    std::string unidade;
    double valor;
    std::string codFab;
    // Products are active unless a test passes "N".
    std::string ativo = "S";
};

// A banco.db with the program's schema and the given products (IDs 1, 2, ... in order).
class CargaBancoTest : public ::testing::Test {
protected:
    test::TempDir dir;
    fs::path banco() const { return dir / "banco.db"; }
    fs::path saida() const { return dir / "cargas"; }

    void SetUp() override { fs::create_directories(saida()); }

    // Opening and connecting through T_dmDados creates banco.db in the temporary directory with
    // the program's schema before the inserts run.
    void criarBanco(const std::vector<Produto>& produtos) {
        T_dmDados dados(dir.path());
        dados.ConectarBanco();
        auto q = dados.getInstanciaQuery();
        int id = 0;
        for (const Produto& p : produtos) {
            q->setSQL("INSERT INTO PRODUTO (ID, DESCRICAO, UNIDADE, VALOR, COD_ORIG, COD_FAB, ATIVO) VALUES "
                      "(:ID, :D, :U, :V, :O, :F, :A)");
            // IDs are assigned 1, 2, ... in the order of the list, which some tests rely on when
            // they choose the ID column.
            q->paramInteger("ID", ++id);
            q->paramText("D", p.descricao);
            q->paramText("U", p.unidade);
            q->paramFloat("V", p.valor);
            q->paramText("O", p.codOrig);
            q->paramText("F", p.codFab);
            q->paramText("A", p.ativo);
            q->execSQL();
        }
    }

    // MVF_EXECUTABLE is the program under test, run with the carga subcommand.
    test::ResultadoPrograma executar(const std::string& argumentos) {
        return test::executarComando(std::string(MVF_EXECUTABLE) + " carga " + argumentos);
    }

    // Paths are wrapped in single quotes for the shell; extra options are appended after the
    // decimal option.
    std::string args(const std::string& modelo, const std::string& extra = "") const {
        return "--modelo " + modelo + " --dir '" + saida().string() + "' --banco '" + banco().string() +
               "' --decimal ," + extra;
    }

    // The first 12 characters of each line of the Ramuza file.
    std::vector<std::string> inicioLinhasRamuza() const {
        std::string texto = test::readFile(saida() / "RAMUZA_ORIGINAL.TXT");
        std::vector<std::string> linhas;
        // Expects every line, the last included, to end with CRLF; each step keeps the first 12
        // characters and moves past the CRLF.
        for (std::size_t pos = 0; pos < texto.size();) {
            std::size_t fim = texto.find("\r\n", pos);
            linhas.push_back(texto.substr(pos, 12));
            pos = fim + 2;
        }
        return linhas;
    }
};

TEST_F(CargaBancoTest, ActiveProductsWithACodeInDescendingTextOrderWithTheRamuzaAdjustment) {
    criarBanco({{"9", "PAO VC3", "UN", 0.5, ""},
                {"10", "QUEIJO MINAS VC15", "KG", 39.9, "0,150"},
                {"123456", "PICANHA", "KG", 79.9, ""},
                {"", "SEM CODIGO", "KG", 1, ""},
                {"77", "INATIVO", "KG", 1, "", "N"}});
    // Each line starts with the code's last four digits, zero-padded, then 'A', then the code
    // padded to seven digits: "123456" gives "3456A0123456".
    test::ResultadoPrograma e = executar(args("modRamuza"));
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_EQ(e.saida, fs::absolute(saida() / "RAMUZA_ORIGINAL.TXT").string() + "\n");
    // Text order, highest first: "9", "123456", "10".
    EXPECT_EQ(inicioLinhasRamuza(),
              (std::vector<std::string>{"0009A0000009", "3456A0123456", "0010A0000010"}));
    // The description loses its VC15 suffix and appears after "##"; inactive products and products
    // without a code are left out.
    std::string texto = test::readFile(saida() / "RAMUZA_ORIGINAL.TXT");
    EXPECT_NE(texto.find("##QUEIJO MINAS "), std::string::npos);
    EXPECT_EQ(texto.find("VC15"), std::string::npos);
    EXPECT_EQ(texto.find("INATIVO"), std::string::npos);
    EXPECT_EQ(texto.find("SEM CODIGO"), std::string::npos);
}

TEST_F(CargaBancoTest, TheCodeFieldChoosesTheColumn) {
    // Model "8" is used here, and the codes in COD_ORIG are ignored once --campo picks another
    // column.
    criarBanco({{"500", "A", "KG", 1, ""}, {"", "B", "KG", 2, ""}, {"7", "C", "KG", 3, "12"}});
    ASSERT_EQ(executar(args("8", " --campo 1")).codigo, 0);
    EXPECT_EQ(inicioLinhasRamuza(),
              (std::vector<std::string>{"0003A0000003", "0002A0000002", "0001A0000001"}))
        << "every active product, by ID descending";
    // The option also accepts the "=" form; with COD_FAB only product 3 has a value, "12".
    ASSERT_EQ(executar(args("8", " --campo=2")).codigo, 0);
    EXPECT_EQ(inicioLinhasRamuza(), (std::vector<std::string>{"0012A0000012"}));
}

TEST_F(CargaBancoTest, OtherModelsWriteTheWritersFiles) {
    criarBanco({{"1", "PAO", "UN", 0.5, ""}});
    test::ResultadoPrograma e = executar(args("modToledoMGV6"));
    ASSERT_EQ(e.codigo, 0) << e.erros;
    EXPECT_NE(e.saida.find("ITENSMGV.TXT"), std::string::npos);
    EXPECT_TRUE(fs::exists(saida() / "ITENSMGV.TXT"));
}

TEST_F(CargaBancoTest, TheThousandsSeparatorIsTakenLikeTheDecimalOne) {
    criarBanco({{"1", "PICANHA", "KG", 1234.5, ""}});
    // Both the separated and "=" forms of --milhar are accepted, including a quoted space as the
    // separator.
    for (const auto& [milhar, preco] :
         {std::pair<std::string, std::string>{" --milhar .", "1,234,50"}, {" --milhar=' '", "1 234,50"}}) {
        test::ResultadoPrograma e = executar(args("modUranoURF32", milhar));
        ASSERT_EQ(e.codigo, 0) << e.erros;
        const std::string texto = test::readFile(saida() / "PRODUTOS.TXT");
        EXPECT_NE(texto.find(preco), std::string::npos) << milhar << "\n" << texto;
    }
    // A separator of two characters is a bad argument, so the exit code is 2.
    EXPECT_EQ(executar(args("modUranoURF32", " --milhar ..")).codigo, 2);
}

TEST_F(CargaBancoTest, BadDataIsReportedAndNoFileIsWritten) {
    // A COD_FAB that is not a number fails the whole run; the message names the product's ID and
    // description.
    criarBanco({{"1", "PAO", "UN", 0.5, "abc"}});
    test::ResultadoPrograma e = executar(args("modRamuza"));
    EXPECT_EQ(e.codigo, 1);
    EXPECT_NE(e.erros.find("Ocorreu o seguinte erro:\nProduto 1 (PAO): 'abc'"), std::string::npos) << e.erros;
    EXPECT_TRUE(fs::is_empty(saida()));
    // Removing the file lets criarBanco build a fresh database whose IDs start again at 1.
    fs::remove(banco());
    // A price of 1e300 is outside the currency range; the run fails and the directory stays empty,
    // so no partial files are left.
    criarBanco({{"1", "PAO", "UN", 0.5, ""}, {"1048", "PICANHA", "KG", 1e300, ""}});
    e = executar(args("modToledoMGV6"));
    EXPECT_EQ(e.codigo, 1);
    EXPECT_NE(e.erros.find("Produto 1048 (PICANHA): preço '1e+300' fora da faixa de moeda"),
              std::string::npos)
        << e.erros;
    EXPECT_TRUE(fs::is_empty(saida()));
}

TEST_F(CargaBancoTest, BadArgumentsAndAMissingDatabase) {
    // No database has been created yet; the command fails with 1 instead of creating an empty one.
    EXPECT_EQ(executar(args("modRamuza")).codigo, 1) << "no database file";
    EXPECT_FALSE(fs::exists(banco())) << "a missing database is not created";
    criarBanco({});
    // Only some --campo values are accepted, and an unknown model is also rejected, both with exit
    // code 2.
    EXPECT_EQ(executar(args("modRamuza", " --campo 7")).codigo, 2);
    EXPECT_EQ(executar(args("modNada")).codigo, 2);
    test::ResultadoPrograma vazia = executar(args("modRamuza"));
    // A database with no products is valid, but the writer still fails the run with exit code 1.
    EXPECT_EQ(vazia.codigo, 1) << "the writer refuses an empty product list";
}

} // namespace
} // namespace mvf

#endif
