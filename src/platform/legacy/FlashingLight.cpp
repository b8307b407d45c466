/*
 * Each frame the target's position in the car's own space picks the side, game time gives the
 * blink phase, and both light groups are switched to match.
 */
#include "platform/legacy/FlashingLight.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace legacy {

FlashingLight::Side FlashingLight::side() const {
    if (!isActive || !target) return Side::None;
    const engine::Vector3 local = transform()->InverseTransformPoint(target->transform()->position());
    if (local.z < 0.0f) return Side::Both;
    return local.x < 0.0f ? Side::Left : Side::Right;
}

void FlashingLight::Update() {
    const Side s = side();
    // With an interval of 0.5, time 0.7 floors to 1 (odd, dark) and 1.2 to 2 (even, lit). Zero or
    // less means steady light and skips the division.
    const bool phaseOn = blinkInterval <= 0.0f ||
                         static_cast<long long>(std::floor(engine::Time::timeAsDouble() / blinkInterval)) % 2 == 0;
    Light(leftLights, phaseOn && (s == Side::Left || s == Side::Both));
    Light(rightLights, phaseOn && (s == Side::Right || s == Side::Both));
}

void FlashingLight::Light(const engine::Ref<engine::GameObject>& lights, bool on) {
    if (lights && lights->activeSelf() != on) lights->SetActive(on);
}

}  // namespace legacy
