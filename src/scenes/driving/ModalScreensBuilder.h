#pragma once

namespace scenes {

struct DrivingSceneContext;

// Which of the driving screen's panels come before the others: one stacking order for all of
// them, and the out-of-fuel screen holds back the panels that open by themselves (the missions'
// popups, the bonus car's notice, the belt's reminder) while it is open. Needs the context's
// controls and, in the scene, the game manager's missions manager, so it comes last.
class ModalScreensBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
