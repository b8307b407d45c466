/*
 * Moves key bindings between the saved settings and the input layer. Load lays the saved keys over
 * a default set, and Save writes the whole set before making it active.
 */
#include "settings/KeyBindingSettings.h"

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/input/InputSystem.h"

using input::DriveAction;
using input::KeyBindings;

std::string KeyBindingSettings::PrefKey(DriveAction action) {
    return "KeyBinding" + std::string(KeyBindings::ActionName(action));
}

KeyBindings KeyBindingSettings::Load() {
    KeyBindings keys;
    for (int i = 0; i < input::kDriveActionCount; ++i) {
        const auto action = static_cast<DriveAction>(i);
        const std::string pref = PrefKey(action);
        if (!PrefsStore::HasKey(pref)) continue;
        const std::string name = PrefsStore::GetString(pref);
        const auto key = KeyBindings::KeyNamed(name);
        // Bind swaps keys between actions, so with distinct saved keys a later action cannot
        // displace one already loaded. After a failure the message reads back the key the action
        // still holds.
        if (!key || !keys.Bind(action, *key))
            engine::Debug::LogError("Saved key for " + std::string(KeyBindings::ActionName(action)) + " (\"" + name +
                                    "\") is not a key that can drive; " +
                                    std::string(KeyBindings::KeyName(keys.Key(action))) + " is used");
    }
    return keys;
}

void KeyBindingSettings::Apply() { input::InputSystem::Get().SetBindings(Load()); }

void KeyBindingSettings::Save(const KeyBindings& keys) {
    // Every action is written, not just the one changed, because one rebinding can alter two
    // actions.
    for (int i = 0; i < input::kDriveActionCount; ++i) {
        const auto action = static_cast<DriveAction>(i);
        PrefsStore::SetString(PrefKey(action), KeyBindings::KeyName(keys.Key(action)));
    }
    input::InputSystem::Get().SetBindings(keys);
}
