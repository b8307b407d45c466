/*
 * Checks a set of small UI components through their public fields and the objects they change.
 * Each test builds its objects, sets the fields, then lets time pass or calls the component
 * directly, and reads back texts, colours and active flags. Where a component acts as soon as it
 * is activated, the holder is switched off first and on again once its fields are set.
 */
#include <gtest/gtest.h>

#include "core/PrefsStore.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"
#include "ui/DisableOnTime.h"
#include "ui/OnStartEvent.h"
#include "ui/RandomColorOnClick.h"
#include "ui/TabsController.h"
#include "ui/TypewriterText.h"
#include "ui/UIDropdownArrow.h"
#include "ui/UiTextPrefs.h"

namespace {

using engine::Color;
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1.0f};

class SmallWidgetsTest : public GameTest {};

// Index i means the same tab in `buttons`, in `panels` and in the controller's own Tabs list.
struct Tabs {
    TabsController* controller;
    std::vector<engine::GameObject*> panels;
    std::vector<ui::Button*> buttons;
};

// Runs no frame, so a test can still change panels or buttons before the controller starts.
Tabs MakeTabs(engine::GameObject* holder, int count, int activeOnStart) {
    Tabs tabs{holder->AddComponent<TabsController>(), {}, {}};
    tabs.controller->ActiveColor = Color::green();
    tabs.controller->NormalColor = kGray;
    tabs.controller->ActiveOnStart = activeOnStart;
    for (int i = 0; i < count; ++i) {
        auto* button = engine::GameObject::Create("Tab" + std::to_string(i), holder->transform());
        button->AddComponent<ui::Image>();
        tabs.buttons.push_back(button->AddComponent<ui::Button>());
        tabs.panels.push_back(engine::GameObject::Create("Panel" + std::to_string(i), holder->transform()));
        tabs.controller->Tabs.push_back({tabs.buttons.back(), tabs.panels.back(), {}, 0});
    }
    return tabs;
}

TEST_F(SmallWidgetsTest, TabsShowOnePanelAndTintItsButtonAndFollowClicks) {
    Tabs tabs = MakeTabs(Make("Bar"), 3, 1);
    tabs.panels[1]->SetActive(false);  // the start tab is not showing yet
    // The start tab was hidden first because, as the next test shows, selecting a tab whose panel
    // already shows leaves the tints alone.
    RunFrames(1);
    // Reads the colour anew on each call, so it serves both before and after the click.
    auto tint = [&](int i) { return tabs.buttons[i]->GetComponent<ui::Image>()->color; };
    EXPECT_EQ(tabs.controller->CurrentActive, 1);
    EXPECT_FALSE(tabs.panels[0]->activeSelf());
    EXPECT_TRUE(tabs.panels[1]->activeSelf());
    EXPECT_EQ(tint(1), Color::green());
    EXPECT_EQ(tint(0), kGray);

    // The tab left behind must lose both its panel and its tint, not just the index.
    tabs.buttons[2]->Click();
    EXPECT_EQ(tabs.controller->CurrentActive, 2);
    EXPECT_TRUE(tabs.panels[2]->activeSelf());
    EXPECT_FALSE(tabs.panels[1]->activeSelf());
    EXPECT_EQ(tint(2), Color::green());
    EXPECT_EQ(tint(1), kGray);
}

TEST_F(SmallWidgetsTest, SelectingATabWhosePanelIsAlreadyShownChangesNothingElse) {
    Tabs tabs = MakeTabs(Make("Bar"), 2, 0);
    RunFrames(1);
    tabs.panels[1]->SetActive(true);  // shown by something else
    // Red is neither ActiveColor nor NormalColor, so any tinting by the controller would show.
    tabs.buttons[1]->GetComponent<ui::Image>()->color = Color::red();
    tabs.controller->SetTab(1);
    EXPECT_EQ(tabs.controller->CurrentActive, 1);
    // Only the index moves: panel 0 stays up although tab 1 is now current.
    EXPECT_TRUE(tabs.panels[0]->activeSelf());
    EXPECT_EQ(tabs.buttons[1]->GetComponent<ui::Image>()->color, Color::red());
}

TEST_F(SmallWidgetsTest, TheTypewriterSoundsEveryOtherCharacterAndCompletesAfterTheLastWait) {
    Make("Main Camera")->SetTag("MainCamera");
    engine::GameObject::Find("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* holder = Make("Line");
    // Switched off so that the text, delay, clip and listener are all in place before typing
    // begins on activation.
    holder->SetActive(false);
    holder->AddComponent<ui::Text>()->text = "abc";
    auto* typewriter = holder->AddComponent<TypewriterText>();
    typewriter->delay = 0.1f;
    typewriter->audioClip = audio::AudioClip::Create("type", 100, 1, 8000);
    int completed = 0;
    typewriter->OnComplete.AddListener([&] { ++completed; });
    holder->SetActive(true);
    auto* label = holder->GetComponent<ui::Text>();
    EXPECT_EQ(label->text, "a");  // the first character goes up at once
    // With a delay of 0.1 the letters are due at 0, 0.1 and 0.2 and completion at 0.3. The checks
    // fall at 0.15, 0.25 and 0.35, midway between steps, so frame rounding cannot tip them.
    RunFor(0.15);
    EXPECT_EQ(label->text, "ab");
    RunFor(0.1);
    EXPECT_EQ(label->text, "abc");
    // The full text is up, but the wait after the last letter has not run out.
    EXPECT_EQ(completed, 0);
    RunFor(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(audio::AudioSystem::Get().log().CountOf("type"), 2u);  // for "a" and "c"
}

TEST_F(SmallWidgetsTest, PrefsLabelsShowTheStoredValueOrTheirDefault) {
    struct Case {
        UiTextPrefs::DataTypes type;
        std::string fallback;
        std::function<void()> store;
        std::string shown;
    };
    // Each type appears once with nothing stored and once with a value under "k". The stored 0.1f
    // must read "0.1", without the extra digits of its binary value.
    const std::vector<Case> cases = {
        {UiTextPrefs::DataTypes::INT, "5", [] {}, "5"},
        {UiTextPrefs::DataTypes::INT, "5", [] { PrefsStore::SetInt("k", 42); }, "42"},
        {UiTextPrefs::DataTypes::FLOAT, "1.5", [] {}, "1.5"},
        {UiTextPrefs::DataTypes::FLOAT, "", [] { PrefsStore::SetFloat("k", 0.1f); }, "0.1"},
        {UiTextPrefs::DataTypes::STRING, "none", [] {}, "none"},
        {UiTextPrefs::DataTypes::STRING, "none", [] { PrefsStore::SetString("k", "Max"); }, "Max"},
    };
    for (const Case& c : cases) {
        // Fresh storage for each case, installed before store() writes to it; otherwise a value
        // left under "k" by an earlier case would hide the default.
        prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
        c.store();
        engine::GameObject* holder = Make("Label");
        holder->SetActive(false);
        auto* label = holder->AddComponent<ui::Text>();
        auto* prefs = holder->AddComponent<UiTextPrefs>();
        prefs->PrefsKey = "k";
        prefs->DefaultValue = c.fallback;
        prefs->DataType = c.type;
        // No frame runs before the check, so activation itself has to fill the label.
        holder->SetActive(true);
        EXPECT_EQ(label->text, c.shown) << c.fallback;
    }
}

TEST_F(SmallWidgetsTest, APrefsLabelReadsAgainWhenAsked) {
    engine::GameObject* holder = Make("Label");
    auto* label = holder->AddComponent<ui::Text>();
    auto* prefs = holder->AddComponent<UiTextPrefs>();
    prefs->PrefsKey = "Coins";
    prefs->DataType = UiTextPrefs::DataTypes::INT;
    // Nothing is stored and DefaultValue is left unset, and an INT label then shows "0".
    prefs->UpdateValue();
    EXPECT_EQ(label->text, "0");
    PrefsStore::SetInt("Coins", 1200);
    // Storing a value does not reach the label by itself; it changes only at the next UpdateValue.
    EXPECT_EQ(label->text, "0");
    prefs->UpdateValue();
    EXPECT_EQ(label->text, "1200");
}

TEST_F(SmallWidgetsTest, TheDropdownArrowSwitchesBetweenItsTwoPictures) {
    auto* arrow = Make("Arrow")->AddComponent<UIDropdownArrow>();
    engine::GameObject* closed = Make("Closed");
    engine::GameObject* open = Make("Open");
    // Order matters: index 0 is the closed picture, and the first change moves to index 1.
    arrow->Arrows = {closed, open};
    // Created before the first OnChange so that the messages of both calls are counted.
    engine::LogCapture log;
    arrow->OnChange();
    EXPECT_EQ(arrow->current, 1);
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(open->activeSelf());
    // With two pictures, the second change wraps back to the first.
    arrow->OnChange();
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    EXPECT_EQ(log.Count("Changin"), 2);
}

TEST_F(SmallWidgetsTest, ARandomColourButtonPicksFromItsListOncePerClickHoweverOftenItWasShown) {
    engine::GameObject* holder = Make("Swatch");
    auto* image = holder->AddComponent<ui::Image>();
    auto* random = holder->AddComponent<RandomColorOnClick>();
    random->Colors = {Color::red(), Color::blue()};
    // Each round disables and enables the component again; a listener added on every enable would
    // make the count below exceed one.
    for (int i = 0; i < 3; ++i) {
        holder->SetActive(false);
        holder->SetActive(true);
    }
    auto* button = holder->GetComponent<ui::Button>();
    // The test adds no Button itself, so this stops it before a null pointer is used.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick.GetListenerCount(), 1u);
    // The pick is random, so each click is checked only for a colour from the list, not for which
    // one or for both turning up.
    for (int i = 0; i < 20; ++i) {
        button->Click();
        EXPECT_TRUE(image->color == Color::red() || image->color == Color::blue());
    }
}

TEST_F(SmallWidgetsTest, StartEventsRunOnceAndTimedObjectsHideThemselves) {
    engine::GameObject* holder = Make("Notice");
    int started = 0;
    holder->AddComponent<OnStartEvent>()->OnStart.AddListener([&] { ++started; });
    holder->AddComponent<DisableOnTime>()->timeToDisable = 1.5f;
    // 1.4 seconds is just short of the 1.5 set above, and the further 0.2 brings the total to 1.6,
    // just past it. The many frames in between also show that the start event does not repeat.
    RunFor(1.4);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(holder->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(holder->activeSelf());
}

}  // namespace
