/*
 * Checks that ListarProdutos returns only products with ATIVO 'S', ordered by DESCRICAO, and that
 * Preco picks the label price from the price columns. NULL text columns come back as empty
 * strings.
 */
#include "BancoTeste.h"

#include "data/ProdutosEtiqueta.h"

namespace mvf {
namespace {

using ProdutosEtiquetaTeste = test::BancoTeste;

TEST_F(ProdutosEtiquetaTeste, ActiveProductsByDescriptionWithTheLabelPrice) {
    executar("INSERT INTO PRODUTO(ID, DESCRICAO, COD_BARRA, ATIVO, UNIDADE, COD_ORIG, COD_FAB, VALOR_REAL, "
             "VALOR_PROMOCAO, VALOR) VALUES "
             "(1, 'MAMAO', '7891', 'S', 'KG', 'O1', 'F1', 0, 0, 12.5),"
             "(2, 'ABACAXI', '7892', 'S', 'UN', 'O2', 'F2', 11.9, 9.99, 12.5),"
             "(3, 'BANANA', '7893', 'N', 'KG', 'O3', 'F3', 0, 0, 3),"
             "(4, 'CAJU', NULL, 'S', NULL, NULL, NULL, NULL, NULL, 4.25)");
    // BANANA (ID 3) has ATIVO 'N' and must not appear.
    const auto produtos = ListarProdutos(dm);
    std::vector<std::int64_t> ids;
    for (const auto& p : produtos)
        ids.push_back(p.ID);
    // ABACAXI, CAJU, MAMAO: alphabetical by description, not by ID.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 1}));
    // VALOR_REAL 11.9 wins over VALOR 12.5, and the promotional 9.99 does not affect Preco.
    EXPECT_DOUBLE_EQ(produtos[0].Preco(), 11.9);
    // MAMAO has VALOR_REAL 0, and CAJU (index 1) has NULL, so both fall back to VALOR: 12.5 and
    // 4.25.
    EXPECT_DOUBLE_EQ(produtos[2].Preco(), 12.5);
    EXPECT_DOUBLE_EQ(produtos[1].Preco(), 4.25);
    EXPECT_EQ(produtos[0].COD_ORIG, "O2");
    EXPECT_EQ(produtos[0].COD_FAB, "F2");
    EXPECT_EQ(produtos[0].COD_BARRA, "7892");
    EXPECT_EQ(produtos[0].UNIDADE, "UN");
    EXPECT_DOUBLE_EQ(produtos[0].VALOR_PROMOCAO, 9.99);
    // CAJU's NULL COD_BARRA reads as an empty string, not an error.
    EXPECT_EQ(produtos[1].COD_BARRA, "");
}

} // namespace
} // namespace mvf
