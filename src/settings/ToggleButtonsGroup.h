#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Signal.h"

class ToggleButtonControl;

// A row of toggle buttons that act as radio buttons: switching one on switches the others off.
class ToggleButtonsGroup : public engine::Component {
public:
    // Raised with the index of the button switched on.
    engine::Signal<int> OnChange;
    int CurrentIndex = 0;
    std::vector<engine::Ref<ToggleButtonControl>> toggleButtons;

    void Start() override;
    void UpdateGroup(ToggleButtonControl* toggleButton);
};
