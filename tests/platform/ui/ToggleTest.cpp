/*
 * Checks switches on their own and in groups where switching one on switches the others off.
 * Toggles made through the fixture write their changes to one shared journal, so a test can check
 * the order of notifications across several toggles as well as the final states. Group rules are
 * tried through clicks, direct setters, building in a batch, and deactivating or destroying
 * members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/AwakeBatch.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using ui::Toggle;
using ui::ToggleGroup;
using ui::Widgets;

namespace {

class ToggleTest : public UiTest {
protected:
    std::vector<std::string> journal;
    Toggle* MakeToggle(const std::string& name, bool on, ToggleGroup* group = nullptr) {
        Toggle* t = Widgets::MakeToggle(root, name, name, on, group);
        // The listener is added after the toggle is made, so its starting state is not in the
        // journal. The name is captured by value because the listener outlives this call.
        t->onValueChanged.AddListener([this, name](bool v) { journal.push_back(name + (v ? " on" : " off")); });
        return t;
    }
    std::vector<bool> States(const std::vector<Toggle*>& toggles) {
        std::vector<bool> out;
        for (Toggle* t : toggles) out.push_back(t->isOn());
        return out;
    }
};

TEST_F(ToggleTest, ClickFlipsAndSelectsUnlessTheToggleCannotBePressed) {
    Toggle* music = MakeToggle("music", true);
    music->Click();
    EXPECT_FALSE(music->isOn());
    EXPECT_EQ(selected(), music->gameObject());
    music->SetInteractable(false);
    // The locked toggle ignores the click, so the journal below still holds only the first change.
    music->Click();
    EXPECT_FALSE(music->isOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"music off"}));

    music->SetIsOnWithoutNotify(true);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ToggleTest, InAGroupSwitchingOneOnSwitchesTheOthersOff) {
    auto* group = Widgets::MakeRect(root, "avatars")->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", true, group);
    Toggle* b = MakeToggle("b", false, group);
    Toggle* c = MakeToggle("c", false, group);
    b->Click();
    EXPECT_EQ(States({a, b, c}), (std::vector<bool>{false, true, false}));
    // The order is part of the check: the old toggle reports off before the new one reports on.
    EXPECT_EQ(journal, (std::vector<std::string>{"a off", "b on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{b}));
}

TEST_F(ToggleTest, AGroupWithoutSwitchOffKeepsItsLastToggleOn) {
    auto* group = Widgets::MakeRect(root, "g")->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", true, group);
    Toggle* b = MakeToggle("b", false, group);
    // Neither a click nor the setter may switch off the last toggle, and the refusal is silent:
    // the journal stays empty.
    a->Click();
    a->SetIsOn(false);
    EXPECT_EQ(States({a, b}), (std::vector<bool>{true, false}));
    EXPECT_TRUE(journal.empty());

    group->allowSwitchOff = true;
    a->Click();
    EXPECT_EQ(States({a, b}), (std::vector<bool>{false, false}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, SetAllTogglesOffWorksEvenWhenSwitchingOffIsNotAllowed) {
    auto* group = Widgets::MakeRect(root, "g")->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", true, group);
    group->SetAllTogglesOff();
    EXPECT_FALSE(a->isOn());
    // The group's own call gets past the rule without changing the flag, so clicks stay bound by
    // it afterwards.
    EXPECT_FALSE(group->allowSwitchOff);
    EXPECT_EQ(journal, (std::vector<std::string>{"a off"}));
}

TEST_F(ToggleTest, AGroupBuiltInOneGoStartsWithExactlyOneToggleOn) {
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    {
        // The inner scope ends the batch before the frame runs, so the group's starting state is
        // settled with all three toggles present. None asked to be on, and the first one made is
        // chosen.
        engine::AwakeBatch batch;
        group = Widgets::MakeRect(root, "g")->gameObject()->AddComponent<ToggleGroup>();
        for (const char* name : {"x", "y", "z"}) toggles.push_back(MakeToggle(name, false, group));
    }
    RunFrames(1);
    EXPECT_EQ(States(toggles), (std::vector<bool>{true, false, false}));

    ToggleGroup* crowded = nullptr;
    std::vector<Toggle*> many;
    {
        engine::AwakeBatch batch;
        crowded = Widgets::MakeRect(root, "c")->gameObject()->AddComponent<ToggleGroup>();
        for (const char* name : {"p", "q", "r"}) many.push_back(MakeToggle(name, true, crowded));
    }
    RunFrames(1);
    // All three asked to be on. Only the number left on is checked, not which toggle wins.
    EXPECT_EQ(crowded->ActiveToggles().size(), 1u);
}

TEST_F(ToggleTest, ADisabledToggleLeavesItsGroup) {
    auto* group = Widgets::MakeRect(root, "g")->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", true, group);
    Toggle* b = MakeToggle("b", false, group);
    a->gameObject()->SetActive(false);
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn());  // not in the group while inactive, so not switched off
    engine::Object::DestroyImmediate(b->gameObject());
    // With b destroyed the list is empty although a is still on, because an inactive toggle does
    // not count as a member.
    EXPECT_TRUE(group->ActiveToggles().empty());
}

}  // namespace
