#pragma once
#include <any>
#include <functional>

#include "platform/engine/SceneManager.h"
#include "scenes/garage/GarageSceneControls.h"

namespace scenes {

// Scene 0: the garage and main menu.
class GarageScene {
public:
    // Reads the content files (may run on a worker thread): the car catalogue.
    static std::any Prepare();
    // The build in steps, which the scene loader spreads over frames; `built` hears at the end
    // what it built for a player to use.
    static engine::SceneSteps Build(std::any& content, std::function<void(const GarageSceneControls&)> built);
};

}  // namespace scenes
