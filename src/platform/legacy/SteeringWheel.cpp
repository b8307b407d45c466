/*
 * Turns pointer movement round the wheel's centre into a steering angle. A press fixes the centre
 * and the reference angle, each drag adds the change since the previous event, and Update unwinds
 * the wheel once it is released.
 */
#include "platform/legacy/SteeringWheel.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace legacy {

float SteeringWheel::GetClampedValue() const {
    return maximumSteeringAngle > 0.0f ? engine::Mathf::Clamp(angle_ / maximumSteeringAngle, -1.0f, 1.0f) : 0.0f;
}

void SteeringWheel::RecalculateScreenRect() {
    if (auto* rect = GetComponent<ui::RectTransform>()) centre_ = rect->screenRect().center();
}

void SteeringWheel::Update() {
    if (held_ || angle_ == 0.0f) return;
    const float step = wheelReleasedSpeed * engine::Time::deltaTime();
    // The last step lands exactly on zero instead of swinging past it. With a step of 5.8, an
    // angle of -20 becomes -14.2 and an angle of 4 becomes 0.
    angle_ = std::fabs(angle_) <= step ? 0.0f : angle_ - std::copysign(step, angle_);
}

// Clockwise on the screen is to the right: the angle grows as the pointer goes round clockwise.
float SteeringWheel::PointerAngle(engine::Vector2 position) const {
    const engine::Vector2 d = position - centre_;
    return -std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
}

void SteeringWheel::OnPointerDown(ui::PointerEventData& eventData) {
    RecalculateScreenRect();
    held_ = true;
    // angle_ is left alone, so grabbing the wheel while it is turning back does not make it jump.
    grabAngle_ = PointerAngle(eventData.position);
}

void SteeringWheel::OnDrag(ui::PointerEventData& eventData) {
    if (!held_) return;
    const float now = PointerAngle(eventData.position);
    float delta = now - grabAngle_;
    // Across the ±180° seam the short way round is the real movement.
    if (delta > 180.0f) delta -= 360.0f;
    // Going from 170 to -170 gives -340, which becomes a turn of +20.
    if (delta < -180.0f) delta += 360.0f;
    angle_ = engine::Mathf::Clamp(angle_ + delta, -maximumSteeringAngle, maximumSteeringAngle);
    grabAngle_ = now;
}

void SteeringWheel::OnPointerUp(ui::PointerEventData&) { held_ = false; }

}  // namespace legacy
