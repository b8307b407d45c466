#include "scenes/autoplay/AutoplayPress.h"

#include "platform/engine/Debug.h"
#include "platform/ui/Button.h"

namespace scenes {

bool AutoplayPress::Press(const engine::Ref<ui::Button>& button, const std::string& what) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) {
        engine::Debug::Log("Autoplay: cannot press " + what);
        return false;
    }
    button->Click();
    return true;
}

}  // namespace scenes
