/*
 * Table-driven checks of two calls on the same description. ExtrairDiasValidade reads the day
 * count after a trailing "VC" word, and RetirarValidadeDescricao cuts that word off the string it
 * is given and returns it. Each case holds the input, the expected days, the text left behind and
 * the word removed. Together the cases pin down case folding, hexadecimal and negative numbers,
 * overflow giving 0, and which separators let the word be removed.
 */
#include "scaleload/tool/ValidadeDescricao.h"
#include "support/TextoDoCaso.h"

#include <gtest/gtest.h>

namespace mvf {

struct ValidadeCase {
    std::string descricao;
    int dias;
    std::string limpa; // after removing the VC word
    // The word the removal call returns; it is empty when the description is left whole.
    std::string retirada;
};

// Names each case in test output by its quoted description, with control bytes shown as \xNN, so
// the blank-only and tab cases stay readable.
void PrintTo(const ValidadeCase& c, std::ostream* os) {
    *os << test::textoDoCaso(c.descricao);
}

class ValidadeDescricaoTest : public ::testing::TestWithParam<ValidadeCase> {};

TEST_P(ValidadeDescricaoTest, DaysAndCleanedDescription) {
    const ValidadeCase& c = GetParam();
    EXPECT_EQ(ExtrairDiasValidade(c.descricao), c.dias) << "'" << c.descricao << "'";
    // A copy, because the removal call edits its argument in place while the original is still
    // needed for the failure messages.
    std::string descricao = c.descricao;
    EXPECT_EQ(RetirarValidadeDescricao(descricao, "VC"), c.retirada) << "'" << c.descricao << "'";
    EXPECT_EQ(descricao, c.limpa) << "'" << c.descricao << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Descricoes, ValidadeDescricaoTest,
    ::testing::Values(ValidadeCase{"PICANHA VC5", 5, "PICANHA", "VC5"},
                      ValidadeCase{"PICANHA vc05", 5, "PICANHA", "vc05"},
                      ValidadeCase{"PICANHA Vc12", 12, "PICANHA", "Vc12"},
                      ValidadeCase{"PICANHA VC", 0, "PICANHA", "VC"},
                      ValidadeCase{"PICANHA VCX", 0, "PICANHA", "VCX"}, ValidadeCase{"VC10", 10, "", "VC10"},
                      ValidadeCase{"", 0, "", ""}, ValidadeCase{"   ", 0, "   ", ""},
                      // A trailing blank: the days are still read, the description stays whole.
                      ValidadeCase{"QUEIJO MINAS VC15 ", 15, "QUEIJO MINAS VC15 ", ""},
                      ValidadeCase{"QUEIJO  MINAS VC15", 15, "QUEIJO  MINAS", "VC15"},
                      ValidadeCase{"QUEIJO MINAS\tVC15", 15, "QUEIJO MINAS\tVC15", ""},
                      ValidadeCase{"PÃO DE AÇÚCAR VC3", 3, "PÃO DE AÇÚCAR", "VC3"},
                      ValidadeCase{"LINGUICA VC0x1E", 30, "LINGUICA", "VC0x1E"},
                      ValidadeCase{"LINGUICA VC$1E", 30, "LINGUICA", "VC$1E"},
                      ValidadeCase{"LINGUICA VC-3", -3, "LINGUICA", "VC-3"},
                      ValidadeCase{"LINGUICA VC99999999999", 0, "LINGUICA", "VC99999999999"},
                      ValidadeCase{"VC10 PICANHA", 0, "VC10 PICANHA", ""},
                      ValidadeCase{"PICANHA AVC10", 0, "PICANHA AVC10", ""},
                      ValidadeCase{"BOLO \"VC 7\"", 7, "BOLO \"VC 7\"", ""},
                      ValidadeCase{"BOLO \"VC7\"", 7, "BOLO \"VC7\"", ""}));

// The prefix is a parameter: here "VAL" matches "val30" whatever the case, and the cut leaves no
// trailing blank.
TEST(RetirarValidadeDescricao, AnyPrefixComparedWithoutCase) {
    std::string descricao = "ALCATRA val30";
    EXPECT_EQ(RetirarValidadeDescricao(descricao, "VAL"), "val30");
    EXPECT_EQ(descricao, "ALCATRA");
}

} // namespace mvf
