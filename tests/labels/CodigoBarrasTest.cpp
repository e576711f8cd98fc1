/*
 * Checks the barcode helpers: the GS1 check digit of a bare code body, the lookup of a symbology
 * by its bcCode… name, and the drawing of each supported symbology as bar rectangles inside the
 * drawing's reported size. A type is first resolved with tipoCodigoBarras and then passed to
 * gerarCodigoBarras with the value to encode.
 */
#include "labels/CodigoBarras.h"

#include <gtest/gtest.h>

namespace mvf::labels {
namespace {

TEST(CodigoBarras, DigitoVerificadorGs1) {
    // Under the GS1 rule digits are weighted 3, 1, 3… starting from the right: for 9638507 that
    // gives 21+0+15+8+9+6+27 = 86, and 90 − 86 leaves 4.
    const std::pair<const char*, int> casos[] = {
        {"789100010010", 3}, {"100000000001", 6},  {"9638507", 4},
        {"03600029145", 2},  {"1001234567890", 2}, {"000000000000", 0},
    };
    for (const auto& [corpo, digito] : casos)
        EXPECT_EQ(digitoVerificadorGs1(QString::fromLatin1(corpo)), digito) << corpo;
}

struct CasoTipo {
    const char* barType;
    const char* valor;
    int barrasMinimas;
};

class TiposDeCodigo : public ::testing::TestWithParam<CasoTipo> {};

TEST_P(TiposDeCodigo, DesenhadosPeloZint) {
    const auto tipo = tipoCodigoBarras(QString::fromLatin1(GetParam().barType));
    ASSERT_TRUE(tipo.has_value());
    const DesenhoCodigoBarras d = gerarCodigoBarras(*tipo, QString::fromLatin1(GetParam().valor), true);
    ASSERT_TRUE(d.ok()) << d.erro.toStdString();
    // Each symbology must produce at least the listed number of bar rectangles, and every
    // rectangle must lie inside the width and height the drawing reports.
    EXPECT_GE(static_cast<int>(d.barras.size()), GetParam().barrasMinimas);
    EXPECT_GT(d.largura, 0);
    for (const QRectF& b : d.barras)
        EXPECT_TRUE(QRectF(0, 0, d.largura, d.altura).contains(b));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, TiposDeCodigo,
    ::testing::Values(CasoTipo{"bcCodeEAN13", "7891000100103", 30},
                      CasoTipo{"bcCodeEAN13", "789100010010", 30}, // check digit added
                      CasoTipo{"bccodeean13", "1000000000016", 30}, CasoTipo{"bcCodeEAN8", "96385074", 22},
                      CasoTipo{"bcCodeUPC_A", "036000291452", 30}, CasoTipo{"bcCode128", "Etiqueta-123", 10},
                      CasoTipo{"bcCode39", "ABC-123", 10}, CasoTipo{"bcCode_2_5_interleaved", "12345678", 10},
                      CasoTipo{"bcCodeITF14", "10012345678902", 20},
                      CasoTipo{"bcCodeQR", "https://exemplo.com.br/p?id=42", 50}));

TEST(CodigoBarras, MesmoValorMesmasBarras) {
    const auto tipo = *tipoCodigoBarras(QStringLiteral("bcCodeEAN13"));
    const auto com = gerarCodigoBarras(tipo, QStringLiteral("7891000100103"), false);
    const auto sem = gerarCodigoBarras(tipo, QStringLiteral("789100010010"), false);
    ASSERT_TRUE(com.ok() && sem.ok());
    // The 12-digit body and the same code with its check digit 3 must give identical bars, so the
    // missing digit is computed before drawing; with the last argument false the drawing must
    // carry no texts.
    EXPECT_EQ(com.barras, sem.barras);
    EXPECT_TRUE(com.textos.empty());
}

TEST(CodigoBarras, TipoDesconhecido) {
    EXPECT_FALSE(tipoCodigoBarras(QStringLiteral("bcCodeXYZ")).has_value());
}

} // namespace
} // namespace mvf::labels
