#pragma once
#include <string>
#include <vector>

#include "missions/MissionsManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

// One mission of the scene's table, as the designer sets it up: its kind and what wins it, where
// it starts, the AI cars it brings, and the scene objects it switches at acceptance, start and end.
class Mission {
public:
    std::string ID = "Mission1";  // a label for the designer
    MissionsManager::MissionsTypes MissionType = MissionsManager::MissionsTypes::Race;
    // Race: the worst finishing position that still wins.
    int PositionMustBe = 1;
    // ChaseAndDamage: the damage percentage to reach.
    float DamageMustBeAbove = 70.0f;
    // Child i is where AI car i appears; the cars are put under it.
    engine::Ref<engine::GameObject> AiCarsSpawnPointsContainer;
    std::vector<engine::Prefab> AiCars;
    // Carries the box trigger that starts the mission when the player arrives.
    engine::Ref<engine::GameObject> StartPoint;
    engine::Ref<engine::GameObject> EndPoint;  // for the designer; not read
    bool QuickJumpToStartPoint = false;
    bool isTimeBased = false;
    float timeInSeconds = 0.0f;
    // Race: AI cars that reached the finish while the mission ran.
    int AiCount = 0;
    float DamageCount = 0.0f;  // not read
    // From acceptance to the end of the mission.
    bool MissionAlive = false;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToEnableOnAccepted;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDisableOnAccepted;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToEnableOnStart;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDisableOnStart;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToEnableOnEnd;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDisableOnEnd;
    engine::Event<> OnAccepted;
    engine::Event<> OnStart;
    engine::Event<> OnEnd;

    // AI cars already finished, plus one.
    int GetPlayerPosition() const { return AiCount + 1; }
    void AddAiCar();

    // The lists are applied in a fixed order (on acceptance enabling first, at start and end
    // disabling first), which decides the outcome for an object that is in both.
    void AcceptMission();
    void StartMission();
    void EndMission();
    // Puts AiCars[i] on spawn point i; in a chase the cars take damage into the health bar.
    void SpawnAiCars();

private:
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
};
