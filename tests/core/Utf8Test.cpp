#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace mvf::utf8 {
namespace {

struct CasoMaiusculas {
    const char* nome;
    std::string entrada;
    std::string esperado;
};

void PrintTo(const CasoMaiusculas& caso, std::ostream* os) {
    *os << caso.nome;
}

class ToUpperTest : public ::testing::TestWithParam<CasoMaiusculas> {};

TEST_P(ToUpperTest, MaiusculasDeNomesDeLoja) {
    EXPECT_EQ(toUpper(GetParam().entrada), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ToUpperTest,
    ::testing::Values(CasoMaiusculas{"Ascii", "pao de queijo 1kg", "PAO DE QUEIJO 1KG"},
                      CasoMaiusculas{"Acentos", "josé ação ñ ü", "JOSÉ AÇÃO Ñ Ü"},
                      // ÷ is not a letter; ÿ has its capital outside Latin-1.
                      CasoMaiusculas{"DivisaoEYComTrema", "÷ÿ", "÷Ÿ"},
                      CasoMaiusculas{"LatinoEstendido", "ąłž", "ĄŁŽ"},
                      CasoMaiusculas{"OutrasEscritasFicam", "€ ω", "€ ω"},
                      // A Windows-1252 "é" and a cut sequence pass through byte for byte.
                      CasoMaiusculas{"BytesQueNaoSaoUtf8", "caf\xE9 x\xC3", "CAF\xE9 X\xC3"},
                      CasoMaiusculas{"SubstitutoLegitimo", "a\xEF\xBF\xBD", "A\xEF\xBF\xBD"}));

} // namespace
} // namespace mvf::utf8
