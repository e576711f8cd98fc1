/*
 * Tests the fixed-width field formatters used to build record lines. A pads text on the right with
 * spaces and T pads it on the left with '0', both cutting to a width counted in UTF-8 characters.
 * N zero-fills numbers on the left and S space-fills them, and both cut to the width keeping the
 * leftmost characters. V scales a Currency, or a double turned into one, to the given decimals,
 * cuts toward zero, then fills like N. RecordLine chains these and literals into one string.
 */
#include "core/FieldRules.h"
#include "core/RecordLine.h"
#include "support/TextoDoCaso.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace mvf::field {
namespace {

struct TextCase {
    std::string text;
    int width;
    std::string a;
    std::string t;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << test::textoDoCaso(c.text) << " width " << c.width;
}

class TextRules : public ::testing::TestWithParam<TextCase> {};

// "AÇÃO" is 4 characters, so width 6 adds 2 fill characters although the text is longer in bytes.
TEST_P(TextRules, PadOrCutByCharacters) {
    const auto& c = GetParam();
    EXPECT_EQ(A(c.text, c.width), c.a);
    EXPECT_EQ(T(c.text, c.width), c.t);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextRules,
    ::testing::Values(TextCase{"ABC", 5, "ABC  ", "00ABC"}, TextCase{"ABCDEF", 4, "ABCD", "ABCD"},
                      TextCase{"", 3, "   ", "000"}, TextCase{"ABC", 3, "ABC", "ABC"},
                      TextCase{"ABC", 0, "", ""},
                      // accented letters count one character each, whatever their UTF-8 length
                      TextCase{"AÇÃO", 6, "AÇÃO  ", "00AÇÃO"}, TextCase{"AÇÃOZ", 3, "AÇÃ", "AÇÃ"},
                      TextCase{"€1", 3, "€1 ", "0€1"},
                      // a malformed byte counts as one character and is kept as it is
                      TextCase{std::string("A\xFF") + "B", 4, std::string("A\xFF") + "B ",
                               std::string("0A\xFF") + "B"},
                      TextCase{"0", 12, "0           ", "000000000000"}));

struct NumberCase {
    std::int64_t value;
    int width;
    std::string n;
    std::string s;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.value << " width " << c.width;
}

class NumberRules : public ::testing::TestWithParam<NumberCase> {};

// Fill first, then cut from the right: 1234567 at width 6 becomes "123456". Zeros go in front of
// the minus sign, so -42 becomes "000-42", and INT64_MIN at width 4 keeps "-922".
TEST_P(NumberRules, FillThenCutKeepingFirstCharacters) {
    const auto& c = GetParam();
    EXPECT_EQ(N(c.value, c.width), c.n);
    EXPECT_EQ(S(c.value, c.width), c.s);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberRules,
    ::testing::Values(NumberCase{42, 6, "000042", "    42"}, NumberCase{0, 3, "000", "  0"},
                      NumberCase{1234567, 6, "123456", "123456"}, NumberCase{-42, 6, "000-42", "   -42"},
                      NumberCase{-1, 1, "-", "-"}, NumberCase{10, 1, "1", "1"},
                      NumberCase{-123456, 6, "-12345", "-12345"}, NumberCase{INT64_MIN, 4, "-922", "-922"},
                      NumberCase{INT64_MAX, 19, "9223372036854775807", "9223372036854775807"}));

struct ValueCase {
    std::int64_t ticks;
    int width;
    int decimals;
    std::string expected;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.ticks << " width " << c.width << " decimals " << c.decimals;
}

class CurrencyValueRule : public ::testing::TestWithParam<ValueCase> {};

// The Currency is cut to the given decimals and then filled like N: 19990 ticks (1.999) become
// 199, giving "000199", and -35000 becomes -350, giving "00-350".
TEST_P(CurrencyValueRule, TruncatesTowardZero) {
    const auto& c = GetParam();
    EXPECT_EQ(V(Currency::fromTicks(c.ticks), c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyValueRule,
    ::testing::Values(ValueCase{399000, 6, 2, "003990"}, // 39.90
                      ValueCase{19990, 6, 2, "000199"},  // 1.999 is cut, not rounded
                      ValueCase{1500, 6, 3, "000150"},   // 0.150 kg as grams
                      ValueCase{1500, 5, 4, "01500"},    // ten-thousandths of a kilogram
                      ValueCase{-35000, 6, 2, "00-350"},
                      ValueCase{-19990, 6, 2, "00-199"},        // truncation toward zero for negatives
                      ValueCase{1000000000, 6, 2, "100000"},    // 100000.00 keeps its first six digits
                      ValueCase{123456780000, 7, 2, "1234567"}, // 12345678.00
                      ValueCase{12500, 3, 2, "125"}, ValueCase{125000, 3, 2, "125"},
                      ValueCase{5000, 3, 2, "050"}, ValueCase{0, 4, 1, "0000"}, ValueCase{9999, 4, 0, "0000"},
                      // the scaled number is 32-bit: 300000.0000 kg x 10^4 wraps around
                      ValueCase{3000000000, 11, 4, "-1294967296"}));

struct DoubleCase {
    double value;
    int width;
    int decimals;
    std::string expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << c.value << " width " << c.width << " decimals " << c.decimals;
}

class DoubleValueRule : public ::testing::TestWithParam<DoubleCase> {};

// The double is first rounded to ticks, then cut: 0.99999 becomes 10000 ticks, which is 1.0,
// giving "010", and 2.35 becomes 23500, giving "023".
TEST_P(DoubleValueRule, ConvertsToCurrencyFirst) {
    const auto& c = GetParam();
    EXPECT_EQ(V(c.value, c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, DoubleValueRule,
                         ::testing::Values(DoubleCase{2.35, 3, 1, "023"}, DoubleCase{0.1, 3, 1, "001"},
                                           DoubleCase{0.7, 5, 4, "07000"}, DoubleCase{12.5, 5, 1, "00125"},
                                           DoubleCase{-2.35, 4, 1, "0-23"},
                                           DoubleCase{0.99999, 3, 1, "010"}));

// Fields are appended in call order: "01", "0", "000042", "003990" (39.90), "QUEIJO  ", "00ABC"
// and "|".
TEST(RecordLine, ConcatenatesFieldsInOrder) {
    const std::string line = RecordLine()
                                 .N(1, 2)
                                 .Lit('0')
                                 .N(42, 6)
                                 .V(Currency::fromTicks(399000), 6, 2)
                                 .A("QUEIJO", 8)
                                 .T("ABC", 5)
                                 .Lit("|")
                                 .str();
    EXPECT_EQ(line, "010000042003990QUEIJO  00ABC|");
}

} // namespace
} // namespace mvf::field
