#pragma once

namespace scenes {

struct DrivingSceneContext;

// Which of the driving screen's screens come before the others: the out-of-fuel screen holds
// back the missions' popups (the offer, the details, the results) while it is open. Needs the
// context's controls and, in the scene, the game manager's missions manager, so it comes after
// the missions' builder.
class ModalScreensBuilder {
public:
    static void Build(DrivingSceneContext& scene);
};

}  // namespace scenes
