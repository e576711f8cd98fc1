/*
 * Unit-tests GeracaoCarga with fake load services and with the fixture itself acting as the page.
 * The page answers model, folder and code field from fields each test sets, and it records notices
 * instead of showing them. The page's CarregarConfiguracao and GravarDataUltimaCarga calls go into
 * the same call log as the services, so tests can check the exact order of a run. Tests cover a
 * full run, a blank or vanished folder, login and query failures, an out-of-range code field,
 * load-building errors, and a nested run refused while one is under way.
 */
#include "app/loadtool/GeracaoCarga.h"

#include "ServicosCargaFalsos.h"
#include "core/Locale.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace mvf {

namespace fs = std::filesystem;
using test::ServicosCargaFalsos;

namespace {

// A product with unit KG and value 10. The value is parsed as decimal text under the fixture's
// Brazilian locale.
ProdutoCarga produto(std::string codigo, std::string descricao) {
    ProdutoCarga p;
    p.codigo = std::move(codigo);
    p.descricao = std::move(descricao);
    p.unidade = "KG";
    p.valor = Currency::fromDecimalText("10");
    return p;
}

} // namespace

// geracao is declared last, so carga, servicos and the page fields it reads exist before it is
// built. diretorio is also set from dir, which is declared before it.
class GeracaoCargaTest : public ::testing::Test, protected PaginaCargaGeracao {
protected:
    ScopedLocale br{Locale::brazilian()};
    test::TempDir dir;
    ServicosCargaFalsos servicos;
    TCargaBal carga;
    int modelo = 0;
    int campo = 0;
    std::string diretorio = dir.path().string();
    std::vector<std::pair<MsgBoxTypes, std::string>> avisos;
    GeracaoCarga geracao{carga, servicos, static_cast<PaginaCargaGeracao&>(*this)};

    // Logged alongside the service calls, so their place in a run's sequence can be asserted.
    void CarregarConfiguracao() override { servicos.anotar("CarregarConfiguracao"); }
    int Modelo() override { return modelo; }
    std::string Diretorio() override { return diretorio; }
    int Campo() override { return campo; }
    void GravarDataUltimaCarga() override { servicos.anotar("GravarDataUltimaCarga"); }
    void Aviso(MsgBoxTypes tipo, const std::string& texto) override { avisos.emplace_back(tipo, texto); }
};

// campo = 1 makes the query order by ID. The products are kept in the order the query returns
// them, with "10" before "9". The stored description is "QUEIJO", not "QUEIJO VC5". With the
// default model 0, the load is written as CADTXT.TXT.
TEST_F(GeracaoCargaTest, AFullRunWritesTheLoadAndRecordsItsTime) {
    servicos.produtos = {produto("10", "QUEIJO VC5"), produto("9", "PAO")};
    campo = 1;
    ASSERT_TRUE(geracao.Executar());
    EXPECT_EQ(servicos.chamadas,
              (std::vector<std::string>{"CarregarConfiguracao", "ZerarTagStatus", "RetornaUsuario",
                                        "GetDados", "StatusdConfiguracaoInicial false", "ConsultarProdutos",
                                        "GravarDataUltimaCarga", "CarregarConfiguracao"}));
    EXPECT_EQ(servicos.sqlRecebido, "SELECT * FROM PRODUTO WHERE Ativo='S' AND  ID <>'' ORDER by ID desc ");
    EXPECT_EQ(servicos.colunaRecebida, "ID");
    EXPECT_TRUE(avisos.empty());
    EXPECT_TRUE(fs::exists(dir / "CADTXT.TXT"));
    ASSERT_EQ(carga.Produtos().Count(), 2u);
    EXPECT_EQ(carga.Produtos()[0].Codigo, 10) << "in the query's order";
    EXPECT_EQ(carga.Produtos()[0].Descricao, "QUEIJO");
}

TEST_F(GeracaoCargaTest, TheRamuzaFileIsAdjustedAfterTheWriter) {
    servicos.produtos = {produto("123456", "QUEIJO")};
    modelo = 8;
    ASSERT_TRUE(geracao.Executar());
    EXPECT_EQ(dir.read("RAMUZA_ORIGINAL.TXT").substr(0, 12), "3456A0123456");
}

TEST_F(GeracaoCargaTest, ABlankFolderStopsTheRunWithANotice) {
    // Both an empty folder and a folder of spaces count as blank. Executar still returns true, and
    // the run stops right after the initial-configuration status, before any query.
    for (std::string vazio : {"", "   "}) {
        servicos.chamadas.clear();
        avisos.clear();
        diretorio = vazio;
        ASSERT_TRUE(geracao.Executar());
        EXPECT_EQ(avisos,
                  (std::vector<std::pair<MsgBoxTypes, std::string>>{
                      {MsgBoxTypes::mabtErro, "informe o Diretório onde serão gerados os arquivos"}}));
        EXPECT_EQ(servicos.chamadas.back(), "StatusdConfiguracaoInicial false")
            << "no query, no time recorded";
    }
}

// A refused login ends the run with a runtime_error carrying the service's message, and
// RetornaUsuario is the last call made. A failed product query also throws, and afterwards
// EmExecucao is false again.
TEST_F(GeracaoCargaTest, LoginAndSynchronisationFailuresReachTheCaller) {
    servicos.loginAceito = false;
    try {
        geracao.Executar();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Usuário ou senha inválidos");
    }
    EXPECT_EQ(servicos.chamadas.back(), "RetornaUsuario");
    servicos.loginAceito = true;
    servicos.produtosOk = false;
    EXPECT_THROW(geracao.Executar(), std::runtime_error);
    EXPECT_FALSE(geracao.EmExecucao()) << "a failed run frees the button";
}

// The code field is validated before the ERP is asked for products, so an invalid value 7 throws
// invalid_argument with no ConsultarProdutos call.
TEST_F(GeracaoCargaTest, ACodeFieldOutsideTheListIsRefusedBeforeTheQuery) {
    campo = 7;
    EXPECT_THROW(geracao.Executar(), std::invalid_argument);
    EXPECT_EQ(std::count(servicos.chamadas.begin(), servicos.chamadas.end(), "ConsultarProdutos"), 0);
}

// The product code "12A" makes building the load fail. The failure becomes a single error notice
// naming the product, and no time is recorded. An empty list and a missing folder also end with
// one notice each.
TEST_F(GeracaoCargaTest, ErrorsWhileBuildingTheLoadAreShownAndNoTimeIsRecorded) {
    servicos.produtos = {produto("12A", "PAO")};
    ASSERT_TRUE(geracao.Executar());
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].first, MsgBoxTypes::mabtErro);
    EXPECT_EQ(avisos[0].second.rfind("Ocorreu o seguinte erro:\nProduto 12A (PAO): ", 0), 0u)
        << avisos[0].second;
    EXPECT_EQ(std::count(servicos.chamadas.begin(), servicos.chamadas.end(), "GravarDataUltimaCarga"), 0);

    avisos.clear();
    servicos.produtos.clear();
    ASSERT_TRUE(geracao.Executar());
    ASSERT_EQ(avisos.size(), 1u) << "the writer refuses an empty product list";
    EXPECT_EQ(avisos[0].second.rfind("Ocorreu o seguinte erro:\n", 0), 0u);

    avisos.clear();
    servicos.produtos = {produto("1", "PAO")};
    diretorio = (dir / "sumiu").string();
    ASSERT_TRUE(geracao.Executar());
    ASSERT_EQ(avisos.size(), 1u) << "a folder that vanished";
}

// Each nested Executar made from the progress callback returns false. Only the outer run records
// its time, and no notice is raised.
TEST_F(GeracaoCargaTest, ASecondRunWhileOneIsUnderWayIsRefused) {
    servicos.produtos = {produto("1", "PAO"), produto("2", "LEITE")};
    std::vector<bool> aninhadas;
    carga.SetOnProgresso([&](std::string, int, int) { aninhadas.push_back(geracao.Executar()); });
    ASSERT_TRUE(geracao.Executar());
    ASSERT_FALSE(aninhadas.empty());
    EXPECT_EQ(std::count(aninhadas.begin(), aninhadas.end(), true), 0);
    EXPECT_EQ(std::count(servicos.chamadas.begin(), servicos.chamadas.end(), "GravarDataUltimaCarga"), 1);
    EXPECT_TRUE(avisos.empty());
}

} // namespace mvf
