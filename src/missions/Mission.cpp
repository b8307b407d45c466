/*
 * Carries out one mission's scene changes: each stage switches its lists of objects and then fires
 * its event, so listeners find the objects already switched. MissionAlive is set on acceptance and
 * cleared at the end, and it gates the counting of AI finishers.
 */
#include "missions/Mission.h"

#include "driving/AiVehicleDamagable.h"
#include "platform/engine/Transform.h"

void Mission::AddAiCar() {
    // A finish outside a live mission is not counted, so it cannot worsen the player's position.
    if (MissionAlive) AiCount += 1;
}

void Mission::AcceptMission() {
    MissionAlive = true;
    SetActive(ObjectsToEnableOnAccepted, true);
    SetActive(ObjectsToDisableOnAccepted, false);
    OnAccepted.Invoke();
}

void Mission::StartMission() {
    SetActive(ObjectsToDisableOnStart, false);
    SetActive(ObjectsToEnableOnStart, true);
    OnStart.Invoke();
}

void Mission::EndMission() {
    MissionAlive = false;
    SetActive(ObjectsToDisableOnEnd, false);
    SetActive(ObjectsToEnableOnEnd, true);
    OnEnd.Invoke();
}

void Mission::SpawnAiCars() {
    if (!AiCarsSpawnPointsContainer) return;
    engine::Transform* points = AiCarsSpawnPointsContainer->transform();
    // Counted before the first car joins the container: the cars are not spawn points.
    const int spawnPoints = points->childCount();
    for (size_t i = 0; i < AiCars.size(); ++i) {
        // Cars beyond the number of spawn points are not created: with three cars and two points,
        // the third is left out.
        if (static_cast<int>(i) >= spawnPoints) break;
        const engine::Transform* spawn = points->GetChild(static_cast<int>(i));
        engine::GameObject* car = AiCars[i].Instantiate(spawn->position(), spawn->rotation(), points);
        if (car && MissionType == MissionsManager::MissionsTypes::ChaseAndDamage)
            car->AddComponent<AiVehicleDamagable>();
    }
}

void Mission::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}
