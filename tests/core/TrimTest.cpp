/*
 * Checks trim with each Blanks set. Each set decides which bytes count as blank, and only runs at
 * the two ends are cut, so blanks inside the text stay. The named cases show which line ends and
 * control bytes each set keeps.
 */
#include "core/Trim.h"

#include <gtest/gtest.h>

#include <string>

namespace mvf {
namespace {

struct CasoTrim {
    const char* nome;
    Blanks blanks;
    std::string entrada;
    std::string esperado;
};

// Prints only the case name, so failure output does not carry control bytes.
void PrintTo(const CasoTrim& caso, std::ostream* os) {
    *os << caso.nome;
}

class TrimTest : public ::testing::TestWithParam<CasoTrim> {};

TEST_P(TrimTest, TiraSoOsBrancosDoConjunto) {
    EXPECT_EQ(trim(GetParam().entrada, GetParam().blanks), GetParam().esperado);
}

// The ControlAndSpace input is built with an explicit length of 8 because it holds a NUL that
// would otherwise end the literal.
INSTANTIATE_TEST_SUITE_P(
    Conjuntos, TrimTest,
    ::testing::Values(CasoTrim{"SpaceTabKeepsLineEnds", Blanks::SpaceTab, " \t\r\nA B\n\t ", "\r\nA B\n"},
                      CasoTrim{"SpaceTabCrKeepsNewline", Blanks::SpaceTabCr, "\r\t x y \r\n", "x y \r\n"},
                      CasoTrim{"WhitespaceKeepsOtherControls", Blanks::Whitespace, "\n\t\x02 1,5 \x03\r\n",
                               "\x02 1,5 \x03"},
                      CasoTrim{"ControlAndSpaceDropsControls", Blanks::ControlAndSpace,
                               std::string("\x02\0 1,5\x03\x1f", 8), "1,5"},
                      // UTF-8 bytes are above the blank range and never cut.
                      CasoTrim{"AccentedEndsKept", Blanks::ControlAndSpace, " \xC3\x89 \xC3\xA7 ",
                               "\xC3\x89 \xC3\xA7"},
                      CasoTrim{"AllBlank", Blanks::Whitespace, " \r\n\t ", ""},
                      CasoTrim{"Empty", Blanks::SpaceTab, "", ""}));

} // namespace
} // namespace mvf
