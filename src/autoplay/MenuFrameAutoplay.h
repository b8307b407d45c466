#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "scenes/garage/MenuFrameControls.h"

namespace ui {
class Selectable;
}

namespace autoplay {

class Hand;

// The scripted player of the menu frame: answers the consent dialog and registers a name (typed
// into the name field) and an avatar when the game asks, and once per run changes the quality
// setting (through its list) and the music volume (on its slider), each through the screens' own
// controls and each logged. Its steps run on the main menu, before the garage is opened.
class MenuFrameAutoplay : public engine::Component {
public:
    scenes::MenuFrameControls controls;
    std::shared_ptr<Hand> hand;
    float pause = 0.4f;  // game seconds between presses

    static constexpr const char* kName = "Autopilot";
    static constexpr int kAvatar = 1;
    static constexpr float kVolume = 0.6f;

    engine::Routine AnswerConsent();
    engine::Routine Register();
    engine::Routine ChangeSettings();

private:
    engine::Routine Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed = nullptr);
};

}  // namespace autoplay
