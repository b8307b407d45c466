#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

namespace render {

// Holds the mesh that the renderer on the same object draws.
class MeshFilter : public engine::Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace render
