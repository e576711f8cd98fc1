/*
 * Checks the fixed-width records that FilizolaWriter and RamuzaWriter build for one item, and the
 * files that test::gerarCarga writes for a TCargaBal set to each of these models. Fields are
 * checked by 1-based position and length through test::expectCampos and test::campo. Numbers are
 * zero-padded on the left, text is space-padded on the right, and a number too long for its field
 * keeps its leading digits. The Filizola model spreads items over sector, nutrition and recipe
 * files, while the Ramuza model writes one line per item, numbered by its place in the list.
 */
#include "scaleload/FilizolaWriter.h"
#include "scaleload/RamuzaWriter.h"

#include "CargaTestes.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

using M = TCargaBalModelo;
using test::campo;
using test::queijo;

TEST(Filizola, ItemRecord) {
    TCargaBalItem item = queijo();
    item.Tara.Valor = Currency::fromTicks(1500);
    const std::string l = FilizolaWriter::registroItem(item);
    // The 169-character record holds the code in 6 digits, the sale type at 7 ("P" here, "U" for
    // tpvUnidade), the description padded to 22, the price in 7 digits, three more digits, 126
    // blanks and then the tare in 4 digits.
    EXPECT_EQ(l, "000042P"
                 "QUEIJO MINAS          "
                 "0003990"
                 "015" +
                     std::string(126, ' ') + "0150");
    EXPECT_EQ(l.size(), 169u);
    item.Tipo = TCargaBalTipoVenda::tpvUnidade;
    item.ValorVenda = Currency::fromTicks(1234567800); // 123456.78 keeps its first seven digits
    // A tare of 1500 ticks gives 0150 above. 12 units gives 12000, and the four-digit field keeps
    // its first four digits, 1200, in the same way the price keeps its first seven.
    item.Tara.Valor = Currency::fromUnits(12);
    const std::string l2 = FilizolaWriter::registroItem(item);
    test::expectCampos(l2, {{7, 1, "U"}, {30, 7, "1234567"}, {166, 4, "1200"}});
}

TEST(Filizola, SectorNutritionAndRecipeLines) {
    TCargaBal carga;
    carga.SetModelo(M::modFilizola);
    auto& a = carga.Produtos().New();
    a = queijo();
    a.Setor.Descricao = "FRIOS E LATICINIOS";
    a.Teclado.Tecla = 5;
    a.Nutricional->Descricao = "QUEIJO";
    a.Nutricional->ValorEnergetico = 300;
    a.Nutricional->Carboidrato = Currency::fromTicks(15000);
    a.Nutricional->Sodio = Currency::fromTicks(4000000);
    a.InformacaoExtra.Receita = "LEITE E SAL";
    auto& b = carga.Produtos().New(); // neither sector text nor key: no sector line
    b = queijo();
    b.Codigo = 43;
    b.Nutricional->Qtd = 100; // amounts without a name: no nutrition line
    b.InformacaoExtra.Receita = "LEITE E SAL";
    auto& c = carga.Produtos().New();
    c = queijo();
    c.Codigo = 44;
    c.Teclado.Tecla = 1;
    auto& d = carga.Produtos().New(); // same code and recipe as the first: once only
    d = a;
    const auto g = test::gerarCarga(carga);

    // A sector line holds the description cut to 12, the item code, the item's 1-based place in
    // the list and the key in 3 digits. The second item is skipped, the third has a blank
    // description, and the fourth repeats the first under its own place, 0004.
    const auto setores = g.linhas("SETORTXT.TXT");
    ASSERT_EQ(setores.size(), 3u);
    EXPECT_EQ(setores[0], "FRIOS E LATI"
                          "000042"
                          "0001"
                          "005");
    EXPECT_EQ(setores[1], std::string(12, ' ') + "000044"
                                                 "0003"
                                                 "001");
    EXPECT_EQ(setores[2], "FRIOS E LATI"
                          "000042"
                          "0004"
                          "005");

    // The nutrition lines come from the first and fourth items.
    const auto nutri = g.linhas("NUTRI.TXT");
    ASSERT_EQ(nutri.size(), 2u);
    // The line holds the code, the name padded to 35, and then pairs of a 5-digit and a 4-digit
    // field. Carbohydrate 1.5 comes out as 00015 and sodium 400 as 04000, so amounts are in
    // tenths. Two of the pairs hold asterisks in place of digits.
    const std::string esperado = "000042"
                                 "QUEIJO" +
                                 std::string(29, ' ') +
                                 "00300"
                                 "0000"
                                 "00015"
                                 "0000"
                                 "00000"
                                 "0000"
                                 "00000"
                                 "0000"
                                 "00000"
                                 "0000"
                                 "00000"
                                 "0000"
                                 "00000"
                                 "0000"
                                 "*****"
                                 "****"
                                 "*****"
                                 "****"
                                 "04000"
                                 "0000";
    EXPECT_EQ(nutri[0], esperado);
    EXPECT_EQ(nutri[0].size(), 131u);

    const auto receitas = g.linhas("REC_ASS.TXT");
    ASSERT_EQ(receitas.size(), 2u); // each carries its own item code
    // The line holds twelve blanks, the item code twice, the recipe padded to 840 and a closing @,
    // 865 characters in all. The fourth item has the same code and text as the first, so it adds
    // no line.
    EXPECT_EQ(receitas[0], std::string(12, ' ') +
                               "000042"
                               "000042"
                               "LEITE E SAL" +
                               std::string(829, ' ') + "@");
    EXPECT_EQ(receitas[0].size(), 865u);
    EXPECT_EQ(campo(receitas[1], 13, 12), "000043000043");
}

TEST(Filizola, RecipeCodeIsNormalisedForEveryItem) {
    TCargaBal carga;
    carga.SetModelo(M::modFilizola);
    auto& a = carga.Produtos().New();
    a = queijo();
    a.InformacaoExtra.Receita = "AB";
    a.InformacaoExtra.Codigo = 9;
    test::gerarCarga(carga);
    // Generation changes the item it writes: the recipe code 9 is set back to 0.
    EXPECT_EQ(carga.Produtos()[0].InformacaoExtra.Codigo, 0);
}

TEST(Ramuza, LineLayout) {
    TCargaBalItem item = queijo();
    item.Tipo = TCargaBalTipoVenda::tpvUnidade;
    item.Tara.Valor = Currency::fromTicks(1500);
    item.ModeloEtiqueta = 3;
    item.Nutricional->Qtd = 100;
    item.Nutricional->ValorEnergetico = 250;
    item.Nutricional->Carboidrato = Currency::fromTicks(12500); // 1.25 -> 125
    item.Nutricional->Proteina = Currency::fromTicks(125000);   // 12.5 -> 1250 -> 125
    item.Nutricional->GorduraTotal = Currency::fromTicks(5000); // 0.5 -> 050
    // registro takes the item and its position. The 192-character line holds the position followed
    // by A0, the code, a 6-digit price, type 1, tare 01500 and label 03. Eight nutrient slots
    // follow, each a 2-digit index, portion 00100 and a 3-digit value. Then come 40 zeros and the
    // description, cut to 24, between ## and ####.
    const std::string l = RamuzaWriter::registro(item, 1);
    const std::string esperado = "0001A0"
                                 "000042"
                                 "003990"
                                 "1"
                                 "015"
                                 "0000000000000"
                                 "01500"
                                 "03"
                                 "01"
                                 "00100"
                                 "250"
                                 "02"
                                 "00100"
                                 "125"
                                 "03"
                                 "00100"
                                 "125"
                                 "04"
                                 "00100"
                                 "050"
                                 "05"
                                 "00100"
                                 "000"
                                 "06"
                                 "00100"
                                 "000"
                                 "07"
                                 "00100"
                                 "000"
                                 "08"
                                 "00100"
                                 "000" +
                                 std::string(40, '0') +
                                 "##"
                                 "QUEIJO MINAS" +
                                 std::string(12, ' ') + "####";
    EXPECT_EQ(l, esperado);
    EXPECT_EQ(l.size(), 192u);
    // Position 10000 has five digits, and the 4-digit field keeps 1000.
    EXPECT_EQ(campo(RamuzaWriter::registro(item, 10000), 1, 4), "1000");
    item.Descricao = std::string(30, 'D');
    EXPECT_EQ(campo(RamuzaWriter::registro(item, 1), 165, 28), std::string(24, 'D') + "####");
}

TEST(Ramuza, OneLinePerItemWithItsPosition) {
    TCargaBal carga;
    carga.SetModelo(M::modRamuza);
    carga.Produtos().New() = queijo();
    carga.Produtos().New() = queijo();
    // Positions follow the order of Produtos, starting at 0001.
    const auto linhas = test::gerarCarga(carga).linhas("RAMUZA_ORIGINAL.TXT");
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(campo(linhas[0], 1, 6), "0001A0");
    EXPECT_EQ(campo(linhas[1], 1, 6), "0002A0");
    EXPECT_EQ(campo(linhas[1], 43, 10), "0100000000"); // no nutrition: zeros
}

} // namespace
} // namespace mvf
