#pragma once
#include "platform/engine/Component.h"

// On a button drawn over the garage's dialogs on a canvas of its own (the frame's SETTINGS): it
// takes no presses while a modal dialog is open, as the buttons under that dialog's dim do, so
// a second dialog never opens over the first.
class WaitsForDialogs : public engine::Component {
public:
    void Update() override;
};
