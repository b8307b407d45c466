#pragma once
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace scenes {

// The centreline of a closed road: a smooth curve through its control points (ground plan
// x, z at height 0), measured in metres along the driving direction. Places past the end wrap
// round to the start.
class RoadPath {
public:
    explicit RoadPath(const std::vector<engine::Vector2>& controlPoints);

    float length() const { return length_; }
    engine::Vector3 PointAt(float along) const;
    // Unit and level: the way the road runs there.
    engine::Vector3 DirectionAt(float along) const;
    // `side` metres to the right of the centreline.
    engine::Vector3 Place(float along, float side) const;
    // Points every `spacing` metres (or a little less, so that they close evenly), from the start.
    std::vector<engine::Vector3> Sample(float spacing) const;

private:
    float Wrap(float along) const;
    size_t SegmentAt(float along) const;

    std::vector<engine::Vector3> points_;  // the curve, finely divided
    std::vector<float> distance_;          // from the start to each point
    float length_ = 0.0f;
};

}  // namespace scenes
