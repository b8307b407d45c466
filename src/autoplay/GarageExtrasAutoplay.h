#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "scenes/garage/GarageExtrasControls.h"

namespace ui {
class Selectable;
}

namespace autoplay {

class Hand;

// The garage's scripted player, for the rewards and the looks: closes the welcome, claims the
// daily reward, takes note of a bonus car (on the main menu, before the garage opens), and on a
// reward day previews the shown car's skins and buys one, and picks (buying when it can) a rim,
// in the garage. Presses the controls a player would and logs each step.
class GarageExtrasAutoplay : public engine::Component {
public:
    scenes::GarageExtrasControls controls;
    std::shared_ptr<Hand> hand;
    // Game seconds between two presses.
    float pause = 0.5f;
    // Coins kept back from skins and rims for a can of fuel.
    int reserve = 100;

    engine::Routine Rewards();
    // On the day's first visit only.
    engine::Routine Looks();

private:
    engine::Routine Skins();
    engine::Routine Rims();
    engine::Routine Press(engine::Ref<ui::Selectable> button, std::string what, bool* pressed = nullptr);
    static int Coins();
    std::string CarName() const;
    bool claimedToday_ = false;
};

}  // namespace autoplay
