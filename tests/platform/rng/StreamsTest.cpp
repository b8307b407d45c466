/*
 * Checks that a named random stream depends on the run seed and its own name, and that draws from
 * one do not shift another. The seed and the streams are static; setting the seed, even to the
 * same value, rewinds them.
 */
#include "platform/rng/Streams.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Takes the generator by reference, so the draws move the caller's stream forward.
std::vector<int> Draws(rng::Generator& generator, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(generator.Range(0, 1000000));
    return out;
}

class StreamsTest : public ::testing::Test {
protected:
    // Rewinds the streams so that no draws carry over into the next test.
    void TearDown() override { rng::Streams::SetRunSeed(rng::Streams::RunSeed()); }
};

TEST_F(StreamsTest, TheSameSeedGivesTheSameNumbersAndAnotherSeedOthers) {
    rng::Streams::SetRunSeed(1234);
    const std::vector<int> first = Draws(rng::Streams::Named("missions"), 20);
    rng::Streams::SetRunSeed(1234);
    EXPECT_EQ(Draws(rng::Streams::Named("missions"), 20), first);
    rng::Streams::SetRunSeed(1235);
    EXPECT_NE(Draws(rng::Streams::Named("missions"), 20), first);
}

TEST_F(StreamsTest, ADrawInOneStreamLeavesTheOthersAlone) {
    rng::Streams::SetRunSeed(77);
    const std::vector<int> alone = Draws(rng::Streams::Named("daily rewards"), 10);
    rng::Streams::SetRunSeed(77);
    Draws(rng::Streams::Named("missions"), 500);
    EXPECT_EQ(Draws(rng::Streams::Named("daily rewards"), 10), alone);
    EXPECT_NE(Draws(rng::Streams::Named("missions"), 10), alone);
}

TEST_F(StreamsTest, ANamedStreamCarriesOnWhereItWasRatherThanStartingAgain) {
    rng::Streams::SetRunSeed(5);
    // A separate generator with the stream's seed gives the expected six numbers. Had the second
    // call restarted the stream, it would repeat the first three.
    rng::Generator fresh(rng::Streams::SeedFor("house ads"));
    const std::vector<int> expected = Draws(fresh, 6);
    const std::vector<int> firstHalf = Draws(rng::Streams::Named("house ads"), 3);
    const std::vector<int> secondHalf = Draws(rng::Streams::Named("house ads"), 3);
    EXPECT_EQ(std::vector<int>(expected.begin(), expected.begin() + 3), firstHalf);
    EXPECT_EQ(std::vector<int>(expected.begin() + 3, expected.end()), secondHalf);
}

}  // namespace
