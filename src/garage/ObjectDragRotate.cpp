/*
 * Turns the object by horizontal dragging and lets the last drag's speed carry on in Update once
 * the drag ends.
 */
#include "garage/ObjectDragRotate.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"

void ObjectDragRotate::OnBeginDrag(ui::PointerEventData&) {
    _dragged = true;
    engine::Debug::Log("Dragged");
}

void ObjectDragRotate::OnDrag(ui::PointerEventData& eventData) {
    // Limited in both directions: at the default maximum of 5, a drag worth -8 becomes -5.
    _rotationVelocity = engine::Mathf::Clamp(eventData.delta.x * rotationSpeed, -MaxVelocity, MaxVelocity);
    Turn();
}

void ObjectDragRotate::OnEndDrag(ui::PointerEventData&) { _dragged = false; }

void ObjectDragRotate::OnMouseDown() { _rotationVelocity = 0.0f; }

void ObjectDragRotate::Update() {
    if (_dragged || engine::Mathf::Approximately(_rotationVelocity, 0.0f)) return;
    // Slowing stops at MinVelocity, which leaves the steady turn.
    if (std::fabs(_rotationVelocity) > MinVelocity)
        _rotationVelocity = engine::Mathf::Lerp(_rotationVelocity, 0.0f, engine::Time::deltaTime() * 0.5f);
    Turn();
}

void ObjectDragRotate::Turn() { transform()->Rotate({0.0f, -_rotationVelocity, 0.0f}); }
