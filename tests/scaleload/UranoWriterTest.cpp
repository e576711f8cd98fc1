/*
 * Checks the Urano, Urano S and URF32 writers, record by record and through whole runs. Urano
 * records are fixed-width, framed by control bytes and closed with a hexadecimal checksum. The
 * tests also cover the decimal separator each model uses and how records A, B and C follow one
 * another for each product. For URF32 they check the product, price, nutrition, recipe and link
 * files. Worked examples pin each field's width and position; campo takes a 1-based column and a
 * width.
 */
#include "scaleload/UranoWriter.h"
#include "scaleload/Urf32Writer.h"

#include "CargaTestes.h"
#include "core/Locale.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

using M = TCargaBalModelo;
using test::campo;
using test::queijo;

// Records open with LF, VT, FF or DLE before STX and close with ETX.
const std::string STX = "\x02", ETX = "\x03", LF = "\x0A", VT = "\x0B", FF = "\x0C", DLE = "\x10";

TEST(Urano, WorkedExampleUranoS) {
    // The Urano S body is a six-digit code, "P", a 30-character description, the price
    // "000039.90", "0015", then "D0000" and 28 blanks: 83 characters.
    const std::string corpo = "000042P"
                              "QUEIJO MINAS" +
                              std::string(18, ' ') +
                              "000039.90"
                              "0015"
                              "D0000" +
                              std::string(28, ' ');
    ASSERT_EQ(corpo.size(), 83u);
    // checksum with false gives lowercase hexadecimal, as in "0e28".
    EXPECT_EQ(UranoWriter::checksum(corpo, false), "0e28");
    // whatever the regional separator, Urano S writes "."
    const std::string linha = UranoWriter(M::modUranoS, ',').registroA(queijo());
    // DLE, STX, body, checksum and ETX make 2 + 83 + 4 + 1 = 90 bytes.
    EXPECT_EQ(linha, DLE + STX + corpo + "0e28" + ETX);
    EXPECT_EQ(linha.size(), 90u);
}

TEST(Urano, WorkedExampleUrano) {
    // Urano's record A uses a five-digit code, a 20-character description and the given separator
    // "," in the price, 47 bytes in all.
    const std::string linha = UranoWriter(M::modUrano, ',').registroA(queijo());
    EXPECT_EQ(linha, LF + STX +
                         "00042P"
                         "QUEIJO MINAS" +
                         std::string(8, ' ') +
                         "000039,90"
                         "0015"
                         "D"
                         "0882" +
                         ETX);
    EXPECT_EQ(linha.size(), 47u);
}

TEST(Urano, WholeRunUsesTheRegionalSeparatorForUranoOnly) {
    // Each pass sets the separator through the locale. Urano's price at column 29 follows it,
    // while Urano S's price at column 40 stays ".".
    for (const char separador : {',', '.'}) {
        Locale locale = Locale::brazilian();
        locale.decimalSeparator = separador;
        ScopedLocale scoped(locale);
        TCargaBal urano;
        urano.SetModelo(M::modUrano);
        auto& item = urano.Produtos().New();
        item.Codigo = 1;
        item.ValorVenda = Currency::fromTicks(125000);
        EXPECT_EQ(campo(test::gerarCarga(urano).linhas("PRODUTOS.TXT")[0], 29, 9),
                  std::string("000012") + separador + "50");
        TCargaBal uranoS;
        uranoS.SetModelo(M::modUranoS);
        uranoS.Produtos().New() = item;
        EXPECT_EQ(campo(test::gerarCarga(uranoS).linhas("PRODUTOS.TXT")[0], 40, 9), "000012.50");
    }
}

TEST(Urano, RecordsBAndC) {
    const UranoWriter urano(M::modUrano, ',');
    TCargaBalItem item = queijo();
    item.Nutricional->Qtd = 5;
    item.InformacaoExtra.Receita = "LEITE";
    const std::string b = urano.registroB(item);
    // B has 2 + 40 + 209 + 4 + 1 = 256 bytes. Its columns 3 to 42 repeat record A's, and 209
    // blanks follow. It ends with the uppercase checksum of the first 251 bytes and ETX.
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(b.substr(0, 2), VT + STX);
    test::expectCampos(b, {{3, 40, campo(urano.registroA(item), 3, 40)},
                           {43, 209, std::string(209, ' ')},
                           {252, 4, UranoWriter::checksum(b.substr(0, 251), true)}});
    EXPECT_EQ(b.back(), '\x03');

    const std::string c = urano.registroC(item);
    // With nutrition, C holds FF, STX, the same 40 columns, the recipe padded to 615, the checksum
    // and ETX: 662 bytes.
    ASSERT_EQ(c.size(), 662u); // with nutrition: no 209-space block
    EXPECT_EQ(c.substr(0, 2), FF + STX);
    EXPECT_EQ(campo(c, 43, 615), "LEITE" + std::string(610, ' '));
    EXPECT_EQ(campo(c, 658, 4), UranoWriter::checksum(c.substr(0, 657), true));

    // With Qtd 0 the 209-blank block returns before the recipe, moving the recipe to column 252
    // and the length to 871.
    item.Nutricional->Qtd = 0;
    const std::string c2 = urano.registroC(item);
    ASSERT_EQ(c2.size(), 871u);
    EXPECT_EQ(campo(c2, 43, 209), std::string(209, ' '));
    EXPECT_EQ(campo(c2, 252, 5), "LEITE");

    // Urano S keeps Urano's B and C, with five-digit codes and "." prices.
    const UranoWriter uranoS(M::modUranoS, ',');
    item.Codigo = 123456;
    // Urano S writes record C with a five-digit code, so 123456 keeps its leading digits 12345.
    // The price keeps its ".".
    EXPECT_EQ(campo(uranoS.registroC(item), 3, 40), "12345P"
                                                    "QUEIJO MINAS" +
                                                        std::string(8, ' ') +
                                                        "000039.90"
                                                        "0015"
                                                        "D");
}

TEST(Urano, RunOrderAndCounts) {
    TCargaBal carga;
    carga.SetModelo(M::modUrano);
    // Each product gives record A, then B when its nutrition quantity is set, then C when it has a
    // recipe.
    auto& a = carga.Produtos().New();
    a = queijo();
    a.Nutricional->Qtd = 5;
    a.InformacaoExtra.Receita = "X"; // any non-empty recipe gives record C
    auto& b = carga.Produtos().New();
    b = queijo(); // duplicates are kept
    const auto linhas = test::gerarCarga(carga).linhas("PRODUTOS.TXT");
    // Four lines: A, B and C for the first product, and A alone for the copy.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0][0], '\x0A');
    EXPECT_EQ(linhas[1][0], '\x0B');
    EXPECT_EQ(linhas[2][0], '\x0C');
    EXPECT_EQ(linhas[3], linhas[0]);
}

TEST(Urano, ChecksumGrowsPastFfffAndUsesUnicodeCodes) {
    // The checksum is the sum of the text's Unicode code points in hexadecimal, at least four
    // digits wide and growing past that: 0x129A8 needs five.
    EXPECT_EQ(UranoWriter::checksum(std::string(600, '\x7F'), true), "129A8"); // 600 x 127 = 76200
    EXPECT_EQ(UranoWriter::checksum("A", true), "0041");
    // C3 BF is UTF-8 for U+00FF, so the sum is 0xFF, not the sum of the two bytes.
    EXPECT_EQ(UranoWriter::checksum("\xC3\xBF", false), "00ff");

    const UranoWriter urano(M::modUrano, ',');
    TCargaBalItem item = queijo();
    // 615 tildes at 126 each push the sum past 0xFFFF, so C's checksum takes five digits and the
    // line grows from 871 to 872.
    item.InformacaoExtra.Receita = std::string(615, '~');
    const std::string c = urano.registroC(item);
    EXPECT_EQ(c.size(), 872u);

    // Ж (U+0416) counts 0x416 in the sum and is written as "?" in the file.
    item = queijo();
    item.Descricao = "Ж";
    const std::string a = urano.registroA(item);
    // Ж takes two UTF-8 bytes at offsets 8 and 9, so the checksum sits one column later, at 44. A
    // "?" in its place gives a different sum.
    const std::string comInterrogacao = a.substr(0, 8) + "?" + a.substr(10, 32);
    EXPECT_EQ(campo(a, 44, 4), // one character longer in UTF-8 bytes
              UranoWriter::checksum(a.substr(0, 43), true));
    EXPECT_NE(UranoWriter::checksum(comInterrogacao, true), campo(a, 44, 4));
    TCargaBal carga;
    carga.SetModelo(M::modUrano);
    carga.Produtos().New() = item;
    // In PRODUTOS.TXT the character is written as "?", while the checksum keeps the value of
    // U+0416.
    EXPECT_EQ(test::gerarCarga(carga).linhas("PRODUTOS.TXT")[0].substr(8, 1), "?");
}

TEST(Urano, NegativeAndLargePricesGrowTheLine) {
    const UranoWriter urano(M::modUrano, ',');
    TCargaBalItem item = queijo();
    item.ValorVenda = Currency::fromTicks(-35000);
    const std::string a = urano.registroA(item);
    // A minus sign widens the price to ten characters and the line to 48 bytes.
    EXPECT_EQ(a.size(), 48u);
    EXPECT_EQ(campo(a, 29, 10), "-000003,50");
    item.ValorVenda = Currency::fromUnits(1000000);
    // A price is not cut to fit its field: a million also takes ten characters.
    EXPECT_EQ(campo(urano.registroA(item), 29, 10), "1000000,00");
}

TCargaBalItem produtoUrf32(std::int32_t codigo) {
    TCargaBalItem item = queijo();
    item.Codigo = codigo;
    item.Tipo = TCargaBalTipoVenda::tpvUnidade;
    item.TipoValidade = TCargaBalTipoValidade::tpvMeses;
    return item;
}

TEST(Urf32, ProductRecordAndPrice) {
    const Urf32Writer w('.', ',');
    // The product record is the code right-aligned in six, "*6", a 20-character description, the
    // price in nine, then "   15M": 43 characters.
    const std::string p = w.registroProduto(produtoUrf32(42));
    EXPECT_EQ(p, "    42*6QUEIJO MINAS        "
                 "    39,90"
                 "   15M");
    EXPECT_EQ(p.size(), 43u);
    struct Caso {
        std::int64_t ticks;
        char milhar, decimal;
        std::string esperado;
    };
    // Both separator orders give the same text here, with "," between thousands and before the
    // cents. A text longer than nine characters keeps its first nine, so 1234567.89 shows as
    // "1,234,567".
    for (const Caso& c : {Caso{125000, '.', ',', "    12,50"}, Caso{12345000, '.', ',', " 1,234,50"},
                          Caso{12345000, ',', '.', " 1,234,50"}, Caso{12345678900, '.', ',', "1,234,567"},
                          Caso{0, '.', ',', "     0,00"}, Caso{-12345000, '.', ',', "-1,234,50"}}) {
        TCargaBalItem item;
        item.ValorVenda = Currency::fromTicks(c.ticks);
        EXPECT_EQ(Urf32Writer(c.milhar, c.decimal).preco(item), c.esperado) << c.ticks;
    }
}

TEST(Urf32, NutritionLinksAndOnceOnlyRecipes) {
    TCargaBal carga;
    carga.SetModelo(M::modUranoURF32);
    auto& a = carga.Produtos().New();
    a = produtoUrf32(7);
    a.Nutricional->Qtd = 100;
    a.Nutricional->ValorEnergetico = 250;
    a.Nutricional->Carboidrato = Currency::fromTicks(123456);
    a.Nutricional->Sodio = Currency::fromTicks(12345);
    a.InformacaoExtra.Receita = "RECEITA";
    auto& b = carga.Produtos().New();
    b = a; // same code and recipe: one recipe line and one link
    auto& c = carga.Produtos().New();
    c = produtoUrf32(8);
    c.InformacaoExtra.Receita = "AB"; // too short
    const auto g = test::gerarCarga(carga);

    const auto nutri = g.linhas("INFORMACOESNUTRICIONAIS.TXT");
    // Nutrition gets one 57-character line per product, including the duplicate and the product
    // without nutrition.
    ASSERT_EQ(nutri.size(), 3u);
    // Code in five, quantity 100, energy 250, then carbohydrate 123456 ticks as "000123" and
    // sodium 12345 ticks as "00123". The fields between them are zero.
    EXPECT_EQ(nutri[0], "    7"
                        "000100"
                        "00250"
                        "000123"
                        "000000"
                        "000000"
                        "000000"
                        "000000"
                        "000000"
                        "00123");
    EXPECT_EQ(nutri[2].size(), 57u);
    // A link pairs product 7 with nutrition 7 once for each product with nutrition, so the
    // duplicate gets its own link and product 8 gets none.
    EXPECT_EQ(g.linhas("PRODUTOSINFORMACOESNUTRICIONAIS.TXT"),
              (std::vector<std::string>{"     7    7", "     7    7"}));
    const auto receitas = g.linhas("RECEITAS.TXT");
    // Recipes are written once per code: the duplicate adds no line, and the two-character recipe
    // is dropped.
    ASSERT_EQ(receitas.size(), 1u);
    EXPECT_EQ(receitas[0], "0007 RECEITA" + std::string(247, ' '));
    // The recipe link appears once as well.
    EXPECT_EQ(g.linhas("PRODUTOSRECEITAS.TXT"), std::vector<std::string>{"     7    7"});
}

} // namespace
} // namespace mvf
