/*
 * Checks the Locale conventions. These cover Brazilian defaults, a scoped override that puts the
 * previous conventions back, which locale names count as having no regional conventions, and,
 * outside Windows, that reading the system locale under a neutral name still gives Brazilian
 * separators.
 */
#include "core/Locale.h"

#include "support/VariavelAmbiente.h"

#include <gtest/gtest.h>

namespace mvf {

TEST(Locale, BrazilianConventionsAreTheDefault) {
    Locale br = Locale::brazilian();
    EXPECT_EQ(br.decimalSeparator, ',');
    EXPECT_EQ(br.thousandSeparator, '.');
    EXPECT_EQ(br.shortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(br.longTimeFormat, "hh:nn:ss");
}

TEST(Locale, ScopedLocaleRestoresThePreviousConventions) {
    // Sets the current locale first, so the check after the block does not depend on what earlier
    // tests left behind.
    Locale::setCurrent(Locale::brazilian());
    {
        Locale us = Locale::brazilian();
        us.decimalSeparator = '.';
        us.thousandSeparator = ',';
        ScopedLocale guard(us);
        EXPECT_EQ(Locale::current().decimalSeparator, '.');
    }
    // The guard has gone out of scope here, so the Brazilian comma is back.
    EXPECT_EQ(Locale::current().decimalSeparator, ',');
}

TEST(Locale, NeutralLocaleNamesCarryNoRegionalConventions) {
    struct Case {
        const char* name;
        bool regional;
    };
    // The empty name and every C or POSIX variant count as neutral; names with a region or a code
    // page do not.
    for (const Case& c :
         {Case{"C", false}, Case{"POSIX", false}, Case{"C.UTF-8", false}, Case{"C.utf8", false},
          Case{"", false}, Case{"pt_BR.UTF-8", true}, Case{"en_US.UTF-8", true},
          Case{"Portuguese_Brazil.1252", true}, Case{"Catalan_Spain.1252", true}})
        EXPECT_EQ(Locale::hasRegionalConventions(c.name), c.regional) << c.name;
}

#ifndef _WIN32
TEST(Locale, DebiansDefaultLocaleGivesTheBrazilianSeparators) {
    // The environment guard lives inside the loop, so LC_ALL holds each name for one iteration
    // only.
    for (const char* name : {"C.UTF-8", "C.utf8", "C", "POSIX"}) {
        test::VariavelAmbiente lcAll("LC_ALL", name);
        // Under a neutral name fromSystem finds no regional conventions and falls back to the
        // Brazilian separators.
        Locale system = Locale::fromSystem();
        EXPECT_EQ(system.decimalSeparator, ',') << name;
        EXPECT_EQ(system.thousandSeparator, '.') << name;
    }
}
#endif

} // namespace mvf
