#include "WheelModelMaker.h"

#include <cmath>

#include "MeshBuilder.h"
#include "ModelAssembly.h"
#include "scenes/content/CarModels.h"
#include "scenes/content/RimRange.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

constexpr float kRimRadius = 0.235f;
constexpr float kHalfWidth = 0.13f;  // half the tyre's width
const Vector3 kAxle{1, 0, 0};

// What each rim of the range looks like: its spokes, how wide each is and how deep the face sits.
struct Design {
    int spokes;
    float spokeWidth;
    float dish;   // how far the spokes sit in from the lip
    bool split;   // each spoke two thin ones side by side
    bool disc;    // a closed face with vents instead of spokes
    float twist;  // degrees the spokes lean round the hub (a turbine)
};

constexpr Design kDesigns[scenes::RimRange::kCount] = {
    {5, 0.055f, 0.03f, false, false, 0.0f},   // the car's own: five plain spokes
    {10, 0.022f, 0.02f, false, false, 0.0f},  // ten fine spokes
    {6, 0.07f, 0.045f, false, false, 0.0f},   // six broad spokes, deep dished
    {6, 0.022f, 0.025f, true, false, 0.0f},   // twelve in pairs
    {3, 0.09f, 0.03f, false, false, 28.0f},   // a three-blade turbine
    {8, 0.0f, 0.015f, false, true, 0.0f},     // a closed aero disc with vents
};

void Spoke(MeshBuilder& m, float angle, float width, float face, float lean) {
    const float inner = 0.055f, outer = kRimRadius - 0.02f, length = outer - inner;
    // A leaning spoke is turned about its own middle, off the line from the hub: a turbine's blade.
    const Quaternion turn = Quaternion::AngleAxis(angle + lean, kAxle);
    const Vector3 centre = Quaternion::AngleAxis(angle, kAxle) * Vector3{face, inner + length * 0.5f, 0};
    m.Box(centre, {0.025f, length, width}, turn);
}

}  // namespace

model::Model WheelModelMaker::Tyre() {
    ModelAssembly a;
    const int rubber = a.Material("Rubber", {{0.06f, 0.06f, 0.065f, 1.0f}, 0.0f, 0.2f});
    const int well = a.Material("BrakeDisc", {{0.35f, 0.35f, 0.37f, 1.0f}, 0.8f, 0.4f});
    MeshBuilder m;
    m.Slot(rubber);
    const float r = scenes::CarModels::kTyreRadius, w = kHalfWidth;
    // Inner sidewall from the rim out, round the shoulder, across the tread and back in.
    // Few sides: round enough in motion, and a car's four tyres are drawn in every view.
    m.Lathe({{-w * 0.85f, kRimRadius},
             {-w, r - 0.05f},
             {-w * 0.7f, r},
             {w * 0.7f, r},
             {w, r - 0.05f},
             {w * 0.85f, kRimRadius}},
            {}, kAxle, 18, true);
    m.Slot(well);
    m.Cylinder({-w * 0.6f, 0, 0}, kAxle, kRimRadius * 0.75f, 0.05f, 12);
    a.Node("Tyre", -1, &m);
    return a.model();
}

model::Model WheelModelMaker::Rim(int design) {
    const Design& d = kDesigns[design];
    ModelAssembly a;
    const int metal = a.Material("Rim", {scenes::RimRange::kColors[static_cast<size_t>(design)], 0.9f, 0.75f});
    const int dark = a.Material("RimShadow", {{0.12f, 0.12f, 0.13f, 1.0f}, 0.6f, 0.4f});
    const int cap = a.Material("CentreCap", {{0.8f, 0.8f, 0.82f, 1.0f}, 1.0f, 0.9f});
    MeshBuilder m;
    const float face = kHalfWidth * 0.8f;  // the rim's outer lip
    m.Slot(metal);
    // The lip and the barrel inside it, facing out.
    m.Lathe({{face - 0.1f, kRimRadius - 0.01f},
             {face, kRimRadius},
             {face + 0.006f, kRimRadius - 0.016f},
             {face - 0.004f, kRimRadius - 0.024f}},
            {}, kAxle, 18, true);
    m.Slot(dark);
    // The shade behind the spokes: a disc, facing out.
    m.Lathe({{face - 0.12f, kRimRadius - 0.02f}, {face - 0.12f, 0.0f}}, {}, kAxle, 18, false);
    const float spokesAt = face - d.dish;
    m.Slot(metal);
    if (d.disc) {
        m.Cylinder({spokesAt - 0.01f, 0, 0}, kAxle, kRimRadius - 0.02f, 0.012f, 18);
        m.Slot(dark);
        for (int i = 0; i < d.spokes; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / d.spokes;
            const Vector3 at = Quaternion::AngleAxis(angle, kAxle) * Vector3{spokesAt + 0.004f, 0.15f, 0};
            m.Cylinder(at, kAxle, 0.028f, 0.004f, 8);
        }
    } else {
        for (int i = 0; i < d.spokes; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / d.spokes;
            if (d.split) {
                Spoke(m, angle - 4.0f, d.spokeWidth, spokesAt, d.twist);
                Spoke(m, angle + 4.0f, d.spokeWidth, spokesAt, d.twist);
            } else {
                Spoke(m, angle, d.spokeWidth, spokesAt, d.twist);
            }
        }
    }
    // The hub with its nuts and the centre cap.
    m.Slot(metal);
    m.Cylinder({spokesAt - 0.02f, 0, 0}, kAxle, 0.07f, 0.035f, 12);
    m.Slot(cap);
    m.Lathe({{spokesAt + 0.015f, 0.0f}, {spokesAt + 0.015f, 0.035f}, {spokesAt + 0.03f, 0.0f}}, {}, kAxle, 10, true);
    m.Slot(dark);
    for (int i = 0; i < 5; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / 5.0f + 36.0f;
        const Vector3 at = Quaternion::AngleAxis(angle, kAxle) * Vector3{spokesAt + 0.015f, 0.05f, 0};
        m.Box(at, {0.012f, 0.016f, 0.016f});
    }
    a.Node("Rim", -1, &m);
    return a.model();
}
