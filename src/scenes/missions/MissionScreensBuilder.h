#pragma once
#include "scenes/missions/MissionControls.h"

class MissionsManager;
namespace engine {
class Transform;
}

namespace scenes {

// The missions' part of the driving screen: the new-mission notice, the description with its
// accept and later buttons, the result screens, the countdown, the earnings counter and the
// guidance arrow with its distance. Wires every button to the missions manager and sets the
// manager's screen fields. (The chase target's health bar is one of the driving screen's aids.)
class MissionScreensBuilder {
public:
    static MissionControls Build(engine::Transform* canvas, MissionsManager& manager);
};

}  // namespace scenes
