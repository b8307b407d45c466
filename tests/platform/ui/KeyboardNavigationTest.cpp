/*
 * Drives keyboard control of the interface with simulated key presses and checks which control
 * ends up selected, which buttons were clicked and whether the keys belong to the interface or to
 * the game. Tab turns navigation on; from then on arrows move the selection, Enter and Space press
 * it, and a pointer press or the loss of the selected control turns it off again. The tests place
 * controls at fixed pixels on an 800 by 600 screen, because the choice of a first control and of
 * an arrow's target depends on geometry. Input takes effect only when frames run, so the fixture's
 * key helpers advance them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/Find.h"
#include "platform/engine/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EscapeButton.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SelectionOutline.h"
#include "support/PlacedElement.h"

using engine::Vector2;
using input::KeyCode;
using ui::Widgets;

namespace {

class KeyboardNavigationTest : public UiTest {
protected:
    input::SimulatedInput& device = input::InputSystem::Get().simulated();
    std::vector<std::string> clicks;

    // Puts the middle of the screen at 400, 300, the point that decides which control is selected
    // first when there is no selection.
    void SetUp() override { engine::Screen::SetShownSize(800, 600); }
    // The screen size is global state and would otherwise carry over into the next test.
    void TearDown() override { engine::Screen::ResetState(); }

    ui::Button* Button(engine::Transform* parent, const std::string& name, float x, float y) {
        ui::Button* b = Placed(Widgets::MakeButton(parent, name, name).button, x, y, 100, 40);
        // The name is captured by value because the listener outlives this call and its
        // parameters.
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // One frame sees the key go down and another sees it come up, so a following Key with the same
    // code counts as a new press. Anything checked afterwards is the state two frames after the
    // press.
    void Key(KeyCode key) {
        device.PressKey(key);
        RunFrames(1);
        device.ReleaseKey(key);
        RunFrames(1);
    }
    void ShiftTab() {
        // Shift has to be down before Tab and stay down through its press, so its release comes
        // after Key has finished.
        device.PressKey(KeyCode::LeftShift);
        Key(KeyCode::Tab);
        device.ReleaseKey(KeyCode::LeftShift);
        RunFrames(1);
    }
    std::string Selected() const { return selected() ? selected()->name() : "(none)"; }
    // The names Tab visits from nothing, `count` presses.
    std::vector<std::string> TabWalk(int count) {
        // Clearing the selection makes the walk begin at the control nearest the middle, wherever
        // an earlier step left off.
        events->SetSelectedGameObject(nullptr);
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            Key(KeyCode::Tab);
            seen.push_back(Selected());
        }
        return seen;
    }
    void ClickAt(Vector2 at) {
        device.MovePointer(at);
        device.PressMouseButton(0);
        RunFrames(1);
        device.ReleaseMouseButton(0);
        RunFrames(1);
    }
};

// Left to right, each control in the way a player could not reach it with the pointer.
TEST_F(KeyboardNavigationTest, TabWalksOnlyTheControlsAPointerCouldPressInDrawingOrder) {
    Button(root, "A", 0, 0);
    Button(root, "Locked", 120, 0)->SetInteractable(false);
    Button(root, "Hidden", 240, 0)->gameObject()->SetActive(false);
    ui::RectTransform* group = Placed(Widgets::MakeRect(root, "Group"), 360, 0, 200, 40);
    // The lock sits on the group, not on the button inside it, so the button has to be ruled out
    // through its ancestor.
    group->gameObject()->AddComponent<ui::CanvasGroup>()->interactable = false;
    Button(group->transform(), "InLockedGroup", 0, 0);
    // This button could be pressed with the pointer; only its navigation mode keeps Tab away from
    // it.
    Button(root, "LeftOut", 480, 0)->navigation.mode = ui::Navigation::Mode::None;
    Button(root, "Covered", 600, 0);
    Placed(Widgets::MakeImage(root, "Sheet"), 590, 0, 120, 60);  // drawn over "Covered"
    ui::RectTransform* faded = Placed(Widgets::MakeRect(root, "Faded"), 0, 100, 200, 40);
    // A fully transparent group counts as out of reach although its button is active and
    // interactable.
    faded->gameObject()->AddComponent<ui::CanvasGroup>()->SetAlpha(0.0f);
    Button(faded->transform(), "Invisible", 0, 0);
    Button(root, "B", 0, 200);
    RunFrames(1);

    // From nothing: the control nearest the middle of the screen.
    EXPECT_EQ(TabWalk(3), (std::vector<std::string>{"B", "A", "B"}));
    ShiftTab();
    EXPECT_EQ(Selected(), "A");
    EXPECT_TRUE(events->navigatingByKeys());
}

TEST_F(KeyboardNavigationTest, AModalBackdropKeepsTabAndEscapeInsideTheDialogOnTop) {
    Button(root, "Back", 0, 0)->gameObject()->AddComponent<ui::EscapeButton>()->role =
        ui::EscapeButton::Role::LeaveScreen;
    Button(root, "Play", 200, 0);
    ui::Canvas* dialogCanvas = Widgets::MakeCanvas("Dialog");
    dialogCanvas->sortingOrder = 10;
    ui::Image* backdrop = Widgets::MakeImage(dialogCanvas->transform(), "Backdrop");
    // Stretched over its whole canvas, the backdrop covers Back and Play, and that alone is what
    // takes them out of reach.
    backdrop->GetComponent<ui::RectTransform>()->Stretch();
    Button(backdrop->transform(), "Yes", 300, 300);
    // The role is left at its default here, which is the one that closes a dialog rather than
    // leaving the screen.
    Button(backdrop->transform(), "Close", 420, 300)->gameObject()->AddComponent<ui::EscapeButton>();
    RunFrames(1);

    // The centre of Yes is about 54 pixels from the middle and that of Close about 73, so Yes
    // comes first. The third press wraps inside the dialog instead of going on to Back or Play.
    EXPECT_EQ(TabWalk(3), (std::vector<std::string>{"Yes", "Close", "Yes"}));
    // Yes is selected at this point, so Escape finds its button by component and not by selection.
    Key(KeyCode::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close"}));

    // The dialog gone, the screen's own way back is what Escape presses, navigating or not.
    dialogCanvas->gameObject()->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(events->navigatingByKeys()) << "the selected control went out of reach";
    Key(KeyCode::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "Back"}));
    // Play's centre at 250, 20 is nearer the middle than Back's at 50, 20. After Play, the last in
    // drawing order, Tab wraps to Back.
    EXPECT_EQ(TabWalk(2), (std::vector<std::string>{"Play", "Back"}));
}

// The pause menu's button drawn over a notice that has its own OK: the notice closes first.
TEST_F(KeyboardNavigationTest, EscapeClosesADialogBeforeItLeavesTheScreenWhereverEachIsDrawn) {
    ui::RectTransform* notice = Placed(Widgets::MakeRect(root, "Notice"), 200, 200, 300, 100);
    Button(notice->transform(), "Ok", 100, 30)->gameObject()->AddComponent<ui::EscapeButton>();
    engine::GameObject::Find("Ok")->GetComponent<ui::Button>()->onClick.AddListener(
        [notice] { notice->gameObject()->SetActive(false); });
    // Made after the notice and so drawn above it. Were drawing order to decide alone, the first
    // Escape would press Pause.
    Button(root, "Pause", 700, 550)->gameObject()->AddComponent<ui::EscapeButton>()->role =
        ui::EscapeButton::Role::LeaveScreen;
    RunFrames(1);
    // The listener on Ok hides the notice, which takes Ok out of reach, so the second Escape falls
    // through to Pause.
    Key(KeyCode::Escape);
    Key(KeyCode::Escape);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "Pause"}));
}

TEST_F(KeyboardNavigationTest, EscapeWithoutAnEscapeButtonInReachPressesNothing) {
    Button(root, "Plain", 0, 0);
    ui::Button* back = Button(root, "Back", 200, 0);
    back->gameObject()->AddComponent<ui::EscapeButton>();
    // An escape button that is locked must not be pressed, and Escape must not settle for Plain
    // instead.
    back->SetInteractable(false);
    RunFrames(1);
    Key(KeyCode::Escape);
    EXPECT_TRUE(clicks.empty());
}

// A 3 × 3 keypad, 150 pixels apart; the arrows go to the neighbour, or nowhere past an edge.
TEST_F(KeyboardNavigationTest, ArrowsGoToTheNearestControlThatWay) {
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            Button(root, std::to_string(row * 3 + col + 1), 100.0f + col * 150, 400.0f - row * 150);
    RunFrames(1);
    struct Case {
        const char* from;
        KeyCode key;
        const char* to;
    };
    const Case cases[] = {
        {"5", KeyCode::UpArrow, "2"},    {"5", KeyCode::DownArrow, "8"},  {"5", KeyCode::LeftArrow, "4"},
        {"5", KeyCode::RightArrow, "6"}, {"1", KeyCode::UpArrow, "1"},    {"1", KeyCode::LeftArrow, "1"},
        {"9", KeyCode::RightArrow, "9"}, {"7", KeyCode::RightArrow, "8"}, {"3", KeyCode::DownArrow, "6"},
    };
    // Arrows are ignored until Tab has started navigation. Which control this selects does not
    // matter, because each case sets its own.
    Key(KeyCode::Tab);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + std::to_string(static_cast<int>(c.key)));
        events->SetSelectedGameObject(engine::GameObject::Find(c.from));
        Key(c.key);
        EXPECT_EQ(Selected(), c.to);
    }
}

TEST_F(KeyboardNavigationTest, ExplicitLinksAndOneAxisModesAreFollowed) {
    ui::Button* a = Button(root, "A", 100, 300);
    ui::Button* b = Button(root, "B", 300, 300);
    ui::Button* far = Button(root, "Far", 600, 100);
    Button(root, "Below", 100, 100);
    a->navigation.mode = ui::Navigation::Mode::Explicit;
    // Far lies to the lower right while B is the direct neighbour on the right, so reaching Far
    // proves that the link wins over geometry.
    a->navigation.selectOnRight = far;
    b->navigation.mode = ui::Navigation::Mode::Horizontal;
    RunFrames(1);
    Key(KeyCode::Tab);
    events->SetSelectedGameObject(a->gameObject());
    // Below is right under A, but in explicit mode a direction without a link does not fall back
    // to the nearest control.
    Key(KeyCode::DownArrow);  // no link down
    EXPECT_EQ(Selected(), "A");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "Far");

    events->SetSelectedGameObject(b->gameObject());
    // Far and Below both lie lower than B, yet the horizontal mode ignores the vertical arrows.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "B");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "A");

    // B is still reachable to the right of A, but a dead link is not replaced by the neighbour.
    far->SetInteractable(false);  // a link to a control out of reach leads nowhere
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "A");
}

// The keyboard belongs to the driver until Tab; a press of the pointer or a control that goes
// away gives it back.
TEST_F(KeyboardNavigationTest, ArrowsAndEnterDoNothingUntilTabAndThePointerEndsNavigation) {
    ui::Button* a = Button(root, "A", 100, 300);
    Button(root, "B", 300, 300);
    RunFrames(1);
    a->Click();  // selected by the pointer
    // Click ran A's listener as well; clearing the list leaves only what the keys might add.
    clicks.clear();
    Key(KeyCode::RightArrow);
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(Selected(), "A");
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(ui::EventSystem::KeyboardTakenByInterface());

    // With A already selected, Tab moves on from there to B instead of starting at the middle.
    Key(KeyCode::Tab);
    EXPECT_EQ(Selected(), "B");
    EXPECT_TRUE(ui::EventSystem::KeyboardTakenByInterface());
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A"}));

    ClickAt({10, 10});  // on nothing: the selection stays, the keys go back to driving
    EXPECT_FALSE(ui::EventSystem::KeyboardTakenByInterface());
    // The selection survived the click, so an arrow that still navigated would move it from A to
    // B.
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Selected(), "A");

    // Navigation starts anew from A, which puts the selection on B before B is taken away.
    Key(KeyCode::Tab);
    ASSERT_EQ(Selected(), "B");
    engine::GameObject::Find("B")->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(ui::EventSystem::KeyboardTakenByInterface());
}

// A car's card that opens its BUY dialog hands the keys to the dialog; START turning into STOP
// hands them back to the driver.
TEST_F(KeyboardNavigationTest, APressThatOpensSomethingLeadsIntoItUnlessThePressedControlWentAway) {
    Button(root, "Card", 50, 50);
    ui::RectTransform* dialog = Placed(Widgets::MakeRect(root, "Dialog"), 200, 250, 400, 100);
    Button(dialog->transform(), "Buy", 130, 30);
    Button(dialog->transform(), "Close", 260, 30);
    dialog->gameObject()->SetActive(false);
    engine::GameObject::Find("Card")->GetComponent<ui::Button>()->onClick.AddListener(
        [dialog] { dialog->gameObject()->SetActive(true); });
    ui::Button* start = Button(root, "Start", 650, 50);
    // Lies exactly where Start does, so Stop appearing in the same place must not be taken for
    // something the press opened.
    ui::Button* stop = Button(root, "Stop", 650, 50);
    stop->gameObject()->SetActive(false);
    start->onClick.AddListener([start, stop] {
        start->gameObject()->SetActive(false);
        stop->gameObject()->SetActive(true);
    });
    RunFrames(1);

    Key(KeyCode::Tab);
    // Card and Start are equally far from the middle, so the test selects Card itself rather than
    // rely on where Tab landed.
    events->SetSelectedGameObject(engine::GameObject::Find("Card"));
    Key(KeyCode::Return);
    // Buy is placed inside the dialog, which puts its centre at 380, 300, 20 pixels from the
    // middle; the centre of Close is 110 pixels away.
    EXPECT_EQ(Selected(), "Buy") << "the opened control nearest the middle";
    EXPECT_TRUE(events->navigatingByKeys());

    // The dialog is still open, but the pressed control disappears this time, and that ends
    // navigation instead of moving the selection.
    events->SetSelectedGameObject(start->gameObject());
    Key(KeyCode::Return);
    EXPECT_FALSE(events->navigatingByKeys());
    EXPECT_FALSE(ui::EventSystem::KeyboardTakenByInterface());
}

// A screen that fades in is not reachable at the moment of the press; the keys follow once it is.
TEST_F(KeyboardNavigationTest, ThePressFollowsIntoAScreenThatFadesIn) {
    Button(root, "Settings", 20, 540);
    ui::RectTransform* screen = Placed(Widgets::MakeRect(root, "Screen"), 200, 200, 400, 200);
    auto* fade = screen->gameObject()->AddComponent<ui::CanvasGroup>();
    Button(screen->transform(), "Quality", 150, 80);
    screen->gameObject()->SetActive(false);
    engine::GameObject::Find("Settings")->GetComponent<ui::Button>()->onClick.AddListener([screen, fade] {
        screen->gameObject()->SetActive(true);
        // At alpha 0 the new screen is active yet out of reach, as a fade looks on its first
        // frame.
        fade->SetAlpha(0.0f);
    });
    RunFrames(1);
    Key(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Settings");
    Key(KeyCode::Return);
    // The selection waits where it was for now: Key has already run two frames and Quality is
    // still invisible.
    EXPECT_EQ(Selected(), "Settings");
    // Partly visible is enough to be reachable. No further key is pressed, so the move to Quality
    // comes from the earlier Return still being followed up.
    fade->SetAlpha(0.5f);
    RunFrames(10);
    EXPECT_EQ(Selected(), "Quality");
}

TEST_F(KeyboardNavigationTest, WhereAllowedTheFirstArrowStartsNavigationAtTheSelection) {
    events->arrowsStartNavigation = true;
    Button(root, "A", 100, 300);
    Button(root, "B", 300, 300);
    RunFrames(1);
    // Nothing is selected yet, so this arrow picks B, the nearest to the middle. It is spent on
    // that and does not also move to the right.
    Key(KeyCode::RightArrow);  // shows where the keyboard is, moves nothing yet
    EXPECT_EQ(Selected(), "B");
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(Selected(), "A");
}

TEST_F(KeyboardNavigationTest, EnterAndSpacePressTogglesSlidersStepAndUpDownLeaveThem) {
    ui::Toggle* toggle = Placed(Widgets::MakeToggle(root, "Sound", "Sound", true), 100, 400, 160, 40);
    ui::Slider* slider = Placed(Widgets::MakeSlider(root, "Volume", 0.0f, 1.0f, 0.5f), 100, 300, 200, 30);
    // The lower bound is 10 and the upper bound 0, with the handle starting at 4.
    ui::Slider* whole = Placed(Widgets::MakeSlider(root, "Laps", 10.0f, 0.0f, 4.0f), 100, 200, 200, 30);
    whole->SetWholeNumbers(true);
    RunFrames(1);
    Key(KeyCode::Tab);
    events->SetSelectedGameObject(toggle->gameObject());
    Key(KeyCode::Return);
    EXPECT_FALSE(toggle->isOn());
    Key(KeyCode::Space);
    EXPECT_TRUE(toggle->isOn());

    Key(KeyCode::DownArrow);
    ASSERT_EQ(Selected(), "Volume");
    Key(KeyCode::RightArrow);
    Key(KeyCode::RightArrow);
    // Each press moves a tenth of the range, so two of them take 0.5 to 0.7.
    EXPECT_FLOAT_EQ(slider->value(), 0.7f);
    // Nine steps would lead from 0.7 to -0.2, which runs into the lower bound.
    for (int i = 0; i < 9; ++i) Key(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f) << "clamped at the low end";

    Key(KeyCode::DownArrow);
    ASSERT_EQ(Selected(), "Laps");
    Key(KeyCode::LeftArrow);  // bounds given high to low: Left still moves the handle left, by a whole one
    EXPECT_FLOAT_EQ(whole->value(), 5.0f);
    // On a horizontal slider only Left and Right change the value; Up and Down move the selection
    // on.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Selected(), "Volume");
}

TEST_F(KeyboardNavigationTest, ADropDownOpensOnItsChoiceTheArrowsPickAndEscapeCloses) {
    ui::Dropdown* list = Placed(Widgets::MakeDropdown(root, "Quality", {"Low", "Medium", "High"}), 300, 400, 160, 40);
    // Gives the list a choice other than its first, so that opening on Item 1 shows that the
    // current value is followed.
    list->SetValueWithoutNotify(1);
    Button(root, "Below", 300, 60);
    int changes = 0;
    list->onValueChanged.AddListener([&](int) { ++changes; });
    RunFrames(1);
    Key(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Quality");
    Key(KeyCode::Return);
    ASSERT_TRUE(list->isExpanded());
    EXPECT_EQ(Selected(), "Item 1");
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Item 2") << "the controls behind the list's blocker are out of reach";
    // Item 2 is the last option; the selection neither wraps to the top nor escapes to Below.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Item 2");
    Key(KeyCode::Return);
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(list->value(), 2);
    EXPECT_EQ(Selected(), "Quality");
    // The selected item went away with the list. These frames make sure that this is not taken for
    // a lost selection, which would end navigation.
    RunFrames(2);
    EXPECT_TRUE(events->navigatingByKeys());

    Key(KeyCode::Space);
    ASSERT_TRUE(list->isExpanded());
    Key(KeyCode::Escape);
    EXPECT_FALSE(list->isExpanded());
    EXPECT_EQ(Selected(), "Quality");
    EXPECT_EQ(list->value(), 2);
    // Only the pick with Return counts; closing with Escape leaves the value alone and notifies
    // nobody.
    EXPECT_EQ(changes, 1);
    RunFrames(2);
    // With the list closed, the same arrow leaves the control again for the button under it.
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Selected(), "Below");
}

TEST_F(KeyboardNavigationTest, TabIntoATextFieldTypesThereAndItsKeysStayItsOwn) {
    ui::InputField* field = Placed(Widgets::MakeInputField(root, "Name", "Your name"), 100, 300, 200, 40);
    Button(root, "Ok", 100, 200);
    RunFrames(1);
    Key(KeyCode::Tab);
    ASSERT_EQ(Selected(), "Name");
    EXPECT_TRUE(field->isFocused());
    // Queued only; the field receives it in the frames that the next Key runs.
    device.TypeText("Ann");
    Key(KeyCode::DownArrow);  // the field's, not navigation's
    EXPECT_EQ(Selected(), "Name");
    device.TypeText("\n");
    // Enter arrives both as a typed line break and as a key. The line break ends the edit, and the
    // key seen in the same frame must not press the field, which would focus it again.
    device.PressKey(KeyCode::Return);
    RunFrames(1);
    device.ReleaseKey(KeyCode::Return);
    RunFrames(1);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_FALSE(field->isFocused()) << "the Enter that confirms does not open the field again";
    // This time there is only the key and the field is not being edited, so Enter presses it like
    // any other control.
    Key(KeyCode::Return);
    EXPECT_TRUE(field->isFocused());
    // Tab is the exception among the field's keys: it leaves the field and ends the edit.
    Key(KeyCode::Tab);
    EXPECT_EQ(Selected(), "Ok");
    EXPECT_FALSE(field->isFocused());
    Key(KeyCode::Escape);  // nothing to close
    EXPECT_TRUE(clicks.empty());
}

// A list taller than its view: the keys reach the rows scrolled away and bring them into sight.
TEST_F(KeyboardNavigationTest, ARowScrolledOutOfItsViewIsReachedAndScrolledIn) {
    ui::Image* view = Placed(Widgets::MakeImage(root, "View"), 100, 100, 200, 200);
    view->gameObject()->AddComponent<ui::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->horizontal = false;
    ui::RectTransform* content = Widgets::MakeRect(view->transform(), "Content");
    content->anchorMin = {0.0f, 1.0f};
    content->anchorMax = {1.0f, 1.0f};
    // With the pivot and both anchors on the top edge, the content hangs from the top of the view
    // and its 500 pixels run down past the lower edge.
    content->pivot = {0.5f, 1.0f};
    content->sizeDelta = {0.0f, 500.0f};
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
        ui::Button* row = Button(content->transform(), "Row" + std::to_string(i), 0, 0);
        auto* rt = row->GetComponent<ui::RectTransform>();
        // Button has placed the row like a free control; anchors, pivot, position and size are
        // replaced here so that rows lie 50 pixels apart from the top down.
        rt->SetAnchors({0.5f, 1.0f});
        rt->pivot = {0.5f, 1.0f};
        rt->anchoredPosition = {0.0f, -50.0f * i};
        rt->sizeDelta = {180.0f, 40.0f};
    }
    RunFrames(1);
    Key(KeyCode::Tab);
    // The topmost row is the one closest to the middle of the screen, its centre being at 200,
    // 280.
    ASSERT_EQ(Selected(), "Row0");
    for (int i = 0; i < 7; ++i) Key(KeyCode::DownArrow);
    // Unscrolled, Row7 would span y from -90 to -50. The view begins at 100, so the content has to
    // rise by at least 190.
    ASSERT_EQ(Selected(), "Row7");
    const render::Rect shown = view->GetComponent<ui::RectTransform>()->screenRect();
    const render::Rect row = selected()->GetComponent<ui::RectTransform>()->screenRect();
    EXPECT_GE(row.yMin(), shown.yMin());
    EXPECT_LE(row.yMax(), shown.yMax());
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Row7"}));

    // Behind something else the whole view is out of reach, its hidden rows too.
    Placed(Widgets::MakeImage(root, "Cover"), 0, 0, 800, 600);
    RunFrames(1);
    EXPECT_FALSE(ui::KeyboardNavigation::IsReachable(*engine::GameObject::Find("Row0")->GetComponent<ui::Button>()));
    EXPECT_FALSE(ui::KeyboardNavigation::IsReachable(*engine::GameObject::Find("Row9")->GetComponent<ui::Button>()));
}

// The garage's car rows: the scroll view is the row itself, its viewport the panel around it,
// and the middle of the panel may be bare panel.
TEST_F(KeyboardNavigationTest, ARowWhoseViewportIsItsParentPanelIsReachedPastTheEdge) {
    ui::Image* panel = Placed(Widgets::MakeImage(root, "Panel"), 0, 100, 500, 120);
    panel->gameObject()->AddComponent<ui::RectMask2D>();
    ui::RectTransform* row = Widgets::MakeRect(panel->transform(), "Row");
    row->anchorMin = {0.0f, 0.0f};
    row->anchorMax = {0.0f, 1.0f};
    row->pivot = {0.0f, 0.5f};
    row->sizeDelta = {900.0f, 0.0f};
    auto* scroll = row->gameObject()->AddComponent<ui::ScrollRect>();
    // The scrolled content is the object that carries the ScrollRect itself, so the clipping has
    // to be looked up through the viewport and not on the row.
    scroll->content = row;
    scroll->viewport = panel->GetComponent<ui::RectTransform>();
    scroll->vertical = false;
    Button(row->transform(), "First", 10, 40);
    Button(row->transform(), "Last", 780, 40);  // beyond the panel's right edge
    RunFrames(1);
    // First ends at x 110 and Last begins at 780, so a hit at the panel's middle finds neither of
    // them.
    ASSERT_TRUE(ui::EventSystem::RaycastAll({250, 160}).front() == panel->gameObject()) << "bare panel in the middle";
    Key(KeyCode::Tab);
    ASSERT_EQ(Selected(), "First");
    Key(KeyCode::RightArrow);
    ASSERT_EQ(Selected(), "Last");
    // The right edge of Last starts out at 880 and has to move left by at least 380.
    EXPECT_LE(selected()->GetComponent<ui::RectTransform>()->screenRect().xMax(), 500.0f) << "scrolled into sight";
}

TEST_F(KeyboardNavigationTest, AnOutlineFramesTheSelectionOnlyWhileNavigating) {
    ui::Button* a = Button(root, "A", 100, 300);
    Button(root, "B", 300, 300);
    RunFrames(1);
    a->Click();
    RunFrames(1);
    EXPECT_EQ(engine::FindObjectOfType<ui::SelectionOutline>(), nullptr) << "no frame for the pointer's selection";

    Key(KeyCode::Tab);
    auto* outline = engine::FindObjectOfType<ui::SelectionOutline>();
    ASSERT_NE(outline, nullptr);
    // Tab went on from A, which the click had selected, so the frame belongs round B.
    EXPECT_EQ(outline->target(), engine::GameObject::Find("B")->GetComponent<ui::RectTransform>());
    EXPECT_EQ(outline->transform()->GetSiblingIndex(), root->childCount() - 1) << "drawn over the canvas";
    const render::Rect b = engine::GameObject::Find("B")->GetComponent<ui::RectTransform>()->screenRect();
    // Start values beyond any screen position, so the first edge replaces all four. The loop then
    // builds the rectangle that encloses the children.
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (int i = 0; i < outline->transform()->childCount(); ++i) {
        const render::Rect edge =
            outline->transform()->GetChild(i)->gameObject()->GetComponent<ui::RectTransform>()->screenRect();
        left = std::min(left, edge.xMin());
        bottom = std::min(bottom, edge.yMin());
        right = std::max(right, edge.xMax());
        top = std::max(top, edge.yMax());
    }
    // The gap lies between control and frame, and the thickness is the frame's own, so together
    // they reach its outer edge.
    const float margin = ui::SelectionOutline::kGap + ui::SelectionOutline::kThickness;
    EXPECT_FLOAT_EQ(left, b.xMin() - margin);
    EXPECT_FLOAT_EQ(bottom, b.yMin() - margin);
    EXPECT_FLOAT_EQ(right, b.xMax() + margin);
    EXPECT_FLOAT_EQ(top, b.yMax() + margin);
    // One pixel inside the outer left edge, level with B's centre: a point on the frame but
    // outside B.
    EXPECT_TRUE(ui::EventSystem::RaycastAll({b.xMin() - margin + 1, b.center().y}).empty())
        << "the frame takes no presses";

    // The press hits nothing but still ends navigation, which hides the outline without destroying
    // it.
    ClickAt({b.xMin() - margin + 1, b.center().y});
    EXPECT_FALSE(outline->gameObject()->activeSelf());
}

}  // namespace
