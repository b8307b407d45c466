#pragma once
#include <any>

namespace engine {
class Scene;
}

namespace scenes {

// Scene 1: the driving scene.
class DrivingScene {
public:
    static std::any Prepare();
    static void Build(engine::Scene& scene, std::any& content, bool autoplay);
};

}  // namespace scenes
