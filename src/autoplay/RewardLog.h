#pragma once
#include <functional>
#include <string>

#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

namespace autoplay {

// The log line of every reward a rewarded-ad button grants, naming the button ("Autoplay: reward
// granted by the garage's free-can ad button: 1 Cans"): a listener on the button's own reward
// trigger, or on its entry in the scene's ad buttons, so the scene is the same without it.
class RewardLog {
public:
    // `granted` is told after the line is logged.
    static void Watch(const engine::Ref<ui::Button>& button, const std::string& name, std::function<void()> granted);
};

}  // namespace autoplay
