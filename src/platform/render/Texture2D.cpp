/*
 * Holds an image as one row-by-row pixel array and converts it from and to PNG with libpng's
 * simplified API. The array's length is width times height at all times, and the pixel accessors
 * rely on that for their indexing. LoadImage checks limits, reads the header, decodes into a
 * separate buffer and only then replaces the image; EncodeToPNG measures first and writes second.
 * Both pass a negative stride, so rows are flipped on the way in and on the way out.
 */
#include "platform/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/render/PngLimits.h"

namespace render {

namespace {

int ClampSide(int side) { return std::clamp(side, 1, Texture2D::kMaxSize); }

// PNG rows run top to bottom, ours bottom to top: a negative stride makes libpng flip them.
png_int_32 BottomUpStride(int width) { return -static_cast<png_int_32>(width) * 4; }

// Frees whatever the simplified libpng API holds, on every path out.
struct PngImage {
    png_image image{};
    // libpng checks the version on entry and refuses an image that lacks it.
    PngImage() { image.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

}  // namespace

Texture2D::Texture2D(int width, int height) : width_(ClampSide(width)), height_(ClampSide(height)) {
    if (width_ != width || height_ != height)
        engine::Debug::LogError("Texture2D: size " + std::to_string(width) + "x" + std::to_string(height) +
                                " is outside 1.." + std::to_string(kMaxSize) + ", using " + std::to_string(width_) +
                                "x" + std::to_string(height_));
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
}

bool Texture2D::ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxSize && height <= kMaxSize;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows lie one after another from the bottom: in an image 4 wide, pixel (1, 2) is at index 2 *
    // 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

// Leaves updateCount as it is, so a run of writes needs an Apply after it to be noticed.
void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

bool Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = pixels;
    return true;
}

// Refuses a bad size where the constructor would clamp it; the check comes before any member
// changes.
bool Texture2D::Reinitialize(int width, int height) {
    if (!ValidSize(width, height)) return false;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width_) * height_, Color32{});
    return true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes, std::string* whyNot) {
    auto refuse = [whyNot](std::string why) {
        if (whyNot) *whyNot = std::move(why);
        return false;
    };
    // The stricter of the two side limits applies, and this runs before libpng sees the bytes.
    if (auto refusal = PngLimits::Check(bytes, std::min(PngLimits::MaxSide(), kMaxSize)))
        return refuse(std::move(*refusal));
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size()))
        return refuse(std::string("PNG header not read: ") + png.image.message);
    // Set between reading the header and decoding: libpng then converts any PNG colour type to
    // four bytes per pixel, which the stride and the buffer size assume.
    png.image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(png.image.width), h = static_cast<int>(png.image.height);
    // Decoded aside, so a file that breaks off half way leaves this texture untouched.
    std::vector<Color32> decoded(static_cast<size_t>(w) * h);
    // Warnings alone do not count as failure; the macro reports errors only.
    if (!png_image_finish_read(&png.image, nullptr, decoded.data(), BottomUpStride(w), nullptr) ||
        PNG_IMAGE_FAILED(png.image))
        return refuse(std::string("PNG not decoded: ") + png.image.message);
    width_ = w;
    height_ = h;
    pixels_ = std::move(decoded);
    Apply();
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    PngImage png;
    png.image.width = static_cast<png_uint_32>(width_);
    png.image.height = static_cast<png_uint_32>(height_);
    png.image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // This call writes no image; it only stores the needed byte count in size.
    if (!png_image_write_get_memory_size(png.image, size, 0, pixels_.data(), BottomUpStride(width_), nullptr))
        return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, pixels_.data(), BottomUpStride(width_), nullptr))
        return {};
    // The second call sets size to the bytes really written, so the buffer is cut to that.
    out.resize(size);
    return out;
}

}  // namespace render
