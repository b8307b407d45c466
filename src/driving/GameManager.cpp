/*
 * Sets the driving scene up once when it starts, then serves its menu, restart and reset actions.
 * Start applies the saved play mode, resets the gears and only then brings in the chosen car,
 * whose failure path leaves for the garage. Scene changes from here share one helper that prefers
 * the loading screen. Resetting looks up the active player vehicle afresh on each call instead of
 * keeping the car placed at start.
 */
#include "driving/GameManager.h"

#include <string>

#include "core/SavedKeys.h"
#include "core/TAVRIPLUGINS/LevelLoader.h"
#include "driving/MissionsController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/RigidBody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "platform/vehicle/VehicleSettings.h"

namespace {
constexpr int kGarageScene = 0;
constexpr int kDrivingScene = 1;
}  // namespace

void GameManager::Start() {
    ApplyPlayMode(SavedKeys::PlayMode.Read());
    // Manual gears last only for the run they were chosen in.
    vehicle::VehicleSettings& settings = vehicle::VehicleSettings::Get();
    settings.automaticGear = true;
    settings.automaticReverse = true;
    PlaceChosenCar(SavedKeys::SelectedCar.Read());
}

void GameManager::ApplyPlayMode(int mode) {
    // Free drive (0) matches neither branch, nor does an unknown value, so the checkpoint course
    // stays as the scene has it.
    if (mode == kOpenRoadMode) {
        if (Checkpoints) Checkpoints->SetActive(false);
    } else if (mode == kMissionsMode) {
        if (Checkpoints) Checkpoints->SetActive(false);
        if (missionsManager) missionsManager->StartMissionsManager();
    }
}

void GameManager::PlaceChosenCar(int index) {
    if (!CarsContainer) return;
    engine::Transform* cars = CarsContainer->transform();
    // Children count from 0: with four cars, 0 to 3 pass and a saved 4 is refused before GetChild
    // can be asked for it.
    if (index < 0 || index >= cars->childCount()) {
        // Nothing to drive and no mission could ever be reached: the garage can put it right.
        engine::Debug::LogError("The selected car " + std::to_string(index) +
                                " is not in the driving scene; back to the garage");
        MainMenu();
        return;
    }
    engine::GameObject* car = cars->GetChild(index)->gameObject();
    car->SetActive(true);
    // The car is already switched on by now, so with no spawn point it starts where the scene put
    // it.
    if (spawnPoints.empty() || !spawnPoints.front()) return;
    const engine::Transform* spawn = spawnPoints.front()->transform();
    car->transform()->SetPosition(spawn->position());
    car->transform()->SetRotation(spawn->rotation());
}

void GameManager::MainMenu() { LoadScene(kGarageScene); }

void GameManager::Restart() { LoadScene(kDrivingScene); }

void GameManager::LoadScene(int index) {
    if (TAVRIPLUGINS::LevelLoader* loader = TAVRIPLUGINS::LevelLoader::Manager.get()) {
        loader->LoadLevel(index);
        return;
    }
    // Without the loading screen the player still gets where they asked to go.
    engine::SceneManager::LoadScene(index);
}

void GameManager::ResetCar() {
    vehicle::VehicleSceneManager* manager = vehicle::VehicleSceneManager::Instance();
    vehicle::CarController* car = manager ? manager->activePlayerVehicle() : nullptr;
    if (!car) return;
    physics::RigidBody* body = car->rigidbody();
    if (body) body->SetVelocity(engine::Vector3::zero());

    engine::Transform* t = car->transform();
    const engine::Vector3 p = t->position();
    const engine::Vector3 raised{p.x, p.y + kResetLift, p.z};
    // Only the heading is kept: angles of 10, 90, 170 become 0, 90, 0. The lift of 3 takes a
    // height of 1.5 to 4.5.
    const engine::Quaternion upright = engine::Quaternion::Euler(0.0f, t->eulerAngles().y, 0.0f);
    if (body) {
        body->SetPosition(raised);
        body->SetRotation(upright);
        body->SetVelocity(engine::Vector3::zero());
        // A car that was rolling over would otherwise keep turning once it is upright.
        body->SetAngularVelocity(engine::Vector3::zero());
    } else {
        t->SetPositionAndRotation(raised, upright);
    }
}
