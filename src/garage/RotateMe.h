#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

// Tumbles its object slowly round the centre of what it draws (menu decoration).
class RotateMe : public engine::Component {
public:
    engine::Vector3 center_to_ratate{};  // world coordinates

    void Start() override;
    void Update() override;

    static constexpr float kUpDegreesPerSecond = 10.0f;
    static constexpr float kForwardDegreesPerSecond = 15.0f;
};
