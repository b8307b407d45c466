#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

// What one feed's images may cost before any of them is decoded: a side no larger than a house
// ad needs (setting houseads.max_image_side) and, for all of them together, a decoded size
// (houseads.max_decoded_bytes, 64 MiB). A PNG of a few kilobytes can claim 4096 x 4096 pixels,
// 64 MiB once decoded, so both are judged from the header. render.max_image_side, the limit of
// every image, stays as it is for skins and models.
class HouseAdImageBudget {
public:
    static constexpr std::uint64_t kDefaultMaxSide = 2048;
    static constexpr std::uint64_t kDefaultMaxDecodedBytes = 64ull << 20;

    static HouseAdImageBudget FromSettings();
    HouseAdImageBudget(std::uint64_t maxSide, std::uint64_t maxDecodedBytes);

    // Empty when the image may be decoded, its decoded size counted from then on; else why it
    // may not. Bytes that are no PNG are left to the decoder to refuse.
    std::optional<std::string> Admit(std::span<const std::uint8_t> png);

private:
    std::uint64_t maxSide_;
    std::uint64_t left_;  // decoded bytes still to spend
};
