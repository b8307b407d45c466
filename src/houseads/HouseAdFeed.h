#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The text grammar of the house-ad feed, without the decryption and image decoding that follow
// it: the body is ASCII text, entries joined by "spliting", each holding three tagged fields
// "[{head}]kind[{/head}]", "[{bits}]137-80-78-71-...[{/bits}]" (the PNG file's bytes in
// decimal) and "[{bid}]protected app id[{/bid}]" in any order. Fields are read as views into the
// body, so a feed of several megabytes is read without copying its images around.
class HouseAdFeed {
public:
    // Why parsing stops at an entry: an image field that is not decimal bytes, or a closing tag
    // that comes only before its opening tag. Entries before it are kept.
    struct Stop : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Entry {
        std::string_view kind;
        std::vector<std::uint8_t> image;
        std::string_view bundleId;
    };

    static constexpr std::string_view kSeparator = "spliting";
    static constexpr std::string_view kKindOpen = "[{head}]", kKindClose = "[{/head}]";
    static constexpr std::string_view kImageOpen = "[{bits}]", kImageClose = "[{/bits}]";
    static constexpr std::string_view kBundleOpen = "[{bid}]", kBundleClose = "[{/bid}]";

    // The downloaded bytes as the feed's text: bytes above 127 read as '?', and every leading
    // character that is one of the letters s, p, l, t, i, n, g removed.
    static std::string BodyText(std::span<const std::uint8_t> bytes);
    // Every piece between separators, empty pieces included, in order.
    static std::vector<std::string_view> Split(std::string_view body);
    // The three fields of one piece. Throws Stop.
    static Entry ReadEntry(std::string_view piece);
    // A view of content between the tags (see NewAd::GetBetween). Throws Stop.
    static std::string_view Between(std::string_view content, std::string_view start, std::string_view end);
    // Leading '-' dropped, the rest decimal numbers 0..255 joined by single '-'. Throws Stop.
    static std::vector<std::uint8_t> ParseBytes(std::string_view field);
};
