// Cost of the game's saved-state calls: a read and a committed write through PrefsStore, on the
// SQLite file the game uses and on the in-memory storage as the baseline. Repeated reads are
// served from what SqliteStorage keeps; BM_GetIntAfterOtherWrite shows a read that is not.
// Set BRIMVALE_BENCH_DIR to measure on another disk than the system's temp directory.
//
// BM_CachedReadAgainstHashMap: a kept value read through PrefsStore::GetInt against
// std::unordered_map<std::string, int>::find of a key of the same length, in alternating rounds
// of the same run. Counters: read_ns and map_ns (best round), read_over_map (best over best) and
// median_read_over_map (median over median); target 1.3 or less on the SQLite storage.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/PrefsStore.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteStorage.h"

namespace {

enum class Backend { Memory, Sqlite };

// Installs a storage filled like a played save for the length of one benchmark run.
class InstalledStorage {
public:
    explicit InstalledStorage(Backend backend) {
        if (backend == Backend::Sqlite) {
            const char* base = std::getenv("BRIMVALE_BENCH_DIR");
            std::string pattern =
                (std::filesystem::path(base && *base ? base : std::filesystem::temp_directory_path().c_str()) /
                 "brimvale-bench-XXXXXX")
                    .string();
            if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
            dir_ = pattern;
            prefs::PlayerPrefs::Install(std::make_shared<prefs::SqliteStorage>(dir_ / "prefs.sqlite3"));
        } else {
            prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
        }
        // Thirty cars with their lock flags, skins and upgrade levels, and the usual counters.
        for (int car = 0; car < 30; ++car) {
            PrefsStore::SetBool("car" + std::to_string(car), car % 3 != 0);
            PrefsStore::SetInt("skin" + std::to_string(car), car % 4);
            for (const char* upgrade : {"Engine", "Speed", "Brake", "Nitro", "FuelTank"})
                PrefsStore::SetInt(upgrade + std::to_string(car), car % 5);
        }
        PrefsStore::SetInt("Coins", 1000);
        PrefsStore::SetFloat("DASDWGGGW", 12345.5f);
        PrefsStore::Save();
    }
    ~InstalledStorage() {
        prefs::PlayerPrefs::Install(nullptr);
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

void BM_GetInt(benchmark::State& state, Backend backend) {
    InstalledStorage storage(backend);
    for (auto _ : state) benchmark::DoNotOptimize(PrefsStore::GetInt("Coins", 0));
}

void BM_SetInt(benchmark::State& state, Backend backend) {
    InstalledStorage storage(backend);
    std::int32_t coins = 0;
    for (auto _ : state) PrefsStore::SetInt("Coins", ++coins);
}

// A read that must go to the file: the first one after any commit, here another program's.
void BM_GetIntAfterOtherWrite(benchmark::State& state) {
    InstalledStorage storage(Backend::Sqlite);
    auto& own = dynamic_cast<prefs::SqliteStorage&>(prefs::PlayerPrefs::Current());
    prefs::SqliteStorage other(own.File());
    std::int32_t coins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        other.SetInt("Coins", ++coins);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PrefsStore::GetInt("Coins", 0));
    }
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_CachedReadAgainstHashMap(benchmark::State& state, Backend backend) {
    using Clock = std::chrono::steady_clock;
    constexpr int kReads = 20000;
    InstalledStorage storage(backend);
    // The same keys as the save above, so the map's buckets are as full as a real one's.
    std::unordered_map<std::string, int> map;
    for (int car = 0; car < 30; ++car) {
        map["car" + std::to_string(car)] = car;
        map["skin" + std::to_string(car)] = car;
        for (const char* upgrade : {"Engine", "Speed", "Brake", "Nitro", "FuelTank"})
            map[upgrade + std::to_string(car)] = car;
    }
    map["Coins"] = 1000;
    const std::string key = "Coins";
    std::vector<double> reads, finds;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(PrefsStore::GetInt("Coins", 0));
        const auto t1 = Clock::now();
        for (int i = 0; i < kReads; ++i) {
            benchmark::DoNotOptimize(key);
            auto it = map.find(key);
            benchmark::DoNotOptimize(it->second);
        }
        const auto t2 = Clock::now();
        reads.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / kReads);
        finds.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count() / kReads);
    }
    const double bestRead = *std::min_element(reads.begin(), reads.end());
    const double bestFind = *std::min_element(finds.begin(), finds.end());
    state.counters["read_ns"] = bestRead;
    state.counters["map_ns"] = bestFind;
    state.counters["read_over_map"] = bestRead / bestFind;
    state.counters["median_read_over_map"] = Median(reads) / Median(finds);
}

BENCHMARK_CAPTURE(BM_CachedReadAgainstHashMap, Memory, Backend::Memory)->Iterations(200);
BENCHMARK_CAPTURE(BM_CachedReadAgainstHashMap, Sqlite, Backend::Sqlite)->Iterations(200);
BENCHMARK_CAPTURE(BM_GetInt, Memory, Backend::Memory);
BENCHMARK_CAPTURE(BM_GetInt, Sqlite, Backend::Sqlite);
BENCHMARK_CAPTURE(BM_SetInt, Memory, Backend::Memory);
BENCHMARK_CAPTURE(BM_SetInt, Sqlite, Backend::Sqlite);
BENCHMARK(BM_GetIntAfterOtherWrite);

}  // namespace
