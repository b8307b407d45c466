#include "missions/CheckPoints.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"

void CheckPoints::Start() { count = 0; }

void CheckPoints::OnTriggerEnter(physics::Collider& other) {
    if (!other.gameObject()->CompareTag(kCheckpointTag)) return;
    SetShown(count, false);
    count += 1;
    if (count > kLastCheckpoint) count = 0;
    SetShown(count, true);
}

void CheckPoints::SetShown(int index, bool shown) {
    if (!cp) return;
    engine::Transform* course = cp->transform();
    // A course shorter than it should be is the scene's mistake; it must not take the car down.
    if (index >= 0 && index < course->childCount()) course->GetChild(index)->gameObject()->SetActive(shown);
}
