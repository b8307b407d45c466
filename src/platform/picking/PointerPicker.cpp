/*
 * Turns a screen position into a world object by casting a ray from the main camera as far as its
 * far clip plane. Enabling hooks up two routes: pointer-down events run Pick, which calls
 * OnMouseDown on components of the object hit, while the event system asks PointerTarget, which
 * names an object and sends it nothing. Disabling undoes both, using the subscription id kept
 * since OnEnable.
 */
#include "platform/picking/PointerPicker.h"

#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ScratchList.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/EventSystem.h"

namespace picking {

void PointerPicker::OnEnable() {
    // Both callbacks hold this Ref and test it on each call, so one that finds the picker gone
    // does nothing or answers null.
    engine::Ref<PointerPicker> self(this);
    subscription_ = input::Input::OnPointerDown.Subscribe([self](engine::Vector3 at) {
        if (PointerPicker* picker = self.get()) picker->Pick(at);
    });
    ui::EventSystem::SetWorldRaycaster(this, [self](engine::Vector2 at) -> engine::GameObject* {
        const PointerPicker* picker = self.get();
        return picker ? picker->PointerTarget(at) : nullptr;
    });
}

void PointerPicker::OnDisable() {
    input::Input::OnPointerDown.Unsubscribe(subscription_);
    subscription_ = 0;
    ui::EventSystem::ClearWorldRaycaster(this);
}

namespace {
// One handler of the three kinds is enough, so an object that takes only drags still counts.
bool HandlesPointer(engine::GameObject* object) {
    using ui::PointerEventType;
    for (PointerEventType type :
         {PointerEventType::PointerDown, PointerEventType::Drag, PointerEventType::PointerClick})
        if (ui::EventSystem::FindHandler(object, type)) return true;
    return false;
}
}  // namespace

engine::GameObject* PointerPicker::PointerTarget(engine::Vector2 screenPosition) const {
    engine::Camera* camera = engine::Camera::main();
    physics::RaycastHit hit;
    if (camera) {
        const engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
        if (physics::Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane) &&
            HandlesPointer(hit.collider->gameObject()))
            return hit.collider->gameObject();
    }
    // Reached with no main camera, with a ray that hits nothing, and with a hit on an object that
    // handles none of these events.
    return backdrop.get();
}

void PointerPicker::Pick(engine::Vector3 screenPosition) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The interface lies in front of the world: a press on a button is not a press on the road.
    if (ui::EventSystem::IsPointerOverUi({screenPosition.x, screenPosition.y})) return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    physics::RaycastHit hit;
    if (!physics::Physics::Raycast(ray.origin, ray.direction, hit, camera->farClipPlane)) return;
    // Handles first: a press may destroy what it hits (a prop swapped for its broken version).
    engine::ScratchList<engine::Ref<engine::Component>> targets;
    for (const auto& c : hit.collider->gameObject()->components()) targets.list.emplace_back(c.get());
    // Each Ref is tested just before its call, so a component that an earlier OnMouseDown
    // destroyed or disabled is skipped.
    for (auto& ref : targets.list)
        if (engine::Component* c = ref.get(); c && c->isActiveAndEnabled()) c->OnMouseDown();
}

}  // namespace picking
