#pragma once
#include <string_view>

#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class Button;
}

namespace scenes {

// How every scripted player presses a button: only one a player could press (shown, enabled,
// interactable); otherwise the log says which one it could not.
class AutoplayPress {
public:
    static bool Press(const engine::Ref<ui::Button>& button, std::string_view what);
    // A button on a folded menu: opens the menu with its button first, as a player would, and
    // folds it again afterwards.
    static bool PressFolded(const engine::Ref<ui::Button>& opener, const engine::Ref<engine::GameObject>& menu,
                            const engine::Ref<ui::Button>& button, std::string_view what);
};

}  // namespace scenes
