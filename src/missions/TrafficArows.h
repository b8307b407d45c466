#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace render {
class Material;
}

// Road-marking arrows that seem to move: the material's texture is scrolled down a step at a time.
class TrafficArows : public engine::Component {
public:
    float duration = 1.0f;        // seconds between two steps
    float offsetFector = 0.167f;  // texture offset per step
    std::shared_ptr<render::Material> material;
    float lastOffset = 0.0f;

    void Start() override;

private:
    void Step();
};
