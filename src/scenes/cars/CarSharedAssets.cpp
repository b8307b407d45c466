#include "scenes/cars/CarSharedAssets.h"

#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Sprite.h"
#include "scenes/shared/PaintedSprite.h"

namespace scenes {

namespace {
constexpr int kIconWidth = 64;
constexpr int kIconHeight = 32;
}  // namespace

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
    const engine::Color paint = car.colors.empty() ? engine::Color::white() : car.colors.front();
    // A dark plate under a light car and a light one under a dark car: a black car on the dark
    // plate was no picture at all.
    const float lightness = 0.3f * paint.r + 0.59f * paint.g + 0.11f * paint.b;
    const engine::Color plate = lightness < 0.35f ? engine::Color{0.62f, 0.64f, 0.68f, 1.0f} : engine::Color{0.12f, 0.12f, 0.14f, 1.0f};
    // A plain car shape: body band, cabin on top, on a plate.
    icon = PaintedSprite::Make(car.name, kIconWidth, kIconHeight, [paint, plate](int x, int y) {
        const bool bodyBand = y >= 6 && y < 16 && x >= 4 && x < 60;
        const bool cabin = y >= 16 && y < 24 && x >= 18 && x < 46;
        return bodyBand || cabin ? paint : plate;
    });
    return icon;
}

}  // namespace scenes
