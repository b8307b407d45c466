#include "scenes/garage/ShowroomCameraBuilder.h"

#include "driving/CameraMove.h"
#include "driving/DragCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/picking/PointerPicker.h"
#include "scenes/garage/PointerHoldRelay.h"

namespace scenes {

void ShowroomCameraBuilder::Build(engine::Camera& camera, engine::GameObject* carOnShow) {
    if (!carOnShow) return;
    auto* orbit = camera.gameObject()->AddComponent<CameraMove>();
    orbit->isGarage = true;
    orbit->target = carOnShow;
    orbit->distance = 6.0f;
    orbit->minDistance = 4.0f;
    orbit->maxDistance = 9.0f;
    orbit->yMinLimit = 5;
    orbit->yMaxLimit = 45;
    orbit->yOffset = 0.6f;
    orbit->xSpeed = 8.0f;
    orbit->ySpeed = 4.0f;
    orbit->pinchSpeed = 0.05f;
    orbit->newXValue = 0.0f;

    // Presses that miss the garage's controls reach the world: one on the car turns the car (its
    // turntable), one anywhere else holds the orbit. An interface backdrop would keep them all
    // from the car.
    engine::GameObject* area = engine::GameObject::Create("ShowroomDragArea");
    auto* drag = area->AddComponent<DragCamera>();
    drag->cm = orbit;
    area->AddComponent<PointerHoldRelay>()->onHold.AddListener([drag](bool held) { drag->EnableDrag(held); });
    area->AddComponent<picking::PointerPicker>()->backdrop = area;
}

}  // namespace scenes
