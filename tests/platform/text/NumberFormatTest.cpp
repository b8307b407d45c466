/*
 * Checks how numbers become text: Custom applies a digit pattern, Compose fills numbered slots in
 * a template, and Plain formats without a pattern.
 */
#include <gtest/gtest.h>

#include "platform/text/NumberFormat.h"

using text::NumberFormat;

// A # leaves out a zero that carries no value, while a 0 always prints a digit: 0.5 gives .5 under
// #.# and 5 gives 05 under 00. Halves round away from zero, so 0.25 gives .3. A value that rounds
// to nothing, such as -0.02, also loses its sign.
TEST(NumberFormat, CustomPatternsAsTheLabelsUseThem) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {12.345, "#.#", "12.3"},
        {0.5, "#.#", ".5"},
        {0.02, "#.#", ""},
        {0.0, "#.#", ""},
        {12.0, "#.#", "12"},
        {0.25, "#.#", ".3"},
        {0.96, "#.#", "1"},
        {999.96, "#.#", "1000"},
        {1000, "###,###,###,###", "1,000"},
        {51, "###,###,###,###", "51"},
        {1234567, "###,###,###,###", "1,234,567"},
        {2147483647, "###,###,###,###", "2,147,483,647"},
        {-1500, "###,###,###,###", "-1,500"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "00", "00"},
        {-0.02, "#.#", ""},
        {7.25, "0.00", "7.25"},
        {7, "0.0#", "7.0"},
        {99.5, "00", "100"},
        {1e20, "#", "100000000000000000000"},
        {0.999, "0.00", "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::Custom(c.value, c.pattern), c.expected);
    }
}

// Slots count from zero, so {1} has no match in a list of one. Doubled braces print as single
// ones.
TEST(NumberFormat, ComposeFillsPlainAndPatternedArguments) {
    EXPECT_EQ(NumberFormat::Compose("{0}KM\n{1}M", {12LL, 345LL}), "12KM\n345M");
    EXPECT_EQ(NumberFormat::Compose("{0:00} : {1:00} : {2:00}", {1LL, 15LL, 45LL}), "01 : 15 : 45");
    EXPECT_EQ(NumberFormat::Compose("MISSIONS {0}/30", {5LL}), "MISSIONS 5/30");
    EXPECT_EQ(NumberFormat::Compose("{0}M", {125LL}), "125M");
    EXPECT_EQ(NumberFormat::Compose("Damage Force = {0}", {0.5}), "Damage Force = 0.5");
    EXPECT_EQ(NumberFormat::Compose("{{literal}} {0}", {std::string("x")}), "{literal} x");
    // A missing argument is left visible instead of crashing or vanishing.
    EXPECT_EQ(NumberFormat::Compose("{1}", {1LL}), "{1}");
}

TEST(NumberFormat, PlainFloatsShowSevenSignificantDigits) {
    EXPECT_EQ(NumberFormat::Plain(0.5), "0.5");
    // Widened to double this is about 0.1000000015; seven digits hide the excess.
    EXPECT_EQ(NumberFormat::Plain(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::Plain(static_cast<double>(1.0f / 3.0f)), "0.3333333");
    EXPECT_EQ(NumberFormat::Plain(100.0), "100");
    EXPECT_EQ(NumberFormat::Plain(25000LL), "25000");
    // Eight digits before the point are too many, so the exponent form appears, rounded to seven.
    EXPECT_EQ(NumberFormat::Plain(12345678.0), "1.234568E+07");
}
