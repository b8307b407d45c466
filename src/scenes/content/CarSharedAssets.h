#pragma once
#include <map>
#include <memory>
#include <vector>

#include "core/TavriSingleton.h"
#include "scenes/content/CarCatalogue.h"

namespace render {
class Material;
class Mesh;
class Sprite;
}  // namespace render

namespace scenes {

// The pieces of the catalogue's cars that both scenes share for the whole run: body materials
// (so that paint applied in the garage is on the same car in the driving scene), pictures and
// meshes. Lives on a persistent object; made on first use.
class CarSharedAssets : public TavriSingleton<CarSharedAssets> {
public:
    // One material per colour of the entry, made the first time car `index` asks.
    const std::vector<std::shared_ptr<render::Material>>& BodyMaterials(int index, const CarCatalogue::Entry& car);
    // The car's picture for its garage button: its first colour on a dark plate.
    std::shared_ptr<render::Sprite> Icon(int index, const CarCatalogue::Entry& car);
    std::shared_ptr<render::Mesh> BodyMesh();
    std::shared_ptr<render::Mesh> WheelMesh();
    std::shared_ptr<render::Material> WheelMaterial();
    // A rim of the range (RimRange), one shared material per rim.
    std::shared_ptr<render::Mesh> RimMesh();
    std::shared_ptr<render::Material> RimMaterial(int rim);

private:
    std::map<int, std::vector<std::shared_ptr<render::Material>>> bodies_;
    std::map<int, std::shared_ptr<render::Sprite>> icons_;
    std::shared_ptr<render::Mesh> bodyMesh_;
    std::shared_ptr<render::Mesh> wheelMesh_;
    std::shared_ptr<render::Material> wheelMaterial_;
    std::shared_ptr<render::Mesh> rimMesh_;
    std::map<int, std::shared_ptr<render::Material>> rimMaterials_;
};

}  // namespace scenes
