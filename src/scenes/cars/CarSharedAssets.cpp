/*
 * Keeps two caches keyed by a car's catalogue index, one of body materials and one of pictures,
 * and fills each entry on first request. A picture is drawn from the car's model where that works
 * and is otherwise a plain painted shape. Once a piece is cached the catalogue entry is not
 * consulted again, so an index must keep meaning the same car for the whole run.
 */
#include "scenes/cars/CarSharedAssets.h"

#include "platform/model/ModelLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "scenes/cars/CarSilhouette.h"
#include "scenes/content/CarModels.h"
#include "scenes/shared/PaintedSprite.h"

namespace scenes {

namespace {
constexpr int kIconWidth = 128;
constexpr int kIconHeight = 64;
}  // namespace

const std::vector<std::shared_ptr<render::Material>>& CarSharedAssets::BodyMaterials(int index,
                                                                                     const CarCatalogue::Entry& car) {
    // The lookup inserts an empty list for a new index. References into a std::map survive later
    // insertions, so the returned list stays valid as other cars are added.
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
    const engine::Color paint = car.colors.empty() ? engine::Color::white() : car.colors.front();
    // A dark plate under a light car and a light one under a dark car: a black car on the dark
    // plate was no picture at all.
    const float lightness = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
    // Pure red has lightness 0.3 and gets the light plate; pure green has 0.59 and gets the dark
    // one.
    const engine::Color plate =
        lightness < 0.35f ? engine::Color{0.62f, 0.64f, 0.68f, 1.0f} : engine::Color{0.12f, 0.12f, 0.14f, 1.0f};
    if (const auto look = model::ModelLibrary::Get(CarModels::FileOf(car.name))) {
        const std::vector<engine::Color> side = CarSilhouette::Draw(*look, paint, plate, kIconWidth, kIconHeight);
        // An empty drawing means the model has no usable body, so the plain shape below is used.
        if (!side.empty()) {
            icon = PaintedSprite::Make(car.name, kIconWidth, kIconHeight,
                                       [&side](int x, int y) { return side[static_cast<size_t>(y * kIconWidth + x)]; });
            return icon;
        }
    }
    // Without a model, a plain car shape: body band, cabin on top, on the plate.
    icon = PaintedSprite::Make(car.name, kIconWidth, kIconHeight, [paint, plate](int x, int y) {
        // Rows count from the bottom, so the cabin's rows 32 to 47 sit directly on the band's 12
        // to 31.
        const bool bodyBand = y >= 12 && y < 32 && x >= 8 && x < 120;
        const bool cabin = y >= 32 && y < 48 && x >= 36 && x < 92;
        return bodyBand || cabin ? paint : plate;
    });
    return icon;
}

}  // namespace scenes
