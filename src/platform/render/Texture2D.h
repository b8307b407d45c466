#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/render/Color32.h"
#include "platform/render/Texture.h"

namespace render {

// An image in memory, RGBA with 8 bits per channel. Pixel (0, 0) is the lower-left corner, so
// texture rectangles given in pixels (sprite cut-outs) count up from the bottom row.
class Texture2D : public Texture {
public:
    // The largest side accepted; bigger images (a hostile or broken download) are refused
    // instead of being allocated.
    static constexpr int kMaxSize = 8192;

    // Sides outside 1..kMaxSize are clamped (and logged). Starts fully transparent.
    Texture2D(int width, int height);

    int width() const override { return width_; }
    int height() const override { return height_; }

    // Coordinates outside the image read the nearest edge pixel.
    Color32 GetPixel32(int x, int y) const;
    engine::Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    // Coordinates outside the image are ignored.
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, engine::Color c) { SetPixel32(x, y, Color32::FromColor(c)); }

    // Row by row from the bottom.
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Needs exactly width × height pixels; returns false and changes nothing otherwise.
    bool SetPixels32(const std::vector<Color32>& pixels);
    // New size, cleared to transparent. False (and no change) for sides outside 1..kMaxSize.
    bool Reinitialize(int width, int height);

    // Replaces size and pixels with a decoded PNG file. On bytes that are not a complete,
    // valid PNG, or whose header fails PngLimits (checked before any pixel buffer is made), it
    // returns false, says why in whyNot when given, and the texture stays as it was.
    bool LoadImage(std::span<const uint8_t> bytes, std::string* whyNot = nullptr);
    // The pixels as a PNG file; empty only if the encoder fails.
    std::vector<uint8_t> EncodeToPNG() const;

    // Marks the pixels as changed so a front end uploads them again. Loading an image counts
    // as a change by itself.
    void Apply() { ++updateCount_; }
    uint64_t updateCount() const { return updateCount_; }

private:
    static bool ValidSize(int width, int height);
    int width_ = 1;
    int height_ = 1;
    std::vector<Color32> pixels_;
    uint64_t updateCount_ = 0;
};

}  // namespace render
