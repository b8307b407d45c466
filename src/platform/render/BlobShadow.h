#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace render {

// A soft dark patch on the ground under an object (a car), standing in for the shadow the light
// from above would cast: one blended quad per object, cheap on any renderer. It lies flat at the
// lowest point of the enabled renderers on the object and its children (a car's tyres meet the
// road there) and turns with the object about the vertical.
class BlobShadow : public engine::Component {
public:
    // Across (the object's local x) and along (its local z), in world units.
    engine::Vector2 size{2.0f, 4.5f};
    // The patch's centre from the object's origin, along its local x and z.
    engine::Vector2 offset{0.0f, 0.0f};
    // Darkness at the centre, 0 to 1; the patch fades out towards its edge.
    float opacity = 0.5f;

    // The lowest world height of the renderers it stands on; false when there are none.
    bool GroundHeight(float& height) const;

    static const std::vector<BlobShadow*>& allEnabled();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
