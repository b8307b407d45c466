#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace render {
class Material;
}

// The paintable body of a car: the shared material of the renderer it sits on. Paint and skins
// edit that material itself, so the change shows wherever the material is used (the same car
// in the driving scene too) for the rest of the run.
class CarBody : public engine::Component {
public:
    std::shared_ptr<render::Material> carbodyMaterial;

    void Awake() override;
};
