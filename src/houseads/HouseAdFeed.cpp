/*
 * Turns downloaded bytes into ASCII text, cuts that text into pieces at the separator and reads
 * three tagged fields from a piece. BodyText comes first, then Split, then ReadEntry, which finds
 * the fields with Between and decodes the image numbers with ParseBytes. Split and Between return
 * views, so the body's text must outlive them; malformed input ends in a Stop exception.
 */
#include "houseads/HouseAdFeed.h"

#include <cstring>

namespace {

// These are the distinct letters of the separator, so a body starting with "spliting[{head}]"
// loses that first separator. Otherwise Split would give an empty first piece, whose missing image
// field makes ReadEntry throw.
constexpr std::string_view kStripped = "splitng";

char ToAscii(char c) { return static_cast<unsigned char>(c) > 127 ? '?' : c; }

[[noreturn]] void BadByte(std::string_view field, std::size_t at) {
    throw HouseAdFeed::Stop("image field is not decimal bytes joined by \"-\" (at character " + std::to_string(at + 1) +
                            " of " + std::to_string(field.size()) + ")");
}

}  // namespace

std::string HouseAdFeed::BodyText(std::span<const std::uint8_t> bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && kStripped.find(static_cast<char>(bytes[start])) != std::string_view::npos) ++start;
    std::string text(reinterpret_cast<const char*>(bytes.data()) + start, bytes.size() - start);
    // Feeds are ASCII but for a stray byte or two: look at eight bytes at a time and only
    // repair the words that hold a byte above 127.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    char* p = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        // memcpy reads the word without any alignment demand. Byte order does not matter, because
        // the mask tests the top bit of all eight bytes.
        std::memcpy(&word, p + i, 8);
        if (word & kHighBits)
            for (std::size_t j = i; j < i + 8; ++j) p[j] = ToAscii(p[j]);
    }
    for (; i < n; ++i) p[i] = ToAscii(p[i]);
    return text;
}

std::vector<std::string_view> HouseAdFeed::Split(std::string_view body) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0;;) {
        const std::size_t next = body.find(kSeparator, at);
        if (next == std::string_view::npos) {
            pieces.push_back(body.substr(at));
            return pieces;
        }
        pieces.push_back(body.substr(at, next - at));
        at = next + kSeparator.size();
    }
}

std::string_view HouseAdFeed::Between(std::string_view content, std::string_view start, std::string_view end) {
    const std::size_t open = content.find(start);
    const std::size_t anyClose = content.find(end);
    if (open == std::string_view::npos || anyClose == std::string_view::npos) return {};
    const std::size_t from = open + start.size();
    // A closing tag before the opening one is passed over if another follows: in
    // "[{/bid}][{bid}]a[{/bid}]" the second search finds the last tag and the result is "a".
    const std::size_t close = anyClose >= from ? anyClose : content.find(end, from);
    if (close == std::string_view::npos)
        throw Stop("closing tag " + std::string(end) + " comes before its opening tag " + std::string(start));
    return content.substr(from, close - from);
}

HouseAdFeed::Entry HouseAdFeed::ReadEntry(std::string_view piece) {
    Entry entry;
    entry.kind = Between(piece, kKindOpen, kKindClose);
    const std::string_view image = Between(piece, kImageOpen, kImageClose);
    entry.bundleId = Between(piece, kBundleOpen, kBundleClose);
    entry.image = ParseBytes(image);
    return entry;
}

std::vector<std::uint8_t> HouseAdFeed::ParseBytes(std::string_view field) {
    std::size_t i = field.find_first_not_of('-');
    if (i == std::string_view::npos) throw Stop("image field is empty");
    // Each byte takes at least two characters but the last: sized once, trimmed at the end,
    // so the hot loop writes through a pointer with no capacity checks.
    std::vector<std::uint8_t> bytes((field.size() - i) / 2 + 1);
    std::uint8_t* out = bytes.data();
    const char* p = field.data();
    const std::size_t n = field.size();
    for (;;) {
        unsigned value = 0;
        const std::size_t first = i;
        // The cast wraps characters below '0' to large values, so one comparison rejects both
        // sides of the digit range. Testing against 255 after every digit stops a long number
        // before value can overflow.
        for (; i < n && static_cast<unsigned char>(p[i] - '0') < 10; ++i)
            if ((value = value * 10 + static_cast<unsigned>(p[i] - '0')) > 255) BadByte(field, first);
        if (i == first) BadByte(field, first);
        *out++ = static_cast<std::uint8_t>(value);
        if (i == n) break;
        if (p[i] != '-') BadByte(field, i);
        // A dash must be followed by another number, so "137-" fails here, while "1--2" fails
        // above on the empty number.
        if (++i == n) BadByte(field, i);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}
