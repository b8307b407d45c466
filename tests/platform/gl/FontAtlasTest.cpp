/*
 * Checks where a font atlas finds its glyphs and what it does when a font is lacking. Characters
 * are looked up by face and size, and their source, measurements and, for the emoji, a texel of
 * the atlas texture are examined. A second test builds an atlas from a bad path and expects an
 * exception that names it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/gl/FontAtlas.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/Texture2D.h"

namespace {

using gl::FontAtlas;

// The test set-up installs a CJK font and a colour emoji font (scripts/deps.sh), as a player's
// desktop has them; the game ships only DejaVu Sans.
TEST(FontAtlasTest, WhatTheGamesFontLacksComesFromTheSystemsFontsElseTheReplacementShows) {
    FontAtlas font(gl::GlRenderer::DefaultFontFiles());
    EXPECT_EQ(font.SourceOf(FontAtlas::Regular, U'A'), "DejaVu Sans");
    EXPECT_GT(font.Get(FontAtlas::Regular, 24, U'A').index, 0u) << "kerned in its own face";

    const std::string cjk = font.SourceOf(FontAtlas::Regular, U'\u4E2D');
    EXPECT_NE(cjk.find("/"), std::string::npos) << "a file of the system's: " << cjk;
    const FontAtlas::Glyph& zhong = font.Get(FontAtlas::Bold, 24, U'\u4E2D');
    EXPECT_GT(zhong.width, 12);
    EXPECT_GT(zhong.height, 12);
    EXPECT_FALSE(zhong.colored);

    // Taken as a copy, as are the two glyphs compared below, so the checks do not depend on what a
    // later Get does to the stored ones.
    const FontAtlas::Glyph grin = font.Get(FontAtlas::Regular, 32, U'\U0001F600');
    EXPECT_TRUE(grin.colored);
    EXPECT_NEAR(grin.height, 32, 8) << "shrunk from the font's picture to the label's size";
    const render::Texture2D& atlas = *font.texture();
    // uvMin is a fraction of the atlas side, so times kSize it gives the glyph's corner in texels;
    // half its size leads to the centre, 16 texels in for a glyph 32 wide.
    const int x = static_cast<int>(grin.uvMin.x * FontAtlas::kSize) + grin.width / 2;
    const int y = static_cast<int>(grin.uvMin.y * FontAtlas::kSize) + grin.height / 2;
    const render::Color32 middle = atlas.GetPixel32(x, y);
    EXPECT_GT(middle.a, 200);
    EXPECT_FALSE(middle.r == 255 && middle.g == 255 && middle.b == 255) << "the emoji's own colours";

    // A character no font has (U+0378 is unassigned): the replacement character, not nothing.
    EXPECT_EQ(font.SourceOf(FontAtlas::Regular, U'\u0378'), "");
    const FontAtlas::Glyph none = font.Get(FontAtlas::Regular, 24, U'\u0378');
    const FontAtlas::Glyph replacement = font.Get(FontAtlas::Regular, 24, FontAtlas::kReplacement);
    // Without this, two empty glyphs would pass the equality checks that follow.
    EXPECT_GT(none.width, 0);
    EXPECT_EQ(none.width, replacement.width);
    EXPECT_EQ(none.height, replacement.height);
    EXPECT_EQ(none.advance, replacement.advance);
}

TEST(FontAtlasTest, AMissingFontFileIsAClearError) {
    auto files = gl::GlRenderer::DefaultFontFiles();
    // Only this entry is changed, so the error has to single out the italic face.
    files[FontAtlas::Italic] = "/nowhere/DejaVuSans-Oblique.ttf";
    try {
        FontAtlas font(files);
        // Reached only if the constructor returns normally; without it, an atlas that accepted the
        // bad path would let the test pass.
        ADD_FAILURE() << "a font atlas without its italic face";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("the italic font /nowhere/DejaVuSans-Oblique.ttf cannot be read"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace
