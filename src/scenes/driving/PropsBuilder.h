#pragma once
#include "scenes/content/DrivingMap.h"
#include "scenes/driving/RoadPath.h"

namespace engine {
class Transform;
}

namespace scenes {

// The map's props along the road: crates that a car knocks flying, and cones that break into
// pieces when the player taps them.
class PropsBuilder {
public:
    static void Build(engine::Transform* props, const DrivingMap& map, const RoadPath& road);

    // Seconds the pieces of a tapped prop lie about before they are cleared away.
    static constexpr float kPiecesLast = 8.0f;
};

}  // namespace scenes
