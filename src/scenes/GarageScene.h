#pragma once
#include <any>

namespace engine {
class Scene;
}

namespace scenes {

// Scene 0: the garage and main menu.
class GarageScene {
public:
    // Reads the content files (may run on a worker thread): the car catalogue.
    static std::any Prepare();
    static void Build(engine::Scene& scene, std::any& content, bool autoplay);
};

}  // namespace scenes
