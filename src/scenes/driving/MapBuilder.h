#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/driving/RoadPath.h"

class FuelTrigger;

namespace scenes {

// Builds the drivable map from its content: flat ground inside boundary walls, the road loop,
// its waypoints, the free-drive checkpoint course, the fuel stations, the props along the road
// and the spawn point.
class MapBuilder {
public:
    struct Map {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::GameObject> road;
        engine::Ref<engine::GameObject> props;
        engine::Ref<engine::GameObject> checkpoints;
        engine::Ref<engine::GameObject> waypointsRoot;
        std::vector<engine::Ref<engine::GameObject>> waypoints;
        std::vector<engine::Ref<FuelTrigger>> fuelStations;
        engine::Ref<engine::GameObject> spawnPoint;
        std::shared_ptr<const RoadPath> path;
    };

    static Map Build(const DrivingMap& map);
    // The same in steps, filling `out` (both must outlast the steps): the ground, road and its
    // places; the props; the scenery.
    static engine::SceneSteps Steps(const DrivingMap& map, Map& out);

    // Gates of the free-drive course; its checkpoint component counts exactly this many.
    static constexpr int kCheckpointCount = 78;
    // How far above the road a car is put down, so that it settles on its wheels.
    static constexpr float kSpawnHeight = 0.4f;
};

}  // namespace scenes
