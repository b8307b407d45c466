#pragma once

namespace scenes {

struct DrivingSceneContext;

// Lets the player's car drive the free-drive checkpoint course: every drivable car carries the
// course component over the map's gates, so whichever car is chosen moves the shown gate on.
class CheckpointCourseBuilder {
public:
    static void Build(const DrivingSceneContext& scene);
};

}  // namespace scenes
