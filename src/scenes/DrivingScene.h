#pragma once
#include <any>
#include <functional>

#include "platform/engine/SceneManager.h"
#include "scenes/driving/DrivingSceneContext.h"

namespace scenes {

// Scene 1: the driving scene.
class DrivingScene {
public:
    // Reads the content files (may run on a worker thread): the car catalogue and the map.
    static std::any Prepare();
    // The build in steps, which the scene loader spreads over frames; `built` hears at the end
    // what it built, for a player to find its way round the scene.
    static engine::SceneSteps Build(std::any& content, std::function<void(const DrivingSceneContext&)> built);
};

}  // namespace scenes
