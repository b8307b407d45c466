/*
 * Checks that an image file is judged by its header before memory is set aside for the size it
 * claims. A table runs the check directly on real, altered and cut files, and a second test goes
 * through the texture loader, which must pass on the reason and obey the configured limit. The
 * samples come from the texture encoder, with single bytes changed where a broken header is
 * needed.
 */
#include "platform/render/PngLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Config.h"
#include "platform/render/Texture2D.h"

namespace {

using render::PngLimits;
using render::Texture2D;
using Bytes = std::vector<std::uint8_t>;

Bytes Png(int width, int height) { return Texture2D(width, height).EncodeToPNG(); }

// The same file with other sides written into its header (its checksum no longer matches, which
// only a decoder would notice: the header check must refuse it first).
Bytes Claiming(Bytes png, std::uint32_t width, std::uint32_t height) {
    // Width starts at byte 16, after the 8-byte signature and the chunk's 4-byte length and 4-byte
    // type, and height follows at byte 20. Both are big-endian: 8192 is written as 0, 0, 32, 0.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
        png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PngLimitsTest, TheHeaderIsCheckedBeforeAnythingIsSizedFromIt) {
    struct Case {
        const char* what;
        Bytes bytes;
        int maxSide;
        const char* refusal;  // nullptr: accepted
    };
    const Bytes tiny = Png(1, 1);
    Bytes badColour = Png(2, 2);
    // Byte 25 is the colour type, right after the bit depth. PNG defines 0, 2, 3, 4 and 6, so 5 is
    // invalid.
    badColour[25] = 5;
    // The two tiny files get a limit equal to the side they claim, so the side check passes and
    // the refusal has to come from comparing the claim with the file's length.
    const Case cases[] = {
        {"a small image", Png(3, 2), 4096, nullptr},
        {"at the limit", Png(4096, 1), 4096, nullptr},
        // A plain image compresses about as far as deflate goes and must still pass.
        {"a large plain image", Png(1024, 1024), 4096, nullptr},
        {"too wide", Png(4097, 1), 4096, "larger than the limit of 4096x4096"},
        {"too tall for a lower limit", Png(8, 20), 16, "larger than the limit of 16x16"},
        {"a tiny file claiming 8192 x 8192", Claiming(Png(1, 1), 8192, 8192), 8192, "too short to hold the 8192x8192"},
        {"a tiny file claiming 4096 x 4096", Claiming(Png(1, 1), 4096, 4096), 4096, "too short"},
        {"zero width", Claiming(Png(1, 1), 0, 1), 4096, "malformed"},
        {"an unknown colour type", badColour, 4096, "malformed"},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, 4096, "not a PNG file"},
        {"a signature alone", Bytes(tiny.begin(), tiny.begin() + 12), 4096, "not a PNG file"},
        {"nothing", Bytes{}, 4096, "not a PNG file"},
    };
    for (const Case& c : cases) {
        const auto refusal = PngLimits::Check(c.bytes, c.maxSide);
        if (!c.refusal) {
            // The streamed text is evaluated only when the expectation fails, so *refusal is not
            // read while empty.
            EXPECT_FALSE(refusal.has_value()) << c.what << ": " << *refusal;
        } else {
            ASSERT_TRUE(refusal.has_value()) << c.what;
            EXPECT_NE(refusal->find(c.refusal), std::string::npos) << c.what << ": " << *refusal;
        }
    }
}

TEST(PngLimitsTest, TheTextureLoaderSaysWhyAndFollowsTheSetting) {
    std::string why;
    Texture2D texture(2, 2);
    EXPECT_FALSE(texture.LoadImage(Claiming(Png(1, 1), 8192, 8192), &why));
    EXPECT_NE(why.find("larger than the limit of 4096x4096"), std::string::npos) << why;
    // A refused load leaves the texture at its former size.
    EXPECT_EQ(texture.width(), 2);

    app::Config::Set("render.max_image_side", "16");
    EXPECT_EQ(PngLimits::MaxSide(), 16);
    EXPECT_FALSE(texture.LoadImage(Png(17, 4), &why));
    EXPECT_NE(why.find("16x16"), std::string::npos) << why;
    EXPECT_TRUE(texture.LoadImage(Png(16, 4), &why));
    EXPECT_EQ(texture.width(), 16);
    // A value that is not a number falls back to the default limit.
    app::Config::Set("render.max_image_side", "lots");
    EXPECT_EQ(PngLimits::MaxSide(), PngLimits::kDefaultMaxSide);
    // The configuration is shared through static calls, so it is put back for whatever runs next.
    app::Config::Reset();

    Bytes cut = Png(32, 32);
    // Cutting the end leaves the header whole, so the header check passes and the decoder is the
    // one to refuse.
    cut.resize(cut.size() - 20);
    EXPECT_FALSE(texture.LoadImage(cut, &why));
    EXPECT_NE(why.find("PNG not decoded"), std::string::npos) << why;
}

}  // namespace
