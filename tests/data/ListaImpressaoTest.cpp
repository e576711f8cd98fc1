/*
 * Tests the label print list. Each added row gets an IDTEMP from a counter that neither removal
 * nor Limpar resets. Quantidades reports the row count and the sum of label quantities.
 * GerarCampos expands each row into one label per unit of quantity, in list order, and every label
 * carries its row's IDTEMP and product data.
 */
#include "data/ListaImpressao.h"

#include <gtest/gtest.h>

namespace mvf {
namespace {

// Every field is derived from id; for id 20 the barcode is "78920", VALOR is 20.5 and
// VALOR_PROMOCAO is 2.0. The test below reads the "ORIG" argument back as CODFABRICANTE and the
// "FAB" argument as CODORIGINAL.
void adicionar(ListaImpressao& lista, std::int64_t id, std::int64_t quantidade) {
    lista.AdicionarItem(id, quantidade, "789" + std::to_string(id), "ORIG" + std::to_string(id),
                        "PRODUTO " + std::to_string(id), "UN", "FAB" + std::to_string(id), id + 0.5,
                        id / 10.0);
}

// Reduces labels to (product ID, IDTEMP) pairs, which is enough to check both order and numbering.
std::vector<std::pair<std::int64_t, std::int64_t>> produtoEIdtemp(const std::vector<ItemImpressao>& campos) {
    std::vector<std::pair<std::int64_t, std::int64_t>> r;
    for (const auto& c : campos)
        r.emplace_back(c.ID, c.IDTEMP);
    return r;
}

TEST(ListaImpressao, EmptyListCountsZero) {
    ListaImpressao lista;
    EXPECT_EQ(lista.Quantidades(), "Itens : 0 | Etiquetas : 0");
    EXPECT_TRUE(lista.GerarCampos().empty());
}

// Etiquetas is the quantity sum, 3 + 1 = 4; product 10 yields three labels that all carry IDTEMP
// 1.
TEST(ListaImpressao, LabelsFollowListOrderOneRowPerLabel) {
    ListaImpressao lista;
    adicionar(lista, 10, 3);
    adicionar(lista, 20, 1);
    EXPECT_EQ(lista.Quantidades(), "Itens : 2 | Etiquetas : 4");
    const auto campos = lista.GerarCampos();
    EXPECT_EQ(produtoEIdtemp(campos),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 1}, {10, 1}, {10, 1}, {20, 2}}));
    const ItemImpressao& c = campos.back();
    EXPECT_EQ(c.BARRA, "78920");
    EXPECT_EQ(c.CODFABRICANTE, "ORIG20");
    EXPECT_EQ(c.CODORIGINAL, "FAB20");
    EXPECT_EQ(c.DESCRICAO, "PRODUTO 20");
    EXPECT_EQ(c.UNIDADE, "UN");
    EXPECT_DOUBLE_EQ(c.VALOR, 20.5);
    EXPECT_DOUBLE_EQ(c.VALOR_PROMOCAO, 2.0);
}

// Rows with quantity 0 or -4 give no labels but still use up IDTEMP 1 and 2, so product 3 carries
// IDTEMP 3.
TEST(ListaImpressao, QuantityBelowOneGivesNoLabel) {
    ListaImpressao lista;
    adicionar(lista, 1, 0);
    adicionar(lista, 2, -4);
    adicionar(lista, 3, 2);
    EXPECT_EQ(produtoEIdtemp(lista.GerarCampos()),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{3, 3}, {3, 3}}));
}

// RemoverItem takes an IDTEMP; after removing 1, the next row gets 3 rather than reusing 1, and
// after Limpar numbering continues at 4.
TEST(ListaImpressao, NumbersAreNeverReusedAfterRemovalOrClearing) {
    ListaImpressao lista;
    adicionar(lista, 1, 1);
    adicionar(lista, 2, 1);
    EXPECT_TRUE(lista.RemoverItem(1));
    adicionar(lista, 3, 1);
    ASSERT_EQ(lista.itens().size(), 2u);
    EXPECT_EQ(lista.itens()[1].IDTEMP, 3);
    lista.Limpar();
    EXPECT_EQ(lista.Quantidades(), "Itens : 0 | Etiquetas : 0");
    adicionar(lista, 4, 1);
    EXPECT_EQ(lista.itens()[0].IDTEMP, 4);
}

TEST(ListaImpressao, RemovingTakesThatRowOnly) {
    ListaImpressao lista;
    adicionar(lista, 7, 2);
    adicionar(lista, 7, 1); // the same product twice is two rows
    adicionar(lista, 8, 2);
    // IDTEMP 2 is the second row of product 7, so the first row of 7 stays: the remaining labels
    // are 7/1 twice and 8/3 twice.
    EXPECT_TRUE(lista.RemoverItem(2));
    EXPECT_EQ(lista.Quantidades(), "Itens : 2 | Etiquetas : 4");
    EXPECT_EQ(produtoEIdtemp(lista.GerarCampos()),
              (std::vector<std::pair<std::int64_t, std::int64_t>>{{7, 1}, {7, 1}, {8, 3}, {8, 3}}));
    // An unknown IDTEMP returns false and leaves the list as it was.
    EXPECT_FALSE(lista.RemoverItem(99)); // no such row: nothing changes
    EXPECT_EQ(lista.itens().size(), 2u);
}

} // namespace
} // namespace mvf
