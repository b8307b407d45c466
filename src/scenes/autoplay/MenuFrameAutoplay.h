#pragma once
#include "platform/engine/Component.h"
#include "scenes/garage/MenuFrameControls.h"

namespace scenes {

// The scripted player of the menu frame: answers the consent dialog and registers a name and an
// avatar when the game asks, and once per run changes a setting and the music volume, each
// through the screens' own controls and each logged.
class MenuFrameAutoplay : public engine::Component {
public:
    MenuFrameControls controls;
    float pause = 0.4f;  // game seconds between presses

    static constexpr const char* kName = "Autopilot";
    static constexpr int kAvatar = 1;

    void Start() override;

private:
    engine::Routine Play();
    engine::Routine AnswerConsent();
    engine::Routine Register();
    engine::Routine ChangeSettings();
    static bool Press(const engine::Ref<ui::Button>& button, const char* what);
};

}  // namespace scenes
