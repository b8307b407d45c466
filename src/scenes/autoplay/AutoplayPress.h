#pragma once
#include <string_view>

#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

namespace scenes {

// How every scripted player presses a button: only one a player could press (shown, enabled,
// interactable); otherwise the log says which one it could not.
class AutoplayPress {
public:
    static bool Press(const engine::Ref<ui::Button>& button, std::string_view what);
};

}  // namespace scenes
