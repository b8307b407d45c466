#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "platform/engine/Screen.h"
#include "platform/ui/RectTransform.h"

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

// The guidance arrow's picture points down and is turned by (0, 180, bearing + 180): its tip
// must land on the side of the target.
TEST_F(RectTransformTest, ATurnSpinsOrMirrorsTheDrawnCornersAboutThePivot) {
    RectTransform* arrow = Widgets::MakeRect(root, "arrow");
    arrow->SetAnchors({0.5f, 0.5f});
    arrow->sizeDelta = {40, 20};  // centred on (640, 360)
    auto near = [](Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };
    struct Case {
        engine::Vector3 euler;
        Vector2 bottomLeft;  // where the unturned bottom-left corner is drawn
        bool turned;
    };
    for (Case c : {Case{{0, 0, 0}, {620, 350}, false}, Case{{0, 0, 90}, {650, 340}, true},
                   Case{{0, 180, 0}, {660, 350}, true}, Case{{0, 180, 180}, {620, 370}, true}}) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler);
        arrow->transform()->SetLocalEulerAngles(c.euler);
        EXPECT_TRUE(near(arrow->ScreenCorners()[0], c.bottomLeft));
        EXPECT_EQ(arrow->IsTurned(), c.turned);
    }
    // A target on the right (bearing 90): the tip, the middle of the unturned bottom edge, is
    // drawn right of the centre.
    arrow->transform()->SetLocalEulerAngles({0, 180, 270});
    const auto corners = arrow->ScreenCorners();
    const Vector2 tip{(corners[0].x + corners[1].x) / 2, (corners[0].y + corners[1].y) / 2};
    EXPECT_TRUE(near(tip, {650, 360}));

    // A world-space canvas's own turn carries it into the world; it does not turn its layout.
    ui::Canvas* sign = Widgets::MakeCanvas("Sign");
    sign->renderMode = ui::Canvas::RenderMode::WorldSpace;
    sign->transform()->SetLocalEulerAngles({0, 90, 0});
    RectTransform* face = Widgets::MakeRect(sign->transform(), "Face");
    EXPECT_FALSE(face->IsTurned());
    face->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(face->IsTurned());
}

}  // namespace
