#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace render {

// What a PNG file claims in its header, checked before anything is sized from it. Images come
// from downloads (house-ad feeds), so a 100-byte file that claims 8192 × 8192 pixels must be
// refused on its word, not after a 256 MB buffer has been allocated for it.
class PngLimits {
public:
    static constexpr int kDefaultMaxSide = 4096;

    // Largest width and height decoded: the setting "render.max_image_side" (default 4096).
    static int MaxSide();

    // Empty when the header is acceptable; otherwise why the file is refused: not a PNG, a
    // side above maxSide, or fewer bytes than deflate needs to hold that many pixels (it packs at
    // most 1032 bytes into one, so such a file cannot decode and is not tried).
    static std::optional<std::string> Check(std::span<const std::uint8_t> bytes, int maxSide = MaxSide());

    // The size a PNG's header claims, read without decoding; nothing when it is no PNG.
    struct Size {
        std::uint32_t width = 0, height = 0;
        // What the image takes decoded, as Texture2D holds it: four bytes a pixel.
        std::uint64_t DecodedBytes() const { return std::uint64_t{width} * height * 4; }
    };
    static std::optional<Size> Claimed(std::span<const std::uint8_t> bytes);
};

}  // namespace render
