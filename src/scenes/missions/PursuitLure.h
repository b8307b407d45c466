#pragma once
#include "platform/engine/Component.h"

namespace scenes {

// What a patrol car chases: this object keeps itself a little ahead of the player's car, and
// the patrol's AI drives at it as its only waypoint. Its object is active only while its
// mission runs.
class PursuitLure : public engine::Component {
public:
    // Seconds of the player's motion to lead by, so that the patrol cuts in rather than trails.
    float lead = 0.5f;

    // Already in place when the mission's patrols are spawned with it.
    void OnEnable() override;
    void Update() override;
};

}  // namespace scenes
