// What reading a house-ad feed costs: the text steps the game runs on the downloaded body
// (bytes to ASCII and the leading letters stripped, the split at "spliting", the three tagged
// fields of every entry and the image field's decimal bytes), on a feed of about 4 MB. Key
// derivation and PNG decoding are left out: they cost the same whatever the parser does.
// BM_FeedParse reports MB_per_s (10^6 bytes of feed per second; target: at least 200) and
// parse_over_copy, its time over copying the same body once, measured in the same loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "houseads/HouseAdFeed.h"
#include "houseads/HouseAdFeedWriter.h"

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

}  // namespace
