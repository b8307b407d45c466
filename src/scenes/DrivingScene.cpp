#include "scenes/DrivingScene.h"

#include "driving/GameManager.h"
#include "driving/VehicleBridge.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/picking/PointerPicker.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "platform/vehicle/CarController.h"  // VehicleSceneManager.h needs it whole
#include "platform/vehicle/PlayerDriveInput.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/ads/NetworkAdOverlay.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/driving/CameraRigBuilder.h"
#include "scenes/driving/CarDetailsBuilder.h"
#include "scenes/driving/ControlsBuilder.h"
#include "scenes/driving/DrivingAdsBuilder.h"
#include "scenes/driving/DrivingCarsBuilder.h"
#include "scenes/driving/DrivingFrameBuilder.h"
#include "scenes/driving/DrivingHouseAdsBuilder.h"
#include "scenes/driving/DrivingHudBuilder.h"
#include "scenes/content/DrivingMap.h"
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

struct DrivingContent {
    CarCatalogue cars;
    DrivingMap map;
};

DrivingContent Load() { return {CarCatalogue::Load(CarCatalogue::DefaultFile()), DrivingMap::Load(DrivingMap::DefaultFile())}; }

DrivingContent Take(std::any& content) {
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

DrivingSceneContext DrivingScene::Build(engine::Scene&, std::any& content) {
    DrivingContent loaded = Take(content);
    if (!loaded.cars.ok()) engine::Debug::LogError(loaded.cars.error() + "; the driving scene has no cars");
    if (!loaded.map.ok()) {
        engine::Debug::LogError(loaded.map.error() + "; the driving scene has a plain oval instead");
        loaded.map = DrivingMap::Plain();
    }

    DrivingSceneContext scene;
    scene.chaseCamera = BuildCamera();
    SceneLoaderBuilder::Build();
    ui::Widgets::MakeEventSystem();
    GameObject::Create("VehicleSceneManager")->AddComponent<vehicle::VehicleSceneManager>();

    MapBuilder::Map map = MapBuilder::Build(loaded.map);
    scene.mapRoot = map.root;
    scene.road = map.road;
    scene.props = map.props;
    scene.checkpoints = map.checkpoints;
    scene.waypointsRoot = map.waypointsRoot;
    scene.roadWaypoints = map.waypoints;
    scene.roadPath = map.path;
    scene.roadWidth = loaded.map.roadWidth;
    scene.spawnPoint = map.spawnPoint;
    scene.carsContainer = DrivingCarsBuilder::Build(loaded.cars);

    // The game manager comes before the screen: the screen's menu is wired to it.
    scene.gameManager = BuildGameManager(scene);
    DrivingHudBuilder::Build(scene, loaded.map.bonusCarClass);
    // The player's car reaches the distance counter through the vehicle package's hooks.
    scene.gameManager->gameObject()->AddComponent<VehicleBridge>()->driveCalculator = scene.driveCalculator;
    // Presses on the props (a barrel tapped to break it) reach them through the picker.
    scene.gameManager->gameObject()->AddComponent<picking::PointerPicker>();
    FuelScreensBuilder::Build(scene, map.fuelStations);
    ControlsBuilder::Build(scene);
    KeyBindingSettings::Apply();  // the player's keys drive
    GameObject::Create("PlayerControls")->AddComponent<vehicle::PlayerDriveInput>()->pads = scene.controls.drivePads;
    VehicleAidsBuilder::Build(scene);
    DrivingHouseAdsBuilder::Build(scene);
    CarDetailsBuilder::Build(scene.carsContainer.get());
    CameraRigBuilder::Build(scene);
    StatisticsScreenBuilder::Build(scene);
    scene.adOverlay = DrivingFrameBuilder::Build();
    DrivingAdsBuilder::Build(scene);

    // ---- Missions: the missions' content builder goes here, with the context above; it sets
    // scene.gameManager->missionsManager, which the game manager starts in missions mode. ----
    MissionsBuilder::Build(scene);
    ModalScreensBuilder::Build(scene);
    return scene;
}

}  // namespace scenes
