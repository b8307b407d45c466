/*
 * Turns the directness of a hit into two losses, one of speed on the AI controller and one of
 * health on the bar. Either is skipped when its receiver is not there.
 */
#include "driving/AiVehicleDamagable.h"

#include "driving/HealthBar.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Find.h"
#include "platform/text/NumberFormat.h"
#include "platform/vehicle/AiCarController.h"

void AiVehicleDamagable::OnEnable() {
    if (!healthBar) healthBar = engine::FindObjectOfType<HealthBar>();
    if (HealthBar* bar = healthBar.get()) bar->ShowUI();
}

void AiVehicleDamagable::SetDamage(float force) {
    engine::Debug::Log("Damage Force = " + text::NumberFormat::Plain(static_cast<double>(force)));
    // A force of 0.5 takes 2.5 off the top speed and, below, 1 off the health.
    if (auto* ai = GetComponentInParent<vehicle::AiCarController>()) ai->maximumSpeed -= kTopSpeedLostPerHit * force;
    if (HealthBar* bar = healthBar.get()) bar->Damage(kHealthLostPerHit * force);
}
