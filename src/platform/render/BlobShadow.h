#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector2.h"

namespace render {

// A soft dark patch on the ground under an object (a car), standing in for the shadow the light
// from above would cast: one blended quad per object, cheap on any renderer. It lies flat as far
// below the object's origin as the lowest point of the enabled renderers on the object and its
// children was when first asked (the car standing: its tyres meet the road there; a rolling
// wheel's box reaches lower than the wheel), and turns with the object about the vertical.
class BlobShadow : public engine::Component {
public:
    // Across (the object's local x) and along (its local z), in world units.
    engine::Vector2 size{2.0f, 4.5f};
    // The patch's centre from the object's origin, along its local x and z.
    engine::Vector2 offset{0.0f, 0.0f};
    // Darkness at the centre, 0 to 1; the patch fades out towards its edge.
    float opacity = 0.5f;

    // The world height of the ground under the object; false while it has no renderers.
    bool GroundHeight(float& height);

    static const std::vector<BlobShadow*>& allEnabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool measured_ = false;
    float drop_ = 0.0f;  // from the object's origin down to the ground
};

}  // namespace render
