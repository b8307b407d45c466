/*
 * Checks where the horizontal, vertical and grid layout groups put their children, as exact screen
 * rectangles. The fixture owns one group of 400 by 300 pixels with its lower left corner at 100,
 * 100; a test adds a layout component to it, then calls Children, which creates the children, runs
 * a frame for the layout to happen and returns the results. The layout has to be configured before
 * that call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTest.h"
#include "platform/engine/Screen.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

using engine::Vector2;
using render::Rect;

namespace {

class LayoutGroupTest : public UiTest {
protected:
    ui::RectTransform* group = ui::Widgets::MakeRect(root, "Group");

    void SetUp() override {
        engine::Screen::SetShownSize(1000, 1000);
        group->SetAnchors({0.0f, 0.0f});
        // With anchors and pivot at the lower left, the group grows up and to the right, so its
        // left and bottom edges stay at 100 when its size changes.
        group->pivot = {0.0f, 0.0f};
        group->anchoredPosition = {100, 100};
        group->sizeDelta = {400, 300};
    }
    void TearDown() override { engine::Screen::ResetState(); }

    std::vector<Rect> Children(std::vector<Vector2> sizes) {
        for (Vector2 s : sizes) ui::Widgets::MakeRect(group->transform(), "Child")->sizeDelta = s;
        RunFrames(1);
        std::vector<Rect> rects;
        // Reads back all children of the group, including those made before this call, so the
        // indices count from the first child and not from the first size.
        for (int i = 0; i < group->transform()->childCount(); ++i)
            rects.push_back(
                group->transform()->GetChild(i)->gameObject()->GetComponent<ui::RectTransform>()->screenRect());
        return rects;
    }
};

TEST_F(LayoutGroupTest, HorizontalGroupsPlaceChildrenSideBySideWithPaddingSpacingAndAlignment) {
    auto* h = group->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    h->padding = {.left = 10, .right = 0, .top = 20, .bottom = 0};
    h->spacing = 5;
    h->childAlignment = ui::TextAnchor::MiddleRight;
    std::vector<Rect> r = Children({{50, 40}, {100, 100}});
    // 390 wide inside the padding, 155 used: the row sits at the right, each child centred
    // in the 280 pixels of height below the top padding.
    EXPECT_EQ(r[0], Rect(100 + 10 + 235, 100 + 120, 50, 40));
    // The second child starts 55 further on, the first one's width of 50 plus the spacing, and
    // leaves (280 - 100) / 2 = 90 below it.
    EXPECT_EQ(r[1], Rect(100 + 10 + 235 + 55, 100 + 90, 100, 100));
}

TEST_F(LayoutGroupTest, VerticalGroupsStackTopDownAndCanFitTheirContent) {
    auto* v = group->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
    v->spacing = 10;
    v->fitToContent = true;
    v->stretchAcross = true;
    std::vector<Rect> r = Children({{50, 40}, {80, 60}, {10, 20}});
    // Heights 40 + 60 + 20 and two gaps of 10 replace the 300 set in SetUp.
    EXPECT_FLOAT_EQ(group->screenRect().height, 140.0f);
    const float top = group->screenRect().yMax();
    EXPECT_EQ(r[0], Rect(100, top - 40, 400, 40));
    // Down from the top: 40 for the first child, 10 of spacing and 60 for its own height make 110.
    EXPECT_EQ(r[1], Rect(100, top - 110, 400, 60));
    EXPECT_EQ(r[2], Rect(100, top - 140, 400, 20));
}

TEST_F(LayoutGroupTest, GridsFillRowsFromTheUpperLeftByTheirConstraint) {
    auto* g = group->gameObject()->AddComponent<ui::GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    struct Case {
        ui::GridLayoutGroup::Constraint constraint;
        int count;
        int expectedColumns;
    };
    for (Case c : {Case{ui::GridLayoutGroup::Constraint::Flexible, 7, 3},  // 3 × 100 + 2 × 10 fit in 400
                   Case{ui::GridLayoutGroup::Constraint::FixedColumnCount, 2, 2},
                   Case{ui::GridLayoutGroup::Constraint::FixedRowCount, 2, 4}}) {
        g->constraint = c.constraint;
        g->constraintCount = c.count;
        EXPECT_EQ(g->ColumnCount(7), c.expectedColumns);
    }
    g->constraint = ui::GridLayoutGroup::Constraint::Flexible;
    // The children ask for 1 by 1, which shows that the cell size overrides their own.
    std::vector<Rect> r = Children(std::vector<Vector2>(5, Vector2{1, 1}));
    EXPECT_EQ(r[0], Rect(100, 350, 100, 50));
    // Two steps of 100 + 10 to the right of 100. The group's top is at 400, so the first row
    // starts at 350 and the next one 60 lower.
    EXPECT_EQ(r[2], Rect(320, 350, 100, 50));
    EXPECT_EQ(r[3], Rect(100, 290, 100, 50)) << "the fourth starts the second row";
}

TEST_F(LayoutGroupTest, InactiveChildrenTakeNoPlace) {
    auto* h = group->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    ui::RectTransform* hidden = ui::Widgets::MakeRect(group->transform(), "Hidden");
    hidden->gameObject()->SetActive(false);
    // The hidden child keeps index 0, so the visible one is r[1]. It starts at the group's left
    // edge as if it were alone.
    std::vector<Rect> r = Children({{50, 300}});
    EXPECT_EQ(r[1], Rect(100, 100, 50, 300));
    (void)h;
}

}  // namespace
