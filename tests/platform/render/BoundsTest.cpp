/*
 * Checks an axis-aligned box that is built from a centre and a full size, not a half size: what it
 * contains, how it grows and when it meets another box.
 */
#include <gtest/gtest.h>

#include "platform/render/Bounds.h"

using engine::Vector3;
using render::Bounds;

namespace {

TEST(BoundsTest, ContainsIncludesTheFacesAndNothingBeyond) {
    Bounds b({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(b.min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 4, 6}));
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_TRUE(b.Contains({2, 4, 6}));
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({2.01f, 1, 1}));
    EXPECT_FALSE(b.Contains({1, -0.01f, 1}));
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    Bounds b({0, 0, 0}, {0, 0, 0});
    b.Encapsulate(Vector3{2, -1, 0});
    EXPECT_EQ(b.min(), (Vector3{0, -1, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 0, 0}));
    // This box spans (-1, -1, 4) to (1, 1, 6). Joined with (0, -1, 0) to (2, 0, 0), it gives the
    // corners below.
    b.Encapsulate(Bounds({0, 0, 5}, {2, 2, 2}));
    EXPECT_EQ(b.min(), (Vector3{-1, -1, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 1, 6}));
    EXPECT_EQ(b.size(), (Vector3{3, 2, 6}));
    b.Encapsulate(Vector3{0, 0, 1});  // already inside
    EXPECT_EQ(b.size(), (Vector3{3, 2, 6}));
}

TEST(BoundsTest, IntersectsWhenTheBoxesOverlapOrTouch) {
    Bounds a({0, 0, 0}, {2, 2, 2});
    // Spans x from 1 to 2, so it shares just the face at x = 1 with a.
    EXPECT_TRUE(a.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
    EXPECT_TRUE(a.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    // Starts at y = 2.1, past a's top at 1.
    EXPECT_FALSE(a.Intersects(Bounds({0, 3.1f, 0}, {2, 2, 2})));
}

}  // namespace
