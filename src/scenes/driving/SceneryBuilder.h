#pragma once

namespace engine {
class Transform;
}

namespace scenes {

class DrivingMap;
class MissionContent;
class RoadPath;

// The map's roadside scenery (its "scenery" rows, planned by SceneryPlan clear of the road, the
// stations and the missions): the models batched by squares of the ground (render::StaticBatch),
// their solid parts as box colliders of their own.
class SceneryBuilder {
public:
    static void Build(engine::Transform* parent, const DrivingMap& map, const RoadPath& path,
                      const MissionContent& missions);
    static constexpr float kCell = 80.0f;  // metres a side of a batched square
    // Metres from the eye past which the scenery is left to the haze.
    static constexpr float kDrawDistance = 320.0f;
};

}  // namespace scenes
