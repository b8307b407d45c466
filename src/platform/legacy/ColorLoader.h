#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace render {
class Material;
}

namespace legacy {

// The car template's colour loader: paints a car's body with the colour saved for it,
// "CarColor" followed by the car's index, an index into `colors`. The colour picker edits the
// same paint material, so a pick shows at once.
class ColorLoader : public engine::Component {
public:
    std::shared_ptr<render::Material> paintMaterial;
    std::vector<engine::Color> colors;
    // The car this loader paints; -1 for the car selector's choice ("CarID").
    int carIndex = -1;

    void Start() override;

    // Paints colour `id`; false (nothing changed) when there is no such colour or no material.
    bool Apply(int id);
    static std::string ColorKey(int carIndex);
};

}  // namespace legacy
