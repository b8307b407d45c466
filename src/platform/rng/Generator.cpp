#include "platform/rng/Generator.h"

namespace rng {

namespace {

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

Generator::Generator(std::uint64_t seed) {
    // SplitMix64 fills the state, as the generator's authors advise: never all zero.
    for (std::uint64_t& word : state_) {
        seed += 0x9e3779b97f4a7c15ULL;
        word = Mix(seed);
    }
}

std::uint64_t Generator::Next() {
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

int Generator::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Draws in the last, incomplete run of `span` values are thrown back, so no value is favoured.
    const std::uint64_t limit = max() - (max() % span + 1) % span;
    std::uint64_t draw = Next();
    while (draw > limit) draw = Next();
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw % span));
}

float Generator::Range(float lo, float hi) {
    if (!(hi > lo)) return lo;
    const float unit = static_cast<float>(Next() >> 40) * 0x1.0p-24f;
    const float value = lo + (hi - lo) * unit;
    return value < hi ? value : lo;  // rounding may reach hi on wide ranges
}

double Generator::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

bool Generator::Chance(double probability) {
    if (!(probability > 0.0)) return false;
    if (probability >= 1.0) return true;
    return Unit() < probability;
}

}  // namespace rng
