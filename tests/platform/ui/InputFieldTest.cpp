/*
 * Exercises a text field through its public interface: how text set by the game and text entered
 * by the player are cut, filtered and reported, and how the label and placeholder follow. The
 * fixture's two listeners append to changed and ended, so a test can compare the exact sequence of
 * notifications as well as the final text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/ui/InputField.h"

using ui::ContentType;
using ui::InputField;

namespace {

class InputFieldTest : public UiTest {
protected:
    InputField* nameInput = ui::Widgets::MakeInputField(root, "nameInput", "Enter your name");
    std::vector<std::string> changed, ended;
    void SetUp() override {
        nameInput->onValueChanged.AddListener([this](std::string s) { changed.push_back(s); });
        nameInput->onEndEdit.AddListener([this](std::string s) { ended.push_back(s); });
    }
    std::string shown() const { return nameInput->textComponent->text; }
};

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersNotBytes) {
    nameInput->SetCharacterLimit(5);
    nameInput->SetText("Maximilian");
    EXPECT_EQ(nameInput->text(), "Maxim");
    // The limit keeps Z, o, ë, the space and Ö. Counting bytes instead would already stop at the
    // space, because ë takes two.
    nameInput->SetTextFromUser("Zoë Öztürk");
    EXPECT_EQ(nameInput->text(), "Zoë Ö");  // five characters, seven bytes
    // Lowering the limit trims the text already held and notifies, which is where "Zo" in the
    // changed list comes from.
    nameInput->SetCharacterLimit(2);
    EXPECT_EQ(nameInput->text(), "Zo");
    // Zero lifts the limit. The text stays "Zo" here, so this call adds no entry to changed.
    nameInput->SetCharacterLimit(0);
    nameInput->SetText("no limit at all");
    EXPECT_EQ(nameInput->text(), "no limit at all");
    EXPECT_EQ(changed, (std::vector<std::string>{"Maxim", "Zoë Ö", "Zo", "no limit at all"}));
}

TEST_F(InputFieldTest, WhatThePlayerTypesIsFilteredByTheContentType) {
    struct Case {
        ContentType type;
        std::string typed, kept;
    };
    // A minus survives only in front, and a second decimal point or @ is dropped while the rest is
    // kept.
    const Case cases[] = {
        {ContentType::Standard, " Max ", " Max "},
        {ContentType::Standard, "two\nlines\t", "twolines"},
        {ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {ContentType::DecimalNumber, "3.1.4-", "3.14"},
        {ContentType::Alphanumeric, "R2-D2 ü", "R2D2"},
        {ContentType::Name, "O'Neil-Ørsted 3rd", "O'Neil-Ørsted rd"},
        {ContentType::EmailAddress, "a b@c@d.org", "ab@cd.org"},
        {ContentType::Pin, "12ab34", "1234"},
    };
    for (const Case& c : cases) {
        nameInput->contentType = c.type;
        nameInput->SetTextFromUser(c.typed);
        EXPECT_EQ(nameInput->text(), c.kept) << c.typed;
    }
}

TEST_F(InputFieldTest, PlayerInputIsIgnoredWhileTheFieldCannotBePressed) {
    nameInput->SetInteractable(false);
    nameInput->SetTextFromUser("Al");
    nameInput->Submit();
    // From here the field is interactable but its object is inactive, so the two reasons to refuse
    // the player are tested apart.
    nameInput->gameObject()->SetActive(false);
    nameInput->SetInteractable(true);
    nameInput->SetTextFromUser("Bo");
    EXPECT_EQ(nameInput->text(), "");
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(ended.empty());
    // The game itself may still fill the field.
    nameInput->SetText("NA");
    EXPECT_EQ(nameInput->text(), "NA");
}

TEST_F(InputFieldTest, EditingEndsWithSubmitOrLeavingTheField) {
    nameInput->ActivateInputField();
    EXPECT_TRUE(nameInput->isFocused());
    EXPECT_EQ(selected(), nameInput->gameObject());
    nameInput->SetTextFromUser("Max");
    nameInput->Submit();
    EXPECT_FALSE(nameInput->isFocused());
    nameInput->DeactivateInputField();  // not editing any more: nothing to end
    nameInput->ActivateInputField();
    nameInput->DeactivateInputField();
    // One entry for the Submit and one for the second edit, which is reported although its text
    // did not change.
    EXPECT_EQ(ended, (std::vector<std::string>{"Max", "Max"}));
}

TEST_F(InputFieldTest, TheLabelShowsTheTextMaskedForSecretsAndThePlaceholderWhenEmpty) {
    EXPECT_TRUE(nameInput->placeholder->enabled());
    nameInput->SetText("Max");
    EXPECT_EQ(shown(), "Max");
    EXPECT_FALSE(nameInput->placeholder->enabled());
    nameInput->contentType = ContentType::Password;
    nameInput->SetText("pässwd");
    // One star per character: "pässwd" has six characters in seven bytes.
    EXPECT_EQ(shown(), "******");
    // Skips the listeners, yet the label and the placeholder must still be refreshed.
    nameInput->SetTextWithoutNotify("");
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(nameInput->placeholder->enabled());
    EXPECT_EQ(changed, (std::vector<std::string>{"Max", "pässwd"}));
}

}  // namespace
