/*
 * Turns the car catalogue and the map into the driving scene through a queue of steps. The content
 * is taken at once, from what Prepare loaded or from the files, and the steps share one Building
 * that their lambdas keep alive. The order is fixed: camera and map first, then the context is
 * filled from the map, and the game manager, HUD, controls, ads, missions and modal screens are
 * built on that context, which is at last handed to `built`. Content that fails to load is logged
 * and the build goes on.
 */
#include "scenes/DrivingScene.h"

#include "driving/GameManager.h"
#include "driving/VehicleBridge.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/picking/PointerPicker.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/CarController.h"  // VehicleSceneManager.h needs it whole
#include "platform/vehicle/PlayerDriveInput.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/ads/NetworkAdOverlay.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/driving/CameraRigBuilder.h"
#include "scenes/driving/CarDetailsBuilder.h"
#include "scenes/driving/ControlsBuilder.h"
#include "scenes/driving/DrivingAdsBuilder.h"
#include "scenes/driving/DrivingCarsBuilder.h"
#include "scenes/driving/DrivingFrameBuilder.h"
#include "scenes/driving/DrivingHouseAdsBuilder.h"
#include "scenes/driving/DrivingHudBuilder.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/driving/FuelScreensBuilder.h"
#include "scenes/driving/MapBuilder.h"
#include "scenes/driving/ModalScreensBuilder.h"
#include "scenes/driving/StatisticsScreenBuilder.h"
#include "scenes/driving/VehicleAidsBuilder.h"
#include "scenes/garage/SceneLoaderBuilder.h"
#include "scenes/missions/MissionsBuilder.h"
#include "settings/KeyBindingSettings.h"

namespace scenes {

namespace {

using engine::GameObject;

// Both content files in one value, so that a single std::any can carry them from Prepare to Build.
struct DrivingContent {
    CarCatalogue cars;
    DrivingMap map;
};

DrivingContent Load() {
    return {CarCatalogue::Load(CarCatalogue::DefaultFile()), DrivingMap::Load(DrivingMap::DefaultFile())};
}

// What the steps of one build share.
struct Building {
    // Kept for the whole build, since later steps still read the road width, the cars and the
    // bonus car class from it.
    DrivingContent loaded;
    DrivingSceneContext scene;
    MapBuilder::Map map;
};

DrivingContent Take(std::any& content) {
    // The pointer form of any_cast gives null for an empty or different content instead of
    // throwing, and the files are then read here. A match is moved out, so the caller's content is
    // spent.
    if (auto* prepared = std::any_cast<DrivingContent>(&content)) return std::move(*prepared);
    return Load();
}

// The builders after it are handed this camera: `Camera::main()` knows it only once the scene's
// awake batch has ended.
engine::Camera* BuildCamera() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->AddComponent<audio::AudioListener>();
    eye->AddComponent<vehicle::VehicleCamera>();
    return camera;
}

// Reads the cars, spawn point and checkpoints from the context, so it must come after the step
// that copies them there.
GameManager* BuildGameManager(DrivingSceneContext& scene) {
    GameObject* root = GameObject::Create("GameManager");
    auto* game = root->AddComponent<GameManager>();
    game->CarsContainer = scene.carsContainer;
    game->spawnPoints = {scene.spawnPoint};
    game->Checkpoints = scene.checkpoints;
    return game;
}

}  // namespace

std::any DrivingScene::Prepare() { return Load(); }

engine::SceneSteps DrivingScene::Build(std::any& content, std::function<void(const DrivingSceneContext&)> built) {
    // Shared by the steps, which run after Build has returned; a local Building would be gone by
    // then.
    auto b = std::make_shared<Building>();
    b->loaded = Take(content);
    if (!b->loaded.cars.ok()) engine::Debug::LogError(b->loaded.cars.error() + "; the driving scene has no cars");
    if (!b->loaded.map.ok()) {
        engine::Debug::LogError(b->loaded.map.error() + "; the driving scene has a plain oval instead");
        // Replaced before the steps are made, because MapBuilder::Steps is given the map during
        // this call and not in a later step.
        b->loaded.map = DrivingMap::Plain();
    }

    engine::SceneSteps steps;
    steps.push_back([b] {
        b->scene.chaseCamera = BuildCamera();
        SceneLoaderBuilder::Build();
        ui::Widgets::MakeEventSystem();
        GameObject::Create("VehicleSceneManager")->AddComponent<vehicle::VehicleSceneManager>();
    });
    for (auto& step : MapBuilder::Steps(b->loaded.map, b->map))
        steps.push_back([b, step = std::move(step)] { step(); });
    // Queued behind the map's steps so that their result is there to copy. The fuel stations are
    // not copied; a later step reads them from b->map.
    steps.push_back([b] {
        DrivingSceneContext& scene = b->scene;
        const MapBuilder::Map& map = b->map;
        scene.mapRoot = map.root;
        scene.road = map.road;
        scene.props = map.props;
        scene.checkpoints = map.checkpoints;
        scene.waypointsRoot = map.waypointsRoot;
        scene.roadWaypoints = map.waypoints;
        scene.roadPath = map.path;
        scene.roadWidth = b->loaded.map.roadWidth;
        scene.spawnPoint = map.spawnPoint;
        scene.carsContainer = DrivingCarsBuilder::Build(b->loaded.cars);
    });
    steps.push_back([b] {
        DrivingSceneContext& scene = b->scene;
        // The game manager comes before the screen: the screen's menu is wired to it.
        scene.gameManager = BuildGameManager(scene);
        DrivingHudBuilder::Build(scene, b->loaded.map.bonusCarClass);
        // The player's car reaches the distance counter through the vehicle package's hooks.
        scene.gameManager->gameObject()->AddComponent<VehicleBridge>()->driveCalculator = scene.driveCalculator;
        // Presses on the props (a barrel tapped to break it) reach them through the picker.
        scene.gameManager->gameObject()->AddComponent<picking::PointerPicker>();
        FuelScreensBuilder::Build(scene, b->map.fuelStations);
        ControlsBuilder::Build(scene);
        KeyBindingSettings::Apply();  // the player's keys drive
        GameObject::Create("PlayerControls")->AddComponent<vehicle::PlayerDriveInput>()->pads =
            scene.controls.drivePads;
        VehicleAidsBuilder::Build(scene);
    });
    steps.push_back([b] {
        DrivingSceneContext& scene = b->scene;
        DrivingHouseAdsBuilder::Build(scene);
        CarDetailsBuilder::Build(scene.carsContainer.get());
        CameraRigBuilder::Build(scene);
        StatisticsScreenBuilder::Build(scene);
        scene.adOverlay = DrivingFrameBuilder::Build();
        DrivingAdsBuilder::Build(scene);
    });
    // ---- Missions: the missions' content builder goes here, with the context above; it sets
    // scene.gameManager->missionsManager, which the game manager starts in missions mode. ----
    steps.push_back([b] { MissionsBuilder::Build(b->scene); });
    // Last, so that `built` hears of a finished scene; an empty `built` is skipped. The context
    // belongs to b and goes with the steps, so a listener must copy what it wants to keep.
    steps.push_back([b, built = std::move(built)] {
        ModalScreensBuilder::Build(b->scene);
        if (built) built(b->scene);
    });
    return steps;
}

}  // namespace scenes
