/*
 * Drives a simulated mouse over real buttons and checks, frame by frame, the selection state of
 * the left one and the tint its graphic carries. Each test changes the input or the control, runs
 * frames so that the change can reach the button, and only then reads state and tint. The observer
 * held by the fixture stands for somebody looking; the tint checks depend on it, and one test
 * takes it away and puts it back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "UiTest.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderObserver.h"
#include "platform/ui/CanvasGroup.h"
#include "support/PlacedElement.h"

using engine::Color;
using engine::Vector2;
using ui::Selectable;
using ui::Widgets;
using State = Selectable::SelectionState;

namespace {

// The disabled colour alone has an alpha below 1, which lets the fade test see that the multiplier
// scales alpha as well: 0.5 * 0.5 = 0.25.
constexpr Color kNormal{1, 1, 1, 1}, kHighlighted{1, 1, 0, 1}, kPressed{1, 0, 0, 1}, kSelected{0, 1, 0, 1},
    kDisabled{0, 0, 1, 0.5f};

// Two buttons side by side on an 800 x 600 screen, each tint distinct and shown at once.
class SelectableTest : public UiTest {
protected:
    // Tints are for the picture: these tests look as a window does, but one.
    std::optional<render::RenderObserver> window{std::in_place};
    input::SimulatedInput& mouse = input::InputSystem::Get().simulated();
    // Declaration order matters here: root comes ready from the base class, and leftFace below
    // reads left, so left has to be initialised before it.
    ui::Button* left = Place(Widgets::MakeButton(root, "Left", "L").button, 100);
    ui::Button* right = Place(Widgets::MakeButton(root, "Right", "R").button, 400);
    ui::Graphic* leftFace = left->GetComponent<ui::Graphic>();

    void SetUp() override { engine::Screen::SetShownSize(800, 600); }
    void TearDown() override { engine::Screen::ResetState(); }

    // The multiplier of 1 and the fade time of 0 let a test compare a tint exactly after a single
    // frame. The fade test overrides both.
    static ui::Button* Place(ui::Button* b, float x) {
        Placed(b, x, 100, 200, 80);
        b->colors = {kNormal, kHighlighted, kPressed, kSelected, kDisabled, 1.0f, 0.0f};
        return b;
    }
    // With the buttons 200 wide and 80 high at y 100, the left one spans x 100 to 300 and the
    // right one 400 to 600. The first two points fall inside them and the third misses both.
    static constexpr Vector2 kOnLeft{150, 140}, kOnRight{450, 140}, kOnNothing{700, 500};
};

TEST_F(SelectableTest, TheControlsStateTintsItsGraphicAndTheStrongerStateWins) {
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        Color tint;
    };
    // The steps build on one another: each starts from the pointer, selection and lock that the
    // ones before it left behind, so they cannot be reordered or run singly.
    const Step steps[] = {
        {"untouched", [] {}, State::Normal, kNormal},
        {"the mouse on it", [this] { mouse.MovePointer(kOnLeft); }, State::Highlighted, kHighlighted},
        {"held down", [this] { mouse.PressMouseButton(0); }, State::Pressed, kPressed},
        {"released: it is the selection now", [this] { mouse.ReleaseMouseButton(0); }, State::Selected, kSelected},
        {"selection beats hover, which left", [this] { mouse.MovePointer(kOnNothing); }, State::Selected, kSelected},
        {"the other one pressed",
         [this] {
             // Pressing the right button moves the selection to it, which is why the left one
             // drops from Selected to Normal here and comes back Highlighted, not Selected, once
             // it is unlocked later.
             mouse.MovePointer(kOnRight);
             mouse.PressMouseButton(0);
         },
         State::Normal, kNormal},
        {"locked",
         [this] {
             // Letting go first ends the press on the right button, so the steps that follow are
             // about locking and hover alone.
             mouse.ReleaseMouseButton(0);
             left->SetInteractable(false);
         },
         State::Disabled, kDisabled},
        {"locked beats hover", [this] { mouse.MovePointer(kOnLeft); }, State::Disabled, kDisabled},
        {"unlocked under the mouse", [this] { left->SetInteractable(true); }, State::Highlighted, kHighlighted},
        {"a group forbids interaction",
         [this] { canvas->gameObject()->AddComponent<ui::CanvasGroup>()->interactable = false; }, State::Disabled,
         kDisabled},
    };
    for (const Step& s : steps) {
        s.act();
        RunFrames(1);
        EXPECT_EQ(left->currentSelectionState(), s.state) << s.what;
        EXPECT_EQ(leftFace->tint, s.tint) << s.what;
        EXPECT_EQ(leftFace->color, Color::white()) << "content's colour stays: " << s.what;
    }
}

TEST_F(SelectableTest, AScreenOpeningUnderARestingMouseTakesTheHoverWithinAFewFrames) {
    mouse.MovePointer(kOnLeft);
    RunFrames(1);
    ASSERT_EQ(events->hoveredObject(), left->gameObject());
    // The image covers the whole 800 x 600 screen and the mouse does not move again, so the hover
    // can only change if the resting pointer is tested anew. Ten frames are the allowance for
    // that.
    Placed(Widgets::MakeImage(root, "Screen"), 0, 0, 800, 600);
    RunFrames(10);
    EXPECT_EQ(events->hoveredObject(), nullptr) << "the screen takes presses there, and handles none";
    EXPECT_EQ(left->currentSelectionState(), State::Normal);
}

// Headless nothing is tinted and the resting mouse lights nothing up (its hit tests are for
// the picture), while a press works as ever; once somebody looks, the tint shows the state of
// the moment.
TEST_F(SelectableTest, NobodyLookingNothingIsTintedAndALookShowsTheStateOfTheMoment) {
    window.reset();
    mouse.MovePointer(kOnLeft);
    RunFrames(2);
    EXPECT_EQ(left->currentSelectionState(), State::Normal);
    mouse.PressMouseButton(0);
    RunFrames(1);
    EXPECT_EQ(left->currentSelectionState(), State::Pressed);
    // White is also the normal tint, so this shows that the pressed red was not applied even
    // though the state is already Pressed.
    EXPECT_EQ(leftFace->tint, Color::white());
    mouse.ReleaseMouseButton(0);
    RunFrames(1);
    // The press and release happened unseen, yet they made the button the selection. The new
    // observer must bring out that state without any further input.
    window.emplace();
    RunFrames(2);
    EXPECT_EQ(left->currentSelectionState(), State::Selected);
    EXPECT_EQ(leftFace->tint, kSelected);
}

TEST_F(SelectableTest, TintsFadeOverTheFadeDurationAndAMultiplierScalesThem) {
    left->colors.fadeDuration = 0.1f;
    left->colors.colorMultiplier = 0.5f;
    RunFrames(1);
    left->SetInteractable(false);
    RunFor(0.05);  // three frames of six at 60 per second
    // The goal is kDisabled times 0.5, that is {0, 0, 0.5, 0.25}. Halfway there from 1, red is 0.5
    // and alpha 0.625; the tolerance covers where exactly the frames fall.
    EXPECT_NEAR(leftFace->tint.r, 1.0f - (1.0f - 0.0f) * 0.5f, 0.1f) << "halfway from white to dark blue";
    EXPECT_NEAR(leftFace->tint.a, 1.0f - (1.0f - 0.25f) * 0.5f, 0.1f);
    // Together 0.15 seconds have passed, more than the fade of 0.1, so the tint can be compared
    // exactly.
    RunFor(0.1);
    EXPECT_EQ(leftFace->tint, (Color{0, 0, 0.5f, 0.25f}));
}

TEST_F(SelectableTest, AControlSwitchedOffWhileHeldIsNotPressedWhenItComesBack) {
    ui::Image* badge = Widgets::MakeImage(root, "Badge");
    left->targetGraphic = badge;
    mouse.MovePointer(kOnLeft);
    mouse.PressMouseButton(0);
    RunFrames(1);
    ASSERT_EQ(left->currentSelectionState(), State::Pressed);
    EXPECT_EQ(badge->tint, kPressed) << "the target graphic, not its own, is tinted";
    EXPECT_EQ(leftFace->tint, kNormal);
    // The button is inactive when the mouse is released, so a press remembered from before must
    // not survive until it is switched on again.
    left->gameObject()->SetActive(false);
    mouse.ReleaseMouseButton(0);
    RunFrames(1);
    left->gameObject()->SetActive(true);
    // Clearing the selection and moving the pointer off rules out Selected and Highlighted, so
    // anything but Normal would be a leftover of the press.
    events->SetSelectedGameObject(nullptr);
    mouse.MovePointer(kOnNothing);
    RunFrames(1);
    EXPECT_EQ(left->currentSelectionState(), State::Normal);
}

}  // namespace
