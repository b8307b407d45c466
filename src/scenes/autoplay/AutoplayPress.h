#pragma once
#include <string>

#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

namespace scenes {

// How the scripted players press a button: only one a player could press (shown, enabled,
// interactable); anything else is logged as "cannot press ⟨what⟩".
class AutoplayPress {
public:
    static bool Press(const engine::Ref<ui::Button>& button, const std::string& what);
};

}  // namespace scenes
