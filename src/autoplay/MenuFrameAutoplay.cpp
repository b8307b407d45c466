/*
 * Works through the menu's consent dialog, registration screen and settings screen as coroutines
 * that press one control, pause, and press the next. Presses go through the shared Hand by way of
 * Presses, which reports success through a bool, and a routine stops or skips its log line when
 * the press it depends on failed. The screens can vanish during a wait, so controls are tested
 * again after a co_await before they are read.
 */
#include "autoplay/MenuFrameAutoplay.h"

#include <algorithm>
#include <cmath>

#include "autoplay/Hand.h"
#include "autoplay/Presses.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "settings/PrivacyPolicy.h"
#include "settings/RegistrationManager.h"
#include "settings/RgistrationUI.h"
#include "ui/UIScreenFader.h"

namespace autoplay {

namespace {

using engine::Debug;

}  // namespace

engine::Routine MenuFrameAutoplay::Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed) {
    co_await Presses::Press(hand, std::move(button), std::move(what), pressed);
}

engine::Routine MenuFrameAutoplay::AnswerConsent() {
    co_await Presses::Pause(pause);
    // The dialog may not be shown at all, for instance when everything was accepted before; then
    // there is nothing to answer.
    if (!controls.consent || !controls.consent->gameObject()->activeSelf()) co_return;
    Debug::Log("Autoplay: the consent dialog is open");
    bool pressed = false;
    if (!PrivacyPolicy::PrivacyAccepted()) {
        co_await Press(controls.acceptPrivacy, "accept privacy policy", &pressed);
        if (pressed) Debug::Log("Autoplay: accepted the privacy policy");
    }
    co_await Presses::Pause(pause);
    // Privacy and terms are checked separately, so a player who has accepted only one of them is
    // asked just for the other.
    if (!PrivacyPolicy::TermsAccepted()) {
        co_await Press(controls.acceptTerms, "accept terms", &pressed);
        if (pressed) Debug::Log("Autoplay: accepted the terms and conditions");
    }
    co_await Presses::Pause(pause);
    if (!controls.consent) co_return;
    Debug::Log(controls.consent->gameObject()->activeSelf() ? "Autoplay: the consent dialog is still open"
                                                            : "Autoplay: the consent dialog closed");
}

engine::Routine MenuFrameAutoplay::Register() {
    if (RegistrationManager::IsUserRegistered() || !controls.name) co_return;
    // The screen fades in by itself for a new player; wait until it is there to type into.
    co_await engine::WaitUntil([this] { return !controls.name || Presses::Reachable(controls.name); });
    bool pressed = false;
    co_await Press(controls.name, "the name field", &pressed);
    // This also covers a name field that vanished and so ended the wait above: no press succeeded,
    // so nothing is typed.
    if (!pressed) co_return;
    hand->Type(std::string(kName) + "\n");
    co_await Presses::Pause(pause);
    // kAvatar counts from 0, so 1 picks the second avatar, which the log below calls avatar 2. A
    // shorter list skips the press and leaves the avatar as it was.
    if (kAvatar < static_cast<int>(controls.avatars.size())) co_await Press(controls.avatars[kAvatar], "avatar");
    co_await Presses::Pause(pause);
    co_await Press(controls.confirmName, "confirm");
    Debug::Log(RegistrationManager::IsUserRegistered()
                   ? "Autoplay: registered as " + RegistrationManager::CurrentUserName() + " with avatar " +
                         std::to_string(RegistrationManager::CurrentAvatar() + 1)
                   : "Autoplay: the registration was refused");
    co_await Presses::Pause(pause * 3);  // the screen fades out
}

engine::Routine MenuFrameAutoplay::ChangeSettings() {
    bool pressed = false;
    co_await Press(controls.openOptions, "settings", &pressed);
    if (!pressed) co_return;
    co_await Presses::Pause(pause * 3);
    co_await Press(controls.graphicsTab, "graphics tab");
    if (controls.quality) {
        // Picks a level that differs from the current one, so that the setting really changes: 3
        // goes to 2, 1 goes to 0, and 0 goes up to 1.
        const int level = controls.quality->value() > 0 ? controls.quality->value() - 1 : 1;
        co_await Press(controls.quality, "the quality list", &pressed);
        // The items are read only after the press, because they are the entries of the opened
        // list. The level is checked against their number before it is used as an index.
        const std::vector<ui::Button*> items =
            controls.quality ? controls.quality->shownItems() : std::vector<ui::Button*>{};
        if (pressed && level < static_cast<int>(items.size())) {
            co_await Press(items[static_cast<size_t>(level)], "quality " + std::to_string(level), &pressed);
            if (pressed)
                Debug::Log(
                    "Autoplay: set the quality to " +
                    engine::QualitySettings::names()[static_cast<size_t>(engine::QualitySettings::GetQualityLevel())]);
        }
    }
    co_await Presses::Pause(pause);
    co_await Press(controls.soundTab, "sound tab");
    if (controls.volume) {
        co_await Presses::PressAcross(hand, controls.volume, kVolume, "the volume", &pressed);
        // Rounded, not cut off, so a slider that lands a hair under 0.6 is still logged as 60 %.
        if (pressed && controls.volume)
            Debug::Log("Autoplay: set the volume to " +
                       std::to_string(static_cast<int>(std::lround(controls.volume->value() * 100.0f))) + " %");
    }
    co_await Presses::Pause(pause);
    co_await Press(controls.closeOptions, "close settings");
}

}  // namespace autoplay
