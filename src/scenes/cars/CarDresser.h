#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/vehicle/CarDefinition.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace model {
struct Model;
}
namespace render {
class MeshRenderer;
}

namespace scenes {

// Gives a drivable car the looks of its model (scenes::CarModels says what the file holds) and
// the measurements that go with them: the body's box for its collider, the wheels' places and
// size for its wheel colliders. The model's body stands on the ground the car's wheels rest on;
// each wheel gets the shipped tyre, turned to face out on the left.
class CarDresser {
public:
    // The object under the car's root that holds the model's parts ("Shell/Indicators").
    static constexpr const char* kShell = "Shell";

    // The definition's body and wheel measurements from the model (unchanged where it has none).
    static void Measure(const model::Model& model, vehicle::CarDefinition& definition);
    // Where the model's ground lies in the car's own space, the car at rest on its springs.
    static float GroundHeight(const vehicle::CarDefinition& definition);

    struct Dressed {
        render::MeshRenderer* body = nullptr;      // its first material is the paint
        engine::GameObject* indicators = nullptr;  // the blinking lamps, hidden
        std::vector<engine::Transform*> wheels;    // per wheel, where its rims go
    };
    // On a car CarBuilder made from a definition that Measure filled in. Without a model the car
    // gets plain boxes for its body and tyres.
    static Dressed Dress(engine::GameObject* car, const model::Model* model, const vehicle::CarDefinition& definition);
    // A car that only shows: the model as it is, with the tyre and rim 0 on each wheel's place.
    static engine::GameObject* Still(const model::Model& model, const std::string& name, engine::Transform* parent);
    // A rim's model on a wheel (`wheel` from Dressed::wheels), named `name`.
    static engine::GameObject* FitRim(engine::Transform* wheel, int rim, const std::string& name);
};

}  // namespace scenes
