#include "platform/rng/Streams.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>

namespace rng {

namespace {

// Before a run sets its own, tests and tools run on this one, so they repeat too.
constexpr std::uint64_t kDefaultSeed = 20240611;

struct State {
    std::mutex mutex;
    std::atomic<std::uint64_t> seed{kDefaultSeed};
    std::map<std::string, Generator, std::less<>> named;
};

State& Run() {
    static State state;
    return state;
}

// FNV-1a: a stream's name as a number that is the same on every machine (std::hash is not).
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

void Streams::SetRunSeed(std::uint64_t seed) {
    State& state = Run();
    std::lock_guard lock(state.mutex);
    state.seed.store(seed);
    state.named.clear();
}

std::uint64_t Streams::RunSeed() { return Run().seed.load(); }

std::uint64_t Streams::SeedFor(std::string_view name) { return Mix(RunSeed() ^ Mix(NameHash(name))); }

Generator& Streams::Named(std::string_view name) {
    State& state = Run();
    std::lock_guard lock(state.mutex);
    auto it = state.named.find(name);
    if (it == state.named.end()) it = state.named.emplace(std::string(name), Generator(SeedFor(name))).first;
    return it->second;
}

std::uint64_t Streams::ChooseSeed() {
    // Small enough to read back and type in again.
    std::random_device device;
    return device() % 1000000000u;
}

}  // namespace rng
