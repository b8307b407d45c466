/*
 * Sends simulated mouse and touch input through the event system and checks which control receives
 * it. A press goes to the topmost graphic that accepts hits, a click needs the release over the
 * same control, and sliders and scroll views keep following the pointer after it has left them.
 * The fixture's Press, MoveTo and Release run one frame each, so a drag is a Press, some MoveTo
 * calls and a Release in that order. Positions are pixels on an 800 by 600 screen with y pointing
 * up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "support/PlacedElement.h"

using engine::Vector2;
using ui::EventSystem;
using ui::Widgets;

namespace {

class PointerRoutingTest : public UiTest {
protected:
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();

    void SetUp() override { engine::Screen::SetShownSize(800, 600); }
    void TearDown() override { engine::Screen::ResetState(); }

    ui::Button* MakeButton(engine::Transform* parent, const std::string& name, float x, float y, int& clicks) {
        ui::Button* b = Placed(Widgets::MakeButton(parent, name, name).button, x, y, 100, 40);
        // Captures the caller's counter by reference, so the counter must still exist whenever the
        // button is clicked.
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Press(Vector2 at) {
        // Pointer position and button change reach the same frame, so the press counts at the new
        // place and not at the old one.
        mouse.MovePointer(at);
        mouse.PressMouseButton(0);
        RunFrames(1);
    }
    void MoveTo(Vector2 at) {
        mouse.MovePointer(at);
        RunFrames(1);
    }
    void Release(Vector2 at) {
        mouse.MovePointer(at);
        mouse.ReleaseMouseButton(0);
        RunFrames(1);
    }
    void Click(Vector2 at) {
        Press(at);
        Release(at);
    }
};

TEST_F(PointerRoutingTest, AButtonClicksOnReleaseOverItselfOnly) {
    int a = 0, b = 0;
    MakeButton(root, "A", 100, 100, a);
    MakeButton(root, "B", 300, 100, b);
    Press({150, 120});
    EXPECT_EQ(a, 0) << "a press alone does not click";
    EXPECT_EQ(selected()->name(), "A");
    Release({150, 125});
    EXPECT_EQ(a, 1);

    Press({150, 120});
    Release({350, 120});  // let go over the other button
    Press({150, 120});
    Release({10, 10});  // or over nothing
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);

    mouse.BeginTouch(3, {350, 110});
    RunFrames(1);
    // No position is given: the touch ends where it began, over B.
    mouse.EndTouch(3);
    RunFrames(1);
    EXPECT_EQ(b, 1) << "a finger presses like the mouse";
}

TEST_F(PointerRoutingTest, TheTopmostGraphicTakesThePress) {
    int low = 0, high = 0, late = 0;
    ui::Canvas* over = Widgets::MakeCanvas("Over");
    over->sortingOrder = 5;
    MakeButton(over->transform(), "High", 100, 100, high);
    MakeButton(root, "Low", 100, 100, low);  // drawn later, but on a lower canvas
    MakeButton(root, "Late", 400, 100, late);
    // Shares its counter with Low, which lies elsewhere. The first click goes to High, so the 1
    // found below can only come from here.
    MakeButton(root, "Early", 400, 100, low);  // same canvas: the later sibling is on top
    Click({150, 120});
    Click({450, 120});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(low, 1) << "Early was made after Late and lies over it";

    over->SetEnabled(false);
    Click({150, 120});
    EXPECT_EQ(low, 2) << "a hidden canvas takes no presses";
}

TEST_F(PointerRoutingTest, GroupsThatLetHitsThroughAndLockedControlsAreRespected) {
    int under = 0, cover = 0, locked = 0;
    MakeButton(root, "Under", 100, 100, under);
    ui::Image* veil = Placed(Widgets::MakeImage(root, "Veil"), 0, 0, 800, 600);
    auto* group = veil->gameObject()->AddComponent<ui::CanvasGroup>();
    // Lies exactly over Under but belongs to the veil's group, so one flag on the group decides
    // which of the two is clicked.
    MakeButton(veil->transform(), "Cover", 100, 100, cover);
    Click({150, 120});
    EXPECT_EQ(cover, 1);

    group->blocksRaycasts = false;  // a fading overlay: presses go through to what is below
    Click({150, 120});
    EXPECT_EQ(under, 1);
    EXPECT_EQ(cover, 1);

    // Made after the veil and therefore above it, so it is the lock that stops this press and not
    // something drawn on top.
    ui::Button* lockedButton = MakeButton(root, "Locked", 400, 100, locked);
    lockedButton->SetInteractable(false);
    Click({450, 120});
    EXPECT_EQ(locked, 0);
    EXPECT_NE(selected(), lockedButton->gameObject()) << "a press on a locked control does not select it";
}

TEST_F(PointerRoutingTest, ASliderFollowsThePointerWhilePressedAndDragged) {
    ui::Slider* slider = Placed(Widgets::MakeSlider(root, "Volume", 0.0f, 10.0f, 0.0f), 100, 100, 200, 20);
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Press({150, 110});
    // The slider spans x from 100 to 300, so 150 is a quarter of the way along the range of 0 to
    // 10.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    MoveTo({250, 300});  // off the slider, still dragging it
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    // Far past the right end, where the value is held at 10. The release at the same spot adds no
    // fourth notification.
    MoveTo({500, 110});
    Release({500, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f) << "the fill shows the value";
}

TEST_F(PointerRoutingTest, TogglesFlipAndDropdownsOpenAndPick) {
    ui::Toggle* music = Placed(Widgets::MakeToggle(root, "Music", "MUSIC", true), 100, 400, 150, 40);
    Click({120, 420});
    EXPECT_FALSE(music->isOn());
    EXPECT_FALSE(music->graphic->enabled()) << "the mark follows the state";
    Click({200, 420});  // on the label
    EXPECT_TRUE(music->isOn());

    ui::Dropdown* quality =
        Placed(Widgets::MakeDropdown(root, "Quality", {"Low", "Medium", "High"}), 100, 200, 200, 40);
    int changes = 0;
    quality->onValueChanged.AddListener([&](int) { ++changes; });
    Click({200, 220});
    ASSERT_TRUE(quality->isExpanded());
    ASSERT_EQ(quality->shownItems().size(), 3u);
    // The list opens below the control, one item of itemHeight after another.
    Click({200, 200 - 40 * 2 - 20});
    EXPECT_FALSE(quality->isExpanded());
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(quality->captionText->text, "High");

    Click({200, 220});
    ASSERT_TRUE(quality->isExpanded());
    Click({700, 550});  // anywhere else closes it unchanged
    EXPECT_FALSE(quality->isExpanded());
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(changes, 1);

    // Only 20 pixels remain under the control, while three items need 120.
    Placed(quality, 100, 20, 200, 40);  // near the bottom: the list opens upwards
    Click({200, 40});
    ASSERT_TRUE(quality->isExpanded());
    // Opened upwards, the list spans 60 to 180 with the options still in order from the top, so
    // the first lies between 140 and 180.
    Click({200, 60 + 120 - 20});  // the first option, at the top of the list
    EXPECT_EQ(quality->value(), 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(PointerRoutingTest, AFieldTakesFocusAndTypingUntilThePlayerPressesElsewhere) {
    ui::InputField* name = Placed(Widgets::MakeInputField(root, "Name", "Your name"), 100, 300, 200, 40);
    name->SetCharacterLimit(5);
    std::vector<std::string> ended;
    name->onEndEdit.AddListener([&](std::string t) { ended.push_back(t); });
    mouse.TypeText("ignored");
    RunFrames(1);
    EXPECT_EQ(name->text(), "") << "typing reaches only a focused field";

    Click({150, 320});
    ASSERT_TRUE(name->isFocused());
    // The backspace takes away the second n and the next letter puts it back. After "Annab" the
    // limit of five drops e and l.
    mouse.TypeText("Ann\bnabel");
    RunFrames(1);
    EXPECT_EQ(name->text(), "Annab") << "erased, then cut at the limit";
    mouse.TypeText("\n");
    RunFrames(1);
    EXPECT_FALSE(name->isFocused());

    Click({150, 320});
    Click({600, 50});  // a press anywhere else ends the edit
    EXPECT_FALSE(name->isFocused());
    // The second edit changed nothing but is reported all the same.
    EXPECT_EQ(ended, (std::vector<std::string>{"Annab", "Annab"}));
}

TEST_F(PointerRoutingTest, AScrollViewDragsItsRowAndADragIsNoClick) {
    ui::Image* view = Placed(Widgets::MakeImage(root, "View"), 100, 100, 300, 60);
    view->gameObject()->AddComponent<ui::RectMask2D>();
    ui::RectTransform* row = Widgets::MakeRect(view->transform(), "Row");
    row->anchorMin = {0.0f, 0.0f};
    row->anchorMax = {0.0f, 1.0f};
    row->pivot = {0.0f, 0.5f};
    row->sizeDelta = {0.0f, 0.0f};
    auto* layout = row->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    // The row starts with no width and takes it from its buttons, six of 100 pixels.
    layout->fitToContent = true;
    auto* scroll = row->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->content = row;
    scroll->viewport = view->GetComponent<ui::RectTransform>();
    scroll->vertical = false;
    int clicks[6] = {};
    for (int i = 0; i < 6; ++i) {
        ui::Button* b = MakeButton(row->transform(), "Car" + std::to_string(i), 0, 0, clicks[i]);
        b->GetComponent<ui::RectTransform>()->sizeDelta = {100, 60};
    }
    RunFrames(1);
    EXPECT_FLOAT_EQ(row->screenRect().width, 600.0f);

    Press({350, 130});  // on Car2
    MoveTo({300, 130});
    // The scroll counts from the point of the press, so the first 50 pixels are not lost: 350 to
    // 150 moves the row by the full 200, from 100 to -100.
    MoveTo({150, 130});
    Release({150, 130});
    EXPECT_FLOAT_EQ(row->screenRect().x, -100.0f) << "moved with the pointer";
    EXPECT_EQ(clicks[2], 0) << "the drag ended the press";

    // After the drag Car2 spans 100 to 200, the first place in the view.
    Click({150, 130});  // still Car2 under the pointer, now a plain click
    EXPECT_EQ(clicks[2], 1);
    // Car1 now lies between 0 and 100, left of the view's edge at 100. The mask hides it there,
    // and it must not be hit either.
    Click({50, 130});
    EXPECT_EQ(clicks[1], 0) << "a button scrolled out of the view takes no press";

    Press({350, 130});
    MoveTo({10, 130});
    MoveTo({-600, 130});
    Release({-600, 130});
    // Following the pointer freely would move the row another 950 to the left. It stops where its
    // right end meets the view's right edge at 400.
    EXPECT_FLOAT_EQ(row->screenRect().xMax(), 400.0f) << "never past the row's end";
}

}  // namespace
