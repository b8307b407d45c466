#include "driving/Destructible.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void Destructible::OnMouseDown() {
    if (broken_) return;
    if (!destroyedVersion) {
        // Without a broken version to put in its place the prop stays, rather than vanish.
        engine::Debug::LogError("Destructible '" + gameObject()->name() + "' has no broken version to show");
        return;
    }
    broken_ = true;
    const engine::Transform* pose = transform();
    destroyedVersion.Instantiate(pose->position(), pose->rotation());
    Destroy(gameObject());
}
