#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"
#include "UiTest.h"

using engine::Vector2;
using render::Rect;
using ui::RectTransform;
using ui::Widgets;

namespace {

class RectTransformTest : public UiTest {
protected:
    void SetUp() override { engine::Screen::SetResolution(1280, 720, true); }
    void TearDown() override { engine::Screen::ResetState(); }
};

TEST_F(RectTransformTest, TheRootCanvasFillsTheScreen) {
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->screenRect(), Rect(0, 0, 1280, 720));
}

TEST_F(RectTransformTest, AnchorsPlaceAndStretchWithinTheParent) {
    RectTransform* panel = Widgets::MakeRect(root, "panel");
    panel->anchorMin = {0, 0};
    panel->anchorMax = {1, 0};  // a strip along the bottom, 100 high, 20 in from each side
    panel->sizeDelta = {-40, 100};
    panel->pivot = {0.5f, 0};
    EXPECT_EQ(panel->rect(), Rect(-620, 0, 1240, 100));
    EXPECT_EQ(panel->screenRect(), Rect(20, 0, 1240, 100));

    RectTransform* icon = Widgets::MakeRect(panel->transform(), "icon");
    icon->SetAnchors({1, 1});  // top-right corner of the strip
    icon->sizeDelta = {50, 50};
    icon->pivot = {1, 1};
    icon->anchoredPosition = {-10, -10};
    EXPECT_EQ(icon->screenRect(), Rect(1200, 40, 50, 50));
    EXPECT_TRUE(icon->ContainsScreenPoint({1225, 65}));
    EXPECT_FALSE(icon->ContainsScreenPoint({1255, 65}));
}

TEST_F(RectTransformTest, SwappingAnchorsAndPositionsSwapsThePlaces) {
    RectTransform* left = Widgets::MakeRect(root, "steer");
    left->SetAnchors({0, 0});
    left->anchoredPosition = {100, 100};
    RectTransform* right = Widgets::MakeRect(root, "pedals");
    right->SetAnchors({1, 0});
    right->anchoredPosition = {-100, 100};
    Rect leftWas = left->screenRect(), rightWas = right->screenRect();

    std::swap(left->anchorMin, right->anchorMin);
    std::swap(left->anchorMax, right->anchorMax);
    std::swap(left->anchoredPosition, right->anchoredPosition);
    EXPECT_EQ(left->screenRect(), rightWas);
    EXPECT_EQ(right->screenRect(), leftWas);
}

TEST_F(RectTransformTest, AParentsScaleShrinksItsChildrenAboutItsPivot) {
    auto buy = Widgets::MakeButton(root, "Buy", "BUY");
    auto* rt = buy.button->GetComponent<RectTransform>();
    rt->sizeDelta = {200, 80};
    buy.button->transform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(rt->screenRect(), Rect(590, 340, 100, 40));
    EXPECT_EQ(buy.label->GetComponent<RectTransform>()->screenRect(), Rect(590, 340, 100, 40));
}

}  // namespace
