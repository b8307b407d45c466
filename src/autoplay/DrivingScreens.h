#pragma once
#include <vector>

#include "autoplay/ScreenKeeper.h"
#include "scenes/driving/DrivingSceneContext.h"

namespace autoplay {

// The driving scene's screens that come up by themselves, as the keeper's rules, topmost first
// (the ads and the house ad come before these): the out-of-fuel screen, the fuel station's screen
// standing over a mission's, a pause menu left open,
// the bonus car's notice, the belt's reminder and the notice that every mission is won. A notice
// counts once its button can be pressed, so one under a dialog waits for the player to deal with
// the dialog first.
class DrivingScreens {
public:
    static std::vector<ScreenKeeper::Rule> Rules(const scenes::DrivingSceneContext& scene);

    // Unscaled seconds a pause menu may stand open before it counts as left open.
    static constexpr float kMenuLeftOpen = 3.0f;
};

}  // namespace autoplay
