#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace vehicle {

// An emergency car's light bar: its two halves lit in turn, `interval` seconds each, on game time.
class LightBar : public engine::Component {
public:
    engine::Ref<engine::GameObject> first;
    engine::Ref<engine::GameObject> second;
    float interval = 0.25f;

    void Update() override;
};

}  // namespace vehicle
