#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class HealthBar;

// The damage receiver of a chased AI car: each damaging hit slows the car down and takes health
// off the chase's health bar, which shows as soon as a receiver is enabled.
class AiVehicleDamagable : public engine::Component {
public:
    // When left unset, the scene's health bar at the moment this is enabled.
    engine::Ref<HealthBar> healthBar;

    // A damaging hit on this car; `force` is how direct it was, 0 (a graze) to 1 (head on).
    void SetDamage(float force);

    void OnEnable() override;

    // What a head-on hit costs.
    static constexpr float kTopSpeedLostPerHit = 5.0f;
    static constexpr float kHealthLostPerHit = 2.0f;
};
