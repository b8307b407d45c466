#pragma once
#include "platform/engine/Component.h"

namespace ui {

// Marks the button on its object as a way back out (a dialog's CLOSE, a screen's BACK, the pause
// menu's button): the Escape key presses the topmost reachable one, as a click would, a dialog's
// before a screen's, wherever each is drawn.
class EscapeButton : public engine::Component {
public:
    enum class Role { CloseDialog, LeaveScreen };
    Role role = Role::CloseDialog;
};

}  // namespace ui
