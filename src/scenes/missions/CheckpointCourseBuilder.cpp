/*
 * Puts a CheckPoints component on each child of the scene's cars container and points it at the
 * scene's checkpoints. Without a container or checkpoints nothing is added.
 */
#include "scenes/missions/CheckpointCourseBuilder.h"

#include "missions/CheckPoints.h"
#include "platform/engine/GameObject.h"
#include "scenes/driving/DrivingSceneContext.h"

namespace scenes {

void CheckpointCourseBuilder::Build(const DrivingSceneContext& scene) {
    if (!scene.carsContainer || !scene.checkpoints) return;
    engine::Transform* cars = scene.carsContainer->transform();
    for (int i = 0; i < cars->childCount(); ++i)
        cars->GetChild(i)->gameObject()->AddComponent<CheckPoints>()->cp = scene.checkpoints;
}

}  // namespace scenes
