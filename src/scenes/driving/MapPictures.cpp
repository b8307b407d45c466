/*
 * Paints three 64 by 64 textures from sums of sine waves. Each public function hands Tile a colour
 * rule, which Tile runs once per pixel with u and v running from 0 to just under 1. The result
 * stays in a function static, so the painting happens on the first call and later calls share the
 * same texture.
 */
#include "scenes/driving/MapPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/render/Texture2D.h"

namespace scenes {

namespace {

using render::Color32;

constexpr float kTau = 6.2831853f;

std::shared_ptr<render::Texture2D> Tile(const std::string& name, int side, const std::function<Color32(float, float)>& paint) {
    auto t = std::make_shared<render::Texture2D>(side, side);
    t->name = name;
    t->wrapMode = render::Texture::WrapMode::Repeat;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            t->SetPixel32(x, y, paint(static_cast<float>(x) / static_cast<float>(side), static_cast<float>(y) / static_cast<float>(side)));
    t->Apply();
    return t;
}

Color32 Shade(float r, float g, float b, float light) {
    // Clamping before the cast keeps a bright channel at 255 instead of wrapping round: 0.52 at
    // light 0.86 is 0.4472, stored as 114.
    auto c = [light](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v * light, 0.0f, 1.0f) * 255.0f)); };
    return {c(r), c(g), c(b), 255};
}

// Waves whose periods divide the tile, so the picture repeats without a seam.
float Waves(float u, float v, int a, int b, int c) {
    // The weights add up to 1, so the sum stays between -1 and 1 and callers can scale it
    // directly.
    return std::sin(kTau * (a * u + b * v)) * 0.5f + std::sin(kTau * (b * u - c * v) + 1.3f) * 0.3f +
           std::sin(kTau * (c * u + a * v) + 2.1f) * 0.2f;
}

}  // namespace

std::shared_ptr<render::Texture2D> MapPictures::Grass() {
    static const auto made = Tile("Grass", 64, [](float u, float v) {
        const float patch = Waves(u, v, 1, 2, 3), blades = Waves(u, v, 7, 5, 9);
        return Shade(0.34f, 0.52f, 0.24f, 0.86f + 0.1f * patch + 0.04f * blades);
    });
    return made;
}

std::shared_ptr<render::Texture2D> MapPictures::Asphalt() {
    // u runs across the road: darker where the wheels of each lane roll.
    static const auto made = Tile("Asphalt", 64, [](float u, float v) {
        // The absolute sine peaks four times across the tile, at u = 1/8, 3/8, 5/8 and 7/8; the
        // sixth power narrows each peak into a band.
        const float tracks = std::pow(std::fabs(std::sin(kTau * 2.0f * u)), 6.0f);
        const float patches = Waves(u, v, 1, 3, 2);
        return Shade(0.27f, 0.27f, 0.29f, 0.95f - 0.12f * tracks + 0.05f * patches);
    });
    return made;
}

std::shared_ptr<render::Texture2D> MapPictures::Gravel() {
    static const auto made = Tile("Gravel", 64, [](float u, float v) {
        const float grain = Waves(u, v, 11, 7, 13) * 0.5f + Waves(u, v, 3, 5, 2) * 0.5f;
        return Shade(0.56f, 0.52f, 0.44f, 0.92f + 0.08f * grain);
    });
    return made;
}

}  // namespace scenes
