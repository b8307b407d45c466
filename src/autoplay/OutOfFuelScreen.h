#pragma once
#include <memory>

#include "autoplay/ScreenKeeper.h"
#include "scenes/driving/DrivingControls.h"

namespace autoplay {

// The out-of-fuel screen, for the driving scene's keeper: refills the tank from the can stock,
// buys a can when the stock is empty, watches a rewarded ad for one when the coins do not
// stretch to it, and when no ad brings a can either, goes back to the garage. It comes first
// whatever the player was doing: a mission's offer or result waits under the screen meanwhile.
class OutOfFuelScreen {
public:
    static constexpr float kAdWait = 45.0f;  // unscaled seconds: longer than any ad plays
    static constexpr int kAdAttempts = 3;

    static ScreenKeeper::Rule Rule(const scenes::DrivingControls& controls);

private:
    struct Episode;
    static void Handle(ScreenKeeper& keeper, const scenes::DrivingControls& controls, Episode& episode);
};

}  // namespace autoplay
