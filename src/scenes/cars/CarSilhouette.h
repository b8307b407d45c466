#pragma once
#include <vector>

#include "platform/engine/Color.h"
#include "platform/model/Model.h"

namespace scenes {

// A car's picture for its garage button, drawn from its model: the body seen from its right-hand
// side (nose to the right) in its materials' colours, the paint in the car's own, lit from above
// and in front, with its wheels in the arches, fitted into the picture over a plate. Each pixel
// takes four samples, so the outline is smooth at button size. Row 0 is the bottom row.
class CarSilhouette {
public:
    // Empty when the model has no "Body" with a mesh.
    static std::vector<engine::Color> Draw(const model::Model& car, engine::Color paint, engine::Color plate, int width,
                                           int height);
};

}  // namespace scenes
