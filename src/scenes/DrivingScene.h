#pragma once
#include <any>

namespace engine {
class Scene;
}

namespace scenes {

// Scene 1: the driving scene.
class DrivingScene {
public:
    // Reads the content files (may run on a worker thread): the car catalogue and the map.
    static std::any Prepare();
    static void Build(engine::Scene& scene, std::any& content, bool autoplay);
};

}  // namespace scenes
