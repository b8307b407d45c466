#pragma once

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace scenes {

// The showroom's camera turns round the car on show while the player drags the empty part of
// the garage screen, and pinches bring it nearer or further; a drag across the car turns the car.
class ShowroomCameraBuilder {
public:
    static void Build(engine::Camera& camera, engine::GameObject* carOnShow);
};

}  // namespace scenes
