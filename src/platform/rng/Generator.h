#pragma once
#include <cstdint>
#include <limits>

namespace rng {

// A small, fast pseudo-random generator (xoshiro256**) whose numbers depend on its seed alone:
// the same seed gives the same draws with any compiler and standard library, which the
// standard distributions do not promise. Not thread-safe; each thread keeps its own.
class Generator {
public:
    using result_type = std::uint64_t;

    explicit Generator(std::uint64_t seed = 0);

    std::uint64_t Next();
    result_type operator()() { return Next(); }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    // A whole number from lo to hi, both included, every one equally likely.
    int Range(int lo, int hi);
    // From lo up to (not including) hi.
    float Range(float lo, float hi);
    // From 0 up to (not including) 1.
    double Unit();
    // True with the given probability (0 or less: never; 1 or more: always, and no draw is used).
    bool Chance(double probability);

private:
    std::uint64_t state_[4];
};

// The 64-bit finaliser of SplitMix64: spreads a value's bits over the whole word, so nearby
// seeds give unrelated generators.
std::uint64_t Mix(std::uint64_t value);

}  // namespace rng
