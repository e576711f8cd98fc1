/*
 * Checks case-blind comparison, hashing and folding of UTF-8 text. Each pair is compared in both
 * orders, and equal pairs must also share a hash and a folded form, so the three can be used
 * together as a map key. The table spans Latin-1, Latin Extended, Greek and Cyrillic letters. It
 * also shows that accents, trailing spaces and "ß" against "SS" still count as different. Folding
 * maps one character to one character, with no accent stripping and no expansion.
 */
#include "core/CaseFolding.h"
#include "support/TextoDoCaso.h"

#include <gtest/gtest.h>

#include <string>

namespace mvf::casefold {
namespace {

struct Pair {
    std::string a;
    std::string b;
    bool equal;
};

void PrintTo(const Pair& c, std::ostream* os) {
    *os << test::textoDoCaso(c.a) << " vs " << test::textoDoCaso(c.b);
}

class CaseBlindEquality : public ::testing::TestWithParam<Pair> {};

TEST_P(CaseBlindEquality, EqualityAndHashAgree) {
    const auto& p = GetParam();
    EXPECT_EQ(equalIgnoringCase(p.a, p.b), p.equal);
    EXPECT_EQ(equalIgnoringCase(p.b, p.a), p.equal);
    // Hash and fold are checked only for equal pairs; unequal pairs may still share a hash.
    if (p.equal) {
        EXPECT_EQ(hashIgnoringCase(p.a), hashIgnoringCase(p.b));
        EXPECT_EQ(fold(p.a), fold(p.b));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaseBlindEquality,
    ::testing::Values(Pair{"AÇOUGUE", "Açougue", true}, Pair{"PÃO DE QUEIJO", "pão de queijo", true},
                      Pair{"ÉÈÊËÀÁÂÃÄÅÆÇÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ", "éèêëàáâãäåæçìíîïðñòóôõöøùúûüýþ", true},
                      Pair{"ŠŽŒŸ", "šžœÿ", true}, Pair{"ĀĞŁŃŹ", "āğłńź", true},
                      Pair{"ΑΒΓ ЖЯЁ", "αβγ жяё", true}, Pair{"ABC", "ABD", false}, Pair{"ABC", "ABC ", false},
                      Pair{"A", "Á", false}, Pair{"×", "÷", false}, Pair{"", "", true},
                      Pair{"ß", "SS", false}, Pair{"12-34", "12-34", true}));

// `fold` works on a whole string and on one `char32_t`. Non-letters such as digits, "×" and "÷"
// pass through unchanged, and so does "ß".
TEST(CaseFolding, FoldLeavesNonLettersAlone) {
    EXPECT_EQ(fold("AbC 123 ×÷ ß"), "abc 123 ×÷ ß");
    EXPECT_EQ(fold(U'Ç'), U'ç');
    EXPECT_EQ(fold(U'ç'), U'ç');
}

} // namespace
} // namespace mvf::casefold
