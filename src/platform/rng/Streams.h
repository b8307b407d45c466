#pragma once
#include <cstdint>
#include <string_view>

#include "platform/rng/Generator.h"

namespace rng {

// The run's random numbers. One seed per run (`--seed N`, or one chosen and printed at start);
// every random choice of the game and of the simulated services draws from a stream named after
// what it chooses ("missions", "ad network", ...), derived from the seed and the name alone.
// Streams are independent: a new draw in one subsystem does not move the numbers of another, so
// a run with the same seed, the same arguments and the same starting data repeats exactly.
class Streams {
public:
    // Sets the run's seed and starts every stream again from it.
    static void SetRunSeed(std::uint64_t seed);
    static std::uint64_t RunSeed();

    // The run's stream of that name, made on first use; it carries on across scene loads, so
    // a component made again draws the next numbers rather than the same ones. Main loop only.
    static Generator& Named(std::string_view name);
    // The seed of the stream of that name, for a service that keeps its own generator (on a
    // thread of its own). Any thread.
    static std::uint64_t SeedFor(std::string_view name);

    // A seed for a run that was given none: the one place a source outside the run is read.
    static std::uint64_t ChooseSeed();
};

}  // namespace rng
