/*
 * Checks that a canvas scaled to the screen keeps layout, pointer input, dropdown lists and
 * scrolling in agreement. Elements are laid out in reference pixels, while screenRect() and the
 * mouse use screen pixels, and the canvas's scale factor converts between them. Show sets the
 * screen size and the tests then compare results in screen pixels, mostly at 800 × 600, where the
 * scale is 0.625. The screen size is shared state, so TearDown resets it.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/engine/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "support/MouseClick.h"

using engine::Vector2;
using render::Rect;
using ui::RectTransform;
using ui::Widgets;

namespace {

// A canvas laid out for 1280 × 720, shown on screens of every shape.
class CanvasScalerTest : public UiTest {
protected:
    ui::CanvasScaler* scaler = canvas->gameObject()->AddComponent<ui::CanvasScaler>();

    void TearDown() override { engine::Screen::ResetState(); }
    static void Show(int width, int height) { engine::Screen::SetShownSize(width, height); }
    // An element of `size` reference pixels whose pivot sits `offset` from `anchor`.
    RectTransform* At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        // The one anchor serves as both minimum and maximum, so sizeDelta is the element's full
        // size.
        RectTransform* rt = Widgets::MakeRect(root, "Element");
        rt->SetAnchors(anchor);
        rt->pivot = pivot;
        rt->anchoredPosition = offset;
        rt->sizeDelta = size;
        return rt;
    }
};

bool Near(const Rect& a, const Rect& b) {
    // Allows a hundredth of a pixel on each value for float rounding in the scaling.
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.width - b.width) < 0.01f &&
           std::abs(a.height - b.height) < 0.01f;
}

// The whole reference area shows at every shape: the scale follows the tighter side, and the
// canvas gains room along the other.
TEST_F(CanvasScalerTest, TheCanvasKeepsTheWholeReferenceAreaAndCornersStayInTheirCorners) {
    struct Case {
        int width, height;
        float scale;
    };
    // The scale is the smaller of width / 1280 and height / 720. For 800 × 600 that is min(0.625,
    // 0.833) = 0.625, and for 2560 × 1080 it is min(2, 1.5) = 1.5.
    for (Case c : {Case{1280, 720, 1.0f}, Case{1920, 1080, 1.5f}, Case{800, 600, 0.625f}, Case{2560, 1080, 1.5f},
                   Case{3840, 2160, 3.0f}, Case{1024, 768, 0.8f}, Case{640, 360, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Show(c.width, c.height);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), s = c.scale;
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), s);
        // This size is in reference pixels: at 800 × 600 it is 800 / 0.625 = 1280 by 600 / 0.625 =
        // 960.
        const Rect area = canvas->GetComponent<RectTransform>()->rect();
        EXPECT_GE(area.width, 1280.0f - 0.01f);
        EXPECT_GE(area.height, 720.0f - 0.01f);
        EXPECT_TRUE(Near(canvas->GetComponent<RectTransform>()->screenRect(), Rect(0, 0, w, h)));

        // A button in the top right corner, 20 in from each edge; a bar across the bottom.
        RectTransform* corner = At({1, 1}, {-20, -20}, {160, 40}, {1, 1});
        RectTransform* bar = At({0.5f, 0}, {0, 0}, {0, 48}, {0.5f, 0});
        // Replaces the single anchor with the whole bottom edge; a sizeDelta of 0 across then
        // means exactly as wide as the canvas.
        bar->anchorMin = {0, 0};
        bar->anchorMax = {1, 0};
        // The pivot is the top right corner, so the left edge lies 20 + 160 = 180 and the bottom
        // edge 20 + 40 = 60 reference pixels in. At 800 × 600 that gives x = 687.5, y = 562.5 and
        // a size of 100 × 25.
        EXPECT_TRUE(Near(corner->screenRect(), Rect(w - 180 * s, h - 60 * s, 160 * s, 40 * s)));
        EXPECT_TRUE(Near(bar->screenRect(), Rect(0, 0, w, 48 * s)));
        EXPECT_EQ(corner->screenScale(), (Vector2{s, s}));
        // Removed at once so that the next shape starts with an empty canvas.
        corner->gameObject()->DestroyImmediate(corner->gameObject());
        bar->gameObject()->DestroyImmediate(bar->gameObject());
    }
}

TEST_F(CanvasScalerTest, APressLandsOnTheButtonWhereTheScaledCanvasDrawsIt) {
    Show(800, 600);  // scale 0.625, the canvas 1280 × 960
    int clicks = 0;
    ui::Button* buy = Widgets::MakeButton(root, "Buy", "BUY").button;
    buy->onClick.AddListener([&] { ++clicks; });
    RectTransform* rt = buy->GetComponent<RectTransform>();
    rt->SetAnchors({0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {1000, 100};
    rt->sizeDelta = {200, 80};
    RunFrames(1);
    // The point is the button's centre in reference pixels: 1000 + 200 / 2 and 100 + 80 / 2.
    test_support::MouseClick(engine, {1100, 140});  // where it would be unscaled: off the screen's edge
    EXPECT_EQ(clicks, 0);
    test_support::MouseClick(engine, {1100 * 0.625f, 140 * 0.625f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasScalerTest, AnOpenListHangsUnderItsControlOnAScaledCanvas) {
    // One screen scales down, by 0.625, and the other up, by 1.5, so a scale applied twice or left
    // out shows in either direction.
    for (Vector2 screen : {Vector2{800, 600}, Vector2{2560, 1080}}) {
        Show(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ui::Dropdown* list = Widgets::MakeDropdown(root, "Resolution", {"640 x 360", "1280 x 720", "1920 x 1080"});
        RectTransform* rt = list->GetComponent<RectTransform>();
        rt->SetAnchors({0.5f, 0.7f});
        rt->sizeDelta = {260, 36};
        RunFrames(1);
        // Taken before the click, so it is the place the control had when the list opened.
        const Rect control = rt->screenRect();
        test_support::MouseClick(engine, control.center());
        ASSERT_TRUE(list->isExpanded());
        const Rect shown = root->Find("Dropdown List")->gameObject()->GetComponent<RectTransform>()->screenRect();
        EXPECT_NEAR(shown.x, control.x, 0.01f);
        EXPECT_NEAR(shown.width, control.width, 0.01f);
        // Screen y grows upwards, so the list's top edge meets the control's bottom edge.
        EXPECT_NEAR(shown.yMax(), control.y, 0.01f) << "right under the control";
        list->Hide();
        RunFrames(1);
        list->gameObject()->DestroyImmediate(list->gameObject());
    }
}

TEST_F(CanvasScalerTest, AScrolledRowFollowsThePointerOnAScaledCanvas) {
    Show(800, 600);
    // On screen this spans x from 62.5 to 250 and y from 62.5 to 100, so the pointer stays inside
    // it for the whole drag.
    RectTransform* view = At({0, 0}, {100, 100}, {300, 60}, {0, 0});
    Widgets::MakeImage(view->transform(), "Back")->GetComponent<RectTransform>()->Stretch();
    RectTransform* row = Widgets::MakeRect(view->transform(), "Row");
    row->anchorMin = {0, 0};
    row->anchorMax = {0, 1};
    row->pivot = {0, 0.5f};
    row->sizeDelta = {0, 0};
    // The row grows with its buttons, whose widths alone add up to 600 in a viewport 300 wide,
    // which leaves it room to scroll.
    row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>()->fitToContent = true;
    auto* scroll = row->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->content = row;
    scroll->viewport = view;
    scroll->vertical = false;
    for (int i = 0; i < 6; ++i)
        Widgets::MakeButton(row->transform(), "Car" + std::to_string(i), "CAR")
            .button->GetComponent<RectTransform>()
            ->sizeDelta = {100, 60};
    RunFrames(1);
    // Read after a frame has laid the row out, as the starting point for the drag.
    const float left = row->screenRect().x;
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();
    mouse.MovePointer({200, 80});
    mouse.PressMouseButton(0);
    RunFrames(1);
    // From 200 to 120 the pointer travels 80 screen pixels, which are 80 / 0.625 = 128 reference
    // pixels, well within the row's room. The move happens in steps with a frame after each, so
    // the drag is seen as it goes.
    for (float x : {180.0f, 150.0f, 120.0f}) {
        mouse.MovePointer({x, 80});
        RunFrames(1);
    }
    mouse.ReleaseMouseButton(0);
    RunFrames(1);
    EXPECT_NEAR(row->screenRect().x, left - 80.0f, 0.01f) << "as far as the pointer went, in screen pixels";
}

}  // namespace
