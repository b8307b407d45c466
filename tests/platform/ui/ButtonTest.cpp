/*
 * Checks what a button press does to the selection and to the button's listeners, and which states
 * block it. Click first tests whether the button can be pressed, then selects its object in the
 * current event system, then calls the listeners in the order they were added. The fixture's own
 * listener counts clicks and is added in SetUp, so it runs ahead of those a test adds.
 */
#include <gtest/gtest.h>

#include "UiTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

using ui::Button;
using ui::Widgets;

namespace {

class ButtonTest : public UiTest {
protected:
    Widgets::LabeledButton buy = Widgets::MakeButton(root, "Buy", "BUY");
    int clicks = 0;
    void SetUp() override {
        buy.button->onClick.AddListener([this] { ++clicks; });
    }
};

TEST_F(ButtonTest, ClickSelectsTheButtonsObjectThenRunsItsListeners) {
    engine::GameObject* seenSelected = nullptr;
    // Reads the selection from inside the click, which shows that selecting comes before the
    // listeners.
    buy.button->onClick.AddListener([&] { seenSelected = selected(); });
    buy.button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selected(), buy.button->gameObject());
    EXPECT_EQ(seenSelected, buy.button->gameObject());  // a listener can read "the swatch just pressed"
    EXPECT_EQ(buy.label->text, "BUY");
}

TEST_F(ButtonTest, ClickDoesNothingUnlessTheButtonCanBePressed) {
    // Gives the selection a known owner other than `buy`, so a blocked click that still selected
    // its button would be noticed.
    auto* swatch = Widgets::MakeButton(root, "Swatch", "").button;
    swatch->Click();
    ASSERT_EQ(selected(), swatch->gameObject());

    struct Case {
        const char* what;
        void (*block)(Button*);
        void (*unblock)(Button*);
    };
    // Each pair blocks the button and undoes it again. The parent here is `root`, which the swatch
    // shares, and even then the selection has to stay on the swatch.
    const Case cases[] = {
        {"not interactable", [](Button* b) { b->SetInteractable(false); }, [](Button* b) { b->SetInteractable(true); }},
        {"inactive object", [](Button* b) { b->gameObject()->SetActive(false); },
         [](Button* b) { b->gameObject()->SetActive(true); }},
        {"inactive parent", [](Button* b) { b->transform()->parent()->gameObject()->SetActive(false); },
         [](Button* b) { b->transform()->parent()->gameObject()->SetActive(true); }},
        {"disabled component", [](Button* b) { b->SetEnabled(false); }, [](Button* b) { b->SetEnabled(true); }},
        {"locked canvas group",
         [](Button* b) {
             b->transform()->parent()->gameObject()->AddComponent<ui::CanvasGroup>()->interactable = false;
         },
         [](Button* b) {
             engine::Object::DestroyImmediate(b->transform()->parent()->gameObject()->GetComponent<ui::CanvasGroup>());
         }},
    };
    for (const Case& c : cases) {
        c.block(buy.button);
        buy.button->Click();
        EXPECT_EQ(clicks, 0) << c.what;
        EXPECT_EQ(selected(), swatch->gameObject()) << c.what;
        c.unblock(buy.button);
    }
    // Passes only if every case was undone, so it also shows that none of the blocks lingers.
    buy.button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickWorksWithoutAnEventSystemButSelectsNothing) {
    // Leaves Click with no event system to select in; the listeners must still run.
    engine::Object::DestroyImmediate(events->gameObject());
    buy.button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AListenerMayDestroyTheButton) {
    buy.button->onClick.AddListener([this] { engine::Object::DestroyImmediate(buy.button->gameObject()); });
    buy.button->onClick.AddListener([this] { ++clicks; });
    buy.button->Click();
    // One count comes from the SetUp listener and one from the listener behind the destroying one,
    // so the calls go on after the button is gone.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(selected(), nullptr);  // the selection reads empty once its object is gone
}

TEST_F(ButtonTest, SwitchingOffTheSelectedButtonClearsTheSelection) {
    auto* other = Widgets::MakeButton(root, "Other", "").button;
    buy.button->Click();
    // Switching off a button that isn't selected must leave the selection alone.
    other->SetInteractable(false);
    EXPECT_EQ(selected(), buy.button->gameObject());
    buy.button->SetInteractable(false);
    EXPECT_EQ(selected(), nullptr);
}

}  // namespace
