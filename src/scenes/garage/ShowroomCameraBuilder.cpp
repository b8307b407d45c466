/*
 * Adds an orbit to the main camera, aims it at the car, and lays an invisible press area over the
 * canvas whose hold events switch the dragging on and off.
 */
#include "scenes/garage/ShowroomCameraBuilder.h"

#include "driving/CameraMove.h"
#include "driving/DragCamera.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/garage/PointerHoldRelay.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

void ShowroomCameraBuilder::Build(engine::GameObject* carOnShow, ui::Canvas& canvas) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera or a car nothing is built, not even the press area.
    if (!camera || !carOnShow) return;
    auto* orbit = camera->gameObject()->AddComponent<CameraMove>();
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

    // Behind every control of the garage, so only a press on the empty screen turns the view.
    ui::Image* area = ui::Widgets::MakeImage(canvas.transform(), "ShowroomDragArea");
    // Zero alpha keeps the area unseen while its image still covers the canvas.
    area->color = {0.0f, 0.0f, 0.0f, 0.0f};
    UiLayout::Fill(area);
    area->transform()->SetSiblingIndex(0);
    auto* drag = area->gameObject()->AddComponent<DragCamera>();
    drag->cm = orbit;
    // The listener keeps a plain pointer to the drag component, which is on the same object as the
    // relay that calls it.
    area->gameObject()->AddComponent<PointerHoldRelay>()->onHold.AddListener([drag](bool held) {
        drag->EnableDrag(held);
    });
}

}  // namespace scenes
