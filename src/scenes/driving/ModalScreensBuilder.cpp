#include "scenes/driving/ModalScreensBuilder.h"

#include "driving/GameManager.h"
#include "missions/MissionsManager.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/ModalScreen.h"

namespace scenes {

void ModalScreensBuilder::Build(DrivingSceneContext& scene) {
    engine::GameObject* outOfFuel = scene.controls.outOfFuel.get();
    if (!outOfFuel) return;
    auto* modal = outOfFuel->AddComponent<ModalScreen>();
    const GameManager* game = scene.gameManager.get();
    const MissionsManager* missions = game ? game->missionsManager.get() : nullptr;
    if (!missions) return;
    // Every popup the manager opens by itself; the timer and earnings panels are part of the
    // driving screen, not popups, and stay.
    modal->held = {missions->newMissionNotification, missions->MissionsDetailsPopup, missions->MissionsCompletePopup,
                   missions->MissionsFailedPopup, missions->AllMissionsCompletedUI};
}

}  // namespace scenes
