/*
 * Holds its subscription to the static Damaged signal between OnEnable and OnDisable, filters the
 * hits by what was struck and passes on their directness.
 */
#include "missions/BreakableHitReporter.h"

#include "driving/BreakableObjects.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Find.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/CarController.h"

void BreakableHitReporter::OnEnable() {
    vehicle::CarController::Damaged.Subscribe(this, &BreakableHitReporter::OnCarDamaged);
}

// Must mirror OnEnable, since the static signal outlives this component.
void BreakableHitReporter::OnDisable() {
    vehicle::CarController::Damaged.Unsubscribe(this, &BreakableHitReporter::OnCarDamaged);
}

void BreakableHitReporter::OnCarDamaged(vehicle::CarController*, const physics::Collision& collision,
                                        float directness) {
    if (!collision.gameObject || !collision.gameObject->GetComponent<BreakableObjects>()) return;
    // Looked up on the first matching hit and then kept; without a manager the hit is dropped.
    if (!missionsManager) missionsManager = engine::FindObjectOfType<MissionsManager>();
    if (missionsManager) missionsManager->CollectPointsOfBreakable(directness);
}
