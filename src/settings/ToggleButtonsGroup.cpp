/*
 * Numbers the toggle buttons found among its children and, when one is switched on, announces its
 * index before switching the others off.
 */
#include "settings/ToggleButtonsGroup.h"

#include "settings/ToggleButtonControl.h"

void ToggleButtonsGroup::Start() {
    toggleButtons.clear();
    int index = 0;
    for (ToggleButtonControl* button : GetComponentsInChildren<ToggleButtonControl>(false)) {
        button->myindex = index++;
        toggleButtons.emplace_back(button);
    }
}

void ToggleButtonsGroup::UpdateGroup(ToggleButtonControl* toggleButton) {
    if (toggleButtons.empty() || !toggleButton) return;
    // Set before the signal, so that handlers reading CurrentIndex see the new choice.
    CurrentIndex = toggleButton->myindex;
    OnChange.Raise(CurrentIndex);
    for (const auto& other : toggleButtons)
        if (other && other->myindex != toggleButton->myindex) other->ChangeStatus(false);
}
