#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Selectable;
}

namespace autoplay {

class Hand;

// Deals with the screens that come up by themselves, at any moment, over whatever the scripted
// player is doing: an ad, the out-of-fuel screen, a reminder, a notice. Its rules are looked at
// every frame, the first that applies wins; while one applies the keeper holds the hands, so the
// player's own presses wait underneath until the screen is dealt with, and its driving lets go.
class ScreenKeeper : public engine::Component {
public:
    struct Rule {
        std::string name;               // what is up, for the log and the watchdog
        std::function<bool()> applies;  // the screen is up
        // Deals with it: one press or nothing. Called every frame while it applies, from `pause`
        // seconds after the screen came up or the keeper's last press.
        std::function<void(ScreenKeeper&)> handle;
    };

    std::shared_ptr<Hand> hand;
    std::vector<Rule> rules;
    // Unscaled seconds between two of its presses, as a player reads a screen before pressing.
    float pause = 0.5f;

    // The rule that applies now, if any.
    const Rule* Applying() const;
    // Presses the control with the hands it holds, when a press reaches it now.
    bool PressIfReachable(const engine::Ref<ui::Selectable>& control);

    void Update() override;
    void OnDisable() override;

private:
    float lastPress_ = -1000.0f;
    const Rule* handling_ = nullptr;
};

}  // namespace autoplay
