/*
 * Pins the generator's raw output to its seed and checks the spread of its ranges and chances by
 * counting. The seeds are fixed, so the counts repeat on every run and the tolerances cannot fail
 * now and then.
 */
#include "platform/rng/Generator.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(GeneratorTest, ItsNumbersDependOnTheSeedAloneOnEveryMachine) {
    // The first outputs for seed 0, fixed here: a change of generator or seeding would make
    // every recorded run and every seed a player reported play differently.
    rng::Generator generator(0);
    const std::uint64_t first = generator.Next();
    const std::uint64_t second = generator.Next();
    EXPECT_EQ(first, 0x99ec5f36cb75f2b4ULL);
    EXPECT_EQ(second, 0xbf6e1f784956452aULL);
}

TEST(GeneratorTest, WholeNumbersCoverTheRangeEvenlyWithBothEndsIncluded) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 1}, {5000, 8999}, {-3, 3}, {0, 29}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lo << ".." << c.hi);
        rng::Generator generator(9);
        std::map<int, int> seen;
        // Both ends count: -3..3 has 7 values and gets 2800 draws.
        const int span = c.hi - c.lo + 1;
        const int draws = span * 400;
        for (int i = 0; i < draws; ++i) ++seen[generator.Range(c.lo, c.hi)];
        ASSERT_EQ(static_cast<int>(seen.size()), span);
        EXPECT_EQ(seen.begin()->first, c.lo);
        EXPECT_EQ(seen.rbegin()->first, c.hi);
        // Chance alone spreads each count by about 20 around 400, so 100 leaves ample room.
        for (const auto& [value, count] : seen) EXPECT_NEAR(count, 400, 100) << value;
    }
}

TEST(GeneratorTest, AnEmptyOrReversedRangeGivesItsLowEnd) {
    rng::Generator generator(1);
    EXPECT_EQ(generator.Range(7, 7), 7);
    // A reversed range gives its first argument, not the smaller one.
    EXPECT_EQ(generator.Range(9, 2), 9);
    EXPECT_EQ(generator.Range(3.0f, 3.0f), 3.0f);
}

TEST(GeneratorTest, FractionsStayInsideTheirRangeAndChancesKeepTheirRate) {
    rng::Generator generator(3);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        const float f = generator.Range(3.0f, 15.0f);
        ASSERT_GE(f, 3.0f);
        // Fractions exclude the upper end, unlike whole numbers.
        ASSERT_LT(f, 15.0f);
        if (generator.Chance(0.25)) ++hits;
    }
    // 20000 × 0.25 = 5000, with a usual spread of about 61.
    EXPECT_NEAR(hits, 5000, 300);
    EXPECT_FALSE(generator.Chance(0.0));
    EXPECT_TRUE(generator.Chance(1.0));
}

}  // namespace
