// What reading a house-ad feed costs: the text steps the game runs on the downloaded body
// (bytes to ASCII and the leading letters stripped, the split at "spliting", the three tagged
// fields of every entry and the image field's decimal bytes), on a feed of about 4 MB. Key
// derivation and PNG decoding are left out: they cost the same whatever the parser does.
// BM_FeedParse reports MB_per_s (10^6 bytes of feed per second; target: at least 200) and
// parse_over_copy, its time over copying the same body once, measured in the same loop.
//
// BM_FeedWhilePlaying reads a whole feed of small entries (every one with its key derivation,
// decryption and PNG) while the frame loop runs, as the registry does after its download, and
// reports the longest frame (longest_frame_ms) and that over the same feed read inside one
// frame, as it once was (longest_over_inline; target: below 0.05, the loop never waits for the
// reading).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "houseads/HouseAdFeed.h"
#include "houseads/HouseAdFeedWriter.h"
#include "houseads/NewAd.h"
#include "houseads/NewCrypt.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"

namespace {

// Sixteen entries of the three kinds, each with 64 KiB of image bytes (compressed image data
// looks random, so random bytes give the same mix of one-, two- and three-digit numbers).
std::vector<std::uint8_t> MakeFeed() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    const char* kinds[] = {"#FS", "#BN", "#IC"};
    std::string body;
    for (int i = 0; i < 16; ++i) {
        std::vector<std::uint8_t> image(64 * 1024);
        for (auto& b : image) b = static_cast<std::uint8_t>(byte(random));
        body.append(HouseAdFeed::kSeparator)
            .append(HouseAdFeedWriter::EntryText(kinds[i % 3], image,
                                                 "D*_*jLbcnBHND8DV*_*X7UdEPzS*_*8?-#-?*_*P*_*Tu*_*F2*_*jktpI"));
    }
    return {body.begin(), body.end()};
}

std::size_t Parse(const std::vector<std::uint8_t>& feed) {
    const std::string body = HouseAdFeed::BodyText(feed);
    std::size_t bytes = 0;
    for (std::string_view piece : HouseAdFeed::Split(body)) bytes += HouseAdFeed::ReadEntry(piece).image.size();
    return bytes;
}

void BM_FeedParse(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::uint8_t> feed = MakeFeed();
    Clock::duration parse{}, copy{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(Parse(feed));
        const auto t1 = Clock::now();
        std::string plain(feed.size(), '\0');
        std::memcpy(plain.data(), feed.data(), feed.size());
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        parse += t1 - t0;
        copy += t2 - t1;
    }
    const double parseSeconds = std::chrono::duration<double>(parse).count();
    state.counters["feed_MB"] = static_cast<double>(feed.size()) / 1e6;
    state.counters["MB_per_s"] = static_cast<double>(feed.size()) * static_cast<double>(state.iterations()) / 1e6 /
                                 parseSeconds;
    state.counters["parse_over_copy"] = parseSeconds / std::chrono::duration<double>(copy).count();
}
BENCHMARK(BM_FeedParse)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A feed of `entries` full-screen entries, each a small PNG and a protected app id, written to
// houseads/many.txt under a scratch assets root, which the registry then downloads.
std::filesystem::path WriteManySmallEntries(int entries) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "brimvale-bench-feed";
    std::filesystem::create_directories(root / "houseads");
    render::Texture2D texture(16, 16);
    texture.SetPixel32(3, 4, {200, 40, 10, 255});
    std::vector<HouseAdFeedWriter::Entry> list(entries, {NewAd::AdTypes::FullScreen, texture.EncodeToPNG(), "com.example.app"});
    std::ofstream(root / "houseads" / "many.txt", std::ios::binary) << HouseAdFeedWriter::Body(list, NewCrypt::myepcode());
    return root;
}

using Clock = std::chrono::steady_clock;

// Frames until the registry has its records; the longest of them.
double LongestFrame(engine::Engine& engine, NewAd* registry) {
    double longest = 0;
    while (registry->AdObjects.empty() && !registry->isError) {
        const auto start = Clock::now();
        engine.RunFrames(1);
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return longest;
}

void BM_FeedWhilePlaying(benchmark::State& state) {
    engine::Debug::SetQuiet(true);
    const std::filesystem::path root = WriteManySmallEntries(static_cast<int>(state.range(0)));
    std::ifstream file(root / "houseads" / "many.txt", std::ios::binary);
    const std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    setenv("BRIMVALE_ASSETS_DIR", root.c_str(), 1);  // the settings were read from the shipped assets already
    double longest = 0, inline_ = 0;
    for (auto _ : state) {
        engine::Engine engine;
        NewAd* registry = nullptr;
        {
            engine::AwakeBatch batch;
            registry = engine::GameObject::Create("HouseAds")->AddComponent<NewAd>();
            registry->fileUrl = HouseAdFeedWriter::Protect("asset:houseads/many.txt", NewCrypt::myepcode());
        }
        longest = std::max(longest, LongestFrame(engine, registry));
        state.PauseTiming();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(
            NewAd::ReadFeed(HouseAdFeed::BodyText({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()})));
        inline_ = std::max(inline_, std::chrono::duration<double>(Clock::now() - start).count());
        state.ResumeTiming();
        engine.Shutdown();
    }
    unsetenv("BRIMVALE_ASSETS_DIR");
    state.counters["feed_MB"] = static_cast<double>(body.size()) / 1e6;
    state.counters["longest_frame_ms"] = longest * 1e3;
    state.counters["inline_frame_ms"] = inline_ * 1e3;
    state.counters["longest_over_inline"] = longest / inline_;
}
BENCHMARK(BM_FeedWhilePlaying)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
