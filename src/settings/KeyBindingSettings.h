#pragma once
#include <string>

#include "platform/input/KeyBindings.h"

// The player's driving keys in the saved settings: one string per action under
// "KeyBinding<Action>" ("KeyBindingThrottle" = "W"), the key by its name (input::KeyBindings).
// Each scene hands them to the input layer as it is built, so a key chosen on the CONTROLS page
// drives from then on and in every later run.
class KeyBindingSettings {
public:
    // The saved keys, the default for an action with none; a saved name that is no key, or a key
    // that cannot be bound, is logged and the default used.
    static input::KeyBindings Load();
    // Loads and hands them to the input layer.
    static void Apply();
    // Saves every action's key and hands them to the input layer.
    static void Save(const input::KeyBindings& keys);
    static std::string PrefKey(input::DriveAction action);
};
