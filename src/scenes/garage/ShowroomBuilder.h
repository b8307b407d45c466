#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

// Where the garage shows its car: a polished floor with a turntable under the car, the sun and
// the sky over them, the car turned to show its front corner to the camera.
class ShowroomBuilder {
public:
    static void Build(engine::GameObject* cars);
};

}  // namespace scenes
