#include "scaleload/TCargaBal.h"
#include "scaleload/TCargaBalItem.h"

#include "CargaTestes.h"

#include <gtest/gtest.h>

#include <utility>

namespace mvf {
namespace {

TEST(BlocoSobDemanda, ReadingGivesInitialValuesWritingKeepsThem) {
    TCargaBalItem item;
    EXPECT_EQ(std::as_const(item).Fornecedor->Codigo, 0);
    EXPECT_TRUE(std::as_const(item).Extra2->Linha5.empty());
    item.Fornecedor->Codigo = 3;
    item.Fornecedor->Descricao5 = "FIM";
    EXPECT_EQ(std::as_const(item).Fornecedor->Codigo, 3);
    item.Extra2 = TCargaBalExtra2{};
    item.Extra2->Linha1 = "L1";

    // Copies are deep: changing the copy leaves the original alone.
    TCargaBalItem copia = item;
    copia.Fornecedor->Codigo = 9;
    copia.Extra2->Linha1 = "OUTRA";
    EXPECT_EQ(item.Fornecedor->Codigo, 3);
    EXPECT_EQ(item.Extra2->Linha1, "L1");
    EXPECT_EQ(copia.Fornecedor->Descricao5, "FIM");

    // A fresh item's untouched blocks never show another item's values.
    TCargaBalItem novo;
    EXPECT_EQ(std::as_const(novo).Fornecedor->Codigo, 0);
}

// Every writer reads the blocks without creating them: a block made for each of 100,000 items
// is what the on-demand blocks exist to avoid.
TEST(BlocoSobDemanda, NoModelCreatesUntouchedBlocks) {
    for (int m = 0; m <= 10; ++m) {
        TCargaBal carga;
        carga.SetModelo(static_cast<TCargaBalModelo>(m));
        TCargaBalItem& item = carga.Produtos().New();
        item.Codigo = 1;
        item.Descricao = "QUEIJO";
        item.InformacaoExtra.Receita = "Receita do item 1";
        item.Teclado.Tecla = 1;
        test::gerarCarga(carga);
        const TCargaBalItem& gerado = carga.Produtos()[0];
        EXPECT_FALSE(gerado.Nutricional.Criado()) << carga.ModeloStr();
        EXPECT_FALSE(gerado.Fornecedor.Criado()) << carga.ModeloStr();
        EXPECT_FALSE(gerado.Fracionador.Criado()) << carga.ModeloStr();
        EXPECT_FALSE(gerado.Conservacao.Criado()) << carga.ModeloStr();
        EXPECT_FALSE(gerado.Extra1.Criado()) << carga.ModeloStr();
        EXPECT_FALSE(gerado.Extra2.Criado()) << carga.ModeloStr();
    }
}

} // namespace
} // namespace mvf
