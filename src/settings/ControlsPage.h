#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/input/KeyBindings.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

// The CONTROLS page of the settings: a button per driving action showing its key. Pressing one
// waits for the next key ("PRESS A KEY"), which becomes the action's (an action that had that key
// takes this one's old key); Escape, or the pad's B, leaves it as it was. DEFAULTS puts every key
// back. The choice is saved at once (KeyBindingSettings) and drives from then on. While it waits,
// the interface reads no keys, so Space, say, binds rather than pressing the selected button; keys
// that cannot be bound (the arrows, Enter, Tab) are passed over.
class ControlsPage : public engine::Component {
public:
    struct Row {
        input::DriveAction action = input::DriveAction::Throttle;
        engine::Ref<ui::Button> button;
        engine::Ref<ui::Text> key;
    };
    std::vector<Row> rows;

    static constexpr const char* kWaiting = "PRESS A KEY";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Scene actions: the rows' buttons and DEFAULTS.
    void WaitForKey(int row);
    void RestoreDefaults();
    bool waiting() const { return waiting_ >= 0; }

private:
    void Take(input::KeyCode key);
    void StopWaiting();
    void ShowKeys();

    int waiting_ = -1;
    uint64_t waitStarted_ = 0;
};
