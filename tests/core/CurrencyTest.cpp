/*
 * Currency holds a signed 64-bit count of ticks, each 1/10000 of a unit, so 12 units are 120000
 * ticks. `fromDouble` rounds to the nearest tick with ties to even, and `fromDecimalText` rounds
 * the exact decimal digits the same way, exponents included. Both throw `out_of_range` beyond the
 * tick range, and text that is not a number throws `invalid_argument`. The last tests cover
 * `truncatedScaled`, `toString` and `fromUnits`.
 */
#include "core/Currency.h"
#include "support/TextoDoCaso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace mvf {
namespace {

struct DoubleCase {
    double value;
    std::int64_t ticks;
};

void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << c.value;
}

class CurrencyFromDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(CurrencyFromDouble, RoundsToNearestTiesToEven) {
    EXPECT_EQ(Currency::fromDouble(GetParam().value).ticks(), GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Table, CurrencyFromDouble,
                         ::testing::Values(DoubleCase{39.9, 399000}, DoubleCase{2.35, 23500},
                                           DoubleCase{0.00005, 0}, // exactly half: to even (0)
                                           DoubleCase{0.00035, 4}, // to even (4)
                                           DoubleCase{0.00025, 2}, // to even (2)
                                           DoubleCase{-0.00035, -4}, DoubleCase{0.00375, 38},
                                           DoubleCase{0.00125, 12},
                                           DoubleCase{0.00015, 1} /* binary 1.4999... */,
                                           DoubleCase{1.23456, 12346}, DoubleCase{-1.23454, -12345},
                                           DoubleCase{0.0, 0}));

// The tick range ends at INT64_MAX/10^4 = 922337203685477.5807 units, so -1e15 is already out of
// range, as are NaN and infinity.
TEST(Currency, FromDoubleRejectsWhatDoesNotFit) {
    EXPECT_THROW(Currency::fromDouble(std::nan("")), std::out_of_range);
    EXPECT_THROW(Currency::fromDouble(std::numeric_limits<double>::infinity()), std::out_of_range);
    EXPECT_THROW(Currency::fromDouble(1e300), std::out_of_range);
    EXPECT_THROW(Currency::fromDouble(-1e15), std::out_of_range);
}

struct TextCase {
    std::string text;
    std::int64_t ticks;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << test::textoDoCaso(c.text);
}

class CurrencyFromText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CurrencyFromText, KeepsDecimalDigitsExactly) {
    EXPECT_EQ(Currency::fromDecimalText(GetParam().text).ticks(), GetParam().ticks);
}

// Text is rounded on its exact digits. "0.00015" is an exact half (1.5 ticks) and goes to even,
// giving 2, where the double 0.00015 gives 1. "0.000251" is above half and gives 3, and "1.99999"
// carries up to 20000. The two limits map exactly onto the int64 range.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyFromText,
    ::testing::Values(TextCase{"39.9", 399000}, TextCase{"39.90", 399000}, TextCase{"0", 0},
                      TextCase{"-0.0", 0}, TextCase{"12", 120000}, TextCase{"-3.5", -35000},
                      TextCase{"1.99999", 20000}, TextCase{"0.00005", 0}, TextCase{"0.00015", 2},
                      TextCase{"0.000150001", 2}, TextCase{"0.00025", 2}, TextCase{"0.000251", 3},
                      TextCase{"1e3", 10000000}, TextCase{"1.5E-2", 150}, TextCase{"2.5e-5", 0},
                      TextCase{"0.000000000000000000001", 0}, TextCase{"+7", 70000},
                      TextCase{"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
                      TextCase{"-922337203685477.5808", std::numeric_limits<std::int64_t>::min()},
                      TextCase{"00012.3400", 123400}));

// Only "." is a decimal point, so "1,5" is malformed. "1e15" is out of range, being above the
// 922337203685477 whole-unit limit.
TEST(Currency, FromTextRejectsBadOrOversizedNumbers) {
    for (const char* bad : {"", "-", "abc", "1.2.3", "1e", "12a", ".", "1,5"})
        EXPECT_THROW(Currency::fromDecimalText(bad), std::invalid_argument) << bad;
    for (const char* big :
         {"922337203685477.5808", "-922337203685477.5809", "1e15", "1e400", "99999999999999999999999"})
        EXPECT_THROW(Currency::fromDecimalText(big), std::out_of_range) << big;
}

// Rescales ticks to d decimals, cutting toward zero: 19990 ticks (1.999) become 199 at d=2, stay
// 19990 at d=4 and become 1 at d=0. d=5 throws, so d runs from 0 to 4.
TEST(Currency, TruncatedScaledCutsTowardZero) {
    EXPECT_EQ(Currency::fromTicks(19990).truncatedScaled(2), 199);
    EXPECT_EQ(Currency::fromTicks(-19990).truncatedScaled(2), -199);
    EXPECT_EQ(Currency::fromTicks(19990).truncatedScaled(4), 19990);
    EXPECT_EQ(Currency::fromTicks(19990).truncatedScaled(0), 1);
    EXPECT_THROW(Currency::fromTicks(1).truncatedScaled(5), std::invalid_argument);
}

// `toString` always prints four decimals. `fromUnits` multiplies by 10000, so INT64_MAX units
// cannot be held and throw.
TEST(Currency, TextAndUnits) {
    EXPECT_EQ(Currency::fromTicks(-35000).toString(), "-3.5000");
    EXPECT_EQ(Currency::fromUnits(12).ticks(), 120000);
    EXPECT_EQ(Currency::fromTicks(std::numeric_limits<std::int64_t>::min()).toString(),
              "-922337203685477.5808");
    EXPECT_THROW(Currency::fromUnits(std::numeric_limits<std::int64_t>::max()), std::out_of_range);
}

} // namespace
} // namespace mvf
