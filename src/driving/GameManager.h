#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class MissionsController;

// Sets up the driving scene when it starts: the play mode decides between the missions and free
// drive (with or without the checkpoint course), the gears go back to automatic, and the car the
// player chose in the garage is switched on at the spawn point. Also the scene's menu, restart
// and reset-car actions.
class GameManager : public engine::Component {
public:
    // Child i is car i of the garage's list; all inactive until the chosen one is switched on.
    engine::Ref<engine::GameObject> CarsContainer;
    // The first is where the chosen car starts.
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    // The scene's missions, started in missions mode.
    engine::Ref<MissionsController> missionsManager;
    // The free-drive checkpoint course.
    engine::Ref<engine::GameObject> Checkpoints;

    void Start() override;

    // Back to the garage.
    void MainMenu();
    // The driving scene again, from a fresh start.
    void Restart();
    // The player's car back on its wheels, a little above where it was, facing the same way, at rest.
    void ResetCar();

    // The play modes stored by the garage and the driving scene's menu.
    static constexpr int kFreeDriveMode = 0;
    static constexpr int kMissionsMode = 1;
    static constexpr int kOpenRoadMode = 2;  // free drive without the checkpoint course
    static constexpr float kResetLift = 3.0f;

private:
    void ApplyPlayMode(int mode);
    void PlaceChosenCar(int index);
    static void LoadScene(int index);
};
