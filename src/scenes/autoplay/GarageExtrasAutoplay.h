#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "scenes/garage/GarageExtrasControls.h"

namespace scenes {

// The garage's scripted player, for the rewards and the looks: closes the welcome, claims the
// daily reward, takes note of a bonus car, and on a reward day previews the shown car's skins
// and buys one, and picks (buying when it can) a rim. Presses the controls a player would and
// logs each step. GarageAutoplay runs it once the garage is open.
class GarageExtrasAutoplay : public engine::Component {
public:
    GarageExtrasControls controls;
    // Game seconds between two presses.
    float pause = 0.5f;
    // Coins kept back from skins and rims for a can of fuel.
    int reserve = 100;

    engine::Routine Play();

private:
    engine::Routine Rewards();
    engine::Routine Skins();
    engine::Routine Rims();
    bool Press(const engine::Ref<ui::Button>& button, const std::string& what);
    static int Coins();
    std::string CarName() const;
    bool claimedToday_ = false;
};

}  // namespace scenes
