/*
 * Has the missions manager move the player's car when a car enters, and sets isDead first so that
 * later entries are ignored.
 */
#include "missions/MissionsDeadArea.h"

#include "missions/CarIdentity.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Find.h"

void MissionsDeadArea::OnTriggerEnter(physics::Collider& other) {
    if (isDead || !CarIdentity::IsCar(other)) return;
    isDead = true;
    if (MissionsManager* manager = engine::FindObjectOfType<MissionsManager>()) manager->MoveCarToMissionStartPoint();
}
