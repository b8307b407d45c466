/*
 * Assembles the missions of the driving scene under one root object. The manager is created first,
 * because the screens, the mission table and the guide all need it. The guide is then filled in by
 * the screens and table builders and handed to the scene.
 */
#include "scenes/missions/MissionsBuilder.h"
#include "scenes/layout/UiLayout.h"

#include "driving/GameManager.h"
#include "missions/BreakableHitReporter.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "scenes/content/MissionContent.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/missions/CheckpointCourseBuilder.h"
#include "scenes/missions/MissionScreensBuilder.h"
#include "scenes/missions/MissionTableBuilder.h"

namespace scenes {

MissionsManager* MissionsBuilder::Build(DrivingSceneContext& scene) {
    MissionContent content = MissionContent::Load(MissionContent::DefaultFile());
    // A failed load is logged but does not stop the build: the caller still gets a manager.
    if (!content.ok()) engine::Debug::LogError(content.error() + "; the driving scene has no missions");

    engine::GameObject* root = engine::GameObject::Create("Missions");
    auto* manager = root->AddComponent<MissionsManager>();
    // The descriptions stay unset: the manager loads them when the missions start.
    root->AddComponent<BreakableHitReporter>()->missionsManager = manager;

    MissionsGuide guide;
    guide.manager = manager;
    ui::Canvas* canvas = scene.canvas ? scene.canvas.get() : UiLayout::ScreenCanvas("MissionsCanvas");
    guide.controls = MissionScreensBuilder::Build(canvas->transform(), *manager);
    MissionTableBuilder::Build(content, scene, *manager, root->transform(), guide);

    CheckpointCourseBuilder::Build(scene);

    if (GameManager* game = scene.gameManager.get()) game->missionsManager = manager;
    // The guide is moved away here, so its controls and routes have to be complete by now.
    scene.missions = std::move(guide);
    return manager;
}

}  // namespace scenes
