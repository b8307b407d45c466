/*
 * Holds references to its toggles in order of joining and enforces the radio rule through their
 * setters, which call back into AnyTogglesOn and NotifyToggleOn. Loops that change toggles run
 * over the copy made by Members, so a callback that joins or leaves the group does not disturb the
 * iteration.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace ui {

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.get()) out.push_back(toggle);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* t) { return !t->isOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allowed = allowSwitchOff;
    // Raised for the duration, as Toggle::Set would otherwise turn the last one back on.
    allowSwitchOff = true;
    for (Toggle* t : Members()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : Members()) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    for (const auto& t : toggles_)
        if (t == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(toggles_, [toggle](const engine::Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> members = Members();
    if (!allowSwitchOff && !members.empty() && !AnyTogglesOn()) {
        members.front()->SetIsOn(true);
        // Called here too because Toggle::Set skips the group while either of them is inactive.
        NotifyToggleOn(members.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace ui
