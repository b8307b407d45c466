/*
 * Clicks a button only after checking that it can be used, and wraps that click in opening and
 * closing its menu when the menu starts out hidden.
 */
#include "scenes/autoplay/AutoplayPress.h"

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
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

bool AutoplayPress::PressFolded(const engine::Ref<ui::Button>& opener, const engine::Ref<engine::GameObject>& menu,
                                const engine::Ref<ui::Button>& button, std::string_view what) {
    // Read before the opener is clicked, so a menu that was already open is not toggled by it. A
    // null menu counts as not folded.
    const bool folded = menu && !menu->activeSelf();
    if (folded && opener) opener->Click();
    const bool pressed = Press(button, what);
    // The press may have left the scene; a menu still there folds back.
    if (folded && opener && menu && menu->activeSelf()) opener->Click();
    return pressed;
}

}  // namespace scenes
