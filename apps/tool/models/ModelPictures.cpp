/*
 * Paints small textures pixel by pixel, each from a formula of the pixel's x and y. Every picture
 * hands a paint function to Draw, which makes the texture, runs the function over all its pixels
 * and then applies them; Mix blends the shades in between. Nothing is kept between calls, so each
 * call makes a new texture.
 */
#include "ModelPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

using render::Color32;

std::shared_ptr<render::Texture2D> Draw(const std::string& name, int w, int h, bool repeat,
                                        const std::function<Color32(int, int)>& paint) {
    auto t = std::make_shared<render::Texture2D>(w, h);
    t->name = name;
    t->wrapMode = repeat ? render::Texture::WrapMode::Repeat : render::Texture::WrapMode::Clamp;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, paint(x, y));
    t->Apply();
    return t;
}

Color32 Mix(Color32 a, Color32 b, float t) {
    // The bytes widen to int before the subtraction, so blending downwards works: 156 to 96 at t
    // 0.25 gives 141. Keep t within 0 to 1, or the result may not fit a byte.
    auto lerp = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), 255};
}

}  // namespace

std::shared_ptr<render::Texture2D> ModelPictures::Planks() {
    return Draw("Planks", 64, 64, true, [](int x, int y) {
        const Color32 wood{156, 108, 60, 255}, dark{96, 62, 32, 255};
        // Four planks of 16 rows. The first row of each is its gap, so the picture also tiles
        // upwards with one gap between planks.
        const int plank = y / 16;
        if (y % 16 == 0 || x < 3 || x > 60) return dark;  // the gaps and the frame
        // Each plank a little lighter or darker, its grain running along it.
        const float grain = 0.5f + 0.5f * std::sin(x * 0.35f + plank * 1.7f + std::sin(x * 0.11f) * 2.0f);
        return Mix(wood, dark, 0.12f * static_cast<float>(plank % 3) + 0.2f * grain);
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::Paving() {
    return Draw("Paving", 128, 128, true, [](int x, int y) {
        const Color32 stone{176, 172, 164, 255}, dark{112, 108, 102, 255}, joint{64, 62, 60, 255};
        const int sx = x % 64, sy = y % 64, slab = (x / 64) + 2 * (y / 64);
        if (sx < 2 || sy < 2) return joint;
        // The slabs' shades differ a little, and each darkens towards its joints.
        const float shade = 0.08f * static_cast<float>((slab * 5) % 4);
        // Distance to the nearest joint in units of 8 pixels: 0 at the slab's rim, where worn is
        // 0.25, and 1 or more from 8 pixels in, where worn is 0.
        const float edge = std::min({sx - 2, 63 - sx, sy - 2, 63 - sy}) / 8.0f;
        const float worn = 0.25f * (1.0f - std::min(edge, 1.0f));
        const float mottle = 0.06f * (std::sin(x * 0.21f + slab) * std::sin(y * 0.17f - slab * 2.0f));
        // On slab 0 the mottle alone can bring the sum down to about -0.06, hence the clamp before
        // Mix.
        return Mix(stone, dark, std::clamp(shade + worn + mottle, 0.0f, 1.0f));
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::Facade(int style) {
    const Color32 walls[] = {{222, 212, 190, 255}, {150, 72, 52, 255}, {120, 130, 142, 255}};
    const Color32 glass[] = {{70, 96, 120, 255}, {60, 80, 100, 255}, {90, 130, 160, 255}};
    // The remainder keeps any style from 0 up inside the tables; a negative one can fall outside
    // them.
    const Color32 wall = walls[style % 3], pane = glass[style % 3];
    return Draw("Facade" + std::to_string(style), 64, 64, true, [=](int x, int y) {
        const bool window = (x % 32 >= 6 && x % 32 < 26) && (y >= 14 && y < 54);
        if (!window) {
            // Mortar: a line every 8 rows, and upright joints every 16 pixels that shift by 4 from
            // course to course, at x 0, 16, 32, 48 in the lowest and 12, 28, 44, 60 in the next.
            if (style == 1 && (y % 8 == 0 || (x + (y / 8) * 4) % 16 == 0)) return Mix(wall, {90, 40, 30, 255}, 0.5f);
            return y < 6 ? Mix(wall, {40, 40, 40, 255}, 0.25f) : wall;  // a ledge under each storey
        }
        if (x % 32 == 16 || y == 34) return Color32{230, 230, 225, 255};  // the frames' bars
        // Sky reflected in the upper panes, darker below.
        return Mix(pane, {200, 215, 230, 255}, static_cast<float>(y - 14) / 60.0f);
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::ShopFront() {
    return Draw("ShopFront", 128, 64, false, [](int x, int y) {
        const Color32 sign{200, 40, 40, 255}, wall{230, 225, 215, 255};
        if (y >= 48) return (x / 8 + y / 8) % 2 ? sign : Color32{240, 240, 240, 255};  // a striped awning
        if (y < 4) return Color32{80, 80, 80, 255};
        const bool door = x >= 54 && x < 74;
        const bool pane = (x >= 8 && x < 48) || (x >= 80 && x < 120);
        if (door && y < 40) return Color32{60, 70, 80, 255};
        if (pane && y >= 10 && y < 42) return Mix({70, 100, 120, 255}, {190, 210, 225, 255}, (y - 10) / 40.0f);
        return wall;
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::PoliceLivery() {
    return Draw("PoliceLivery", 64, 128, false, [](int x, int) {
        const Color32 white{240, 242, 245, 255}, blue{20, 50, 150, 255}, yellow{250, 210, 30, 255};
        // x runs round the body from the left sill over the roof to the right sill.
        const int side = std::min(x, 63 - x);
        // side counts pixels from the nearer sill, so both flanks get the same bands: blue for 0
        // to 8, chequers for 9 to 11, white from 12 up.
        if (side < 9) return blue;
        if (side < 12) return ((side + x / 3) % 2) ? yellow : blue;
        return white;
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::HazardStripes() {
    return Draw("HazardStripes", 64, 16, true, [](int x, int y) {
        // The pattern repeats every 16 pixels both ways, and 64 and 16 are multiples of that, so
        // tiles join without a step.
        return ((x + y) / 8) % 2 ? Color32{235, 235, 235, 255} : Color32{200, 30, 30, 255};
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::FuelSign() {
    return Draw("FuelSign", 64, 64, false, [](int x, int y) {
        const Color32 board{20, 130, 70, 255}, white{245, 245, 240, 255};
        if (x < 3 || y < 3 || x > 60 || y > 60) return white;
        // A drop: a circle with a point on top.
        const float dx = x - 32.0f, dy = y - 26.0f;
        const bool round = dx * dx + dy * dy < 14.0f * 14.0f;
        // The half-width is 0.6 of the rows left to 50: 14.4 at row 26, just over the circle's 14,
        // so the two shapes meet, and a single pixel at row 49.
        const bool point = y >= 26 && y < 50 && std::fabs(dx) < (50 - y) * 0.6f;
        return round || point ? white : board;
    });
}

std::shared_ptr<render::Texture2D> ModelPictures::LaneSign() {
    return Draw("LaneSign", 128, 32, false, [](int x, int y) {
        const Color32 board{18, 90, 50, 255}, white{240, 240, 235, 255};
        if (x < 2 || y < 2 || x > 125 || y > 29) return white;
        // Three arrows, one over each lane.
        const int cx = 21 + (x / 43) * 43;
        // cx is the middle of the pixel's 43-wide lane: 21, 64 or 107. The head narrows from 9
        // pixels either side of it at row 17 to one pixel at row 26.
        const int dx = std::abs(x - cx);
        const bool shaft = dx < 3 && y >= 6 && y < 19;
        const bool head = y >= 17 && y < 27 && dx < 27 - y;
        return shaft || head ? white : board;
    });
}
