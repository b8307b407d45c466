#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"

// A prop the player can tap to break: it is swapped for its broken version where it stands.
class Destructible : public engine::Component {
public:
    engine::Prefab destroyedVersion;

    void OnMouseDown() override;

private:
    bool broken_ = false;  // two fingers on one prop in the same frame make one wreck
};
