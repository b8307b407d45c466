#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Material.h"

namespace render {

// A camera's own sky: when its camera clears to the sky, this material is drawn behind
// everything instead of the scene's.
class Skybox : public engine::Component {
public:
    std::shared_ptr<Material> material;
};

}  // namespace render
