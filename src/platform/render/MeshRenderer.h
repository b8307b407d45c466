#pragma once
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace render {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {
public:
    // The mesh's box carried through the object's position, rotation and scale; a point at the
    // object's position when there is no filter or mesh.
    Bounds bounds() const override;

private:
    // The object's first filter, as GetComponent finds it, kept while it lives and is not being
    // destroyed: a lookup by type on every camera's question is most of what a still renderer costs.
    MeshFilter* Filter() const;

    // Every camera of every frame asks; a renderer that did not move and whose mesh kept its box
    // answers from here instead of carrying the box through the hierarchy again.
    struct Cache {
        uint64_t hierarchyVersion = ~0ull;
        const void* mesh = nullptr;
        Bounds local;
        Bounds world;
    };
    mutable Cache cache_;
    mutable engine::Ref<MeshFilter> filter_;
};

}  // namespace render
