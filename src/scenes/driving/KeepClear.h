#pragma once
#include <vector>

#include "platform/engine/Vector3.h"

namespace scenes {

class DrivingMap;
class MissionContent;
class RoadPath;

// Where scenery may not stand: near the road (where every car's lane and every checkpoint is),
// and in the boxes on the ground that the map and the missions need free: the fuel stations'
// bays and the way in from the road, the props, the missions' meeting points, starts, finishes,
// water and rows of props.
class KeepClear {
public:
    // Nothing nearer the road's centreline than `clearance` metres.
    void Road(const RoadPath& path, float clearance);
    // A box on the ground: its middle, the way its depth runs, its width and depth.
    void Box(engine::Vector3 centre, engine::Vector3 forward, float width, float depth);
    // Whether a round footprint of `radius` at `at` touches none of it.
    bool Clear(engine::Vector3 at, float radius) const;

    // What the map's own places and the missions' need.
    static KeepClear For(const DrivingMap& map, const RoadPath& path, const MissionContent& missions);
    // Clear of the road by this much more than half its width: its kerbs, its verges and the
    // checkpoint gates across it (16 m) stay clear; the wider zones have boxes of their own.
    static constexpr float kRoadMargin = 4.0f;

private:
    struct Area {
        engine::Vector3 centre, forward;
        float halfWidth, halfDepth;
    };
    std::vector<engine::Vector3> road_;
    float roadClearance_ = 0.0f;
    std::vector<Area> areas_;
};

}  // namespace scenes
