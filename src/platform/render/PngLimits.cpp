/*
 * Decides from a PNG's first 29 bytes and its total length whether it is worth decoding. Check
 * gets the size from Claimed, reads bit depth and colour type itself, then tests the header
 * fields, the side limit and whether so few bytes could inflate to that many pixels. A refusal is
 * returned as text, acceptance as an empty optional.
 */
#include "platform/render/PngLimits.h"

#include <array>
#include <charconv>
#include <cstring>

#include "platform/app/Config.h"
#include "platform/engine/Debug.h"

namespace render {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {137, 80, 78, 71, 13, 10, 26, 10};
// Signature, then the IHDR chunk: length, "IHDR", width, height, bit depth, colour type, ...
constexpr std::size_t kHeaderBytes = 8 + 8 + 13;
constexpr std::uint64_t kDeflateMaxRatio = 1032;

// PNG stores integers with the highest byte first: 0, 0, 4, 0 gives 1024. Widening before the
// shift keeps a top byte of 128 or more out of int's sign bit.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Samples per pixel; 0 marks a colour type that PNG does not define, and Check refuses it.
int ChannelsOf(std::uint8_t colourType) {
    switch (colourType) {
        case 0: return 1;  // grey
        case 2: return 3;  // RGB
        case 3: return 1;  // palette index
        case 4: return 2;  // grey and alpha
        case 6: return 4;  // RGBA
        default: return 0;
    }
}

std::string Side(std::uint32_t w, std::uint32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

}  // namespace

int PngLimits::MaxSide() {
    const auto text = app::Config::Find("render.max_image_side");
    if (!text) return kDefaultMaxSide;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character that is no digit, so "4096px" parses as 4096;
    // comparing end refuses it.
    if (ec == std::errc() && end == text->data() + text->size() && value > 0) return value;
    engine::Debug::LogError("Setting render.max_image_side is not a positive whole number; using " +
                            std::to_string(kDefaultMaxSide));
    return kDefaultMaxSide;
}

std::optional<PngLimits::Size> PngLimits::Claimed(std::span<const std::uint8_t> bytes) {
    // The length is tested first: it keeps the reads below, and Check's of bytes 24 and 25, inside
    // the span.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return Size{BigEndian(bytes.data() + 16), BigEndian(bytes.data() + 20)};
}

std::optional<std::string> PngLimits::Check(std::span<const std::uint8_t> bytes, int maxSide) {
    const std::optional<Size> size = Claimed(bytes);
    if (!size) return "not a PNG file";
    const std::uint32_t width = size->width, height = size->height;
    const std::uint8_t bitDepth = bytes[24], colourType = bytes[25];
    const int channels = ChannelsOf(colourType);
    if (width == 0 || height == 0 || channels == 0 || bitDepth == 0 || bitDepth > 16) return "PNG header is malformed";
    const auto limit = static_cast<std::uint32_t>(maxSide);
    if (width > limit || height > limit)
        return "PNG image of " + Side(width, height) + " is larger than the limit of " + Side(limit, limit) +
               " (setting render.max_image_side)";
    // Only the pixels' own bits: row filters and interlacing only add to what must be stored.
    const std::uint64_t pixelBytes = (std::uint64_t{width} * height * channels * bitDepth + 7) / 8;
    // At 4096x4096, RGBA with 8 bits needs 67108864 bytes, so a file under 65028 bytes is refused.
    if (pixelBytes > std::uint64_t{bytes.size()} * kDeflateMaxRatio)
        return "PNG file of " + std::to_string(bytes.size()) + " bytes is too short to hold the " +
               Side(width, height) + " image its header claims";
    return std::nullopt;
}

}  // namespace render
