#pragma once
#include "platform/engine/Component.h"

// A camera of the menu scenery that the garage scenes do without.
class MenuCamera : public engine::Component {
public:
    void Start() override;
};
