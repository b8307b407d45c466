#pragma once
#include <string>

#include "scenes/content/CarCatalogue.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

// Makes one car of the catalogue as both scenes hold it: its catalogue entry, its paintable
// body, four tagged wheels, the vehicle package's drivable car and the upgrade step that tunes
// it from the saved levels. Body materials and pictures are shared for the whole run.
class CarFactory {
public:
    // `index` is the car's position in the catalogue (and so in the car container).
    static engine::GameObject* Build(const CarCatalogue::Entry& car, int index, engine::Transform* parent);
    // Every car of the catalogue, in its order, under a new container object; all inactive
    // except car 0 when `showFirst` (the garage shows one car, the driving scene none until it
    // activates the chosen one).
    static engine::GameObject* BuildContainer(const CarCatalogue& catalogue, const std::string& name, bool showFirst,
                                              engine::Transform* parent = nullptr);
};

}  // namespace scenes
