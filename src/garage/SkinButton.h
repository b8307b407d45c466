#pragma once
#include "platform/engine/Component.h"

// The button of one skin: its object's name is the skin index.
class SkinButton : public engine::Component {
public:
    void SetSkin();
};
