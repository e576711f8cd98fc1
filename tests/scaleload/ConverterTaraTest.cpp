/*
 * Checks that ConverterTara turns a tare typed as text into a whole count of ticks, and that it
 * throws std::invalid_argument quoting the text when the text is not a number. Every case runs
 * under a ScopedLocale, so the result must not depend on the system's decimal and thousands
 * separators.
 */
#include "scaleload/tool/ConverterTara.h"
#include "support/TextoDoCaso.h"

#include "core/Locale.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace mvf {

// By these cases the ticks are thousandths: "0,150" gives 150 and "15" gives 15000. "0,0015" and
// "0,0025" both give 2, so a half rounds to the even neighbour, and "1,5E1" shows that exponents
// are read.
struct TaraCase {
    std::string texto;
    std::int64_t ticks; // ten-thousandths
};

void PrintTo(const TaraCase& c, std::ostream* os) {
    *os << test::textoDoCaso(c.texto);
}

class ConverterTaraTest : public ::testing::TestWithParam<TaraCase> {};

TEST_P(ConverterTaraTest, TenthsInTheCommaLocale) {
    ScopedLocale br(Locale::brazilian());
    EXPECT_EQ(ConverterTara(GetParam().texto).ticks(), GetParam().ticks) << "'" << GetParam().texto << "'";
}

INSTANTIATE_TEST_SUITE_P(Textos, ConverterTaraTest,
                         ::testing::Values(TaraCase{"0,150", 150}, TaraCase{"0,500", 500},
                                           TaraCase{"1.5", 1500}, TaraCase{"0.150", 150},
                                           TaraCase{"15", 15000}, TaraCase{" 2,5 ", 2500},
                                           TaraCase{"-1,0", -1000}, TaraCase{"0,0015", 2},
                                           TaraCase{"0,0025", 2}, TaraCase{"0,00049", 0},
                                           TaraCase{"1,5E1", 15000}));

TEST(ConverterTara, TextThatIsNotANumberIsRefusedWithItsText) {
    ScopedLocale br(Locale::brazilian());
    // The empty string is refused too, and each message must hold the text inside single quotes.
    for (const std::string texto : {"abc", "", "1,2,3", "1.2.3", "0,5kg", "1e", "--1"}) {
        try {
            ConverterTara(texto);
            ADD_FAILURE() << "'" << texto << "' was taken";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'" + texto + "'"), std::string::npos) << e.what();
        }
    }
}

TEST(ConverterTara, EitherSeparatorReadsTheSameWhateverTheSystemUses) {
    Locale us = Locale::brazilian();
    us.decimalSeparator = '.';
    us.thousandSeparator = ',';
    for (const Locale& locale : {Locale::brazilian(), us}) {
        ScopedLocale guard(locale);
        // Under the comma locale '.' still reads as the decimal point, so "1.5" gives 1500 and
        // never a thousands group.
        for (const TaraCase& c : {TaraCase{"0,150", 150}, TaraCase{"0.150", 150}, TaraCase{"1.5", 1500},
                                  TaraCase{"1,5", 1500}, TaraCase{"15", 15000}})
            EXPECT_EQ(ConverterTara(c.texto).ticks(), c.ticks)
                << "'" << c.texto << "' with decimal '" << locale.decimalSeparator << "'";
        // A text holding both marks is refused under either locale.
        EXPECT_THROW(ConverterTara("1.2,3"), std::invalid_argument);
    }
}

} // namespace mvf
