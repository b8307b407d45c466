/*
 * Moves the object by a fixed step each frame and turns back once its z passes an end.
 */
#include "garage/MoveMe.h"

#include "platform/engine/GameObject.h"

void MoveMe::Update() {
    const float z = transform()->position().z;
    if (forwarding && z > kNearEnd)
        forwarding = false;
    else if (!forwarding && z < kFarEnd)
        forwarding = true;
    transform()->Translate(transform()->forward() * (forwarding ? delta : -delta));
}
