/*
 * Builds the cars' materials, icons and box meshes on first request and keeps them in the object,
 * so later calls hand back the same shared instances. Items that differ by car are keyed by its
 * index, rim materials by rim number, and the rest exist once. The catalogue entry is read only
 * while an item is being built, so one index must keep meaning the same car.
 */
#include "scenes/content/CarSharedAssets.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "scenes/content/PaintedSprite.h"
#include "scenes/content/RimRange.h"

namespace scenes {

namespace {
constexpr int kIconWidth = 64;
constexpr int kIconHeight = 32;
}  // namespace

// The returned reference points into a std::map, so it stays valid when other cars are added
// later. A car without colours gives an empty list.
const std::vector<std::shared_ptr<render::Material>>& CarSharedAssets::BodyMaterials(int index,
                                                                                    const CarCatalogue::Entry& car) {
    auto& materials = bodies_[index];
    if (!materials.empty()) return materials;
    for (size_t skin = 0; skin < car.colors.size(); ++skin) {
        auto material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = car.name + " body " + std::to_string(skin);
        material->SetColor(car.colors[skin]);
        material->SetFloat("_Metallic", car.metallic);
        material->SetFloat("_Glossiness", car.smoothness);
        materials.push_back(std::move(material));
    }
    return materials;
}

std::shared_ptr<render::Sprite> CarSharedAssets::Icon(int index, const CarCatalogue::Entry& car) {
    auto& icon = icons_[index];
    if (icon) return icon;
    // An entry without colours is painted white, as front() on an empty list is undefined.
    const engine::Color paint = car.colors.empty() ? engine::Color::white() : car.colors.front();
    // A dark plate under a light car and a light one under a dark car: a black car on the dark
    // plate was no picture at all.
    const float lightness = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
    // Green weighs most: pure red scores 0.3 and gets the light plate, pure green scores 0.59 and
    // gets the dark one.
    const engine::Color plate = lightness < 0.35f ? engine::Color{0.62f, 0.64f, 0.68f, 1.0f} : engine::Color{0.12f, 0.12f, 0.14f, 1.0f};
    // A plain car shape: body band, cabin on top, on a plate.
    icon = PaintedSprite::Make(car.name, kIconWidth, kIconHeight, [paint, plate](int x, int y) {
        const bool bodyBand = y >= 6 && y < 16 && x >= 4 && x < 60;
        const bool cabin = y >= 16 && y < 24 && x >= 18 && x < 46;
        return bodyBand || cabin ? paint : plate;
    });
    return icon;
}

std::shared_ptr<render::Mesh> CarSharedAssets::BodyMesh() {
    if (!bodyMesh_) bodyMesh_ = render::Mesh::CreateBox({1.8f, 0.9f, 4.2f});
    return bodyMesh_;
}

std::shared_ptr<render::Mesh> CarSharedAssets::WheelMesh() {
    if (!wheelMesh_) wheelMesh_ = render::Mesh::CreateBox({0.3f, 0.7f, 0.7f});
    return wheelMesh_;
}

std::shared_ptr<render::Material> CarSharedAssets::WheelMaterial() {
    if (!wheelMaterial_) {
        wheelMaterial_ = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        wheelMaterial_->name = "Wheel";
        wheelMaterial_->SetColor({0.08f, 0.08f, 0.08f, 1.0f});
    }
    return wheelMaterial_;
}

std::shared_ptr<render::Mesh> CarSharedAssets::RimMesh() {
    // A disc's stand-in, a little wider than the tyre so it shows on the outside.
    if (!rimMesh_) rimMesh_ = render::Mesh::CreateBox({0.32f, 0.45f, 0.45f});
    return rimMesh_;
}

std::shared_ptr<render::Material> CarSharedAssets::RimMaterial(int rim) {
    auto& material = rimMaterials_[rim];
    if (!material) {
        material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = "Rim " + std::to_string(rim);
        // The range check guards the index into kColors; an unknown rim gets a white material,
        // cached under its own number.
        const bool known = rim >= 0 && rim < RimRange::kCount;
        material->SetColor(known ? RimRange::kColors[static_cast<size_t>(rim)] : engine::Color::white());
        material->SetFloat("_Metallic", 0.8f);
    }
    return material;
}

}  // namespace scenes
