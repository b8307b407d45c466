#pragma once
#include "scenes/garage/GarageExtrasControls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Scene 0's skins, rims, paint memory, daily rewards and moving scenery, in one call from the
// scene's Build.
class GarageExtrasBuilder {
public:
    static GarageExtrasControls Build(engine::Transform* canvas, engine::GameObject* garage, engine::GameObject* cars);
};

}  // namespace scenes
