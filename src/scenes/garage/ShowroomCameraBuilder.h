#pragma once

namespace engine {
class GameObject;
}
namespace ui {
class Canvas;
}

namespace scenes {

// The showroom's camera turns round the car on show while the player drags the empty part of
// the garage screen, and pinches bring it nearer or further.
class ShowroomCameraBuilder {
public:
    static void Build(engine::GameObject* carOnShow, ui::Canvas& canvas);
};

}  // namespace scenes
