#pragma once
#include <any>

#include "scenes/driving/DrivingSceneContext.h"

namespace engine {
class Scene;
}

namespace scenes {

// Scene 1: the driving scene.
class DrivingScene {
public:
    // Reads the content files (may run on a worker thread): the car catalogue and the map.
    static std::any Prepare();
    // Returns what it built, for a player to find its way round the scene.
    static DrivingSceneContext Build(engine::Scene& scene, std::any& content);
};

}  // namespace scenes
