#pragma once

namespace scenes {

struct DrivingSceneContext;

// The aids around the player's car on the driving screen: the seat-belt reminder (it starts when
// the engine is started unbelted; the panel's button fastens the belt, the belt button on the
// screen undoes it), the repair button that shows after a crash, the blinking hazard lights and
// the chased target's health bar. Needs the context's canvas and car container; fills in the
// aids and their controls.
class VehicleAidsBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
