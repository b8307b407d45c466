/*
 * Plays through the menu frame in a fixed order, as one routine started by Start: consent dialog,
 * registration, then settings. Each stage checks whether it is wanted and returns at once if not,
 * so a player who has already accepted and registered goes straight on. The settings stage is held
 * to once per run by a flag outside the class, which outlives the component when the scene is
 * loaded again.
 */
#include "scenes/autoplay/MenuFrameAutoplay.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "scenes/autoplay/AutoplayPress.h"
#include "settings/PrivacyPolicy.h"
#include "settings/RegistrationManager.h"
#include "settings/RgistrationUI.h"
#include "ui/UIScreenFader.h"

namespace scenes {

namespace {

using engine::Debug;

// Once per run: coming back to the garage after a drive the player leaves the settings alone.
bool settingsChanged = false;

}  // namespace

void MenuFrameAutoplay::Start() { StartRoutine(Play()); }

engine::Routine MenuFrameAutoplay::Play() {
    co_await engine::WaitForSeconds(pause);
    co_await AnswerConsent();
    co_await Register();
    if (!settingsChanged) co_await ChangeSettings();
}

engine::Routine MenuFrameAutoplay::AnswerConsent() {
    if (!controls.consent || !controls.consent->gameObject()->activeSelf()) co_return;
    Debug::Log("Autoplay: the consent dialog is open");
    // The stored answer is tested first, so a policy accepted earlier is not pressed again and
    // only the missing one is logged.
    if (!PrivacyPolicy::PrivacyAccepted() && Press(controls.acceptPrivacy, "accept privacy policy"))
        Debug::Log("Autoplay: accepted the privacy policy");
    co_await engine::WaitForSeconds(pause);
    if (!PrivacyPolicy::TermsAccepted() && Press(controls.acceptTerms, "accept terms"))
        Debug::Log("Autoplay: accepted the terms and conditions");
    co_await engine::WaitForSeconds(pause);
    Debug::Log(controls.consent->gameObject()->activeSelf() ? "Autoplay: the consent dialog is still open"
                                                            : "Autoplay: the consent dialog closed");
}

engine::Routine MenuFrameAutoplay::Register() {
    if (RegistrationManager::IsUserRegistered() || !controls.name) co_return;
    // The screen fades in by itself for a new player; wait until it is there to type into.
    co_await engine::WaitUntil([this] { return !controls.name || controls.name->isActiveAndEnabled(); });
    // The wait also ends when the field is gone, so it has to be tested again before typing.
    if (!controls.name) co_return;
    controls.name->ActivateInputField();
    controls.name->SetTextFromUser(kName);
    controls.name->Submit();
    co_await engine::WaitForSeconds(pause);
    // The index counts from 0: kAvatar 1 picks the second avatar, which the log below calls avatar
    // 2. A shorter list skips the press.
    if (kAvatar < static_cast<int>(controls.avatars.size())) Press(controls.avatars[kAvatar], "avatar");
    co_await engine::WaitForSeconds(pause);
    Press(controls.confirmName, "confirm");
    Debug::Log(RegistrationManager::IsUserRegistered()
                   ? "Autoplay: registered as " + RegistrationManager::CurrentUserName() + " with avatar " +
                         std::to_string(RegistrationManager::CurrentAvatar() + 1)
                   : "Autoplay: the registration was refused");
    co_await engine::WaitForSeconds(pause * 3);  // the screen fades out
}

engine::Routine MenuFrameAutoplay::ChangeSettings() {
    // Set before the first press, so a settings button that cannot be pressed still uses up the
    // run's one try.
    settingsChanged = true;
    if (!Press(controls.openOptions, "settings")) co_return;
    co_await engine::WaitForSeconds(pause * 3);
    Press(controls.graphicsTab, "graphics tab");
    if (controls.quality) {
        // One level down, or up to 1 from the lowest: 3 becomes 2 and 0 becomes 1, so the value
        // asked for always differs from the current one.
        const int level = controls.quality->value() > 0 ? controls.quality->value() - 1 : 1;
        controls.quality->SetValue(level);
        Debug::Log("Autoplay: set the quality to " + engine::QualitySettings::names()[static_cast<size_t>(
                                                          engine::QualitySettings::GetQualityLevel())]);
    }
    co_await engine::WaitForSeconds(pause);
    Press(controls.soundTab, "sound tab");
    if (controls.volume) {
        controls.volume->SetValue(0.6f);
        Debug::Log("Autoplay: set the volume to 60 %");
    }
    co_await engine::WaitForSeconds(pause);
    Press(controls.closeOptions, "close settings");
}

bool MenuFrameAutoplay::Press(const engine::Ref<ui::Button>& button, const char* what) {
    return AutoplayPress::Press(button, what);
}

}  // namespace scenes
