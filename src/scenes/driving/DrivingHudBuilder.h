#pragma once
#include "core/CarObject.h"

namespace scenes {

struct DrivingSceneContext;

// The driving screen's own parts: the canvas, the engine buttons, the distance readings with the
// distance counter and its bonus-car notice, and the pause menu wired to the game manager. Needs
// the context's game manager; fills in the canvas, the controls and the distance counter.
class DrivingHudBuilder {
public:
    static void Build(DrivingSceneContext& scene, CarObject::CarClasses bonusCarClass);
};

}  // namespace scenes
