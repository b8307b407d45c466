/*
 * Checks that Sprite::Create cuts a sprite only when texture, rectangle, scale and borders fit
 * together, and otherwise returns null and logs a message.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Debug.h"
#include "platform/render/Sprite.h"

using render::Rect;
using render::Sprite;
using render::Texture2D;

namespace {

TEST(SpriteTest, CutsARectangleOfItsTextureWithAPivotAndScale) {
    auto tex = std::make_shared<Texture2D>(400, 970);
    // The rectangle ends exactly on the texture's edges (100 + 300 = 400 and 670 + 300 = 970),
    // which still counts as inside. At the default scale, 300 pixels come to 300 / 100 = 3 world
    // units.
    auto sprite = Sprite::Create(tex, Rect(100, 670, 300, 300), {0, 0});
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture(), tex);
    EXPECT_EQ(sprite->rect(), Rect(100, 670, 300, 300));
    EXPECT_EQ(sprite->pivot(), (engine::Vector2{0, 0}));
    EXPECT_EQ(sprite->pixelsPerUnit(), Sprite::kDefaultPixelsPerUnit);
    EXPECT_EQ(sprite->worldSize(), (engine::Vector2{3, 3}));
}

TEST(SpriteTest, RefusesRectanglesOutsideTheTextureAndOtherNonsense) {
    auto tex = std::make_shared<Texture2D>(300, 300);
    tex->name = "skin";
    // The border's first and third numbers share the width, the second and fourth the height. In a
    // 10 × 10 rectangle 6 + 5 = 11 is too wide and 4 + 7 = 11 too tall.
    struct Case {
        std::shared_ptr<Texture2D> texture;
        Rect rect;
        float pixelsPerUnit;
        engine::Vector4 border{};
    };
    const Case cases[] = {
        {tex, Rect(100, 670, 300, 300), 100},  // a skin thumbnail cut from too small a texture
        {tex, Rect(-1, 0, 10, 10), 100},
        {tex, Rect(0, 0, 301, 10), 100},
        {tex, Rect(0, 0, 0, 10), 100},
        {tex, Rect(0, 0, 10, 10), 0},
        {nullptr, Rect(0, 0, 1, 1), 100},
        {tex, Rect(0, 0, 10, 10), 100, {-1, 0, 0, 0}},
        {tex, Rect(0, 0, 10, 10), 100, {6, 0, 5, 0}},  // left and right overlap
        {tex, Rect(0, 0, 10, 10), 100, {0, 4, 0, 7}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged by an earlier case cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_EQ(Sprite::Create(c.texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit, c.border), nullptr);
        EXPECT_TRUE(log.Contains("Could not create a sprite")) << c.rect.x << "," << c.rect.width;
    }
    EXPECT_NE(Sprite::Create(tex, Rect(0, 0, 300, 300)), nullptr);
    EXPECT_NE(Sprite::Create(tex, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 100, {5, 0, 5, 10}), nullptr) << "borders may meet";
}

}  // namespace
