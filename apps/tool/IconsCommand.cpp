// icons: draws the game's icon, a car on the road to the horizon on a rounded badge, at each size a
// desktop asks for, into the icon theme's folders (hicolor/<N>x<N>/apps/com.brimvale.drive.png).
// Each size is drawn afresh rather than scaled from another, so small ones stay crisp; the
// shipped files are this command's output.
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ToolCommand.h"
#include "platform/app/Assets.h"
#include "platform/render/Texture2D.h"

namespace {

namespace fs = std::filesystem;
using render::Color32;

constexpr std::array<int, 5> kSizes = {48, 64, 128, 256, 512};
constexpr const char* kIconName = "com.brimvale.drive.png";
constexpr int kSamples = 4;  // per side of a pixel, for smooth edges

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Rgba kSkyTop{0.13f, 0.36f, 0.80f, 1}, kSkyLow{0.62f, 0.80f, 0.97f, 1};
constexpr Rgba kGrass{0.16f, 0.50f, 0.24f, 1}, kAsphalt{0.24f, 0.25f, 0.29f, 1};
constexpr Rgba kLine{0.98f, 0.82f, 0.16f, 1}, kBody{0.86f, 0.12f, 0.12f, 1}, kGlass{0.14f, 0.19f, 0.27f, 1};
constexpr Rgba kTyre{0.07f, 0.07f, 0.08f, 1}, kLamp{1.0f, 0.55f, 0.10f, 1}, kEdge{0.05f, 0.08f, 0.16f, 1};
constexpr float kHorizon = 0.55f;

bool InRoundedSquare(float u, float v, float inset, float radius) {
    const float x = std::fabs(u - 0.5f), y = std::fabs(v - 0.5f), half = 0.5f - inset;
    if (x > half || y > half) return false;
    const float cx = std::max(0.0f, x - (half - radius)), cy = std::max(0.0f, y - (half - radius));
    return cx * cx + cy * cy <= radius * radius;
}

bool InBox(float u, float v, float x0, float y0, float x1, float y1) {
    return u >= x0 && u <= x1 && v >= y0 && v <= y1;
}

// The scene behind the car: sky, grass, and the road narrowing to the horizon with its dashes
// closer together as they go.
Rgba Landscape(float u, float v) {
    if (v >= kHorizon) return Mix(kSkyLow, kSkyTop, (v - kHorizon) / (1 - kHorizon));
    const float t = v / kHorizon;  // 0 at the bottom, 1 at the horizon
    const float half = 0.40f * (1 - t) + 0.025f * t;
    const float off = std::fabs(u - 0.5f);
    if (off > half) return kGrass;
    const float dash = 0.035f * (1 - t) + 0.004f * t;
    const bool lit = static_cast<int>(std::floor(1.2f / (1.08f - t))) % 2 == 0;
    return off < dash && lit ? kLine : kAsphalt;
}

// The player's car seen from behind: body, cabin, lamps and tyres.
bool Car(float u, float v, Rgba& out) {
    if (InBox(u, v, 0.30f, 0.07f, 0.40f, 0.14f) || InBox(u, v, 0.60f, 0.07f, 0.70f, 0.14f)) return out = kTyre, true;
    if (InBox(u, v, 0.27f, 0.12f, 0.73f, 0.33f)) {
        const bool lamp = v > 0.26f && v < 0.31f && (u < 0.35f || u > 0.65f);
        return out = lamp ? kLamp : kBody, true;
    }
    if (v >= 0.33f && v <= 0.45f) {
        const float s = (v - 0.33f) / 0.12f;
        const float left = 0.33f + 0.05f * s, right = 0.67f - 0.05f * s;
        if (u < left || u > right) return false;
        const bool frame = u < left + 0.025f || u > right - 0.025f || v > 0.43f;
        return out = frame ? kBody : kGlass, true;
    }
    return false;
}

Rgba Sample(float u, float v) {
    if (!InRoundedSquare(u, v, 0.02f, 0.17f)) return {};
    if (!InRoundedSquare(u, v, 0.045f, 0.15f)) return kEdge;
    Rgba c = Landscape(u, v);
    Car(u, v, c);
    return c;
}

render::Texture2D Draw(int side) {
    render::Texture2D icon(side, side);
    std::vector<Color32> pixels(static_cast<size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            Rgba sum;  // colour weighted by coverage, so edges fade into the clear corners
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = (x + (sx + 0.5f) / kSamples) / side, v = (y + (sy + 0.5f) / kSamples) / side;
                    const Rgba s = Sample(u, v);
                    sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
                }
            const float n = kSamples * kSamples;
            auto channel = [](float v) {
                return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            const float a = sum.a > 0 ? sum.a : 1;
            pixels[static_cast<size_t>(y) * side + x] = {channel(sum.r / a), channel(sum.g / a), channel(sum.b / a),
                                                         channel(sum.a / n)};
        }
    icon.SetPixels32(pixels);  // row 0 at the bottom, as the sampling's v
    return icon;
}

bool Write(const fs::path& file, const std::vector<uint8_t>& png, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        err << "brimvale-tool: icons: cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

int Icons(ToolInvocation& inv) {
    fs::path root = app::Assets::Path("icons");
    if (inv.args.size() == 2 && inv.args[0] == "--out") {
        root = inv.args[1];
    } else if (!inv.args.empty()) {
        inv.err << "usage: brimvale-tool icons [--out DIR]\n";
        return 2;
    }
    for (int side : kSizes) {
        const std::string folder = std::to_string(side) + "x" + std::to_string(side);
        if (!Write(root / "hicolor" / folder / "apps" / kIconName, Draw(side).EncodeToPNG(), inv.err)) return 1;
    }
    inv.out << "wrote " << kSizes.size() << " icons under " << (root / "hicolor").string() << "\n";
    return 0;
}

const ToolCommand iconsCommand(
    "icons", "icons [--out DIR]                  draw the game's icon at 48 to 512 pixels (into the assets by default)",
    Icons);

}  // namespace
