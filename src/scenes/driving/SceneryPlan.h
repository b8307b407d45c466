#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Vector3.h"

namespace scenes {

class DrivingMap;
class KeepClear;
class RoadPath;

// Where the map's scenery rows put their models: a spot every so many metres along each row,
// moved and turned by a pattern of its own place in the row (the same map always looks the
// same), and left out where it would not be clear (KeepClear) or would stand in a spot already
// taken.
class SceneryPlan {
public:
    struct Spot {
        std::string model;
        engine::Vector3 position;
        float yaw = 0.0f;     // degrees about the vertical
        float radius = 1.0f;  // of its footprint
    };
    // A model as the plan sees it from above: the circle that holds all of it (no two spots'
    // overlap), and the circles of its solid parts (their middles in the model's x, z), which
    // must be clear; a model without solid parts must be clear all over. A radius of 0: the
    // model is missing, and its spots stay empty.
    struct Shape {
        float radius = 0.0f;
        struct Circle {
            float x, z, radius;
        };
        std::vector<Circle> solids;
    };
    static std::vector<Spot> Make(const DrivingMap& map, const RoadPath& path, const KeepClear& clear,
                                  const std::function<Shape(const std::string&)>& shapeOf);
};

}  // namespace scenes
