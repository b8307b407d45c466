/*
 * Checks after each frame's updates whether a listed screen is up, and holds the dialogs back or
 * releases them accordingly.
 */
#include "scenes/garage/DialogsWaitForScreens.h"

#include "ui/UIScreenFader.h"

namespace scenes {

bool DialogsWaitForScreens::AnyScreenUp() const {
    for (const auto& screen : screens)
        if (screen && screen->activeInHierarchy()) return true;
    // A fade in counts from its start, when alpha may still be zero.
    for (const auto& fader : fadingScreens)
        if (fader && fader->isActiveAndEnabled() && (fader->fadeIn || fader->alpha > 0.0f)) return true;
    return false;
}

void DialogsWaitForScreens::LateUpdate() {
    if (AnyScreenUp())
        hidden_.HoldBack(held);
    else
        hidden_.Release();
}

// LateUpdate no longer runs once disabled, so dialogs still held are released here.
void DialogsWaitForScreens::OnDisable() { hidden_.Release(); }

}  // namespace scenes
