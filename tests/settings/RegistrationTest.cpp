/*
 * Covers the profile screen on which a player enters a name and picks an avatar. The fixture wires
 * the screen, a group of three avatar buttons and their border frames, and then activates
 * everything at once. Confirming writes the name, an id and the avatar index to the stored
 * preferences and updates the labels and pictures. Picture, button and frame belong together by
 * index alone, so they must be added in the same order.
 */
#include <gtest/gtest.h>

#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "settings/AvatarBorder.h"
#include "settings/RegistrationManager.h"
#include "settings/RgistrationUI.h"
#include "settings/ToggleButtonControl.h"
#include "settings/ToggleButtonsGroup.h"
#include "support/GameTest.h"
#include "ui/UIScreenFader.h"

namespace {

using Keys = TavriPlugins::PrefKeysManager;

class RegistrationTest : public GameTest {
protected:
    RgistrationUI* screen = nullptr;
    ToggleButtonsGroup* group = nullptr;
    std::vector<ToggleButtonControl*> avatarButtons;
    ui::Text* nameLabel = nullptr;
    ui::Image* avatarImage = nullptr;
    int firstTime = 0;

    // These events are static and keep their handlers from one test to the next. Clearing them
    // stops a later test from calling into screens that are gone.
    ~RegistrationTest() override {
        RegistrationManager::OnNameChanged.Clear();
        RegistrationManager::OnRegistraionSuccess.Clear();
    }

    // A user who should already exist has to be registered before this call, because the screen
    // shows the stored name and avatar when it starts. The root is inactive during the wiring, so
    // no component wakes up with half of its fields set.
    void Build() {
        engine::GameObject* root = Make("Profile");
        root->SetActive(false);
        screen = root->AddComponent<RgistrationUI>();
        engine::GameObject* faderObject = Make("RegistrationScreen", root->transform());
        Make("Panel", faderObject->transform());
        screen->RegistrationUI = faderObject->AddComponent<UIScreenFader>();
        screen->nameInput = Make("Name", root->transform())->AddComponent<ui::InputField>();
        screen->errorText = Make("Error", root->transform())->AddComponent<ui::Text>();
        nameLabel = Make("NameLabel", root->transform())->AddComponent<ui::Text>();
        avatarImage = Make("AvatarImage", root->transform())->AddComponent<ui::Image>();
        screen->usernameText = {nameLabel};
        screen->AvatarsImages = {avatarImage};
        engine::GameObject* row = Make("Avatars", root->transform());
        group = row->AddComponent<ToggleButtonsGroup>();
        auto* border = Make("Borders", root->transform())->AddComponent<AvatarBorder>();
        border->toggleButtonsGroup = group;
        // Each round adds one picture, one button and one hidden frame, so index 2 means the third
        // of each.
        for (int i = 0; i < 3; ++i) {
            auto sprite = render::Sprite::Create(std::make_shared<render::Texture2D>(4, 4), {0, 0, 4, 4});
            sprite->name = "avatar" + std::to_string(i);
            screen->Avatars.push_back(sprite);
            engine::GameObject* button = Make("Avatar" + std::to_string(i), row->transform());
            button->AddComponent<ui::Button>();
            auto* toggle = button->AddComponent<ToggleButtonControl>();
            toggle->isGrouped = true;
            // A key of its own for each button keeps their saved states from overwriting one
            // another.
            toggle->prefsKey = "avatar_btn" + std::to_string(i);
            avatarButtons.push_back(toggle);
            engine::GameObject* frame = Make("Frame" + std::to_string(i), border->transform());
            frame->SetActive(false);
            border->objects.emplace_back(frame);
        }
        screen->bordersObject = border;
        screen->AvatarGroup = group;
        // Counts the event, so the tests can tell a first registration from a later change.
        screen->OnRegisteredFirstTime.AddListener([this] { ++firstTime; });
        root->SetActive(true);
        RunFrames(1);
    }

    // Takes the same path as the player: text into the field, then the confirm action. The wait
    // lets the fade finish, so a following ScreenAlpha check sees its final value.
    void Confirm(const std::string& name) {
        screen->nameInput->SetText(name);
        screen->RegisterUser();
        RunFor(3.0);  // the screen fades
    }
    // The scale runs from 0 to 100 and not from 0 to 1, as the tests' end values show.
    float ScreenAlpha() const { return screen->RegistrationUI->alpha; }
};

TEST_F(RegistrationTest, ANewPlayerSeesNAAvatarZeroAndTheScreenFadingIn) {
    Build();
    EXPECT_EQ(nameLabel->text, "NA");
    EXPECT_EQ(avatarImage->sprite, screen->Avatars[0]);
    EXPECT_TRUE(screen->bordersObject->objects[0]->activeSelf());
    RunFor(3.0);
    EXPECT_EQ(ScreenAlpha(), 100.0f);
}

TEST_F(RegistrationTest, ANameOfFewerThanThreeCharactersIsRefusedAndNothingIsStored) {
    Build();
    for (const char* name : {"", "Al", "Zo"}) {
        Confirm(name);
        EXPECT_EQ(screen->errorText->text, "Please enter a valid name");
        EXPECT_TRUE(screen->errorText->gameObject()->activeSelf());
        EXPECT_FALSE(RegistrationManager::IsUserRegistered());
    }
    // Shows that a refusal doesn't block the screen: the next acceptable name goes through at
    // once.
    Confirm("Zoë");  // three characters in four bytes
    EXPECT_TRUE(RegistrationManager::IsUserRegistered());
}

TEST_F(RegistrationTest, AFirstConfirmStoresTheNameAndItsIdFadesOutAndUpdatesEveryLabel) {
    Build();
    // Lets the screen fade in fully first, so the 0 checked later comes from a real fade out.
    RunFor(3.0);
    Confirm(" Max ");
    // The name is kept exactly as typed, spaces included, while the id is trimmed and in lower
    // case: " Max " gives "max".
    EXPECT_EQ(PrefsStore::GetString(Keys::CURRENT_USER_NAME_KEY), " Max ");
    EXPECT_EQ(PrefsStore::GetString(Keys::CURRENT_USER_ID_KEY), "max");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PrefsStore::GetInt(Keys::CURRENT_USER_AVATAR_KEY, -1), 0);  // no avatar pressed: the group's 0
    EXPECT_EQ(firstTime, 1);
    EXPECT_EQ(nameLabel->text, " Max ");
    EXPECT_EQ(ScreenAlpha(), 0.0f);
    EXPECT_FALSE(screen->errorText->gameObject()->activeSelf());
}

TEST_F(RegistrationTest, ALaterConfirmChangesNameAndAvatarWithoutTheFirstTimeEvent) {
    Build();
    Confirm("Max");
    screen->ShowRegistrationUI();
    EXPECT_EQ(screen->nameInput->text(), "Max");
    // The frame moves as soon as the button is pressed, but the choice reaches the labels and
    // pictures only with the confirm below.
    avatarButtons[2]->GetComponent<ui::Button>()->Click();
    EXPECT_TRUE(screen->bordersObject->objects[2]->activeSelf());
    EXPECT_FALSE(screen->bordersObject->objects[0]->activeSelf());
    Confirm("Maxine");
    // Still 1 from the first Confirm, so the second one didn't raise the event again.
    EXPECT_EQ(firstTime, 1);
    EXPECT_EQ(RegistrationManager::CurrentUserName(), "Maxine");
    EXPECT_EQ(RegistrationManager::CurrentAvatar(), 2);
    EXPECT_EQ(screen->bordersObject->current, 2);
    EXPECT_EQ(nameLabel->text, "Maxine");
    EXPECT_EQ(avatarImage->sprite, screen->Avatars[2]);
}

TEST_F(RegistrationTest, ASavedAvatarPastThePicturesIsLoggedInsteadOfReadPastTheEnd) {
    // Index 7 is past the three pictures, whose valid indexes are 0 to 2. The name must still
    // appear, and the image is left without a sprite.
    RegistrationManager::RegisterUser("Max", 7);
    Build();
    EXPECT_EQ(nameLabel->text, "Max");
    EXPECT_EQ(avatarImage->sprite, nullptr);
}

}  // namespace
