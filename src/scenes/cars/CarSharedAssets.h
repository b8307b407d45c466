#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/TavriSingleton.h"
#include "scenes/content/CarCatalogue.h"

namespace render {
class Material;
class Sprite;
}  // namespace render

namespace scenes {

// The pieces of the catalogue's cars that both scenes share for the whole run: body materials
// (so that paint applied in the garage is on the same car in the driving scene) and pictures;
// the meshes are the models' (model::ModelLibrary). Lives on a persistent object; made on first use.
class CarSharedAssets : public TavriSingleton<CarSharedAssets> {
public:
    // One material per colour of the entry, made the first time car `index` asks.
    const std::vector<std::shared_ptr<render::Material>>& BodyMaterials(int index, const CarCatalogue::Entry& car);
    // The car's picture for its garage button: its model from the side in its first colour, on a
    // plate that sets it off (CarSilhouette).
    std::shared_ptr<render::Sprite> Icon(int index, const CarCatalogue::Entry& car);

private:
    std::map<int, std::vector<std::shared_ptr<render::Material>>> bodies_;
    std::map<int, std::shared_ptr<render::Sprite>> icons_;
};

}  // namespace scenes
