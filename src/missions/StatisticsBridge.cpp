/*
 * Between OnEnable and OnDisable the bridge is subscribed to two MissionsManager events and turns
 * each into one call on the active player car's legacy controller. The controller is looked up
 * again for every event, so no pointer is kept across a change of car.
 */
#include "missions/StatisticsBridge.h"

#include "core/MissionProgress.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "missions/MissionsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/legacy/VehicleController.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"

namespace {

// Null when the scene manager, the car or its component is missing; both handlers then drop the
// event.
legacy::VehicleController* PlayerController() {
    vehicle::VehicleSceneManager* scene = vehicle::VehicleSceneManager::Instance();
    vehicle::CarController* car = scene ? scene->activePlayerVehicle() : nullptr;
    return car ? car->GetComponent<legacy::VehicleController>() : nullptr;
}

}  // namespace

void StatisticsBridge::OnEnable() {
    MissionsManager::OnMissionEnded.Subscribe(this, &StatisticsBridge::OnMissionEnded);
    MissionsManager::OnBreakablePaid.Subscribe(this, &StatisticsBridge::OnBreakablePaid);
}

// Must mirror OnEnable: an event left out here would stay subscribed while the bridge is disabled.
void StatisticsBridge::OnDisable() {
    MissionsManager::OnMissionEnded.Unsubscribe(this, &StatisticsBridge::OnMissionEnded);
    MissionsManager::OnBreakablePaid.Unsubscribe(this, &StatisticsBridge::OnBreakablePaid);
}

// Missions are won in order, so the saved number of the next one counts those won so far.
void StatisticsBridge::OnMissionEnded(bool won) {
    if (auto* controller = PlayerController()) controller->RecordMissionEnd(won, MissionProgress::Next());
}

void StatisticsBridge::OnBreakablePaid() {
    if (auto* controller = PlayerController()) controller->RecordBreakableHit();
}
