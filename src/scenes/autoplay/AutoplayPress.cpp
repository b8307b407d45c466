#include "scenes/autoplay/AutoplayPress.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"

namespace scenes {

bool AutoplayPress::Press(const engine::Ref<ui::Button>& button, std::string_view what) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) {
        engine::Debug::Log("Autoplay: cannot press " + std::string(what));
        return false;
    }
    button->Click();
    return true;
}

}  // namespace scenes
