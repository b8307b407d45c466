#pragma once
#include "platform/render/Renderer.h"

namespace render {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    // The mesh's box carried through the object's position, rotation and scale; a point at the
    // object's position when there is no filter or mesh.
    Bounds bounds() const override;
};

}  // namespace render
