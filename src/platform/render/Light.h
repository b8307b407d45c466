#pragma once
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace render {

// The sun: a directional light shining along its object's forward axis, the same everywhere.
// The first enabled one lights the scene and casts its shadows; without one the renderer uses
// a default sun high in the south-west.
class Light : public engine::Component {
public:
    enum class Shadows { None, Hard, Soft };

    engine::Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    Shadows shadows = Shadows::Soft;

    // The way the light travels (unit), from the transform.
    engine::Vector3 direction() const;

    static Light* sun();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
