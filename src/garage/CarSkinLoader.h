#pragma once
#include "platform/engine/Component.h"

// Dresses a car on the road in the skin chosen for it in the garage ("skin⟨car⟩"), so a skin
// previewed there but not bought never goes out driving.
class CarSkinLoader : public engine::Component {
public:
    int carIndex = 0;

    void Start() override;
};
