/*
 * Exercises the conversion from product data to scale-load items. PreencherItemCarga fills a
 * TCargaBalItem from a ProdutoCarga. ProdutoCargaDaLinha builds a ProdutoCarga from a row read
 * through a column-name callback. GerarCargaProdutos converts a whole product list and hands it to
 * a TCargaBal run for a model number. Every test runs under the Brazilian locale held by the
 * fixture's ScopedLocale. The tests pin which item fields are set and how codes, units, tares and
 * prices are parsed. They also check that bad input names its product and stops a load before any
 * file appears.
 */
#include "scaleload/tool/ProdutoCarga.h"

#include "core/Locale.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>

namespace mvf {

namespace fs = std::filesystem;

namespace {

// Builds a product with a fixed price of 39.9, so each test states only the code, description,
// unit and tare text it cares about. The unit defaults to "KG" and the tare text to empty.
ProdutoCarga produto(std::string codigo, std::string descricao, std::string unidade = "KG",
                     std::string codFab = "") {
    ProdutoCarga p;
    p.codigo = std::move(codigo);
    p.descricao = std::move(descricao);
    p.unidade = std::move(unidade);
    p.valor = Currency::fromDecimalText("39.9");
    p.codFab = std::move(codFab);
    return p;
}

// Runs PreencherItemCarga on a default-constructed item, so the result shows the fill laid over a
// new item's initial values.
TCargaBalItem preenchido(const ProdutoCarga& p) {
    TCargaBalItem item;
    PreencherItemCarga(item, p);
    return item;
}

} // namespace

class ProdutoCargaTest : public ::testing::Test {
protected:
    ScopedLocale br{Locale::brazilian()};
};

TEST_F(ProdutoCargaTest, EveryPropertyOfTheItemTable) {
    // The "VC15" suffix is taken out of the description and becomes a validity of 15. The tare
    // text "0,500" is expected to give a tare value of 0.05.
    TCargaBalItem item = preenchido(produto("0042", "QUEIJO MINAS VC15", "KG", "0,500"));
    EXPECT_EQ(item.ModeloEtiqueta, 1);
    EXPECT_EQ(item.Tipo, TCargaBalTipoVenda::tpvPeso);
    EXPECT_EQ(item.Codigo, 42);
    EXPECT_EQ(item.CodigoFornecedor, 42);
    EXPECT_EQ(item.Descricao, "QUEIJO MINAS");
    EXPECT_EQ(item.Validade, 15);
    EXPECT_EQ(item.ValorVenda, Currency::fromDecimalText("39.9"));
    EXPECT_EQ(item.Tara.TipoTara, 0);
    EXPECT_EQ(item.Tara.Valor, Currency::fromDecimalText("0.05"));
    EXPECT_EQ(item.Teclado.Codigo_Teclado, 42);
    EXPECT_EQ(item.Teclado.Pagina_Teclado, 0);
    EXPECT_EQ(item.Teclado.Tecla, 42);
    // None of these values appears in the product built above, so they come from the fill itself.
    EXPECT_EQ(item.InformacaoExtra.Receita, "Receita do item 1");
    EXPECT_EQ(item.Setor.Codigo, 1);
    EXPECT_EQ(item.Setor.Descricao, "GERAL");
    // Untouched properties keep what a new item has.
    TCargaBalItem novo;
    EXPECT_EQ(item.Lote, novo.Lote);
    EXPECT_EQ(item.CodigoTara, novo.CodigoTara);
    EXPECT_EQ(item.InformacaoExtra.Codigo, novo.InformacaoExtra.Codigo);
}

TEST_F(ProdutoCargaTest, OnlyPcAndUnExactlyAreSoldByTheUnit) {
    // The match is exact and case-sensitive, with no trimming. Only "PC" and "UN" give unit sales;
    // lower case, an empty unit and a trailing blank all fall back to weight.
    const std::pair<std::string, TCargaBalTipoVenda> casos[] = {
        {"PC", TCargaBalTipoVenda::tpvUnidade}, {"UN", TCargaBalTipoVenda::tpvUnidade},
        {"KG", TCargaBalTipoVenda::tpvPeso},    {"un", TCargaBalTipoVenda::tpvPeso},
        {"", TCargaBalTipoVenda::tpvPeso},      {"UN ", TCargaBalTipoVenda::tpvPeso}};
    for (const auto& [unidade, tipo] : casos)
        EXPECT_EQ(preenchido(produto("1", "X", unidade)).Tipo, tipo) << "'" << unidade << "'";
}

TEST_F(ProdutoCargaTest, ALargeCodeKeepsItsLow16BitsForTheSupplierCode) {
    // Codigo keeps the full 70000, but the supplier code keeps only the low 16 bits: 70000 is
    // 0x11170, whose low half 0x1170 is 4464.
    TCargaBalItem item = preenchido(produto("70000", "PICANHA"));
    EXPECT_EQ(item.Codigo, 70000);
    EXPECT_EQ(item.CodigoFornecedor, 4464);
    EXPECT_EQ(item.Teclado.Tecla, 70000);
    // 40000 is above the int16 maximum of 32767, so its low 16 bits read back as 40000 - 65536 =
    // -25536.
    EXPECT_EQ(preenchido(produto("40000", "X")).CodigoFornecedor, static_cast<std::int16_t>(40000 - 65536));
    // A validity taken from a "VC" suffix is cut the same way, so 70000 again becomes 4464.
    EXPECT_EQ(preenchido(produto("1", "X VC70000")).Validade, 4464);
}

TEST_F(ProdutoCargaTest, AnEmptyManufacturerCodeLeavesTheTareAlone) {
    TCargaBalItem item;
    item.Tara.TipoTara = 3;
    item.Tara.Valor = Currency::fromDecimalText("1.5");
    // An empty codFab skips the tare step, so the tare type 3 and value 1.5 set beforehand survive
    // the fill.
    PreencherItemCarga(item, produto("1", "X", "KG", ""));
    EXPECT_EQ(item.Tara.TipoTara, 3);
    EXPECT_EQ(item.Tara.Valor, Currency::fromDecimalText("1.5"));
}

TEST_F(ProdutoCargaTest, BadCodesAndTaresNameTheProduct) {
    // Each case must throw std::invalid_argument: a letter in the code, an empty code, a trailing
    // blank, an eleven-digit code, a tare that is not a number, and a tare of only a blank.
    const ProdutoCarga ruins[] = {produto("12A", "PAO"),
                                  produto("", "PAO"),
                                  produto("12 ", "PAO"),
                                  produto("99999999999", "PAO"),
                                  produto("7", "PAO", "KG", "abc"),
                                  produto("7", "PAO", "KG", " ")};
    for (const ProdutoCarga& p : ruins) {
        TCargaBalItem item;
        try {
            PreencherItemCarga(item, p);
            // Reached only if the fill accepted a bad product; the failure shows the offending
            // code and tare.
            ADD_FAILURE() << "taken: code '" << p.codigo << "', tare '" << p.codFab << "'";
        } catch (const std::invalid_argument& e) {
            // rfind with a start position of 0 can only match at the beginning, so this checks
            // that the message starts with "Produto <code> (PAO): ".
            EXPECT_EQ(std::string(e.what()).rfind("Produto " + p.codigo + " (PAO): ", 0), 0u) << e.what();
        }
    }
    // Leading blanks are accepted though a trailing one is not, and leading zeros vanish in the
    // numeric value.
    EXPECT_EQ(preenchido(produto(" 007", "X")).Codigo, 7) << "blanks before and leading zeros are fine";
}

TEST_F(ProdutoCargaTest, ARowIsReadByColumnName) {
    std::map<std::string, std::string> linha = {
        {"COD_ORIG", "0099"}, {"ID", "5"},       {"Descricao", "ALCATRA VC3"},
        {"Unidade", "KG"},    {"VALOR", "59.9"}, {"COD_FAB", "0,150"}};
    // The callback is asked for column names. The second argument picks which column supplies the
    // code, so the same row gives "0099" from COD_ORIG or "5" from ID. std::map::operator[] yields
    // an empty string for any column the row lacks.
    ProdutoCarga p = ProdutoCargaDaLinha([&](const std::string& c) { return linha[c]; }, "COD_ORIG");
    EXPECT_EQ(p.codigo, "0099");
    EXPECT_EQ(p.descricao, "ALCATRA VC3");
    EXPECT_EQ(p.unidade, "KG");
    EXPECT_EQ(p.valor, Currency::fromDecimalText("59.9"));
    EXPECT_EQ(p.codFab, "0,150");
    EXPECT_EQ(ProdutoCargaDaLinha([&](const std::string& c) { return linha[c]; }, "ID").codigo, "5");
    // A comma is read as the decimal separator just as a dot is.
    linha["VALOR"] = "59,9";
    EXPECT_EQ(ProdutoCargaDaLinha([&](const std::string& c) { return linha[c]; }, "ID").valor,
              Currency::fromDecimalText("59.9"));
    // An empty price becomes a zero Currency rather than an error.
    linha["VALOR"] = "";
    EXPECT_EQ(ProdutoCargaDaLinha([&](const std::string& c) { return linha[c]; }, "ID").valor, Currency());
}

// A price that cannot become a load amount names its product, like a bad code or tare.
TEST_F(ProdutoCargaTest, BadPricesNameTheProduct) {
    std::map<std::string, std::string> linha = {{"ID", "1048"}, {"Descricao", "PICANHA"}, {"Unidade", "KG"}};
    auto ler = [&] { return ProdutoCargaDaLinha([&](const std::string& c) { return linha[c]; }, "ID"); };
    // Each case pairs a price text with the whole expected message. For "12,3,4" the message
    // quotes '12.3.4', so commas have already become dots when the text is judged.
    struct Caso {
        const char* valor;
        std::string mensagem;
    } casos[] = {
        {"1e+300", "Produto 1048 (PICANHA): preço '1e+300' fora da faixa de moeda"},
        {"-1e16", "Produto 1048 (PICANHA): preço '-1e16' fora da faixa de moeda"},
        {"12,3,4", "Produto 1048 (PICANHA): preço '12.3.4' não é um número válido"},
        {"abc", "Produto 1048 (PICANHA): preço 'abc' não é um número válido"},
    };
    for (const auto& c : casos) {
        linha["VALOR"] = c.valor;
        // Catching std::logic_error accepts any of its standard subclasses, so only the message is
        // pinned, not the exact type.
        try {
            ler();
            ADD_FAILURE() << c.valor;
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.mensagem);
        }
    }
    // At ten thousand ticks to a unit (125000 ticks print as 12,50 in the Urano tests),
    // 922337203685477 units are 9223372036854770000 ticks, just under 9223372036854775807. By the
    // same scale, -1e16 units would need -1e20 ticks.
    linha["VALOR"] = "922337203685477";
    EXPECT_EQ(ler().valor, Currency::fromUnits(922337203685477)) << "the largest whole amount still fits";
}

TEST_F(ProdutoCargaTest, ARamuzaLoadStartsEachLineWithTheCodesLastFourDigits) {
    test::TempDir dir;
    TCargaBal carga;
    // Model 8 is Ramuza. Code 123456 opens its line with "3456", its last four digits, then "A0"
    // and the code padded to six digits.
    GerarCargaProdutos(carga, 8, {produto("123456", "QUEIJO VC5"), produto("42", "PAO", "UN")},
                       dir.path().string());
    std::string texto = dir.read("RAMUZA_ORIGINAL.TXT");
    ASSERT_GE(texto.size(), 24u);
    EXPECT_EQ(texto.substr(0, 12), "3456A0123456");
    // Lines are separated by CRLF, so the second line starts two bytes after the first "\r\n".
    std::size_t segunda = texto.find("\r\n") + 2;
    EXPECT_EQ(texto.substr(segunda, 12), "0042A0000042");
    // The description follows "##" and is written without its "VC5" validity suffix.
    EXPECT_NE(texto.find("##QUEIJO"), std::string::npos);
    EXPECT_EQ(texto.find("VC5"), std::string::npos);
}

TEST_F(ProdutoCargaTest, OtherModelsAreWrittenAsTheWriterWritesThem) {
    test::TempDir dir;
    TCargaBal carga;
    carga.Produtos().New().Codigo = 999; // replaced by the run
    // Model 0 selects Filizola. The item placed in the load beforehand is gone afterwards, leaving
    // only the converted code 5.
    GerarCargaProdutos(carga, 0, {produto("5", "X")}, dir.path().string());
    EXPECT_EQ(carga.Modelo(), TCargaBalModelo::modFilizola);
    ASSERT_EQ(carga.Produtos().Count(), 1u);
    EXPECT_EQ(carga.Produtos()[0].Codigo, 5);
    EXPECT_TRUE(fs::exists(dir / "CADTXT.TXT"));
}

TEST_F(ProdutoCargaTest, ABadProductStopsTheLoadBeforeAnyFileIsWritten) {
    test::TempDir dir;
    TCargaBal carga;
    // The second product's code "X" is invalid. Since the folder stays empty, the products are
    // converted before the load writes anything.
    EXPECT_THROW(GerarCargaProdutos(carga, 8, {produto("1", "A"), produto("X", "B")}, dir.path().string()),
                 std::invalid_argument);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace mvf
