#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "scenes/shared/HeldPanels.h"

class UIScreenFader;

namespace scenes {

// The frame's screens come before the garage's own dialogs: while a screen the player is
// answering is up (the consent dialog; the registration or settings screen fading in, shown or
// fading out), the dialogs that open by themselves (the day's rewards) wait out of sight and
// show once it has gone, so no panel is seen fading into another.
class DialogsWaitForScreens : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> screens;   // up while shown
    std::vector<engine::Ref<UIScreenFader>> fadingScreens;  // up from the start of a fade in to the end of a fade out
    std::vector<engine::Ref<engine::GameObject>> held;

    // After every Update, routine and timed call, so a held dialog is never drawn.
    void LateUpdate() override;
    void OnDisable() override;

    bool AnyScreenUp() const;

private:
    HeldPanels hidden_;
};

}  // namespace scenes
