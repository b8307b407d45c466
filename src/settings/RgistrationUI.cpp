/*
 * Connects the registration screen to the saved profile. Start shows the profile and subscribes
 * ShowProfile to its changes, so Accept only has to store the new values for the labels and
 * pictures to follow. A confirmed name passes Validate before Accept, while closing without
 * confirming puts the avatar choice back to the saved one.
 */
#include "settings/RgistrationUI.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8Text.h"
#include "settings/AvatarBorder.h"
#include "settings/RegistrationManager.h"
#include "settings/ToggleButtonControl.h"
#include "settings/ToggleButtonsGroup.h"
#include "ui/UIScreenFader.h"

void RgistrationUI::Start() {
    ShowError("");
    ShowCloseButton();
    if (!RegistrationManager::IsUserRegistered() && RegistrationUI) RegistrationUI->FadeIn();
    ShowProfile(RegistrationManager::CurrentUserName());
    // The labels follow every later change of the profile; this screen's handler replaces any
    // earlier one.
    RegistrationManager::OnRegistraionSuccess.Clear();
    // The signals are static and outlive this screen, so handlers left from an earlier one would
    // otherwise still be called.
    RegistrationManager::OnNameChanged.Clear();
    RegistrationManager::OnRegistraionSuccess.Subscribe(this, &RgistrationUI::ShowProfile);
    RegistrationManager::OnNameChanged.Subscribe(this, &RgistrationUI::ShowProfile);
    const int avatar = RegistrationManager::CurrentAvatar();
    ShowAvatarFrame(avatar);
    if (bordersObject) bordersObject->current = avatar;
}

void RgistrationUI::RegisterUser() {
    // Asked before Accept, which stores the name and so makes the player registered; afterwards a
    // first registration could not be told from a change.
    if (RegistrationManager::IsUserRegistered()) {
        ChangeUsername();
        return;
    }
    if (!Validate()) return;
    Accept();
    OnRegisteredFirstTime.Invoke();
}

void RgistrationUI::ChangeUsername() {
    if (!Validate()) return;
    Accept();
    if (bordersObject) bordersObject->current = RegistrationManager::CurrentAvatar();
}

// The screen opens on the saved profile: confirming a new name alone keeps the avatar.
void RgistrationUI::ShowRegistrationUI() {
    ShowCloseButton();
    if (RegistrationManager::IsUserRegistered()) SelectSavedAvatar();
    if (RegistrationUI) RegistrationUI->FadeIn();
    if (nameInput) nameInput->SetText(RegistrationManager::CurrentUserName());
}

void RgistrationUI::CloseRegistrationUI() {
    // An unregistered player cannot leave the screen without a name; ShowCloseButton hides the
    // button by the same test.
    if (!RegistrationManager::IsUserRegistered()) return;
    ShowError("");
    if (RegistrationUI) RegistrationUI->FadeOut();
    // Drops an avatar that was picked but not confirmed, so a later confirmation does not store it
    // by surprise.
    SelectSavedAvatar();
}

void RgistrationUI::SelectSavedAvatar() {
    const int avatar = RegistrationManager::CurrentAvatar();
    // The negative test comes first, since -1 cast to size_t would become a huge index.
    if (!AvatarGroup || avatar < 0 || static_cast<size_t>(avatar) >= Avatars.size()) return;
    // What CONFIRM stores, also when the screen opens for the first time in this garage and its
    // group has not started yet (its switches then show their own saved state, the same avatar).
    AvatarGroup->CurrentIndex = avatar;
    // The buttons are a separate list from the pictures and may be shorter, so the index is
    // checked again.
    if (static_cast<size_t>(avatar) >= AvatarGroup->toggleButtons.size()) return;
    if (ToggleButtonControl* saved = AvatarGroup->toggleButtons[static_cast<size_t>(avatar)].get()) {
        saved->ChangeStatus(true);
        AvatarGroup->UpdateGroup(saved);
    }
}

void RgistrationUI::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(RegistrationManager::IsUserRegistered());
}

bool RgistrationUI::Validate() {
    // A screen without an input field is treated as having an empty name.
    const std::string name = nameInput ? nameInput->text() : std::string();
    // Characters, not bytes: "Zoë" is a name of three.
    if (ui::Utf8Text::Decode(name).size() < static_cast<size_t>(kMinimumNameLength)) {
        ShowError(kInvalidName);
        return false;
    }
    return true;
}

// Called only after Validate has passed. Without an avatar group, avatar 0 is stored.
void RgistrationUI::Accept() {
    RegistrationManager::RegisterUser(nameInput->text(), AvatarGroup ? AvatarGroup->CurrentIndex : 0);
    ShowError("");
    if (RegistrationUI) RegistrationUI->FadeOut();
}

void RgistrationUI::ShowError(const std::string& message) {
    if (!errorText) return;
    errorText->text = message;
    // An empty message hides the label's object, which is how the other methods clear an earlier
    // error.
    errorText->gameObject()->SetActive(!message.empty());
}

// Names are set before the avatar is checked, so a bad saved index still leaves the labels right.
// With four pictures, indices 0 to 3 pass and 4 is logged.
void RgistrationUI::ShowProfile(std::string name) {
    for (const auto& label : usernameText)
        if (label) label->text = name;
    const int avatar = RegistrationManager::CurrentAvatar();
    if (avatar < 0 || static_cast<size_t>(avatar) >= Avatars.size()) {
        engine::Debug::LogError("RgistrationUI: saved avatar " + std::to_string(avatar) + " is not one of the " +
                                std::to_string(Avatars.size()) + " pictures; the pictures are left as they are");
        return;
    }
    for (const auto& image : AvatarsImages)
        if (image) image->sprite = Avatars[avatar];
}

void RgistrationUI::ShowAvatarFrame(int avatar) {
    if (!bordersObject) return;
    // Checked against the frames rather than the pictures, as the two lists are filled separately.
    if (avatar < 0 || static_cast<size_t>(avatar) >= bordersObject->objects.size()) return;
    if (bordersObject->objects[avatar]) bordersObject->objects[avatar]->SetActive(true);
}
