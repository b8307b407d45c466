/*
 * Checks Texture2D's PNG loading and saving, pixel access, colour conversion and size limits. Two
 * helpers build PNG bytes by calling libpng directly, so loading can be checked on its own,
 * without relying on the texture's encoder. Each test makes its own textures and shares only the
 * two constant colours.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/render/Texture2D.h"

using render::Color32;
using render::Texture2D;

namespace {

// The half-transparent alpha of kBlue makes a comparison fail if alpha is dropped or forced to
// 255.
const Color32 kRed{255, 0, 0, 255};
const Color32 kBlue{0, 0, 255, 128};

// A PNG written the way image files store rows: the first row in the buffer is the top one.
std::vector<uint8_t> PngFromTopRows(int width, int height, const std::vector<Color32>& topFirst) {
    // Zeroed first because libpng expects a null opaque pointer here. The row stride of 0 passed
    // below means tightly packed rows, so topFirst must hold width × height colours; nothing here
    // checks that.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Asks only for the size needed. The second call then writes into a buffer of that size and
    // sets size to the bytes really used, hence the resize.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, topFirst.data(), 0, nullptr));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, topFirst.data(), 0, nullptr));
    out.resize(size);
    return out;
}

// 3 × 2: top row red, bottom row blue except its last pixel.
std::vector<uint8_t> SmallPng() { return PngFromTopRows(3, 2, {kRed, kRed, kRed, kBlue, kBlue, Color32{1, 2, 3, 4}}); }

// The first row of the file must end up at y = 1 and the second at y = 0, so the odd pixel, last
// in the file, is read at (2, 0).
TEST(TextureTest, LoadImageTakesTheImageSizeAndPutsTheTopRowLast) {
    Texture2D tex(2, 2);
    ASSERT_TRUE(tex.LoadImage(SmallPng()));
    EXPECT_EQ(tex.width(), 3);
    EXPECT_EQ(tex.height(), 2);
    // Pixel rows count up from the bottom, so sprite rectangles cut from the lower-left corner.
    EXPECT_EQ(tex.GetPixel32(0, 1), kRed);
    EXPECT_EQ(tex.GetPixel32(0, 0), kBlue);
    EXPECT_EQ(tex.GetPixel32(2, 0), (Color32{1, 2, 3, 4}));
    EXPECT_EQ(tex.updateCount(), 1u);
}

// The sides differ so that swapped dimensions show up. Red changes with x and green with y, which
// makes every pixel unique, and no byte wraps: the largest red is 200, the largest green 180, the
// smallest alpha 248.
TEST(TextureTest, EncodeThenLoadGivesBackEveryPixel) {
    Texture2D source(5, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            source.SetPixel32(x, y,
                              Color32{static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 60), 7,
                                      static_cast<uint8_t>(255 - x - y)});
    std::vector<uint8_t> png = source.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    Texture2D loaded(2, 2);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 5);
    EXPECT_EQ(loaded.height(), 4);
    EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
}

TEST(TextureTest, BytesThatAreNotACompletePngLeaveTheTextureAsItWas) {
    std::vector<uint8_t> good = SmallPng();
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<uint8_t> signatureThenJunk(good.begin(), good.begin() + 8);
    signatureThenJunk.insert(signatureThenJunk.end(), 40, 0xAB);
    std::vector<uint8_t> corruptedData = good;
    // Leaves the signature and header chunk (33 bytes) and the closing 12-byte IEND chunk whole,
    // so the damage is found only further in.
    for (size_t i = 40; i < corruptedData.size() - 12; ++i) corruptedData[i] ^= 0x5A;
    const std::vector<std::vector<uint8_t>> garbage = {
        {},        {137, 80, 78, 71}, {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'},
        truncated, signatureThenJunk, corruptedData,
    };
    // Each case gets a fresh texture with one marked pixel. Size, pixel and update count together
    // show that a failed load changed nothing.
    for (size_t i = 0; i < garbage.size(); ++i) {
        Texture2D tex(2, 3);
        tex.SetPixel32(1, 2, kBlue);
        EXPECT_FALSE(tex.LoadImage(garbage[i])) << "case " << i;
        EXPECT_EQ(tex.width(), 2) << "case " << i;
        EXPECT_EQ(tex.height(), 3) << "case " << i;
        EXPECT_EQ(tex.GetPixel32(1, 2), kBlue) << "case " << i;
        EXPECT_EQ(tex.updateCount(), 0u) << "case " << i;
    }
}

TEST(TextureTest, AnImageWiderThanTheLargestTextureIsRefused) {
    // One pixel too wide but only one high, so the PNG is valid and its width is the only reason
    // to refuse it.
    const int wide = Texture2D::kMaxSize + 1;
    std::vector<uint8_t> png = PngFromTopRows(wide, 1, std::vector<Color32>(wide, kRed));
    Texture2D tex(2, 2);
    EXPECT_FALSE(tex.LoadImage(png));
    EXPECT_EQ(tex.width(), 2);
}

// Reads clamp each coordinate, so (5, 9) gives pixel (1, 1). Writes must not clamp, or (2, 0)
// would paint (1, 0).
TEST(TextureTest, PixelAccessOutsideTheImageReadsTheEdgeAndWritesNothing) {
    Texture2D tex(2, 2);
    tex.SetPixel32(1, 1, kRed);
    EXPECT_EQ(tex.GetPixel32(5, 9), kRed);
    EXPECT_EQ(tex.GetPixel32(-3, -3), Color32{});
    tex.SetPixel32(2, 0, kBlue);
    tex.SetPixel32(-1, 0, kBlue);
    for (const Color32& p : tex.GetPixels32()) EXPECT_NE(p, kBlue);
}

TEST(TextureTest, FloatColoursAreClampedAndRoundedToBytes) {
    Texture2D tex(1, 1);
    // 0.5 × 255 = 127.5 becomes 128 and 0.25 × 255 = 63.75 becomes 64; cutting off the fraction
    // would give 127 and 63.
    tex.SetPixel(0, 0, {1.5f, -0.2f, 0.5f, 0.25f});
    EXPECT_EQ(tex.GetPixel32(0, 0), (Color32{255, 0, 128, 64}));
    EXPECT_NEAR(tex.GetPixel(0, 0).b, 128 / 255.0f, 1e-6f);
}

TEST(TextureTest, SizesAreKeptWithinTheSupportedRange) {
    // Must exist before the texture, since the constructor itself logs the size it had to clamp.
    engine::LogCapture log;
    Texture2D tex(0, Texture2D::kMaxSize * 2);
    EXPECT_EQ(tex.width(), 1);
    EXPECT_EQ(tex.height(), Texture2D::kMaxSize);
    EXPECT_TRUE(log.Contains("outside 1.."));
    // Unlike the constructor, Reinitialize refuses a bad size and keeps the old one. SetPixels32
    // wants exactly width × height colours, so three are refused now and accepted once the texture
    // is 3 × 1.
    EXPECT_FALSE(tex.Reinitialize(-4, 4));
    EXPECT_EQ(tex.width(), 1);
    EXPECT_FALSE(tex.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(tex.Reinitialize(3, 1));
    EXPECT_TRUE(tex.SetPixels32({kRed, kBlue, kRed}));
    EXPECT_EQ(tex.GetPixel32(1, 0), kBlue);
}

}  // namespace
