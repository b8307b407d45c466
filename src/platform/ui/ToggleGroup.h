#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class Toggle;

// Radio buttons: of the enabled toggles in the group at most one is on, and unless
// allowSwitchOff, exactly one (the player cannot switch the last one off).
class ToggleGroup : public engine::Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

    // Toggles join while they are enabled; Toggle::SetGroup does this.
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    // Without switching off, turns the first toggle on when none is; keeps only the first of
    // several that are on.
    void EnsureValidState();
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

private:
    std::vector<Toggle*> Members() const;
    std::vector<engine::Ref<Toggle>> toggles_;
};

}  // namespace ui
