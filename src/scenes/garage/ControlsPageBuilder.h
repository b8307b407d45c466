#pragma once
#include "scenes/garage/MenuFrameControls.h"

namespace engine {
class Transform;
}

namespace scenes {

// The settings' CONTROLS page: a key button per driving action in two columns, DEFAULTS, and a
// line saying what the arrows and a game pad do (ControlsPage does the rebinding).
class ControlsPageBuilder {
public:
    static void Build(engine::Transform* page, MenuFrameControls& controls);
};

}  // namespace scenes
