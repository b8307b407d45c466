#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "scenes/garage/MenuFrameControls.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Builds the frame round the garage's menus on a canvas of its own over the garage's: the music
// and the button clicks, the settings screen with its graphics and sound tabs, the registration
// and profile screen (after the consent dialog for a new player), the consent dialog, the
// rate-us button and the offline notice. `mainMenu` gets the buttons that open them and the
// player's name and avatar.
class MenuFrameBuilder {
public:
    static MenuFrameControls Build(engine::Transform* canvas, engine::GameObject* mainMenu, engine::Camera& camera);
    // The garage's dialogs that open by themselves wait while one of the frame's screens is up.
    static void HoldUnderScreens(const MenuFrameControls& frame, std::vector<engine::Ref<engine::GameObject>> dialogs);

    static constexpr int kAvatarCount = 4;
    // Its own canvas's place: over the garage's canvas, under the offline notice.
    static constexpr int kOverlaySortingOrder = 40;
};

}  // namespace scenes
