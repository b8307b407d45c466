#pragma once
#include "platform/engine/Component.h"

// Sets the ad SDK's request configuration for every later request when it is made: treated as
// directed at children, consent age and content rating left unspecified.
class AdRequestBuilder : public engine::Component {
public:
    void Awake() override;
};
