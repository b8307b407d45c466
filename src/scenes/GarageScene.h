#pragma once
#include <any>

#include "scenes/garage/GarageSceneControls.h"

namespace engine {
class Scene;
}

namespace scenes {

// Scene 0: the garage and main menu.
class GarageScene {
public:
    // Reads the content files (may run on a worker thread): the car catalogue.
    static std::any Prepare();
    // Returns what it built for a player to use.
    static GarageSceneControls Build(engine::Scene& scene, std::any& content);
};

}  // namespace scenes
