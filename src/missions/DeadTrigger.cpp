/*
 * Sets isDead before raising OnDead, so an entry during the handlers is ignored.
 */
#include "missions/DeadTrigger.h"

#include "missions/CarIdentity.h"

void DeadTrigger::OnTriggerEnter(physics::Collider& other) {
    if (isDead || !CarIdentity::IsCar(other)) return;
    isDead = true;
    OnDead.Invoke();
}
