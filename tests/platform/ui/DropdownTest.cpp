/*
 * Checks that a dropdown's value, caption and change events stay in step. A value is clamped to
 * the options before it is stored, the caption follows it, and onValueChanged is raised only when
 * SetValue really changes it. Editing the options refreshes value and caption silently. The
 * fixture records raised values in `raised`, so a test can check both what was raised and what
 * wasn't.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiTest.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Dropdown.h"

using ui::Dropdown;

namespace {

class DropdownTest : public UiTest {
protected:
    Dropdown* quality = ui::Widgets::MakeDropdown(root, "qualityDrop", {"Very Low", "Low", "Medium"});
    std::vector<int> raised;
    void SetUp() override {
        quality->onValueChanged.AddListener([this](int v) { raised.push_back(v); });
    }
    std::string caption() const { return quality->captionText->text; }
};

TEST_F(DropdownTest, TheValueStaysWithinTheOptions) {
    struct Case {
        int set, expected;
    };
    // The cases share one dropdown, and each starts from the value the last one left, so their
    // order decides what is raised.
    for (Case c : {Case{1, 1}, Case{2, 2}, Case{7, 2}, Case{-1, 0}, Case{4, 2}}) {
        quality->SetValue(c.set);
        EXPECT_EQ(quality->value(), c.expected) << c.set;
        EXPECT_EQ(caption(), quality->options()[static_cast<size_t>(c.expected)].text);
    }
    // Only real changes are raised: 1, 2, then 0, then 2 (7 and 4 both land where it already was).
    EXPECT_EQ(raised, (std::vector<int>{1, 2, 0, 2}));
}

TEST_F(DropdownTest, SetValueWithoutNotifyMovesTheCaptionButRaisesNothing) {
    quality->SetValueWithoutNotify(2);
    EXPECT_EQ(quality->value(), 2);
    EXPECT_EQ(caption(), "Medium");
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropdownTest, EditingTheOptionsKeepsTheChoiceValidWithoutRaising) {
    quality->SetValue(2);
    // Forgets the event from the setup step, so that any later entry comes from editing the
    // options.
    raised.clear();
    quality->SetOptions({{"Low", nullptr}});
    // The old choice, 2, is past the end of a list of one, so it falls back to the last index, 0.
    EXPECT_EQ(quality->value(), 0);
    EXPECT_EQ(caption(), "Low");

    quality->ClearOptions();
    // With no options the value is still 0, so it is not a valid index until options are added.
    EXPECT_EQ(quality->value(), 0);
    EXPECT_EQ(caption(), "");
    quality->SetValue(3);  // nothing to choose from
    EXPECT_EQ(quality->value(), 0);

    quality->AddOptions(std::vector<std::string>{"640x360", "1280x720"});
    // The value 0 names an option again, and the caption picks it up without a SetValue.
    EXPECT_EQ(caption(), "640x360");
    EXPECT_TRUE(raised.empty());
}

TEST_F(DropdownTest, TheCaptionImageShowsOnlyForOptionsWithAPicture) {
    auto flag = render::Sprite::Create(std::make_shared<render::Texture2D>(8, 8), render::Rect(0, 0, 8, 8));
    ui::Image* icon = ui::Widgets::MakeImage(quality->transform(), "Icon");
    // Set before the options are edited, since it is that edit which refreshes the picture.
    quality->captionImage = icon;
    quality->ClearOptions();
    quality->AddOptions(std::vector<Dropdown::OptionData>{{"EN", flag}, {"plain", nullptr}});
    EXPECT_EQ(icon->sprite, flag);
    EXPECT_TRUE(icon->enabled());
    quality->SetValue(1);
    EXPECT_EQ(icon->sprite, nullptr);
    EXPECT_FALSE(icon->enabled());
}

}  // namespace
