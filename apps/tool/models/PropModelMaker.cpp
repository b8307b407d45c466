/*
 * Builds the prop and scenery models from dimensions written in code. Each maker adds its
 * materials to a ModelAssembly, uses the numbers it gets back as slots of a single MeshBuilder,
 * and draws the parts slot by slot. The filled builder then becomes the root node, and Solid hangs
 * empty collider boxes under it. That order matters: a material's number is needed before its slot
 * can be chosen, and the root's number before any solid can name it as parent. All gathers the
 * finished models with their file names.
 */
#include "PropModelMaker.h"

#include <cmath>

#include "MeshBuilder.h"
#include "ModelAssembly.h"
#include "ModelPictures.h"

namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

const Vector3 kUp{0, 1, 0};

// A solid part (scenes::ModelParts): an empty node whose scale is the box it fills.
void Solid(ModelAssembly& a, int root, Vector3 centre, Vector3 size) {
    // The null builder leaves the node without a mesh. `centre` is the middle of the box, so a
    // solid standing on the ground needs half its height as y: the crate's 1 m cube sits at 0.5.
    a.Node("Collider", root, nullptr, centre, Quaternion::identity(), size);
}

// Smoothness comes before metallic here but after it in Look, so the two swap places on the way.
// Looks written out in braces, such as the lamp's, follow Look's own order.
ModelAssembly::Look Paint(Color c, float smoothness = 0.3f, float metallic = 0.0f) { return {c, metallic, smoothness}; }

// A solid of constant cross-section along x: `profile` (z, y) traced round it; ends closed.
void Extrude(MeshBuilder& m, const std::vector<Vector2>& profile, float halfLength) {
    // Two rows of points, one for each end: grid[0] at -halfLength and grid[1] at +halfLength,
    // with a column for each profile point.
    std::vector<std::vector<Vector3>> grid;
    std::vector<std::vector<Vector2>> uv;
    for (float x : {-halfLength, halfLength}) {
        std::vector<Vector3> row;
        std::vector<Vector2> rowUv;
        for (size_t i = 0; i < profile.size(); ++i) {
            row.push_back({x, profile[i].y, profile[i].x});
            // u runs 0 to 1 along the length and v 0 to 1 round the profile. The division by size
            // - 1 means a profile needs at least two points.
            rowUv.push_back({(x + halfLength) / (2.0f * halfLength), static_cast<float>(i) / (profile.size() - 1)});
        }
        grid.push_back(row);
        uv.push_back(rowUv);
    }
    // The average height of the profile points, used as the height of the middle. For the barrier
    // it is 2 × (0 + 0.08 + 0.26 + 0.82) / 8 = 0.29.
    float mid = 0.0f;
    for (const Vector2& p : profile) mid += p.y / static_cast<float>(profile.size());
    // Each face of the profile a strip of its own, so the edges stay crisp.
    for (size_t i = 0; i + 1 < profile.size(); ++i)
        m.Grid({{grid[0][i], grid[0][i + 1]}, {grid[1][i], grid[1][i + 1]}},
               {{uv[0][i], uv[0][i + 1]}, {uv[1][i], uv[1][i + 1]}}, [mid](Vector3 p) {
                   // The inner point shares p's x, so a strip faces away from the axis and never
                   // tilts towards an end. This needs a profile that runs round the point z = 0, y
                   // = mid.
                   return Vector3{p.x, mid, 0.0f};
               });
    for (float side : {-1.0f, 1.0f}) {
        const Vector3 n{side, 0, 0};
        // The ends get vertices of their own, as their normals point along x while those of the
        // strips point away from the axis. Triangle turns each face to its normal, so both ends
        // can use the same rim order.
        const int centre = m.Vertex({side * halfLength, mid, 0.0f}, n, {0.5f, 0.5f});
        std::vector<int> rim;
        for (const Vector2& p : profile) rim.push_back(m.Vertex({side * halfLength, p.y, p.x}, n, {0.5f + p.x, p.y}));
        for (size_t i = 0; i + 1 < rim.size(); ++i) m.Triangle(centre, rim[i], rim[i + 1]);
    }
}

// A roof ridge along x over a box of `width` × `depth` whose top is at `base`.
void PitchedRoof(MeshBuilder& m, float width, float depth, float base, float rise) {
    // The roof reaches 0.3 past the walls on all four sides. For the house (9 wide, 8 deep, walls
    // 6 high, rise 2.2) the eaves lie at z ±4.3, the ridge at y 8.2 and the ends at x ±4.8.
    Extrude(m, {{-depth * 0.5f - 0.3f, base}, {0.0f, base + rise}, {depth * 0.5f + 0.3f, base}}, width * 0.5f + 0.3f);
}

}  // namespace

model::Model PropModelMaker::Cone() {
    ModelAssembly a;
    const int orange = a.Material("ConeOrange", Paint({1.0f, 0.42f, 0.05f, 1.0f}, 0.45f));
    const int white = a.Material("ConeBand", Paint({0.95f, 0.95f, 0.95f, 1.0f}, 0.6f));
    const int black = a.Material("ConeBase", Paint({0.1f, 0.1f, 0.1f, 1.0f}));
    MeshBuilder m;
    m.Slot(black);
    m.Box({0, 0.02f, 0}, {0.5f, 0.04f, 0.5f});
    m.Slot(orange);
    // Profile points are (height, radius). This one starts at radius 0, so the cone has a bottom
    // disc, and stops at the band's lower edge.
    m.Lathe({{0.04f, 0.0f}, {0.04f, 0.2f}, {0.45f, 0.11f}}, {}, kUp, 20, true);
    m.Slot(white);
    // The band begins and ends on the same points as its orange neighbours, (0.45, 0.11) and
    // (0.62, 0.075), so no gap shows. Change such a pair together.
    m.Lathe({{0.45f, 0.11f}, {0.62f, 0.075f}}, {}, kUp, 20, true);
    m.Slot(orange);
    m.Lathe({{0.62f, 0.075f}, {1.15f, 0.03f}, {1.2f, 0.0f}}, {}, kUp, 20, true);
    // The root is made while the arguments are worked out, before Solid's body runs, so its number
    // exists when the collider names it as parent.
    Solid(a, a.Node("Cone", -1, &m), {0, 0.6f, 0}, {0.5f, 1.2f, 0.5f});
    // model() gives a reference into the local assembly; returning by value copies the model out
    // before the assembly goes.
    return a.model();
}

model::Model PropModelMaker::Crate() {
    ModelAssembly a;
    const int wood = a.Material("Wood", {Color::white(), 0.0f, 0.2f, Color::black(), ModelPictures::Planks()});
    const int frame = a.Material("CrateFrame", Paint({0.42f, 0.28f, 0.15f, 1.0f}, 0.2f));
    MeshBuilder m;
    m.Slot(wood);
    // Spans ±0.48 about its centre, while the frame's bars reach 0.47 + 0.04 = 0.51, so they stand
    // 3 cm proud of the planks.
    m.Box({0, 0.5f, 0}, {0.96f, 0.96f, 0.96f});
    m.Slot(frame);
    for (float a1 : {-0.47f, 0.47f})
        for (float a2 : {-0.47f, 0.47f}) {
            // Each pass adds one bar along y, one along z and one along x; the four sign pairs
            // give the cube's twelve edges. The 0.5 lifts offsets meant for a cube about the
            // origin on to the ground.
            m.Box({a1, 0.5f, a2}, {0.08f, 1.0f, 0.08f});
            m.Box({a1, a2 + 0.5f, 0}, {0.08f, 0.08f, 1.0f});
            m.Box({0, a1 + 0.5f, a2}, {1.0f, 0.08f, 0.08f});
        }
    Solid(a, a.Node("Crate", -1, &m), {0, 0.5f, 0}, {1.0f, 1.0f, 1.0f});
    return a.model();
}

model::Model PropModelMaker::Barrier() {
    ModelAssembly a;
    const int concrete = a.Material("Concrete", Paint({0.72f, 0.71f, 0.68f, 1.0f}, 0.15f));
    const int stripes =
        a.Material("BarrierStripes", {Color::white(), 0.0f, 0.5f, Color::black(), ModelPictures::HazardStripes()});
    MeshBuilder m;
    m.Slot(concrete);
    // The safety shape: a broad foot, a sloped face, a narrow top.
    Extrude(m,
            {{-0.3f, 0.0f},
             {-0.3f, 0.08f},
             {-0.14f, 0.26f},
             {-0.09f, 0.82f},
             {0.09f, 0.82f},
             {0.14f, 0.26f},
             {0.3f, 0.08f},
             {0.3f, 0.0f}},
            1.0f);
    m.Slot(stripes);
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * 0.1f;
        const Vector3 n{0, 0.05f, side};
        // The stripes lean with the concrete and stay just clear of it: at height 0.55 the face is
        // at about z 0.114 and the stripe at 0.118, at 0.7 about 0.101 against 0.106. If the
        // profile changes, these offsets must follow. u runs to 4, so the picture repeats four
        // times along the barrier.
        const int p0 = m.Vertex({-0.98f, 0.55f, z + side * 0.018f}, n, {0, 0}),
                  p1 = m.Vertex({0.98f, 0.55f, z + side * 0.018f}, n, {4, 0});
        const int p2 = m.Vertex({0.98f, 0.7f, z + side * 0.006f}, n, {4, 1}),
                  p3 = m.Vertex({-0.98f, 0.7f, z + side * 0.006f}, n, {0, 1});
        m.Quad(p0, p1, p2, p3);
    }
    Solid(a, a.Node("Barrier", -1, &m), {0, 0.41f, 0}, {2.0f, 0.82f, 0.6f});
    return a.model();
}

model::Model PropModelMaker::LampPost() {
    ModelAssembly a;
    const int steel = a.Material("Steel", Paint({0.45f, 0.47f, 0.5f, 1.0f}, 0.55f, 0.8f));
    const int lamp = a.Material("Lamp", {{1.0f, 0.95f, 0.8f, 1.0f}, 0.0f, 0.6f, {1.0f, 0.9f, 0.65f, 1.0f}});
    MeshBuilder m;
    m.Slot(steel);
    // The last point, at radius 0, closes the top; the foot stays open against the ground.
    m.Lathe({{0.0f, 0.16f}, {0.35f, 0.12f}, {0.4f, 0.08f}, {7.2f, 0.06f}, {7.2f, 0.0f}}, {}, kUp, 8, true);
    m.Box({0, 7.15f, 0.75f}, {0.08f, 0.08f, 1.5f});
    m.Box({0, 7.08f, 1.5f}, {0.3f, 0.16f, 0.62f});
    m.Slot(lamp);
    // The lamp's top is at 7.0, exactly the underside of the head above it (7.08 - 0.08), so the
    // glowing plate hangs just below.
    m.Box({0, 6.99f, 1.5f}, {0.24f, 0.02f, 0.52f});
    // Only the pole is solid; the arm and head, some 7 m up, get no collider.
    Solid(a, a.Node("LampPost", -1, &m), {0, 3.6f, 0}, {0.3f, 7.2f, 0.3f});
    return a.model();
}

model::Model PropModelMaker::PineTree() {
    ModelAssembly a;
    const int bark = a.Material("Bark", Paint({0.36f, 0.24f, 0.15f, 1.0f}, 0.1f));
    const int needles = a.Material("Needles", Paint({0.16f, 0.36f, 0.18f, 1.0f}, 0.15f));
    const int tips = a.Material("NeedleTips", Paint({0.22f, 0.46f, 0.22f, 1.0f}, 0.15f));
    MeshBuilder m;
    m.Slot(bark);
    // The trunk's sides only: its ends are under the ground and inside the lowest tier.
    m.Lathe({{0.0f, 0.22f}, {2.2f, 0.2f}}, {}, kUp, 6, false);
    const float tiers[3][3] = {{1.6f, 2.4f, 3.4f}, {3.3f, 1.9f, 2.9f}, {5.0f, 1.3f, 2.6f}};  // base, radius, height
    for (int i = 0; i < 3; ++i) {
        m.Slot(i == 2 ? tips : needles);
        // From the middle of the base out to the radius and up to the tip: a closed cone,
        // flat-shaded. The tiers overlap in height, 1.6 to 5.0, 3.3 to 6.2 and 5.0 to 7.6, and
        // each gets a larger turn than the one below.
        m.Lathe({{tiers[i][0], 0.0f}, {tiers[i][0], tiers[i][1]}, {tiers[i][0] + tiers[i][2], 0.0f}}, {}, kUp, 8, false,
                0.3f * i);
    }
    // Covers the trunk, not the spread of the branches, which are up to 2.4 in radius.
    Solid(a, a.Node("PineTree", -1, &m), {0, 1.5f, 0}, {0.5f, 3.0f, 0.5f});
    return a.model();
}

model::Model PropModelMaker::RoundTree() {
    ModelAssembly a;
    const int bark = a.Material("Bark", Paint({0.4f, 0.28f, 0.18f, 1.0f}, 0.1f));
    const int leaves = a.Material("Leaves", Paint({0.24f, 0.45f, 0.16f, 1.0f}, 0.2f));
    const int light = a.Material("LightLeaves", Paint({0.36f, 0.56f, 0.2f, 1.0f}, 0.2f));
    MeshBuilder m;
    m.Slot(bark);
    // The trunk's open top at 3.2 is hidden in the crown, whose lowest point is 4.4 - 2.0 = 2.4.
    m.Lathe({{0.0f, 0.32f}, {0.6f, 0.24f}, {3.2f, 0.16f}}, {}, kUp, 6, true);
    m.Slot(leaves);
    m.Ellipsoid({0, 4.4f, 0}, {2.3f, 2.0f, 2.3f}, 5, 8);
    m.Slot(light);
    m.Ellipsoid({0.9f, 5.4f, -0.5f}, {1.3f, 1.2f, 1.3f}, 4, 6);
    m.Ellipsoid({-1.0f, 4.9f, 0.7f}, {1.2f, 1.0f, 1.2f}, 4, 6);
    Solid(a, a.Node("RoundTree", -1, &m), {0, 1.6f, 0}, {0.6f, 3.2f, 0.6f});
    return a.model();
}

model::Model PropModelMaker::Building(const std::string& name, int storeys, int style, float width, float depth,
                                      bool pitched) {
    ModelAssembly a;
    const int walls = a.Material("Walls", {Color::white(), 0.0f, 0.25f, Color::black(), ModelPictures::Facade(style)});
    const int roof =
        a.Material("Roof", Paint(pitched ? Color{0.55f, 0.22f, 0.16f, 1.0f} : Color{0.3f, 0.3f, 0.32f, 1.0f}, 0.3f));
    const int base = a.Material("Plinth", Paint({0.35f, 0.34f, 0.33f, 1.0f}, 0.2f));
    const float storey = 3.0f, height = storey * static_cast<float>(storeys);
    MeshBuilder m;
    m.Slot(walls);
    // Each face's picture repeats once per storey and per 6 metres across.
    struct Side {
        // `across` is the direction in which u grows along the wall, `length` the wall's width and
        // `at` its distance from the building's middle.
        Vector3 normal, across;
        float length, at;
    };
    const Side sides[] = {{{0, 0, 1}, {-1, 0, 0}, width, depth * 0.5f},
                          {{0, 0, -1}, {1, 0, 0}, width, depth * 0.5f},
                          {{1, 0, 0}, {0, 0, 1}, depth, width * 0.5f},
                          {{-1, 0, 0}, {0, 0, -1}, depth, width * 0.5f}};
    for (const Side& s : sides) {
        // Rounding to whole pictures keeps windows from being cut at the corners: a 9 m wall gives
        // 1.5, so 2 pictures of 4.5 m. The minimum of 1 covers walls under 3 m, which would round
        // to 0.
        const float tiles = std::max(1.0f, std::round(s.length / 6.0f));
        // c is the middle of the wall's foot and h half its width, so c - h and c + h are the
        // lower corners.
        const Vector3 c = s.normal * s.at, h = s.across * (s.length * 0.5f);
        const int p0 = m.Vertex(c - h, s.normal, {0, 0}), p1 = m.Vertex(c + h, s.normal, {tiles, 0});
        const int p2 = m.Vertex(c + h + kUp * height, s.normal, {tiles, static_cast<float>(storeys)});
        const int p3 = m.Vertex(c - h + kUp * height, s.normal, {0, static_cast<float>(storeys)});
        m.Quad(p0, p1, p2, p3);
    }
    m.Slot(base);
    // Stands 5 cm out from the walls all round, so it covers their lowest 0.3.
    m.Box({0, 0.15f, 0}, {width + 0.1f, 0.3f, depth + 0.1f});
    m.Slot(roof);
    if (pitched) {
        PitchedRoof(m, width, depth, height, 2.2f);
    } else {
        m.Box({0, height + 0.05f, 0}, {width, 0.1f, depth});
        for (float side : {-1.0f, 1.0f}) {
            // The parapets are centred on the wall lines. The front and back ones are 0.2 longer
            // than the building is wide, which fills the corners where the side ones, only as long
            // as the depth, end.
            m.Box({0, height + 0.4f, side * depth * 0.5f}, {width + 0.2f, 0.8f, 0.2f});
            m.Box({side * width * 0.5f, height + 0.4f, 0}, {0.2f, 0.8f, depth});
        }
    }
    // The collider stops at the top of the walls; the roof or parapet above is not part of it.
    Solid(a, a.Node(name, -1, &m), {0, height * 0.5f, 0}, {width, height, depth});
    return a.model();
}

model::Model PropModelMaker::Shop() {
    ModelAssembly a;
    const int front = a.Material("ShopFront", {Color::white(), 0.0f, 0.3f, Color::black(), ModelPictures::ShopFront()});
    const int walls = a.Material("ShopWalls", Paint({0.86f, 0.84f, 0.78f, 1.0f}, 0.2f));
    const int roof = a.Material("ShopRoof", Paint({0.28f, 0.28f, 0.3f, 1.0f}, 0.3f));
    MeshBuilder m;
    m.Slot(walls);
    m.Box({0, 2.0f, -0.05f}, {10.0f, 4.0f, 7.9f});
    m.Slot(front);
    const Vector3 n{0, 0, 1};
    // The wall box ends at z -0.05 + 3.95 = 3.9, so the picture lies 1 cm in front of it and the
    // two don't flicker through each other.
    const int p0 = m.Vertex({-5, 0, 3.91f}, n, {0, 0}), p1 = m.Vertex({5, 0, 3.91f}, n, {1, 0});
    const int p2 = m.Vertex({5, 4, 3.91f}, n, {1, 1}), p3 = m.Vertex({-5, 4, 3.91f}, n, {0, 1});
    m.Quad(p0, p1, p2, p3);
    m.Slot(roof);
    m.Box({0, 4.1f, 0}, {10.4f, 0.2f, 8.4f});
    Solid(a, a.Node("Shop", -1, &m), {0, 2.0f, 0}, {10.0f, 4.0f, 8.0f});
    return a.model();
}

model::Model PropModelMaker::Gantry() {
    ModelAssembly a;
    const int steel = a.Material("GantrySteel", Paint({0.6f, 0.62f, 0.64f, 1.0f}, 0.5f, 0.7f));
    const int sign = a.Material("LaneSign", {Color::white(), 0.0f, 0.55f, Color::black(), ModelPictures::LaneSign()});
    MeshBuilder m;
    m.Slot(steel);
    const float half = 12.5f, top = 6.8f;
    for (float side : {-1.0f, 1.0f}) {
        m.Box({side * half, 0.2f, 0}, {0.9f, 0.4f, 0.9f});
        // Each post starts on top of its 0.4 footing and ends at `top`, the middle height of the
        // upper beam.
        m.Cylinder({side * half, 0.4f, -0.2f}, kUp, 0.14f, top - 0.4f, 10);
        m.Cylinder({side * half, 0.4f, 0.2f}, kUp, 0.14f, top - 0.4f, 10);
    }
    m.Box({0, top, 0.0f}, {2.0f * half + 0.6f, 0.25f, 0.25f});
    m.Box({0, top - 0.9f, 0.0f}, {2.0f * half + 0.6f, 0.2f, 0.2f});
    m.Slot(sign);
    const Vector3 n{0, 0, -1};
    const float z = -0.16f, y0 = top - 2.4f, y1 = top - 0.4f;  // the board over the middle lanes
    const int p0 = m.Vertex({-6, y0, z}, n, {0, 0}), p1 = m.Vertex({6, y0, z}, n, {1, 0});
    const int p2 = m.Vertex({6, y1, z}, n, {1, 1}), p3 = m.Vertex({-6, y1, z}, n, {0, 1});
    m.Quad(p0, p1, p2, p3);
    m.Slot(steel);
    // A backing for the board: its face at z -0.14 is 2 cm behind the picture, and it shows 5 cm
    // beyond it on each side as a rim.
    m.Box({0, (y0 + y1) * 0.5f, 0.0f}, {12.1f, y1 - y0 + 0.1f, 0.28f});
    const int root = a.Node("Gantry", -1, &m);
    // One solid for each leg and none for the beams or board, so the road between the legs stays
    // open.
    for (float side : {-1.0f, 1.0f}) Solid(a, root, {side * half, top * 0.5f, 0}, {0.9f, top, 0.9f});
    return a.model();
}

model::Model PropModelMaker::FuelStation() {
    ModelAssembly a;
    const int canopy = a.Material("Canopy", Paint({0.95f, 0.95f, 0.93f, 1.0f}, 0.4f));
    const int band = a.Material("CanopyBand", Paint({0.1f, 0.55f, 0.3f, 1.0f}, 0.5f));
    const int pillar = a.Material("Pillar", Paint({0.75f, 0.76f, 0.78f, 1.0f}, 0.5f, 0.6f));
    const int pump = a.Material("Pump", Paint({0.85f, 0.15f, 0.12f, 1.0f}, 0.5f));
    const int screen = a.Material("PumpScreen", {{0.3f, 0.9f, 0.6f, 1.0f}, 0.0f, 0.8f, {0.2f, 0.7f, 0.45f, 1.0f}});
    const int light = a.Material("CanopyLight", {{1.0f, 1.0f, 0.95f, 1.0f}, 0.0f, 0.5f, {0.9f, 0.9f, 0.85f, 1.0f}});
    const int sign = a.Material("FuelSign", {Color::white(), 0.0f, 0.5f, Color::black(), ModelPictures::FuelSign()});
    const int kerb = a.Material("Island", Paint({0.6f, 0.6f, 0.58f, 1.0f}, 0.2f));
    MeshBuilder m;
    // The canopy over the bay (10 m across, 14 m along), its pillars outside it.
    m.Slot(canopy);
    m.Box({0, 5.0f, 0}, {12.0f, 0.5f, 16.0f});
    m.Slot(band);
    // Wider than the canopy by 5 cm a side but lower, so it shows as a stripe round the edge from
    // 4.85 to 5.15.
    m.Box({0, 5.0f, 0}, {12.1f, 0.3f, 16.1f});
    m.Slot(light);
    // The canopy's underside is at 4.75 and the lights fill 4.73 to 4.75, flush beneath it.
    for (float z : {-4.0f, 0.0f, 4.0f}) m.Box({0, 4.74f, z}, {6.0f, 0.02f, 0.6f});
    m.Slot(pillar);
    for (float x : {-5.6f, 5.6f})
        for (float z : {-7.2f, 7.2f}) m.Box({x, 2.4f, z}, {0.4f, 4.8f, 0.4f});
    // The pumps on an island at the bay's far side.
    m.Slot(kerb);
    m.Box({5.6f, 0.1f, 0}, {1.2f, 0.2f, 6.0f});
    for (float z : {-1.6f, 1.6f}) {
        m.Slot(pump);
        m.Box({5.6f, 1.1f, z}, {0.7f, 1.8f, 1.0f});
        m.Slot(screen);
        // The pump's side towards the bay is at x 5.6 - 0.35 = 5.25; the screen covers 5.21 to
        // 5.25, resting on it.
        m.Box({5.23f, 1.5f, z}, {0.04f, 0.35f, 0.6f});
    }
    // The sign by the road.
    m.Slot(pillar);
    m.Box({-5.6f, 3.0f, 8.6f}, {0.25f, 6.0f, 0.25f});
    m.Slot(sign);
    m.Box({-5.6f, 5.4f, 8.6f}, {0.2f, 1.6f, 1.6f});
    const int root = a.Node("FuelStation", -1, &m);
    for (float x : {-5.6f, 5.6f})
        for (float z : {-7.2f, 7.2f}) Solid(a, root, {x, 2.4f, z}, {0.4f, 4.8f, 0.4f});
    // One box 2 m high over the whole island, so the space between the two pumps is solid too.
    Solid(a, root, {5.6f, 1.0f, 0}, {1.2f, 2.0f, 6.0f});  // the pumps' island
    Solid(a, root, {-5.6f, 3.0f, 8.6f}, {0.3f, 6.0f, 0.3f});
    return a.model();
}

model::Model PropModelMaker::ShowroomFloor(float side) {
    ModelAssembly a;
    const int slabs =
        a.Material("PolishedSlabs", {Color::white(), 0.0f, 0.6f, Color::black(), ModelPictures::Paving()});
    MeshBuilder m;
    m.Slot(slabs);
    // One picture is two slabs a side, each slab a metre.
    const float h = side * 0.5f, repeats = side * 0.5f;
    const int c[] = {m.Vertex({-h, 0, -h}, kUp, {0, 0}), m.Vertex({h, 0, -h}, kUp, {repeats, 0}),
                     m.Vertex({h, 0, h}, kUp, {repeats, repeats}), m.Vertex({-h, 0, h}, kUp, {0, repeats})};
    // Its edges lie in the haze, past anything the garage's camera shows.
    m.Quad(c[0], c[1], c[2], c[3]);
    // One metre thick and centred at -0.5, so its top is level with the floor at y 0.
    Solid(a, a.Node("ShowroomFloor", -1, &m), {0, -0.5f, 0}, {side, 1.0f, side});
    return a.model();
}

std::vector<PropModelMaker::Made> PropModelMaker::All() {
    // Every call builds all the models afresh. The list's elements are copied into the vector, but
    // the copies share their meshes through the pointers.
    return {
        {"props/cone.glb", Cone()},
        {"props/crate.glb", Crate()},
        {"props/barrier.glb", Barrier()},
        {"props/lamp_post.glb", LampPost()},
        {"props/pine_tree.glb", PineTree()},
        {"props/round_tree.glb", RoundTree()},
        {"props/house.glb", Building("House", 2, 0, 9.0f, 8.0f, true)},
        {"props/brick_block.glb", Building("BrickBlock", 3, 1, 12.0f, 10.0f, false)},
        {"props/office.glb", Building("Office", 6, 2, 14.0f, 12.0f, false)},
        {"props/shop.glb", Shop()},
        {"props/gantry.glb", Gantry()},
        {"props/fuel_station.glb", FuelStation()},
        {"props/showroom_floor.glb", ShowroomFloor(160.0f)},
    };
}
