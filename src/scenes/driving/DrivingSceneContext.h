#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "scenes/driving/DrivingControls.h"
#include "scenes/driving/RoadPath.h"
#include "scenes/missions/MissionsGuide.h"

class DriveCalculator;
class FuelBar;
class FuelManager;
class GameManager;
class HealthBar;
class RepairButton;
class SeatbeltOption;
namespace engine {
class Camera;
}
namespace ui {
class Canvas;
}

namespace scenes {

class NetworkAdOverlay;

// What the driving scene's builders made, for the builders that come after them (the missions'
// content) to find their way around the scene without searching it, and, once it is built, for
// whoever plays it the way a player does (the scripted player, tests).
struct DrivingSceneContext {
    engine::Ref<GameManager> gameManager;
    // The main view, behind the player's car; VIEW switches to an orbit camera and back.
    engine::Ref<engine::Camera> chaseCamera;
    // Car i of the garage's list is child i; all inactive until the game manager switches the
    // chosen one on at the spawn point.
    engine::Ref<engine::GameObject> carsContainer;
    engine::Ref<engine::GameObject> spawnPoint;

    // The map: its root, the road, the props, and the free-drive checkpoint course (78 gates
    // tagged "checkpoint" in driving order, gate 0 shown; the game manager hides the course in
    // missions mode and the cars' course component moves the shown gate on).
    engine::Ref<engine::GameObject> mapRoot;
    engine::Ref<engine::GameObject> road;
    engine::Ref<engine::GameObject> props;
    engine::Ref<engine::GameObject> checkpoints;
    // One waypoint object every few metres round the road in driving order, under one parent:
    // the route for AI cars and the autoplay.
    engine::Ref<engine::GameObject> waypointsRoot;
    std::vector<engine::Ref<engine::GameObject>> roadWaypoints;
    // The road's centreline, for placing things along it.
    std::shared_ptr<const RoadPath> roadPath;
    float roadWidth = 0.0f;

    // The driving screen.
    engine::Ref<ui::Canvas> canvas;
    DrivingControls controls;
    engine::Ref<DriveCalculator> driveCalculator;
    engine::Ref<FuelManager> fuel;
    engine::Ref<FuelBar> fuelBar;
    // The aids: the chase missions show and fill the health bar.
    engine::Ref<SeatbeltOption> seatBelt;
    engine::Ref<RepairButton> repair;
    engine::Ref<HealthBar> healthBar;

    // The missions: the manager, its screens and where each mission goes.
    MissionsGuide missions;
    // The simulated ad networks' full-screen ads, drawn over everything.
    engine::Ref<NetworkAdOverlay> adOverlay;
};

}  // namespace scenes
