/*
 * Passes a car's arrival on to the scene's missions manager, looked up at each entry; without one
 * nothing happens.
 */
#include "missions/MissionPointerTrigger.h"

#include "missions/CarIdentity.h"
#include "missions/MissionsManager.h"
#include "platform/engine/Find.h"

void MissionPointerTrigger::OnTriggerEnter(physics::Collider& other) {
    if (!CarIdentity::IsCar(other)) return;
    if (MissionsManager* manager = engine::FindObjectOfType<MissionsManager>()) manager->OnArrivedToPoint();
}
