#pragma once
#include "scenes/garage/MenuFrameControls.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Builds the frame round the garage's menus on its canvas: the music and the button clicks, the
// settings screen with its graphics and sound tabs, the registration and profile screen, the
// consent dialog, the rate-us button and the offline notice. `mainMenu` gets the buttons that
// open them and the player's name and avatar.
class MenuFrameBuilder {
public:
    static MenuFrameControls Build(engine::Transform* canvas, engine::GameObject* mainMenu);

    static constexpr int kAvatarCount = 4;
};

}  // namespace scenes
