/*
 * Runs the key choice as a small state machine around waiting_, which is the row being rebound or
 * -1. WaitForKey enters the waiting state and captures the keyboard; Update leaves it through a
 * cancel or Take, and disabling the page leaves it too. All exits go through StopWaiting, which
 * gives the keyboard back to the interface.
 */
#include "settings/ControlsPage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "settings/KeyBindingSettings.h"

using input::Input;
using input::KeyCode;

void ControlsPage::OnEnable() { ShowKeys(); }

void ControlsPage::OnDisable() { StopWaiting(); }

void ControlsPage::WaitForKey(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    // Ends a wait on another row first, so that row shows its key again instead of the prompt.
    StopWaiting();
    waiting_ = row;
    // The press that asked (Enter, a click) is not the key chosen: only later frames count.
    waitStarted_ = engine::Time::frameCount();
    if (ui::EventSystem* events = ui::EventSystem::current()) events->CaptureKeys(true);
    if (ui::Text* key = rows[static_cast<size_t>(row)].key.get()) key->text = kWaiting;
}

void ControlsPage::Update() {
    if (!waiting() || engine::Time::frameCount() == waitStarted_) return;
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetPadButtonDown(input::PadButton::B)) {
        StopWaiting();
        return;
    }
    for (int k = 1; k < input::kKeyCount; ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)) && input::KeyBindings::Bindable(static_cast<KeyCode>(k)))
            return Take(static_cast<KeyCode>(k));
}

void ControlsPage::Take(KeyCode key) {
    input::KeyBindings keys = input::InputSystem::Get().bindings();
    const input::DriveAction action = rows[static_cast<size_t>(waiting_)].action;
    keys.Bind(action, key);
    // Saving also updates the input layer, so the labels redrawn by StopWaiting show the new keys,
    // including that of a row whose key was swapped. waiting_ must stay set until the action has
    // been read from its row.
    KeyBindingSettings::Save(keys);
    engine::Debug::Log("Controls: " + std::string(input::KeyBindings::ActionName(action)) + " is now " +
                       input::KeyBindings::KeyLabel(key));
    StopWaiting();
}

void ControlsPage::RestoreDefaults() {
    StopWaiting();
    KeyBindingSettings::Save(input::KeyBindings{});
    // Needed even after StopWaiting, which redraws nothing when no row was waiting and otherwise
    // draws the keys from before the reset.
    ShowKeys();
}

void ControlsPage::StopWaiting() {
    if (!waiting()) return;
    // Cleared before ShowKeys, which skips the waiting row and would leave the prompt on it.
    waiting_ = -1;
    if (ui::EventSystem* events = ui::EventSystem::current()) events->CaptureKeys(false);
    ShowKeys();
}

void ControlsPage::ShowKeys() {
    const input::KeyBindings& keys = input::InputSystem::Get().bindings();
    for (size_t i = 0; i < rows.size(); ++i)
        if (ui::Text* key = rows[i].key.get(); key && static_cast<int>(i) != waiting_)
            key->text = input::KeyBindings::KeyLabel(keys.Key(rows[i].action));
}
