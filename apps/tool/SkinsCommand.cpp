// skins: draws the cars' skin textures into the resource folders (cts/c0 ... cts/c29 with two
// each, cts/gen with three for every car). The designs are made from each skin's number, so a
// run always writes the same files; the shipped ones are this command's output.
#include <array>
#include <cmath>
#include <cstdint>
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

constexpr int kWidth = 400;
constexpr int kHeight = 970;
constexpr int kCars = 30;
constexpr int kOwnSkins = 2;
constexpr int kGeneralSkins = 3;

constexpr std::array<Color32, 12> kPalette = {{
    {200, 30, 35, 255},
    {240, 140, 20, 255},
    {245, 210, 30, 255},
    {40, 150, 60, 255},
    {20, 90, 200, 255},
    {110, 40, 160, 255},
    {235, 235, 240, 255},
    {25, 25, 30, 255},
    {0, 170, 170, 255},
    {230, 80, 150, 255},
    {120, 125, 130, 255},
    {150, 90, 40, 255},
}};

constexpr Color32 kPaintableBase{245, 245, 245, 255};
constexpr Color32 kPaintableAccent{200, 200, 205, 255};
constexpr Color32 kPaintableTrim{255, 255, 255, 255};

// A design: which of three colours pixel (x, y) takes, 0 the base.
struct Design {
    int pattern = 0;
    int variant = 0;  // sizes and places within the pattern
    std::array<Color32, 3> colors{};
};

int Stripe(int value, int width) { return ((value % (2 * width)) + 2 * width) % (2 * width) < width ? 1 : 0; }

int Shade(const Design& d, int x, int y) {
    const int v = d.variant;
    const int w = 18 + 9 * v;
    switch (d.pattern) {
        case 0: {  // racing stripes down the middle
            const int gap = 10 + 4 * v, band = 30 + 6 * v, c = kWidth / 2;
            const int off = std::abs(x - c);
            return off >= gap / 2 && off < gap / 2 + band ? 1 : (off < gap / 2 ? 2 : 0);
        }
        case 1: return Stripe(x + y, w) ? 1 : 0;  // diagonal stripes
        case 2: {                                 // chequered band
            const int s = 20 + 5 * v;
            if (y < 300 + 40 * v || y > 600 + 40 * v) return 0;
            return (x / s + y / s) % 2 ? 1 : 2;
        }
        case 3: return Stripe(std::abs(x - kWidth / 2) + y, w) ? 1 : 0;  // chevrons
        case 4: {                                                        // flames licking up
            const double edge = 250 + 40 * v + 60 * std::sin(x * (0.03 + 0.005 * v)) + 30 * std::sin(x * 0.11);
            return y < edge ? (y < edge - 40 ? 1 : 2) : 0;
        }
        case 5: {  // polka dots
            const int s = 40 + 8 * v, r = s / 3;
            const int dx = x % s - s / 2, dy = y % s - s / 2;
            return dx * dx + dy * dy < r * r ? 1 : 0;
        }
        case 6: {  // side bands
            const int band = (y / (25 + 7 * v)) % 5;
            return band == 1 ? 1 : band == 3 ? 2 : 0;
        }
        case 7: {  // zigzag
            const int p = 60 + 10 * v;
            const int tri = std::abs(x % p - p / 2);
            return Stripe(y + tri, w);
        }
        case 8: {  // diamonds
            const int s = 50 + 10 * v;
            const int dx = std::abs(x % s - s / 2), dy = std::abs(y % s - s / 2);
            return dx + dy < s / 3 ? 1 : (dx + dy < s / 3 + 4 ? 2 : 0);
        }
        default: {  // split with a pinstripe
            const int line = x * (3 + v % 3) / 4 + 300 + 30 * v;
            return y > line + 6 ? 1 : (y > line - 6 ? 2 : 0);
        }
    }
}

Color32 Pick(const std::array<Color32, 3>& colors, int index) { return colors[static_cast<size_t>(index)]; }

std::vector<uint8_t> Draw(const Design& d) {
    render::Texture2D texture(kWidth, kHeight);
    std::vector<Color32> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) pixels[static_cast<size_t>(y) * kWidth + x] = Pick(d.colors, Shade(d, x, y));
    texture.SetPixels32(pixels);
    return texture.EncodeToPNG();
}

// Skin k of the cars' own skins (k = car × 2 + n): pattern k % 10 in variant k / 10, so no two
// share a design.
Design OwnDesign(int car, int n) {
    const int k = car * kOwnSkins + n;
    Design d;
    d.pattern = k % 10;
    d.variant = k / 10;
    if (n == 0) {
        // The free skin every car starts in is the one the player paints: the paint tints the
        // texture, so it is near white, its pattern in soft greys that the colour shows through.
        d.colors = {kPaintableBase, kPaintableAccent, kPaintableTrim};
        return d;
    }
    const size_t base = static_cast<size_t>(car * 7 + n * 3) % kPalette.size();
    size_t accent = static_cast<size_t>(car * 3 + n * 5 + 1) % kPalette.size();
    if (accent == base) accent = (accent + 5) % kPalette.size();
    size_t trim = (base + 6) % kPalette.size();
    if (trim == accent) trim = (trim + 1) % kPalette.size();
    d.colors = {kPalette[base], kPalette[accent], kPalette[trim]};
    return d;
}

// The skins for every car, in designs of their own (variant 6 and up).
Design GeneralDesign(int n) {
    static const Design designs[kGeneralSkins] = {
        {2, 6, {kPalette[7], kPalette[6], kPalette[10]}},  // chequered flag on black
        {4, 7, {kPalette[7], kPalette[0], kPalette[2]}},   // red and yellow flames
        {9, 6, {kPalette[6], kPalette[4], kPalette[0]}},   // white and blue with a red line
    };
    return designs[n];
}

bool Write(const fs::path& file, const std::vector<uint8_t>& png, std::ostream& err) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        err << "brimvale-tool: skins: cannot write " << file << "\n";
        return false;
    }
    return true;
}

bool WriteFolder(const fs::path& folder, const std::vector<Design>& designs, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        err << "brimvale-tool: skins: cannot make " << folder << ": " << ec.message() << "\n";
        return false;
    }
    for (size_t i = 0; i < designs.size(); ++i) {
        const std::vector<uint8_t> png = Draw(designs[i]);
        if (png.empty() || !Write(folder / ("skin" + std::to_string(i + 1) + ".png"), png, err)) return false;
    }
    return true;
}

int Skins(ToolInvocation& inv) {
    fs::path root = app::Assets::Path("Resources");
    if (inv.args.size() == 2 && inv.args[0] == "--out") {
        root = inv.args[1];
    } else if (!inv.args.empty()) {
        inv.err << "usage: brimvale-tool skins [--out DIR]\n";
        return 2;
    }
    for (int car = 0; car < kCars; ++car) {
        std::vector<Design> own;
        for (int n = 0; n < kOwnSkins; ++n) own.push_back(OwnDesign(car, n));
        if (!WriteFolder(root / "cts" / ("c" + std::to_string(car)), own, inv.err)) return 1;
    }
    std::vector<Design> general;
    for (int n = 0; n < kGeneralSkins; ++n) general.push_back(GeneralDesign(n));
    if (!WriteFolder(root / "cts" / "gen", general, inv.err)) return 1;
    inv.out << "wrote " << kCars * kOwnSkins + kGeneralSkins << " skin textures under " << (root / "cts").string()
            << "\n";
    return 0;
}

const ToolCommand skinsCommand(
    "skins", "skins [--out DIR]                  draw the cars' skin textures (into the assets by default)", Skins);

}  // namespace
